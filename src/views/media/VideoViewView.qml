import QtQuick
import Athletics

VideoView {
    id: root

    Rectangle {
        anchors.fill: parent
        color: "#000000"
        opacity: root.overlayAlpha
        // Touches stop here, not on the screen beneath.
        MouseArea { anchors.fill: parent }
    }
    Item {
        x: root.closeButtonRect.x
        y: root.closeButtonRect.y
        width: root.closeButtonRect.width
        height: root.closeButtonRect.height
        z: 2
        Image {
            anchors.right: parent.right
            anchors.top: parent.top
            width: parent.width * 0.6
            height: width
            source: "image://assets/closeBtn"
            // Whole pixels, rounded as a QSizeF would be: sourceSize is a QSize.
            sourceSize.width: Math.round(width * 2)
            sourceSize.height: Math.round(height * 2)
            fillMode: Image.PreserveAspectFit
        }
        TapHandler { onTapped: root.close() }
    }
}
