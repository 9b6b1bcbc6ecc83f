import QtQuick
import QtQuick.Controls
import Athletics

ExtendedStaffDetailRenderer {
    id: root
    Rectangle {
        anchors.fill: parent
        color: root.backgroundColor
    }
    Flickable {
        id: flick
        width: root.width
        height: root.scrollHeight
        contentWidth: width
        contentHeight: root.contentHeight
        clip: true
        // Vertical scrolling stays on, so a short page can be pulled too.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.onContentScroll(contentY - originY)
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        Component.onCompleted: root.scrollHost = flick.contentItem
    }
    Connections {
        target: root
        function onScrollToTopRequested() { flick.contentY = flick.originY }
    }
}
