import QtQuick
import Athletics

// A list of ExtendedListRenderer rows over an ExtendedListModel; rows are reused while scrolling.
ListView {
    id: list
    // The rows' items and selection; the list's model.
    property ExtendedListModel rows: null
    property string listType: ""
    property bool listBg2Skin: false
    // Roster lists: positions longer than these counts are cut, or drawn smaller (-1: off).
    property int positionTruncateCount: -1
    property int positionScaleDownCount: -1
    property real positionScaleDownSize: 0

    model: rows
    clip: true
    reuseItems: true
    delegate: ExtendedListRendererView {
        required property int index
        required property var model
        width: ListView.view ? ListView.view.width : 0
        listType: list.listType
        listBg2Skin: list.listBg2Skin
        owner: list.rows
        rowIndex: index
        record: model.record
        Component.onCompleted: {
            if (list.positionTruncateCount >= 0)
                truncatePlayerPositionOnCharacterCount(list.positionTruncateCount)
            if (list.positionScaleDownCount >= 0)
                scaleDownPlayerPositionOnCharacterCount(list.positionScaleDownCount, list.positionScaleDownSize)
        }
    }
}
