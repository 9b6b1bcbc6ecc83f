# The content-page base and the refresh contract it offers child views.
list(APPEND APP_SOURCES
    screens/content/ContentScreen.h screens/content/ContentScreen.cpp
    screens/content/RefreshParent.h
)
