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
        // Ids outside a delegate are out of qmllint's sight; the row's view is this list.
        readonly property ExtendedList extendedList: ListView.view as ExtendedList
        objectName: "listRow"
        width: ListView.view ? ListView.view.width : 0
        listType: extendedList.listType
        listBg2Skin: extendedList.listBg2Skin
        owner: extendedList.rows
        rowIndex: index
        record: model.record
        Component.onCompleted: {
            if (extendedList.positionTruncateCount >= 0)
                truncatePlayerPositionOnCharacterCount(extendedList.positionTruncateCount)
            if (extendedList.positionScaleDownCount >= 0)
                scaleDownPlayerPositionOnCharacterCount(extendedList.positionScaleDownCount,
                                                        extendedList.positionScaleDownSize)
        }
    }
}
