import QtQuick
import QtQuick.Controls
import Athletics

Signup {
    id: root
    Rectangle {
        width: root.width
        height: root.stripHeight
        color: "#1F252B"
    }
    Flickable {
        id: scroller
        objectName: "scroller"
        y: root.stripHeight + root.headerHeight
        width: root.width
        height: root.height - y
        contentWidth: width
        contentHeight: content.height + 100 * root.u
        clip: true
        flickableDirection: Flickable.VerticalFlick
        Column {
            id: content
            width: scroller.width
            AccountPhoto {
                anchors.horizontalCenter: parent.horizontalCenter
                u: root.u
                item: root.displayImage
            }
            Item { width: 1; height: 40 * root.u }
            AccountSlot {
                anchors.horizontalCenter: parent.horizontalCenter
                item: root.uploadButton
            }
            Item { width: 1; height: 50 * root.u }
            Rectangle {
                objectName: "formBand"
                width: root.width
                height: 700 * root.u
                color: "#181D22"
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20 * root.u
                    AccountBandTitle { u: root.u; title: "SIGN UP"; width: root.width }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 50 * root.u
                        AccountField {
                            u: root.u; fieldWidth: 300; lineWidth: 300; hint: "first name"; objectName: "firstNameField"
                            text: root.firstNameText
                            onEdited: (text) => root.firstNameText = text
                        }
                        AccountField {
                            u: root.u; fieldWidth: 300; lineWidth: 300; hint: "last name"; objectName: "lastNameField"
                            text: root.lastNameText
                            onEdited: (text) => root.lastNameText = text
                        }
                    }
                    AccountField {
                        anchors.horizontalCenter: parent.horizontalCenter
                        u: root.u; hint: "email"; objectName: "emailField"
                        text: root.emailText
                        onEdited: (text) => root.emailText = text
                    }
                    AccountField {
                        anchors.horizontalCenter: parent.horizontalCenter
                        u: root.u; hint: "password"; objectName: "passwordField"; password: true
                        text: root.paswdText
                        onEdited: (text) => root.paswdText = text
                    }
                    AccountField {
                        anchors.horizontalCenter: parent.horizontalCenter
                        u: root.u; hint: "confirm password"; objectName: "confirmPasswordField"; password: true
                        text: root.cPaswdText
                        onEdited: (text) => root.cPaswdText = text
                    }
                }
            }
            Item { width: 1; height: 70 * root.u }
            AccountSlot {
                anchors.horizontalCenter: parent.horizontalCenter
                item: root.button
            }
            AccountError { page: root; height: 50 * root.u }
        }
    }
    PhotoPicker { importer: root.importImageFromGallery }
}
