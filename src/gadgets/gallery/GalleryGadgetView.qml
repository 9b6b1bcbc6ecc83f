import QtQuick
import Athletics

GalleryGadget {
    id: root

    // The strip; the grid's tiles are made by the C++ item.
    ListView {
        objectName: "strip"
        visible: root.singleRow
        width: root.width
        height: root.stripHeight
        orientation: ListView.Horizontal
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        leftMargin: root.leftPadding
        spacing: root.spacing
        clip: true
        reuseItems: true
        model: root.stripItems
        delegate: GalleryItemRenderer {
            required property var modelData
            required property int index
            y: root.thumbnailY
            itemWidth: root.itemWidth
            itemHeight: root.itemHeight
            item: modelData
            onItemClick: root.openFromStrip(index)
        }
    }
}
