import QtQuick

// The connectivity bar's strip; NetIOError sets its place, colour and text.
Rectangle {
    id: bar
    property string message
    objectName: "netIOErrorBar"

    Text {
        anchors.fill: parent
        text: bar.message
        color: "#ffffff"
        font.family: "verdana"
        font.pixelSize: Math.max(8, bar.height * 0.4)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
