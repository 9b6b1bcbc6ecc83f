import QtQuick
import Athletics

BroltInternalHeader {
    id: root
    // Sized from root, not parent: the header takes its children off while it is torn down.
    Rectangle {
        width: root.width
        height: root.height
        z: -1
        color: root.bgColor
    }
    Rectangle {
        // a hairline under the header separates it from the page
        y: root.height - 1
        width: root.width
        height: 1
        color: Qt.lighter(root.bgColor, 1.6)
    }
}
