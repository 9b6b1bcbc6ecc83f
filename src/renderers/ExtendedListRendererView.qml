import QtQuick
import Athletics

ExtendedListRenderer {
    id: root
    // The plain background with its divider along the row's foot (one stage unit).
    Rectangle {
        anchors.fill: parent
        z: -1
        visible: root.hasDefaultBackground
        color: root.backgroundColor
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#5e5e5e"
        }
    }
    TapHandler {
        onTapped: root.tap()
    }
}
