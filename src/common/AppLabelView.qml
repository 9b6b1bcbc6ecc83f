import QtQuick
import Athletics

AppLabel {
    id: root
    FontMetrics {
        id: metrics
        font.family: root.fontFamily
        font.pixelSize: Math.max(1, Math.round(root.renderer.fontSize))
    }
    Text {
        x: root.paddingLeft
        y: root.paddingTop
        width: root.width - root.paddingLeft - root.paddingRight
        text: root.styledText
        textFormat: Text.RichText
        font: metrics.font
        color: root.renderer.color
        horizontalAlignment: root.renderer.horizontalAlignment
        wrapMode: root.wordWrap ? Text.Wrap : Text.NoWrap
        lineHeightMode: root.renderer.leading !== 0 ? Text.FixedHeight : Text.ProportionalHeight
        lineHeight: root.renderer.leading !== 0 ? metrics.height + root.renderer.leading : 1.0
    }
}
