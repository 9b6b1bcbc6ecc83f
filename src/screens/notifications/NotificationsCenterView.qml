import QtQuick
import QtQuick.Controls

import Athletics

NotificationsCenter {
    id: root
    ListView {
        id: list
        y: root.listTop
        width: root.width
        height: root.listHeight
        clip: true
        // Rows 15 units apart and 15 in from either side.
        readonly property real inset: 15 * root.width / 1242
        spacing: inset
        model: root.rows
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.onListScroll(contentY - originY)
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: NotificationsCenterSlot {
            required property var modelData
            rowData: modelData
        }
    }
}
