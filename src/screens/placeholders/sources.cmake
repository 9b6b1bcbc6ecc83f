# Stand-ins for the screens not built yet, one per screen class; each real
# screen replaces its file here.
list(APPEND APP_SOURCES
    screens/placeholders/EditProfile.h
    screens/placeholders/FavoriteSportsMain.h
    screens/placeholders/GameManager.h
    screens/placeholders/LiveStreamHomeContentView.h
    screens/placeholders/Login.h
    screens/placeholders/MediaAlbumGalleryDetailView.h
    screens/placeholders/MediaHomeContentView.h
    screens/placeholders/MenuDrawerView.cpp
    screens/placeholders/MenuDrawerView.h
    screens/placeholders/NewsDetailScreen.h
    screens/placeholders/NewsHomeContentView.h
    screens/placeholders/NotificationPromptScreen.h
    screens/placeholders/NotificationScreen.h
    screens/placeholders/NotificationsCenter.h
    screens/placeholders/PlaceholderScreen.cpp
    screens/placeholders/PlaceholderScreen.h
    screens/placeholders/ScheduleDetail.h
    screens/placeholders/ScheduleHomeContentView.h
    screens/placeholders/ScheduleMoreContent.h
    screens/placeholders/SchoolListContentView.h
    screens/placeholders/SigninSignup.h
    screens/placeholders/Signup.h
    screens/placeholders/SocialHome.h
    screens/placeholders/SportsHomeContentView.h
    screens/placeholders/StaffHome.h
    screens/placeholders/WelcomeMain.h
)
list(APPEND APP_QML_FILES
    screens/placeholders/PlaceholderFace.qml
)
