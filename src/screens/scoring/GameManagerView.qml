import QtQuick
import Athletics

GameManager {
    id: root
    readonly property real u: root.unit
    groupHolder: column

    // The result box above is the sheet's own child, made in C++.
    Flickable {
        id: scroller
        y: root.resultBoxHeight
        height: parent.height - y
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: heading.height + column.height + 100 * root.u
        flickableDirection: Flickable.VerticalFlick
        NumberAnimation on contentY { id: glide; duration: 150; running: false }
        Connections {
            target: root
            function onScrollRequested(position: real) {
                const end = Math.max(0, scroller.contentHeight - scroller.height)
                glide.to = position < 0 ? end : Math.min(end, Math.max(0, position))
                glide.restart()
            }
        }
        Text {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300 * root.u
            topPadding: 70 * root.u
            bottomPadding: 20 * root.u
            horizontalAlignment: Text.AlignHCenter
            text: root.columnHeading
            color: "white"
            font.family: "Open Sans"
            font.pixelSize: Math.max(1, 45 * root.u)
        }
        Column {
            id: column
            y: heading.height
            width: scroller.width
            spacing: 40 * root.u
        }
    }
}
