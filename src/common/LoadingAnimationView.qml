import QtQuick
import Athletics

// The loading icon: one texture of the clip at a time, centred on centerX.
LoadingAnimation {
    id: animation
    width: frame.implicitWidth
    height: frame.implicitHeight
    x: centerX - width / 2
    y: topY
    transformOrigin: Item.Top
    scale: 1.2

    Image {
        id: frame
        source: animation.frameName ? "image://assets/" + animation.frameName : ""
    }
}
