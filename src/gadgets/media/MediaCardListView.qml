import QtQuick
import Athletics

MediaCardList {
    id: root
    ListView {
        id: view
        anchors.fill: parent
        clip: true
        reuseItems: true
        // A short list can still be pulled down.
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragAndOvershootBounds
        model: root.records
        spacing: root.spacing
        cacheBuffer: 0
        onContentYChanged: root.reportScroll(contentY - originY)
        delegate: MediaCardSlot {
            required property int index
            // Ids outside a delegate are out of qmllint's sight; the list is the view's parent.
            readonly property MediaCardList cards: ListView.view ? ListView.view.parent as MediaCardList : null
            objectName: "cardSlot"
            width: ListView.view ? ListView.view.width : 0
            height: cards ? cards.cardHeight : 0
            list: cards
            row: index
        }
    }
    Connections {
        target: root
        function onScrollRequested(scrollY) {
            // New records may not be laid out yet.
            view.forceLayout()
            view.contentY = view.originY + scrollY
        }
    }
}
