import QtQuick

import Athletics

// The page scrolls as a whole when its content is taller than the stage.
NotificationScreen {
    id: root
    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.contentHeight
        clip: true
        flickableDirection: Flickable.VerticalFlick
        interactive: contentHeight > height
        Component.onCompleted: root.column.parent = contentItem
    }
}
