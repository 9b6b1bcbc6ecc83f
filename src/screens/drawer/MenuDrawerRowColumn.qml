import QtQuick
import QtQuick.Controls.impl
import Athletics

// The drawer's scrolling column of rows, below its panel and title.
ListView {
    id: list
    property MenuDrawerView drawer: null
    // The last drawer's look stays while the rows go with it.
    property var look: ({})
    onDrawerChanged: if (drawer) look = drawer.look

    y: drawer ? drawer.rowColumnTop : 0
    width: drawer ? drawer.drawerWidth : 0
    height: drawer ? drawer.rowColumnHeight : 0
    clip: true
    model: drawer ? drawer.rows : null
    spacing: look.gap || 0
    boundsBehavior: Flickable.DragAndOvershootBounds
    footer: Item { width: list.width; height: list.look.bottomInset || 0 }
    onContentYChanged: if (drawer) drawer.onRowsScrolled(contentY - originY)

    Connections {
        target: list.drawer
        function onScrollRequested(scrollY) { list.contentY = list.originY + scrollY }
        function onStopScrollingRequested() { list.cancelFlick() }
    }

    delegate: Rectangle {
        id: row
        required property int index
        required property string kind
        required property string label
        required property url iconSource
        required property string iconAddress
        required property real iconWidth
        readonly property bool isStrip: kind === "strip"
        readonly property bool isHeader: kind === "header"
        readonly property bool isItem: kind === "item"
        // Buttons and items: the icon box and where the label starts.
        readonly property real iconBox: isItem ? list.look.itemIconBox : iconWidth
        readonly property real labelX: iconBox + list.look.labelGap

        width: list.width
        height: isStrip ? list.look.stripHeight : list.look.rowHeight
        color: isStrip ? list.look.stripColor : (isHeader ? list.look.headerBgColor : list.look.listBgColor)

        Image {
            id: packaged
            visible: !row.isStrip && !row.isHeader && row.iconSource.toString() !== ""
            x: list.look.iconLeft
            width: row.iconBox
            height: row.isItem ? list.look.itemIconBox : row.iconWidth
            anchors.verticalCenter: parent.verticalCenter
            source: row.iconSource
            sourceSize.width: Math.max(1, width * 2)
            sourceSize.height: Math.max(1, height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        ImageLoader {
            visible: !row.isStrip && !row.isHeader && row.iconAddress !== ""
            x: list.look.iconLeft
            width: row.iconBox
            height: list.look.itemIconBox
            anchors.verticalCenter: parent.verticalCenter
            fillMode: ImageLoader.PreserveAspectFit
            Component.onCompleted: if (row.iconAddress !== "") loadUrl(row.iconAddress)
        }
        Text {
            visible: !row.isStrip
            x: row.isHeader ? list.look.headerLeft : row.labelX
            y: row.isHeader ? list.look.headerBaseline - baselineOffset : (row.height - height) / 2
            width: row.width - x
            elide: Text.ElideRight
            text: row.label
            textFormat: Text.PlainText
            font.family: row.isHeader ? list.look.headerFont : list.look.labelFont
            font.pixelSize: Math.max(1, Math.round(list.look.fontSize || 1))
            color: row.isHeader ? list.look.headerColor : list.look.labelColor
        }
        TapHandler {
            enabled: !row.isStrip && !row.isHeader
            onTapped: list.drawer.pickRow(row.index)
        }
    }
}
