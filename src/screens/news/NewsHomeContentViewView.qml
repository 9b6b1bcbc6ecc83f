import QtQuick
import Athletics

NewsHomeContentView {
    id: root
    InfoScroller { id: scroller }
    Connections {
        target: root
        function onScrollRequested(scrollY) { scroller.contentY = scrollY }
    }
}
