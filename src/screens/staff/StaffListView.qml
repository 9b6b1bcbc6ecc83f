import QtQuick
import Athletics

StaffList {
    id: root
    ExtendedList {
        id: list
        y: root.listTop
        width: root.width
        height: root.listHeight
        rows: root.rows
        listType: "LIST_TYPE_STAFF_LIST"
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.onListScroll(contentY - originY)
    }
    Connections {
        target: root
        function onScrollRequested(scrollY) { list.contentY = list.originY + scrollY }
    }
}
