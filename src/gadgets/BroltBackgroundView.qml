import QtQuick
import Athletics

BroltBackground {
    id: root
    Rectangle {
        anchors.fill: parent
        color: root.color
    }
}
