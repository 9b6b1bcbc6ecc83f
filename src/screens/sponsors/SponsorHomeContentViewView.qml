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
            required property var modelData
            required property int index
            width: ListView.view.width
            height: implicitHeight
            record: modelData
            TapHandler { onTapped: root.selectRow(index) }
        }
    }
    Connections {
        target: root
        function onScrollRequested(scrollY) { list.contentY = list.originY + scrollY }
    }
}
