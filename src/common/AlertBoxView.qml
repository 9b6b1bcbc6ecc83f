import QtQuick
import Athletics

// The desktop alert: the message over a dark box with an OK button beneath,
// or a dialog's options in its place. The box keeps to the screen: a message
// too long for it scrolls, and the buttons stay in view below it.
AlertBox {
    id: box

    readonly property real s: scaleFactor
    readonly property real roomWidth: parent && parent.width > 0 ? parent.width : maxWidth
    readonly property real roomHeight: parent && parent.height > 0 ? parent.height : maxHeight
    readonly property real buttonsHeight: options.length > 0 ? optionRow.height : okButton.height

    width: column.width + 20
    height: column.height + 20

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0x1f / 255, 0x25 / 255, 0x2b / 255, 0.9)
    }

    Column {
        id: column
        x: 10
        y: 10
        spacing: 10

        Flickable {
            id: scroller
            objectName: "alertScroller"
            anchors.horizontalCenter: parent.horizontalCenter
            width: label.width
            // What is left of the screen once the margins, the gap and the buttons are taken.
            height: box.roomHeight > 0
                    ? Math.max(0, Math.min(label.height, box.roomHeight - 20 - column.spacing - box.buttonsHeight))
                    : label.height
            contentWidth: label.width
            contentHeight: label.height
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            Text {
                id: label
                objectName: "alertMessage"
                width: box.roomWidth > 0 ? Math.min(implicitWidth, box.roomWidth - 40) : implicitWidth
                topPadding: 10 * box.s
                bottomPadding: 10 * box.s
                leftPadding: 20 * box.s
                rightPadding: 20 * box.s
                text: box.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: "#ffffff"
                font.family: "OpenSans"
                font.pixelSize: 50 * box.s
                font.bold: true
            }
        }

        Item {
            id: okButton
            visible: box.options.length === 0
            objectName: "alertOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(skin.implicitWidth, okLabel.implicitWidth)
            height: Math.max(skin.implicitHeight, okLabel.implicitHeight)
            scale: box.notchedPhone ? 0.75 : 0.9

            Item {
                anchors.fill: parent
                scale: tap.pressed ? 0.9 : 1

                // The skin at its texture's size, as every button is drawn.
                AssetImageView {
                    id: skin
                    anchors.fill: parent
                    textureName: "endQuarter-sm"
                    stretch: true
                }
                Text {
                    id: okLabel
                    objectName: "alertOkLabel"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "OK"
                    color: "#d7d7d7"
                    font.family: "OpenSans"
                    font.pixelSize: 61 * box.s
                }
            }
            MouseArea {
                id: tap
                anchors.fill: parent
                onClicked: box.okTapped()
            }
        }

        // A dialog's options side by side, the confirming one (style 3) in bold.
        Row {
            id: optionRow
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20 * box.s
            visible: box.options.length > 0

            Repeater {
                model: box.options

                Rectangle {
                    id: option
                    required property int index
                    required property string modelData
                    // Ids outside a delegate are out of qmllint's sight; the option row sits in the box's column.
                    readonly property AlertBox host: parent && parent.parent ? parent.parent.parent as AlertBox : null
                    readonly property real s: host ? host.scaleFactor : 1
                    objectName: "alertOption" + index
                    width: optionLabel.implicitWidth + 80 * option.s
                    height: optionLabel.implicitHeight + 40 * option.s
                    radius: 8 * option.s
                    color: optionTap.pressed ? "#3a434c" : "#2a3139"

                    Text {
                        id: optionLabel
                        anchors.centerIn: parent
                        text: option.modelData
                        textFormat: Text.PlainText
                        color: "#ffffff"
                        font.family: "OpenSans"
                        font.pixelSize: 50 * option.s
                        font.bold: option.host ? option.host.optionStyles[option.index] === 3 : false
                    }
                    MouseArea {
                        id: optionTap
                        anchors.fill: parent
                        onClicked: if (option.host) option.host.optionTapped(option.index)
                    }
                }
            }
        }
    }
}
