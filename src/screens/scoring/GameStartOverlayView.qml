import QtQuick
import Athletics

GameStartOverlay {
    id: root
    readonly property real u: root.unit
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.8
    }
    // The cover takes every touch that is not on its button.
    MouseArea { anchors.fill: parent }
    AssetImageView {
        id: start
        objectName: "gameManagerStartBtn"
        anchors.centerIn: parent
        width: 700 * root.u * (root.notched ? 0.75 : 1)
        height: 180 * root.u * (root.notched ? 0.75 : 1)
        textureName: "gameManagerStartBtn"
        stretch: true
        Text {
            anchors.centerIn: parent
            text: "START GAME"
            color: "white"
            font.family: "Open Sans"
            font.pixelSize: Math.max(1, (root.notched ? 73 : 56) * root.u)
        }
        TapHandler { onTapped: root.startPressed() }
    }
}
