import QtQuick
import Athletics

GalleryGroupList {
    id: root

    ListView {
        objectName: "groupList"
        anchors.fill: parent
        clip: true
        reuseItems: true
        spacing: root.spacing
        flickableDirection: Flickable.VerticalFlick
        // One entry at a time reaches QML; a row names its album by index.
        model: root.model
        onContentYChanged: root.reportScroll(contentY - originY)
        delegate: Item {
            id: entry
            required property bool isHeader
            required property var header
            required property var row
            // Ids outside a delegate are out of qmllint's sight.
            readonly property GalleryGroupList list: ListView.view ? ListView.view.parent as GalleryGroupList : null
            width: list ? list.width : 0
            height: list ? (isHeader ? list.headerHeight : list.itemHeight) : 0

            AlbumHeading {
                visible: entry.isHeader
                buttonName: entry.list ? entry.list.headingButton : ""
                header: entry.isHeader ? entry.header : null
            }
            GalleryItemRenderer2 {
                visible: !entry.isHeader
                itemWidth: entry.list ? entry.list.itemWidth : 0
                itemHeight: entry.list ? entry.list.itemHeight : 0
                row: entry.isHeader ? null : entry.row
                onItemClick: (event) => { if (entry.list) entry.list.openPhoto(event) }
            }
        }
    }
}
