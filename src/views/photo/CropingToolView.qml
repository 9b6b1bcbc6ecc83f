import QtQuick
import Athletics

// The dark layer under the crop tool's picture, and the grey disc while it waits.
CropingTool {
    id: root
    Rectangle {
        anchors.fill: parent
        z: -1
        color: "#000000"
        opacity: 0.9
    }
    Rectangle {
        visible: root.waiting
        x: 0
        y: root.squareTop
        width: root.squareSide
        height: root.squareSide
        radius: width / 2
        color: "#232323"
    }
}
