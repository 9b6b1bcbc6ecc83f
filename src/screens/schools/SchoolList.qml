import QtQuick
import QtQuick.Controls
import Athletics

// The pickers' list of states and schools, one SchoolListItemRenderer a row.
ListView {
    id: list
    clip: true
    boundsBehavior: Flickable.DragAndOvershootBounds
    flickableDirection: Flickable.VerticalFlick
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
    delegate: SchoolListItemRendererView {
        required property var modelData
        width: ListView.view ? ListView.view.width : 0
        height: implicitHeight
        item: modelData
    }
}
