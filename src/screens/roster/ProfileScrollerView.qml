import QtQuick
import Athletics

ProfileScroller {
    id: root
    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.contentHeight
        clip: true
        // Vertical always, so that a short page can still be pulled down.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.reportScroll(contentY - originY)
        Component.onCompleted: root.scrollHost = flick.contentItem
    }
}
