import QtQuick
import Athletics

ScheduleHomeContentView {
    id: root
    ExtendedList {
        id: list
        y: root.listTop
        width: root.width
        height: root.listHeight
        rows: root.rows
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.onListScroll(contentY - originY)
    }
    Connections {
        target: root
        function onScrollRequested(scrollY) { list.contentY = list.originY + scrollY }
    }
}
