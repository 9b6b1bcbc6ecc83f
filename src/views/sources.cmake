list(APPEND APP_SOURCES
    views/AppEntry.h views/AppEntry.cpp
    views/StartRetry.h views/StartRetry.cpp
)
list(APPEND APP_QML_FILES
    views/LaunchImageView.qml
    views/StartRetryView.qml
)
