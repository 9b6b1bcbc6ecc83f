# The sport's Media tab (photos, albums and videos views) and the album page.
list(APPEND APP_SOURCES
    screens/media/AlbumHeading.h screens/media/AlbumHeading.cpp
    screens/media/GalleryGroupList.h screens/media/GalleryGroupList.cpp
    screens/media/GalleryItemRenderer2.h screens/media/GalleryItemRenderer2.cpp
    screens/media/GalleryRows.h screens/media/GalleryRows.cpp
    screens/media/MediaAlbumGalleryDetailView.h screens/media/MediaAlbumGalleryDetailView.cpp
    screens/media/MediaAlbums.h screens/media/MediaAlbums.cpp
    screens/media/MediaHomeContentView.h screens/media/MediaHomeContentView.cpp
    screens/media/MediaPhotos.h screens/media/MediaPhotos.cpp
    screens/media/MediaSelectionBar.h screens/media/MediaSelectionBar.cpp
    screens/media/MediaVideos.h screens/media/MediaVideos.cpp
)
list(APPEND APP_QML_FILES
    screens/media/GalleryGroupListView.qml
    screens/media/MediaAlbumGalleryDetailViewView.qml
    screens/media/MediaHomeContentViewView.qml
)
