# The favourite sports page and its rows.
list(APPEND APP_SOURCES
    screens/favorites/FavoriteSportsMain.h screens/favorites/FavoriteSportsMain.cpp
    screens/favorites/FavoritesDrawerItemRenderer.h screens/favorites/FavoritesDrawerItemRenderer.cpp
    screens/favorites/FavoritesList.h screens/favorites/FavoritesList.cpp
)
list(APPEND APP_QML_FILES
    screens/favorites/FavoriteSportsMainView.qml
)
