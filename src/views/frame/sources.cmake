# The screen navigator and its screens' base, and the drawers container.
list(APPEND APP_SOURCES
    views/frame/DrawersContainer.h views/frame/DrawersContainer.cpp
    views/frame/MediaViewerFactory.h
    views/frame/NavigatorScreen.h views/frame/NavigatorScreen.cpp
    views/frame/ScreenNavigator.h views/frame/ScreenNavigator.cpp
)
