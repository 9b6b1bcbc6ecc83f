import QtQuick
import QtQuick.Controls
import Athletics

SportsHomeContentView {
    id: root
    Flickable {
        id: flick
        y: root.contentTop
        width: root.width
        height: root.contentHeight
        contentWidth: width
        contentHeight: root.columnHeight
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.onListScroll(contentY)
        Component.onCompleted: root.scrollHost = flick.contentItem
        NumberAnimation {
            id: toTop
            target: flick
            property: "contentY"
            to: 0
            duration: 200
        }
    }
    Connections {
        target: root
        function onScrollToTopRequested() { toTop.restart() }
    }
}
