import QtQuick
import Athletics

// The sport section's ground: the header colour behind the status bar and the
// dark ground of the header-and-pages group. Header, pages and footer are
// the section's own items, laid out by it.
AppEntryInternal {
    id: root
    Rectangle {
        anchors.fill: parent
        z: -2
        color: root.backgroundColor
    }
    Rectangle {
        x: 0
        y: root.groupTop
        width: root.width
        height: Math.max(0, root.height - root.groupTop)
        z: -1
        color: root.groupColor
    }
}
