import QtQuick
import Athletics

RosterHomeContentView {
    id: root
    ExtendedList {
        id: list
        y: root.listTop
        width: root.width
        height: root.listHeight
        rows: root.rows
        listType: "LIST_TYPE_ROSTER_LIST"
        interactive: true
        enabled: root.tapsEnabled
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        positionTruncateCount: root.positionTruncateCount
        positionScaleDownCount: root.positionScaleDownCount
        positionScaleDownSize: root.positionScaleDownSize
        onContentYChanged: root.onListScroll(contentY - originY)
    }
    Connections {
        target: root
        function onScrollRequested(scrollY) { list.contentY = list.originY + scrollY }
    }
}
