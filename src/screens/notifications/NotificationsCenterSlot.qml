import QtQuick
import Athletics

// A row of the notification centre's list: a heading or an entry, inset from either side.
// Ids outside a delegate or component are out of qmllint's sight, so the slot takes its
// list from the view and what it loads takes the slot from its parent.
Loader {
    // The list's row: a heading's or an entry's record (none: nothing loads).
    property var rowData: null
    readonly property ListView view: ListView.view as ListView
    // The list's spacing is its inset.
    readonly property real inset: view ? view.spacing : 0
    readonly property real rowWidth: view ? view.width - 2 * inset : 0
    x: inset
    width: rowWidth
    sourceComponent: !rowData ? null : (rowData.kind === "header" ? heading : entry)
    Component {
        id: heading
        NotificationCenterHeaderItemRendererView {
            readonly property NotificationsCenterSlot host: parent as NotificationsCenterSlot
            width: host ? host.rowWidth : 0
            groupIndex: host && host.rowData ? host.rowData.groupIndex : 0
            record: host && host.rowData ? host.rowData.record : undefined
        }
    }
    Component {
        id: entry
        NotificationCenterItemRendererView {
            readonly property NotificationsCenterSlot host: parent as NotificationsCenterSlot
            width: host ? host.rowWidth : 0
            record: host && host.rowData ? host.rowData.record : undefined
        }
    }
}
