import QtQuick
import Athletics

// "schoolsList": the strip, header and line are C++ children.
SchoolListContentView {
    id: root
    SchoolList {
        y: root.listTop
        width: root.width
        height: root.listHeight
        model: root.schools
    }
}
