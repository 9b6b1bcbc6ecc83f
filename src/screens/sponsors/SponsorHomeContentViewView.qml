import QtQuick
import Athletics

SponsorHomeContentView {
    id: root
    ListView {
        id: list
        y: root.listTop
        width: root.width
        height: root.listHeight
        clip: true
        model: root.sponsors
        boundsBehavior: Flickable.DragAndOvershootBounds
        onContentYChanged: root.onListScroll(contentY - originY)
        delegate: SponsorRow {
            id: row
            required property var modelData
            required property int index
            // Ids outside a delegate are out of qmllint's sight; the list's parent is the page.
            readonly property SponsorHomeContentView page: ListView.view.parent as SponsorHomeContentView
            width: ListView.view.width
            height: implicitHeight
            record: modelData
            TapHandler { onTapped: if (row.page) row.page.selectRow(row.index) }
        }
    }
    Connections {
        target: root
        function onScrollRequested(scrollY) { list.contentY = list.originY + scrollY }
    }
}
