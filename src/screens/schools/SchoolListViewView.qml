import QtQuick
import Athletics

// The picker before the frame: its head box and strip are C++ children.
SchoolListView {
    id: root
    SchoolList {
        y: root.listTop
        width: root.width
        height: root.listHeight
        model: root.schools
    }
}
