# The outer frame: its screens, its services and its command router.
list(APPEND APP_SOURCES
    screens/frame/OuterFrame.h screens/frame/OuterFrame.cpp screens/frame/OuterFrameRouter.cpp
)
