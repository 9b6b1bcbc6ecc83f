import QtQuick
import Athletics

LiveStreamHomeContentView {
    id: root
    InfoScroller {}
}
