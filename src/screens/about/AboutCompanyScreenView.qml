import QtQuick
import Athletics

AboutCompanyScreen {
    id: root
    Rectangle {
        // the page's own background under the header and the column
        anchors.fill: parent
        z: -1
        color: root.pageColor
    }
    InfoScroller {}
}
