import QtQuick
import QtQuick.Window
import Athletics

// The app's one window: phone-shaped and portrait on the desktop, with the
// app's frame filling it.
Window {
    id: window
    width: 414
    height: 896
    visible: true
    color: "#101418"
    title: qsTr("Athletics")

    AppEntry {
        objectName: "appEntry"
        anchors.fill: parent
    }
}
