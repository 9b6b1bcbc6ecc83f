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
            // Ids outside a delegate are out of qmllint's sight; the strip's parent is the
            // gadget (none while the strip is taken down).
            readonly property GalleryGadget gadget: ListView.view.parent as GalleryGadget
            y: gadget ? gadget.thumbnailY : 0
            itemWidth: gadget ? gadget.itemWidth : 0
            itemHeight: gadget ? gadget.itemHeight : 0
            item: modelData
            onItemClick: gadget.openFromStrip(index)
        }
    }
}
