import QtQuick

// The title row of a form band: a line, the title and a line, centred.
Item {
    id: row
    property real u: 1
    property string title
    width: parent ? parent.width : 0
    height: 160 * u
    Row {
        anchors.centerIn: parent
        spacing: 30 * row.u
        Rectangle { width: 190 * row.u; height: Math.max(1, 2 * row.u); color: "#FFFFFF"; y: 40 * row.u }
        Text {
            text: row.title
            color: "#FFFFFF"
            font.family: "OpenSans"
            font.pixelSize: Math.max(1, 55 * row.u)
        }
        Rectangle { width: 190 * row.u; height: Math.max(1, 2 * row.u); color: "#FFFFFF"; y: 40 * row.u }
    }
}
