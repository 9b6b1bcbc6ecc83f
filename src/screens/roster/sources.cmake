# The Roster tab, the basic and pro athlete profiles and the pro media tabs.
list(APPEND APP_SOURCES
    screens/roster/AthletePage.h screens/roster/AthletePage.cpp
    screens/roster/DetailSectionProRoster.h screens/roster/DetailSectionProRoster.cpp
    screens/roster/ExtendedAboutRenderer.h screens/roster/ExtendedAboutRenderer.cpp
    screens/roster/MediaCards.h screens/roster/MediaCards.cpp
    screens/roster/PlayerMediaView.h screens/roster/PlayerMediaView.cpp
    screens/roster/PlayerNews.h screens/roster/PlayerNews.cpp
    screens/roster/PlayerPhotos.h screens/roster/PlayerPhotos.cpp
    screens/roster/PlayerVideos.h screens/roster/PlayerVideos.cpp
    screens/roster/ProfileScroller.h screens/roster/ProfileScroller.cpp
    screens/roster/ProRoster.h screens/roster/ProRoster.cpp
    screens/roster/ProRosterMoreContent.h screens/roster/ProRosterMoreContent.cpp
    screens/roster/RosterBasicScreen.h screens/roster/RosterBasicScreen.cpp
    screens/roster/RosterHomeContentView.h screens/roster/RosterHomeContentView.cpp
    screens/roster/StudentData.h screens/roster/StudentData.cpp
)
list(APPEND APP_QML_FILES
    screens/roster/ProfileScrollerView.qml
    screens/roster/ProRosterMoreContentView.qml
    screens/roster/ProRosterView.qml
    screens/roster/RosterBasicScreenView.qml
    screens/roster/RosterHomeContentViewView.qml
)
