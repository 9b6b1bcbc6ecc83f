import QtQuick
import Athletics

SigninSignup {
    id: root
    Rectangle {
        width: root.width
        height: root.stripHeight
        color: "#1F252B"
    }
    Rectangle {
        objectName: "choiceBand"
        y: root.stripHeight + root.headerHeight
        width: root.width
        height: 575 * root.u
        color: "#181D22"
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 40 * root.u
            Item { width: 1; height: 90 * root.u }
            AccountSlot { item: root.signUpButton; anchors.horizontalCenter: parent.horizontalCenter }
            AccountSlot { item: root.signInButton; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
