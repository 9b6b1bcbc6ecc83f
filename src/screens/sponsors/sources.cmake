# The sponsor list and page, and the information-page layout the about pages reuse.
list(APPEND APP_SOURCES
    screens/sponsors/ContactLinks.h screens/sponsors/ContactLinks.cpp
    screens/sponsors/InfoMediaCard.h screens/sponsors/InfoMediaCard.cpp
    screens/sponsors/InformationPage.h screens/sponsors/InformationPage.cpp
    screens/sponsors/SponsorDetailScreen.h screens/sponsors/SponsorDetailScreen.cpp
    screens/sponsors/SponsorHomeContentView.h screens/sponsors/SponsorHomeContentView.cpp
    screens/sponsors/SponsorRow.h screens/sponsors/SponsorRow.cpp
)
list(APPEND APP_QML_FILES
    screens/sponsors/InfoScroller.qml
    screens/sponsors/SponsorDetailScreenView.qml
    screens/sponsors/SponsorHomeContentViewView.qml
)
