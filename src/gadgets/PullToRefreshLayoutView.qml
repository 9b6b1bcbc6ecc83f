import QtQuick
import Athletics

PullToRefreshLayout {
    id: root
    Image {
        width: root.indicatorSize
        height: root.indicatorSize
        x: (root.width - width) / 2
        y: root.indicatorY
        opacity: root.indicatorOpacity
        transform: Scale {
            origin.x: root.indicatorSize / 2
            origin.y: root.indicatorSize / 2
            xScale: root.indicatorScaleX
            yScale: root.indicatorScaleY
        }
        source: root.frameName ? "image://assets/" + root.frameName : ""
        sourceSize.width: width * 2
        sourceSize.height: height * 2
    }
}
