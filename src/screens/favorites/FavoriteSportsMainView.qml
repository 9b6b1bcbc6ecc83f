import QtQuick
import QtQuick.Controls

import Athletics

// The page's parts are C++-made children; the view scrolls the list.
FavoriteSportsMain {
    id: root
    Rectangle {
        y: root.listTop
        width: root.width
        height: root.listHeight
        color: "#40454A"
    }
    Flickable {
        id: list
        y: root.listTop
        width: root.width
        height: root.listHeight
        contentWidth: width
        contentHeight: root.listContentHeight
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        Component.onCompleted: {
            root.listColumn.parent = contentItem
            root.listColumn.y = 0
        }
    }
}
