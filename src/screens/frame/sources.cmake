# The outer frame: its screens, its services and its command router; and what
# the screens make for the app entry and the deep links.
list(APPEND APP_SOURCES
    screens/frame/EntryScreens.h screens/frame/EntryScreens.cpp
    screens/frame/OuterFrame.h screens/frame/OuterFrame.cpp screens/frame/OuterFrameRouter.cpp
)
