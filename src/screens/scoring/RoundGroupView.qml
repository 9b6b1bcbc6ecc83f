import QtQuick
import Athletics

// A round's group: its row (a child put there by the sheet), then the
// highlight box, "Submit" and the button row.
RoundGroup {
    id: root
    readonly property real u: root.unit
    readonly property real k: root.notched ? 0.75 : 1
    width: parent ? parent.width : 0
    height: (root.bar ? root.bar.height : 0) + extras.height

    Column {
        id: extras
        y: root.bar ? root.bar.height : 0
        width: parent.width
        topPadding: (root.highlightShown || root.submitShown || buttonRow.count > 0) ? 40 * root.u : 0
        spacing: 40 * root.u

        Item {
            visible: root.highlightShown
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1111 * root.u
            height: 109 * root.u
            AssetImageView {
                anchors.fill: parent
                textureName: "highlightBox"
                stretch: true
            }
            TextInput {
                id: highlightInput
                objectName: "highlightField"
                x: 40 * root.u
                width: 1000 * root.u
                height: parent.height
                verticalAlignment: TextInput.AlignVCenter
                maximumLength: 250
                clip: true
                text: root.highlightText
                color: "white"
                font.family: "Open Sans"
                font.pixelSize: Math.max(1, 55 * root.u)
                onTextEdited: root.highlightEdited(text)
                onActiveFocusChanged: root.highlightFocus(activeFocus)
                Text {
                    visible: highlightInput.text.length === 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.highlightPrompt
                    color: "#545759"
                    font: highlightInput.font
                }
            }
        }
        AssetImageView {
            objectName: "submitBtn"
            visible: root.submitShown
            anchors.horizontalCenter: parent.horizontalCenter
            width: 500 * root.u * root.k
            height: 140 * root.u * root.k
            textureName: "submitBtn"
            stretch: true
            opacity: root.submitActive ? 1 : 0.5
            Text {
                anchors.centerIn: parent
                text: "Submit"
                color: "white"
                font.family: "Open Sans"
                font.pixelSize: Math.max(1, (root.notched ? 80 : 60) * root.u)
            }
            TapHandler { onPressedChanged: if (pressed) root.submitPressed() }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5
            Repeater {
                id: buttonRow
                model: root.buttons
                delegate: Item {
                    id: button
                    required property var modelData
                    objectName: button.modelData.name
                    readonly property bool isDelete: modelData.isDelete
                    readonly property real u: modelData.unit
                    width: (isDelete ? 200 : (modelData.small ? 420 : 700)) * u
                    height: 170 * u
                    opacity: modelData.active ? 1 : 0.5
                    AssetImageView {
                        visible: !button.isDelete
                        anchors.fill: parent
                        textureName: button.modelData.texture
                        stretch: true
                    }
                    Column {
                        visible: button.isDelete
                        anchors.centerIn: parent
                        AssetImageView {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 70 * button.u
                            height: 70 * button.u
                            textureName: "btn-delete-round"
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            textFormat: Text.StyledText
                            text: button.modelData.label
                            color: "white"
                            font.family: "Open Sans"
                            font.pixelSize: Math.max(1, button.modelData.fontUnits * button.u)
                        }
                    }
                    Text {
                        visible: !button.isDelete
                        anchors.centerIn: parent
                        textFormat: Text.StyledText
                        text: button.modelData.label
                        color: "white"
                        font.family: "Open Sans"
                        font.pixelSize: Math.max(1, button.modelData.fontUnits * button.u * (button.modelData.small ? 0.8 : 1))
                    }
                    // The delete button answers a completed tap, the others the touch's beginning.
                    TapHandler {
                        onPressedChanged: if (pressed && !button.isDelete) button.modelData.group.buttonPressed(button.modelData.name)
                        onTapped: if (button.isDelete) button.modelData.group.buttonPressed(button.modelData.name)
                    }
                }
            }
        }
    }
}
