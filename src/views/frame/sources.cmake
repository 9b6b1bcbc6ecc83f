# The outer frame: the screen navigator and its screens' base, the drawers
# container, and the frame with its services and command router.
list(APPEND APP_SOURCES
    views/frame/DrawersContainer.h views/frame/DrawersContainer.cpp
    views/frame/MediaViewerFactory.h
    views/frame/NavigatorScreen.h views/frame/NavigatorScreen.cpp
    views/frame/OuterFrame.h views/frame/OuterFrame.cpp views/frame/OuterFrameRouter.cpp
    views/frame/ScreenNavigator.h views/frame/ScreenNavigator.cpp
)
