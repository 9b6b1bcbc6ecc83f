import QtQuick
import Athletics

AppLabel {
    id: root
    Text {
        x: root.paddingLeft
        y: root.paddingTop
        width: root.width - root.paddingLeft - root.paddingRight
        text: root.styledText
        textFormat: Text.RichText
        font.family: root.fontFamily
        font.pixelSize: root.pixelSize
        color: root.renderer.color
        horizontalAlignment: root.renderer.horizontalAlignment
        wrapMode: root.wordWrap ? Text.Wrap : Text.NoWrap
    }
}
