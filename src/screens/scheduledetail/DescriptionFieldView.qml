import QtQuick
import Athletics

DescriptionField {
    id: root
    Rectangle {
        anchors.fill: parent
        z: -1
        color: root.backgroundColor
    }
    MouseArea {
        x: root.descriptionLabel ? root.descriptionLabel.x : 0
        y: root.descriptionLabel ? root.descriptionLabel.y : 0
        width: root.descriptionLabel ? root.descriptionLabel.width : 0
        height: root.descriptionLabel ? root.descriptionLabel.height : 0
        enabled: root.tappable
        onClicked: root.expand()
    }
}
