# The profile photo: import, crop and encoding.
list(APPEND APP_SOURCES
    views/photo/Base64.h views/photo/Base64.cpp
    views/photo/CropingTool.h views/photo/CropingTool.cpp
    views/photo/DeviceGallery.h
    views/photo/ImportImageFromGallery.h views/photo/ImportImageFromGallery.cpp
    views/photo/ZoomingWithMask.h views/photo/ZoomingWithMask.cpp
)
list(APPEND APP_QML_FILES
    views/photo/CropingToolView.qml
)
