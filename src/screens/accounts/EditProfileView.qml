import QtQuick
import QtQuick.Controls
import Athletics

EditProfile {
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
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
        NumberAnimation {
            id: toBottom
            target: scroller
            property: "contentY"
            duration: 150
        }
        Connections {
            target: root
            function onScrollToBottomRequested() {
                toBottom.to = Math.max(0, scroller.contentHeight - scroller.height)
                toBottom.restart()
            }
        }
        Column {
            id: content
            width: scroller.width
            AccountPhoto {
                anchors.horizontalCenter: parent.horizontalCenter
                u: root.u
                item: root.photoControl
            }
            Item { width: 1; height: 40 * root.u }
            AccountSlot {
                anchors.horizontalCenter: parent.horizontalCenter
                item: root.editPhotoButton
            }
            Item { width: 1; height: 50 * root.u }
            Rectangle {
                objectName: "formBand"
                width: root.width
                height: root.formBandHeight
                color: "#181D22"
                Column {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20 * root.u
                    AccountBandTitle { u: root.u; title: "EDIT INFO"; width: root.width }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 50 * root.u
                        AccountField {
                            u: root.u; fieldWidth: 300; lineWidth: 300; hint: "first Name"; objectName: "firstNameField"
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
                    AccountSlot {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: !root.passwordSectionOpen
                        height: visible ? implicitHeight : 0
                        item: root.changePasswordButton
                    }
                    AccountField {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.passwordSectionOpen
                        u: root.u; hint: "current password"; objectName: "currentPasswordField"; password: true
                        text: root.currentPaswdText
                        onEdited: (text) => root.currentPaswdText = text
                    }
                    AccountField {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.passwordSectionOpen
                        u: root.u; hint: "new password"; objectName: "newPasswordField"; password: true
                        text: root.newPaswdText
                        onEdited: (text) => root.newPaswdText = text
                    }
                    AccountField {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: root.passwordSectionOpen
                        u: root.u; hint: "confirm password"; objectName: "confirmPasswordField"; password: true
                        text: root.confirmPaswdText
                        onEdited: (text) => root.confirmPaswdText = text
                    }
                }
            }
            Item { width: 1; height: 70 * root.u }
            AccountSlot {
                anchors.horizontalCenter: parent.horizontalCenter
                item: root.saveButton
            }
            AccountError { page: root; height: 50 * root.u }
            AccountSlot {
                anchors.horizontalCenter: parent.horizontalCenter
                item: root.signOutButton
            }
        }
    }
    PhotoPicker { importer: root.importImageFromGallery }
}
