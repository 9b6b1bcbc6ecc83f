# Stand-ins for the screens not built yet, one per screen class; each real
# screen replaces its file here.
list(APPEND APP_SOURCES
    screens/placeholders/LiveStreamHomeContentView.h
    screens/placeholders/MediaAlbumGalleryDetailView.h
    screens/placeholders/MediaHomeContentView.h
    screens/placeholders/PlaceholderScreen.cpp
    screens/placeholders/PlaceholderScreen.h
    screens/placeholders/ScheduleDetail.h
    screens/placeholders/ScheduleMoreContent.h
    screens/placeholders/SocialHome.h
    screens/placeholders/SocialHome.h
)
list(APPEND APP_QML_FILES
    screens/placeholders/PlaceholderFace.qml
)
