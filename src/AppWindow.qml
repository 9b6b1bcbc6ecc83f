import QtQuick
import QtQuick.Window

// The app's one window: phone-shaped and portrait on the desktop.
Window {
    id: window
    width: 414
    height: 896
    visible: true
    color: "#101418"
    title: qsTr("Athletics")
}
