list(APPEND APP_SOURCES
    common/Alert.h common/Alert.cpp
    common/LoadingScreen.h common/LoadingScreen.cpp
)
list(APPEND APP_QML_FILES
    common/AlertBoxView.qml
    common/LoadingAnimationView.qml
)

# UI kit: buttons, labels, pictures and the shared helper object.
list(APPEND APP_SOURCES
    common/AppButton.h common/AppButton.cpp
    common/AppButtonFactory.h common/AppButtonFactory.cpp
    common/AppLabel.h common/AppLabel.cpp
    common/AssetImage.h common/AssetImage.cpp
    common/CommonFunctions.h common/CommonFunctions.cpp
    common/HtmlSubset.h common/HtmlSubset.cpp
    common/ItemRelease.h
    common/MediaHolder.h
    common/Refusal.h common/Refusal.cpp
    common/SlicedBuild.h common/SlicedBuild.cpp
    common/TextRenderer.h common/TextRenderer.cpp
    common/Units.h
    common/ViewFactory.h common/ViewFactory.cpp
)
list(APPEND APP_QML_FILES
    common/AppButtonView.qml
    common/AppLabelView.qml
    common/AssetImageView.qml
)

