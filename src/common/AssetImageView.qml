import QtQuick
import QtQuick.Controls.impl
import Athletics

AssetImage {
    id: root
    IconImage {
        anchors.fill: parent
        source: root.source
        sourceSize.width: Math.max(1, root.width * Screen.devicePixelRatio)
        sourceSize.height: Math.max(1, root.height * Screen.devicePixelRatio)
        fillMode: root.stretch ? Image.Stretch : Image.PreserveAspectFit
        color: root.tinted ? root.tint : "transparent"
        smooth: true
    }
}
