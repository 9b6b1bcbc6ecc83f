import QtQuick
import QtQuick.Controls

// The scroll area of an information page (its parent): hosts the page's
// column and reports every scroll to it.
Flickable {
    id: flick
    property Item page: parent
    y: page ? page.scrollTop : 0
    width: page ? page.width : 0
    height: page ? page.scrollHeight : 0
    visible: page ? page.scrollShown : false
    contentWidth: width
    contentHeight: page ? page.scrollContentHeight : 0
    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.DragAndOvershootBounds
    onContentYChanged: if (page) page.onListScroll(contentY)
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }
    Component.onCompleted: if (page) page.scrollHost = flick.contentItem
}
