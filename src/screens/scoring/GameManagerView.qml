import QtQuick
import Athletics

GameManager {
    id: root
    readonly property real u: root.unit
    groupHolder: column

    component TeamBlock: Item {
        id: team
        required property real u
        required property color textColor
        required property string teamName
        required property string teamRecord
        required property string logo
        width: 300 * team.u
        height: 250 * team.u
        Text {
            id: nameText
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400 * team.u
            height: 80 * team.u
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: team.teamName
            elide: Text.ElideRight
            color: team.textColor
            font.family: "Open Sans Semibold"
            font.pixelSize: Math.max(1, 40 * team.u)
        }
        CacheableImageLoader {
            id: picture
            anchors.horizontalCenter: parent.horizontalCenter
            y: nameText.height
            width: 130 * team.u
            height: 130 * team.u
            readonly property string address: team.logo
            onAddressChanged: loadSource(address)
            Component.onCompleted: loadSource(address)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: picture.bottom
            width: 125 * team.u
            height: 40 * team.u
            horizontalAlignment: Text.AlignHCenter
            text: team.teamRecord
            color: team.textColor
            font.family: "Open Sans Semibold"
            font.pixelSize: Math.max(1, 33 * team.u)
        }
    }

    Rectangle {
        id: resultBox
        width: parent.width
        height: 280 * root.u
        color: root.resultBoxColor
        TeamBlock {
            id: leftTeam
            objectName: "leftTeam"
            x: 20 * root.u
            anchors.verticalCenter: parent.verticalCenter
            u: root.u
            textColor: root.contentColor
            teamName: root.leftName
            teamRecord: root.leftRecord
            logo: root.leftLogo
        }
        Text {
            anchors.left: leftTeam.right
            anchors.verticalCenter: parent.verticalCenter
            width: 190 * root.u
            height: 160 * root.u
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            text: root.teamAScoreTxt
            color: root.contentColor
            font.family: "Open Sans Semibold"
            font.pixelSize: Math.max(1, root.scoreFontUnits * root.u)
        }
        Column {
            anchors.centerIn: parent
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.dateDay
                color: "white"
                font.family: "Open Sans"
                font.pixelSize: Math.max(1, 40 * root.u)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.dateMonthDay
                color: "white"
                font.family: "Open Sans"
                font.bold: true
                font.pixelSize: Math.max(1, 40 * root.u)
            }
        }
        Text {
            anchors.right: rightTeam.left
            anchors.verticalCenter: parent.verticalCenter
            width: 190 * root.u
            height: 160 * root.u
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: root.teamBScoreTxt
            color: root.contentColor
            font.family: "Open Sans Semibold"
            font.pixelSize: Math.max(1, root.scoreFontUnits * root.u)
        }
        TeamBlock {
            id: rightTeam
            objectName: "rightTeam"
            anchors.right: parent.right
            anchors.rightMargin: 20 * root.u
            anchors.verticalCenter: parent.verticalCenter
            u: root.u
            textColor: root.contentColor
            teamName: root.rightName
            teamRecord: root.rightRecord
            logo: root.rightLogo
        }
    }

    Flickable {
        id: scroller
        anchors.top: resultBox.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: heading.height + column.height + 100 * root.u
        flickableDirection: Flickable.VerticalFlick
        NumberAnimation on contentY { id: glide; duration: 150; running: false }
        Connections {
            target: root
            function onScrollRequested(position: real) {
                const end = Math.max(0, scroller.contentHeight - scroller.height)
                glide.to = position < 0 ? end : Math.min(end, Math.max(0, position))
                glide.restart()
            }
        }
        Text {
            id: heading
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300 * root.u
            topPadding: 70 * root.u
            bottomPadding: 20 * root.u
            horizontalAlignment: Text.AlignHCenter
            text: root.columnHeading
            color: "white"
            font.family: "Open Sans"
            font.pixelSize: Math.max(1, 45 * root.u)
        }
        Column {
            id: column
            y: heading.height
            width: scroller.width
            spacing: 40 * root.u
        }
    }
}
