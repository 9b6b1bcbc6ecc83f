import QtQuick
import Athletics

// A state heading or a school: background, texts; the logo is the row's C++ child.
SchoolListItemRenderer {
    id: root
    BorderImage {
        anchors.fill: parent
        z: -1
        source: root.backgroundSource
        border { left: root.look.sliceBorder; top: root.look.sliceBorder; right: root.look.sliceBorder; bottom: root.look.sliceBorder }
    }
    Text {
        visible: root.isState
        x: root.look.side
        width: root.width - 2 * root.look.side
        anchors.verticalCenter: parent.verticalCenter
        text: root.stateLabel
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: root.look.stateFont
        font.pixelSize: Math.max(1, Math.round(root.look.stateSize))
        color: root.look.textColor
    }
    Column {
        visible: !root.isState
        x: root.look.side + root.look.logoWidth + root.look.gap
        y: root.look.vertical
        width: root.width - x - root.look.side
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: root.schoolName
            textFormat: Text.PlainText
            font.family: root.look.nameFont
            font.pixelSize: Math.max(1, Math.round(root.look.textSize))
            color: root.look.textColor
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: root.secondLine
            textFormat: Text.PlainText
            font.family: root.look.lineFont
            font.pixelSize: Math.max(1, Math.round(root.look.textSize))
            color: root.look.textColor
        }
    }
    TapHandler { onTapped: root.tap() }
}
