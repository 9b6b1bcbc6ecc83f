import QtQuick

// The launch picture over the whole window while the app starts (iOS).
Image {
    property string picture
    objectName: "launchImage"
    anchors.fill: parent
    fillMode: Image.PreserveAspectCrop
    source: picture.length > 0 ? "file:" + picture : ""
}
