import QtQuick
import Athletics

StaffDetails {
    id: root
    Item {
        id: container
        width: root.width
        height: root.containerHeight
        ListView {
            id: pager
            objectName: "pager"
            anchors.fill: parent
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            reuseItems: true
            model: root.pages
            delegate: ExtendedStaffDetailRendererView {
                required property var model
                width: ListView.view ? ListView.view.width : 0
                height: ListView.view ? ListView.view.height : 0
                pager: root
                headerHeight: root.headerHeight
                record: model.record
            }
            onMovementStarted: slide.stop()
            onMovementEnded: root.onScrollComplete(indexAt(contentX + width / 2, height / 2))
        }
        NumberAnimation {
            id: slide
            property int page: 0
            target: pager
            property: "contentX"
            duration: 300
            easing.type: Easing.OutQuad
            onFinished: root.onScrollComplete(page)
        }
    }
    Connections {
        target: root
        function onPageRequested(page, animated) {
            slide.stop()
            if (animated) {
                slide.page = page
                slide.to = pager.originX + page * pager.width
                slide.start()
            } else {
                pager.forceLayout()
                pager.positionViewAtIndex(page, ListView.Beginning)
            }
        }
    }
}
