import QtQuick
import Athletics

BroltInternalHeader {
    id: root
    Rectangle {
        anchors.fill: parent
        z: -1
        color: root.bgColor
    }
    Rectangle {
        // a hairline under the header separates it from the page
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Qt.lighter(root.bgColor, 1.6)
    }
}
