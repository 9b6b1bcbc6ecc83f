import QtQuick
import Athletics

// A state heading or a school: background, texts; the logo is the row's C++ child.
SchoolListItemRenderer {
    id: root
    // A QVariantMap has no keys for the linter to see; the same map read as a var is left unchecked.
    readonly property var lookMap: look
    BorderImage {
        anchors.fill: parent
        z: -1
        source: root.backgroundSource
        border { left: root.lookMap.sliceBorder; top: root.lookMap.sliceBorder; right: root.lookMap.sliceBorder; bottom: root.lookMap.sliceBorder }
    }
    Text {
        visible: root.isState
        x: root.lookMap.side
        width: root.width - 2 * root.lookMap.side
        anchors.verticalCenter: parent.verticalCenter
        text: root.stateLabel
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.family: root.lookMap.stateFont
        font.pixelSize: Math.max(1, Math.round(root.lookMap.stateSize))
        color: root.lookMap.textColor
    }
    Column {
        visible: !root.isState
        x: root.lookMap.side + root.lookMap.logoWidth + root.lookMap.gap
        y: root.lookMap.vertical
        width: root.width - x - root.lookMap.side
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: root.schoolName
            textFormat: Text.PlainText
            font.family: root.lookMap.nameFont
            font.pixelSize: Math.max(1, Math.round(root.lookMap.textSize))
            color: root.lookMap.textColor
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: root.secondLine
            textFormat: Text.PlainText
            font.family: root.lookMap.lineFont
            font.pixelSize: Math.max(1, Math.round(root.lookMap.textSize))
            color: root.lookMap.textColor
        }
    }
    TapHandler { onTapped: root.tap() }
}
