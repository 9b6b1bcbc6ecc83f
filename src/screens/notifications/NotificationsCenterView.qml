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
        spacing: 15 * root.width / 1242
        leftMargin: 15 * root.width / 1242
        rightMargin: leftMargin
        model: root.rows
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.onListScroll(contentY - originY)
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        delegate: Loader {
            required property var modelData
            width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
            sourceComponent: modelData.kind === "header" ? heading : entry
            Component {
                id: heading
                NotificationCenterHeaderItemRendererView {
                    width: list.width - list.leftMargin - list.rightMargin
                    groupIndex: modelData.groupIndex
                    record: modelData.record
                }
            }
            Component {
                id: entry
                NotificationCenterItemRendererView {
                    width: list.width - list.leftMargin - list.rightMargin
                    record: modelData.record
                }
            }
        }
    }
}
