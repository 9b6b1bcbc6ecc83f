import QtQuick
import Athletics

PhotoView {
    id: root

    Rectangle {
        z: -1
        anchors.fill: parent
        color: "black"
        opacity: 0.8
    }

    component ActionButton: Item {
        id: button
        property string texture
        objectName: texture
        property rect area
        property bool active: true
        signal tapped()
        x: area.x
        y: area.y
        width: area.width
        height: area.height
        z: 10
        opacity: active ? 1 : 0.5
        Image {
            anchors.centerIn: parent
            width: Math.min(parent.width, implicitWidth > 0 ? parent.width : parent.width)
            height: parent.height
            source: "image://assets/" + button.texture
            // Whole pixels, rounded as a QSizeF would be: sourceSize is a QSize.
            sourceSize.width: Math.round(width * 2)
            sourceSize.height: Math.round(height * 2)
            fillMode: Image.PreserveAspectFit
        }
        TapHandler {
            enabled: button.active
            onTapped: button.tapped()
        }
    }

    ActionButton {
        texture: "saveBtn"
        area: root.saveButtonRect
        active: root.actionsActive
        onTapped: root.saveImage("save")
    }
    ActionButton {
        texture: "shareBtn"
        area: root.shareButtonRect
        active: root.actionsActive
        onTapped: root.saveImage("share")
    }
    ActionButton {
        texture: "closeBtn"
        area: root.closeButtonRect
        onTapped: root.close()
    }
    Text {
        z: 10
        width: 200
        height: 20
        x: (root.width - width) / 2
        y: root.saveButtonRect.y + root.saveButtonRect.height
        horizontalAlignment: Text.AlignHCenter
        text: root.toastText
        visible: text.length > 0
        font.family: "OpenSansLight"
        font.pixelSize: 12
        color: "white"
    }
}
