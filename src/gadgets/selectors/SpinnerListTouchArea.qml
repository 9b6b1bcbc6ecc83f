import QtQuick
import Athletics

// Hands the touches on a spinner strip to its C++ list, which decides drags and taps.
MouseArea {
    property SpinnerList list: null
    anchors.fill: parent
    z: 10
    enabled: list !== null
    preventStealing: true
    onPressed: (mouse) => { mouse.accepted = list.touchBegin(mouse.x) }
    onPositionChanged: (mouse) => list.touchMove(mouse.x)
    onReleased: (mouse) => list.touchEnd(mouse.x)
    onCanceled: list.touchCancel()
}
