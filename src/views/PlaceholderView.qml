import QtQuick

// Stands where a screen of its own will go: the school's name and what belongs here.
Item {
    id: placeholder

    property string title
    property string text

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "placeholderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: placeholder.title
            textFormat: Text.PlainText
            color: "#ffffff"
            font.family: "OpenSans"
            font.pixelSize: 24
            font.bold: true
        }
        Text {
            objectName: "placeholderText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: placeholder.text
            textFormat: Text.PlainText
            color: "#b8c0c8"
            font.family: "OpenSans"
            font.pixelSize: 18
        }
    }
}
