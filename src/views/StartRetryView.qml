import QtQuick
import Athletics

// The reason above the C++ "TRY AGAIN" button.
StartRetry {
    id: root

    Text {
        objectName: "retryMessage"
        x: parent.width * 0.1
        width: parent.width * 0.8
        y: root.messageBottom - height
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: "#ffffff"
        font.family: "OpenSans"
        font.pixelSize: Math.max(1, Math.round(root.messageFontSize))
    }
}
