import QtQuick
import Athletics

CustomToggleSwitch {
    id: root
    implicitWidth: root.switchWidth
    implicitHeight: offTrack.implicitHeight > 0 ? offTrack.implicitHeight / 3 : root.switchWidth / 2

    Image {
        id: offTrack
        anchors.fill: parent
        source: "image://assets/toggleSwitchTrackEmpty"
        opacity: root.offTrackOpacity
    }
    Image {
        anchors.fill: parent
        source: "image://assets/toggleSwitchTrack"
        opacity: root.onTrackOpacity
    }
    Image {
        id: thumb
        height: root.height
        width: height
        x: root.checked ? root.width - width : 0
        source: "image://assets/toggleSwitchThumb"
        Behavior on x { NumberAnimation { duration: 120 } }
    }
    TapHandler {
        onTapped: root.toggle()
    }
}
