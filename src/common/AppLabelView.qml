import QtQuick
import Athletics

AppLabel {
    id: root
    implicitWidth: body.implicitWidth
    implicitHeight: body.implicitHeight
    Text {
        id: body
        width: root.wordWrap ? root.width : implicitWidth
        text: root.text
        textFormat: Text.StyledText
        font.family: root.renderer.font
        font.pixelSize: Math.max(1, root.renderer.fontSize)
        color: root.renderer.color
        horizontalAlignment: root.renderer.horizontalAlignment
        wrapMode: root.wordWrap ? Text.Wrap : Text.NoWrap
    }
}
