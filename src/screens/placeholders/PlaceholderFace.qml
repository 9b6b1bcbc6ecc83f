import QtQuick
import QtQuick.Controls.Basic

// The look of every stand-in screen: its id, its title, what it was handed
// and a button per name it can send.
Rectangle {
    id: face
    property var screen: null
    anchors.fill: parent
    color: face.screen ? face.screen.faceColor : "#1F252B"

    Column {
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: 40
        spacing: 10

        Text {
            width: parent.width
            text: face.screen ? (face.screen.screenID.length > 0 ? face.screen.screenID : "-") : ""
            color: "#FFFFFF"
            font.pixelSize: 26
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: face.screen ? face.screen.title : ""
            color: "#B0B5B8"
            font.pixelSize: 18
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            visible: text.length > 0
            text: face.screen ? face.screen.details : ""
            color: "#CACACA"
            font.pixelSize: 14
            wrapMode: Text.Wrap
        }
        Repeater {
            model: face.screen ? face.screen.actionLabels : []
            delegate: Button {
                required property int index
                required property string modelData
                // Ids outside a delegate are out of qmllint's sight; the button's column sits
                // in the face (no parent while the face is taken down).
                readonly property PlaceholderFace placeholderFace: parent ? parent.parent as PlaceholderFace : null
                width: placeholderFace ? placeholderFace.width - 32 : 0
                text: modelData
                onClicked: placeholderFace.screen.trigger(index)
            }
        }
    }
}
