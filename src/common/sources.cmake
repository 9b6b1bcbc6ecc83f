list(APPEND APP_SOURCES
    common/Alert.h common/Alert.cpp
    common/LoadingScreen.h common/LoadingScreen.cpp
)
list(APPEND APP_QML_FILES
    common/AlertBoxView.qml
    common/LoadingAnimationView.qml
)
# The generated QML type registration includes the headers of QML_ELEMENT
# types by their bare names.
include_directories(${CMAKE_CURRENT_LIST_DIR})
