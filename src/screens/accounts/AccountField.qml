import QtQuick
import QtQuick.Controls

// A text field of the account forms with its hint and its white underline.
Item {
    id: field
    property real u: 1
    property string text
    property string hint
    property bool password: false
    property real fieldWidth: 640
    property real lineWidth: 650
    signal edited(string text)
    // Enter or Return in the field.
    signal accepted()
    width: lineWidth * u
    height: 82 * u

    TextField {
        id: input
        objectName: "input"
        x: (field.width - width) / 2
        width: field.fieldWidth * field.u
        height: 80 * field.u
        topPadding: 14 * field.u
        bottomPadding: 0
        leftPadding: 0
        rightPadding: 0
        text: field.text
        placeholderText: field.hint
        placeholderTextColor: "#737374"
        color: "#FFFFFF"
        font.family: "OpenSans"
        font.pixelSize: Math.max(1, 50 * field.u)
        horizontalAlignment: TextInput.AlignHCenter
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        background: Item {}
        onTextEdited: field.edited(text)
        onAccepted: field.accepted()
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(1, 2 * field.u)
        color: "#FFFFFF"
    }
}
