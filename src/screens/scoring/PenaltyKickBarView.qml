import QtQuick
import Athletics

PenaltyKickBar {
    id: root
    readonly property real u: root.unit
    width: parent ? parent.width : 0
    height: 300 * u

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 15 * root.u
        Row {
            AssetImageView {
                anchors.verticalCenter: parent.verticalCenter
                width: 40 * root.u
                height: 40 * root.u
                textureName: "arrowDown"
            }
            Text {
                topPadding: 50 * root.u
                leftPadding: 25 * root.u
                text: root.title
                color: "white"
                font.family: "Open Sans"
                font.pixelSize: Math.max(1, 83 * root.u)
            }
        }
        Item { width: 35 * root.u; height: 1 }
        Column {
            y: 5 * root.u
            Text {
                width: 200 * root.u
                height: 130 * root.u
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: root.opponentName
                color: "white"
                font.family: "Open Sans Light"
                font.pixelSize: Math.max(1, 60 * root.u)
            }
            Text {
                width: 200 * root.u
                height: 130 * root.u
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: root.schoolName
                color: "white"
                font.family: "Open Sans Light"
                font.pixelSize: Math.max(1, 60 * root.u)
            }
        }
        Item { width: 60 * root.u; height: 1 }
        Repeater {
            model: root.columns
            delegate: Row {
                id: column
                required property var modelData
                readonly property real u: modelData.unit
                Column {
                    topPadding: 25 * column.u
                    spacing: 50 * column.u
                    AssetImageView {
                        width: 80 * column.u
                        height: 80 * column.u
                        textureName: column.modelData.upper ? "PKBtnOn" : "PKBtnOff"
                        TapHandler { onPressedChanged: if (pressed) column.modelData.bar.togglePressed(column.modelData.round * 2) }
                    }
                    AssetImageView {
                        width: 80 * column.u
                        height: 80 * column.u
                        textureName: column.modelData.lower ? "PKBtnOn" : "PKBtnOff"
                        TapHandler { onPressedChanged: if (pressed) column.modelData.bar.togglePressed(column.modelData.round * 2 + 1) }
                    }
                }
                Item { width: 30 * column.u; height: 1 }
            }
        }
        Item { width: 45 * root.u; height: 1 }
        Column {
            y: 30 * root.u
            visible: root.buttonVisible
            opacity: root.sending ? 0.5 : 1
            AssetImageView {
                width: 135 * root.u
                height: 135 * root.u
                textureName: root.buttonTexture
                TapHandler { onPressedChanged: if (pressed) root.buttonPressed() }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.caption
                color: "white"
                font.family: "Open Sans Light"
                font.pixelSize: Math.max(1, 30 * root.u)
            }
        }
    }
}
