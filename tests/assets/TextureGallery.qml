import QtQuick

// Every texture of the asset manager in a grid, for looking over the drawings.
Rectangle {
    id: page
    property var names: []
    property int cell: 132
    width: 10 * cell
    height: Math.ceil(names.length / 10) * cell
    gradient: Gradient {
        GradientStop { position: 0; color: "#1c232a" }
        GradientStop { position: 1; color: "#10161b" }
    }

    Grid {
        columns: 10
        Repeater {
            model: page.names
            Item {
                required property string modelData
                width: page.cell
                height: page.cell
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    color: "transparent"
                    border.color: "#33ffffff"
                }
                Image {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -8
                    width: page.cell - 16
                    height: page.cell - 34
                    smooth: true
                    mipmap: true
                    fillMode: Image.PreserveAspectFit
                    source: "image://assets/" + parent.modelData
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: page.cell - 6
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideMiddle
                    color: "#c8d0d6"
                    font.pixelSize: 10
                    text: parent.modelData
                }
            }
        }
    }
}
