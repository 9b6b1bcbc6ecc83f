list(APPEND APP_SOURCES
    common/Alert.h common/Alert.cpp
    common/LoadingScreen.h common/LoadingScreen.cpp
)
list(APPEND APP_QML_FILES
    common/AlertBoxView.qml
    common/LoadingAnimationView.qml
)
