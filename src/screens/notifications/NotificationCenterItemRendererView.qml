import QtQuick
import Athletics

NotificationCenterItemRenderer {
    id: root
    height: implicitHeight
    AssetImage {
        id: texture
        visible: false
        textureName: "notificationCenterItem"
    }
    BorderImage {
        anchors.fill: parent
        z: -1
        source: texture.source
        border { left: 5; top: 5; right: 5; bottom: 5 }
        horizontalTileMode: BorderImage.Stretch
        verticalTileMode: BorderImage.Stretch
    }
    TapHandler { onTapped: root.tap() }
}
