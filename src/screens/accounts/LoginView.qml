import QtQuick
import Athletics

Login {
    id: root
    Rectangle {
        width: root.width
        height: root.stripHeight
        color: "#1F252B"
    }
    Rectangle {
        id: band
        objectName: "formBand"
        y: root.stripHeight + root.headerHeight
        width: root.width
        height: 750 * root.u
        color: "#181D22"
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 20 * root.u
            AccountBandTitle { u: root.u; title: "SIGN IN"; width: band.width }
            AccountField {
                objectName: "emailField"
                anchors.horizontalCenter: parent.horizontalCenter
                u: root.u
                hint: "email"
                text: root.emailText
                onEdited: (text) => root.emailText = text
                onAccepted: root.signInHandler()
            }
            AccountField {
                objectName: "passwordField"
                anchors.horizontalCenter: parent.horizontalCenter
                u: root.u
                hint: "password"
                password: true
                text: root.paswdText
                onEdited: (text) => root.paswdText = text
                onAccepted: root.signInHandler()
            }
            Item { width: 1; height: 100 * root.u }
            AccountSlot {
                anchors.horizontalCenter: parent.horizontalCenter
                item: root.button
            }
            AccountError { page: root; height: 60 * root.u }
        }
    }
    AccountSlot {
        anchors.horizontalCenter: parent.horizontalCenter
        y: band.y + band.height + 20 * root.u
        item: root.forgotButton
    }
}
