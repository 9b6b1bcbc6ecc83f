import QtQuick
import QtQuick.Controls.impl
import Athletics

AppButton {
    id: root
    readonly property bool hasIcon: root.currentIcon !== null
    readonly property bool hasLabel: root.label.length > 0
    readonly property bool vertical: root.iconPosition === "top"
    readonly property real iconW: hasIcon ? (root.currentIcon.width > 0 ? root.currentIcon.width : root.currentIcon.implicitWidth) : 0
    readonly property real iconH: hasIcon ? (root.currentIcon.height > 0 ? root.currentIcon.height : root.currentIcon.implicitHeight) : 0
    readonly property real spacing: hasIcon && hasLabel ? root.gap : 0
    readonly property real contentW: vertical ? Math.max(iconW, caption.width)
                                              : iconW + spacing + (hasLabel ? caption.width : 0)
    readonly property real contentH: vertical ? iconH + spacing + (hasLabel ? caption.implicitHeight : 0)
                                              : Math.max(iconH, hasLabel ? caption.implicitHeight : 0)

    // The layout size is the content's; the minimum touch area only grows the
    // region that takes taps, centred on the button.
    implicitWidth: root.skin ? root.skin.width : contentW
    implicitHeight: root.skin ? root.skin.height : contentH

    transformOrigin: Item.Center
    scale: tap.pressed ? root.scaleWhenDown : 1

    Item {
        id: content
        width: root.contentW
        height: root.contentH
        // Centred; a box narrower than the content (a cut title) shows its start.
        x: Math.max(0, (root.width - width) / 2)
        y: (root.height - height) / 2

        IconImage {
            id: glyph
            visible: root.hasIcon
            width: root.iconW
            height: root.iconH
            x: root.vertical ? (content.width - width) / 2
                             : (root.iconPosition === "right" ? content.width - width : 0)
            y: root.vertical ? 0 : (content.height - height) / 2
            source: root.hasIcon ? root.currentIcon.source : ""
            sourceSize.width: Math.max(1, width * 2)
            sourceSize.height: Math.max(1, height * 2)
            color: root.hasIcon && root.currentIcon.tinted ? root.currentIcon.tint : "transparent"
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: caption
            visible: root.hasLabel
            text: root.styledLabel
            textFormat: Text.RichText
            // Within labelMaxWidth (beside the icon when they share a row), wrapping.
            readonly property real room: root.labelMaxWidth <= 0 ? -1
                                         : Math.max(1, root.labelMaxWidth - (root.vertical ? 0 : root.iconW + root.spacing))
            width: room > 0 ? Math.min(implicitWidth, room) : implicitWidth
            wrapMode: room > 0 ? Text.Wrap : Text.NoWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: root.currentFont
            font.pixelSize: Math.max(1, Math.round(root.labelRenderer.fontSize))
            color: root.currentColor
            x: root.vertical ? (content.width - width) / 2
                             : (root.iconPosition === "right" ? 0 : root.iconW + root.spacing)
            y: root.vertical ? root.iconH + root.spacing : (content.height - implicitHeight) / 2
        }
    }

    Item {
        objectName: "touchArea"
        anchors.centerIn: parent
        width: Math.max(root.minTouchWidth, root.width)
        height: Math.max(root.minTouchHeight, root.height)
        TapHandler {
            id: tap
            // Grabs the touch, so whatever lies under the button (the page beside
            // the open drawer, a row under a header button) does not take the tap too.
            gesturePolicy: TapHandler.ReleaseWithinBounds
            onPressedChanged: if (pressed) root.press()
            onTapped: root.tap()
        }
    }
}
