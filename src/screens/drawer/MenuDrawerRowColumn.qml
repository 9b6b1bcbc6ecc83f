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
    footer: Item {
        // Ids outside a component are out of qmllint's sight; the footer sits in the list's content item.
        readonly property MenuDrawerRowColumn column: parent && parent.parent ? parent.parent as MenuDrawerRowColumn : null
        width: column ? column.width : 0
        height: column ? column.look.bottomInset || 0 : 0
    }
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
        // Ids outside a delegate are out of qmllint's sight; the row's view is this list.
        readonly property MenuDrawerRowColumn column: ListView.view as MenuDrawerRowColumn
        readonly property var look: column ? column.look : ({})
        readonly property bool isStrip: kind === "strip"
        readonly property bool isHeader: kind === "header"
        readonly property bool isItem: kind === "item"
        // Buttons and items: the icon box and where the label starts.
        readonly property real iconBox: isItem ? row.look.itemIconBox : iconWidth
        readonly property real labelX: iconBox + row.look.labelGap

        width: row.column ? row.column.width : 0
        height: isStrip ? row.look.stripHeight : row.look.rowHeight
        color: isStrip ? row.look.stripColor : (isHeader ? row.look.headerBgColor : row.look.listBgColor)

        Image {
            id: packaged
            visible: !row.isStrip && !row.isHeader && ("" + row.iconSource) !== ""
            x: row.look.iconLeft
            width: row.iconBox
            height: row.isItem ? row.look.itemIconBox : row.iconWidth
            anchors.verticalCenter: parent.verticalCenter
            source: row.iconSource
            sourceSize.width: Math.max(1, width * 2)
            sourceSize.height: Math.max(1, height * 2)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        ImageLoader {
            visible: !row.isStrip && !row.isHeader && row.iconAddress !== ""
            x: row.look.iconLeft
            width: row.iconBox
            height: row.look.itemIconBox
            anchors.verticalCenter: parent.verticalCenter
            fillMode: ImageLoader.PreserveAspectFit
            Component.onCompleted: if (row.iconAddress !== "") loadUrl(row.iconAddress)
        }
        Text {
            visible: !row.isStrip
            x: row.isHeader ? row.look.headerLeft : row.labelX
            y: row.isHeader ? row.look.headerBaseline - baselineOffset : (row.height - height) / 2
            width: row.width - x
            elide: Text.ElideRight
            text: row.label
            textFormat: Text.PlainText
            font.family: row.isHeader ? row.look.headerFont : row.look.labelFont
            font.pixelSize: Math.max(1, Math.round(row.look.fontSize || 1))
            color: row.isHeader ? row.look.headerColor : row.look.labelColor
        }
        TapHandler {
            enabled: !row.isStrip && !row.isHeader
            onTapped: if (row.column && row.column.drawer) row.column.drawer.pickRow(row.index)
        }
    }
}
