import QtQuick
import Athletics

RoundBarBaseball {
    id: root
    width: parent ? parent.width : 0
    height: content.height
    RoundBarLine {
        id: content
        bar: root
    }
}
