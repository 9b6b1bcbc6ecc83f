import QtQuick
import Athletics

PullToRefreshLayout {
    id: root
    property int frame: 0
    NumberAnimation on frame {
        running: root.animating && root.visible && root.frames.length > 0
        from: 0
        to: Math.max(0, root.frames.length - 1)
        duration: Math.max(1, root.frames.length) * 1000 / 60
        loops: Animation.Infinite
    }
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
        source: root.frames.length > 0 ? "image://assets/" + root.frames[root.frame] : ""
        sourceSize: Qt.size(width * 2, height * 2)
    }
}
