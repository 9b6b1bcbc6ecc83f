list(APPEND APP_SOURCES
    gadgets/gallery/GalleryGadget.h gadgets/gallery/GalleryGadget.cpp
    gadgets/gallery/GalleryItemRenderer.h gadgets/gallery/GalleryItemRenderer.cpp
    gadgets/gallery/MediaPopupRequest.h gadgets/gallery/MediaPopupRequest.cpp
)
list(APPEND APP_QML_FILES
    gadgets/gallery/GalleryGadgetView.qml
)
