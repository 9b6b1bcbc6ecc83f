# The school's live-stream page.
list(APPEND APP_SOURCES
    screens/livestream/LiveStreamHomeContentView.h screens/livestream/LiveStreamHomeContentView.cpp
)
list(APPEND APP_QML_FILES
    screens/livestream/LiveStreamHomeContentViewView.qml
)
