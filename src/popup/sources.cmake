list(APPEND APP_SOURCES
    popup/NetIOError.h popup/NetIOError.cpp
)
list(APPEND APP_QML_FILES
    popup/NetIOErrorView.qml
)
