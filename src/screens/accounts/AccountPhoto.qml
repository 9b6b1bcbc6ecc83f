import QtQuick
import Athletics

// The round profile photo: the page's picture under the tinted round frame.
AccountSlot {
    id: photo
    property real u: 1
    width: 330 * u
    height: 330 * u
    AssetImageView {
        z: 1
        width: photo.width
        height: photo.height
        textureName: "circleMaskProRoster"
        tint: "#1F262B"
        stretch: true
    }
}
