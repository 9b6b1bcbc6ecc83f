# Media viewers: the web view, the video player, the photo viewer and its zoom.
list(APPEND APP_SOURCES
    views/media/BroltWebView.h views/media/BroltWebView.cpp
    views/media/PhotoGallery.h views/media/PhotoGallery.cpp
    views/media/MediaViewers.h
    views/media/PhotoView.h views/media/PhotoView.cpp
    views/media/TouchArea.h views/media/TouchArea.cpp
    views/media/VideoView.h views/media/VideoView.cpp
    views/media/Zooming.h views/media/Zooming.cpp
)
list(APPEND APP_QML_FILES
    views/media/PhotoViewView.qml
    views/media/VideoViewView.qml
)
