import QtQuick
import Athletics

// The line of a score row: label, team A, clock (or the inning's arrows),
// team B and the Update/Edit button.
Item {
    id: line
    objectName: "round" + (bar ? bar.numberText : "")
    property RoundBar bar: null
    readonly property real u: bar ? bar.unit : 1
    width: parent ? parent.width : 0
    height: 150 * u

    component FieldBox: Item {
        id: box
        required property RoundBar row
        required property real u
        required property int field
        required property string boxTexture
        required property real boxWidth
        required property real fontUnits
        required property int maxLength
        property string value: ""
        width: box.boxWidth * box.u
        height: 133 * box.u
        AssetImageView {
            anchors.centerIn: parent
            width: box.boxWidth * box.u
            height: 109 * box.u
            textureName: box.boxTexture
            stretch: true
        }
        TextInput {
            objectName: ["teamAField", "timeField", "teamBField"][box.field]
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            text: box.value
            readOnly: !box.row || !box.row.open || !box.row.isBarActive
            // Limits typing only: a shown total or a formatted clock may be longer.
            maximumLength: box.row && box.row.focusedField === box.field ? box.maxLength : 32767
            color: "white"
            font.family: "Open Sans"
            font.pixelSize: Math.max(1, box.fontUnits * box.u)
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            onTextEdited: box.row.fieldEdited(box.field, text)
            onActiveFocusChanged: activeFocus ? box.row.fieldFocused(box.field) : box.row.fieldLeft(box.field)
        }
    }

    // Between team A and team B: the clock, the inning's arrows or a set's empty slot.
    readonly property string kind: bar ? bar.kind : "score"
    readonly property real middleGap: (kind === "inning" ? 110 : 130) * u

    Row {
        id: cells
        anchors.horizontalCenter: parent.horizontalCenter
        y: 15 * line.u
        opacity: line.bar && line.bar.isBarActive ? 1 : 0.5

        Item {
            width: (line.kind === "inning" ? 180 : 170) * line.u
            height: 133 * line.u
            opacity: line.bar && line.bar.open ? 1 : 0.5
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    id: number
                    text: line.bar ? line.bar.numberText : ""
                    color: "white"
                    font.family: "Open Sans"
                    font.pixelSize: Math.max(1, 76 * line.u)
                }
                Text {
                    anchors.baseline: number.baseline
                    text: line.bar ? line.bar.suffixText : ""
                    color: "white"
                    font.family: "Open Sans Light"
                    font.pixelSize: Math.max(1, 35 * line.u)
                }
            }
        }
        FieldBox {
            row: line.bar; u: line.u
            field: 0; boxTexture: "box1"; boxWidth: 181; fontUnits: 83; maxLength: 3
            value: line.bar ? line.bar.input1 : ""
            opacity: line.bar && line.bar.open ? 1 : 0.5
        }
        Item { width: line.middleGap; height: 1 }
        FieldBox {
            row: line.bar; u: line.u
            field: 1; boxTexture: "box2"; boxWidth: 239; fontUnits: 70; maxLength: 4
            value: line.bar ? line.bar.input2 : ""
            visible: line.kind === "score" && line.bar !== null && line.bar.timeIsVisible
            opacity: line.bar && line.bar.open ? 1 : 0.5
        }
        Item {
            // a set keeps the clock's room empty; the inning puts its half there
            visible: line.kind !== "score"
            width: (line.kind === "inning" ? 31 * 2.3 : 239) * line.u
            height: 133 * line.u
            Column {
                anchors.centerIn: parent
                spacing: 9 * line.u
                visible: line.bar !== null && line.bar.arrowsVisible
                opacity: line.bar && line.bar.open ? 1 : 0.5
                AssetImageView {
                    objectName: "arrowTop"
                    width: 31 * 2.3 * line.u
                    height: 27 * 2.3 * line.u
                    textureName: line.bar && line.bar.arrowDirection === "bottom" ? "arrowBottomForBaseball_Up" : "arrowTopForBaseball_Up"
                    TapHandler { onPressedChanged: if (pressed) line.bar.arrowPressed(true) }
                }
                AssetImageView {
                    objectName: "arrowBottom"
                    width: 31 * 2.3 * line.u
                    height: 27 * 2.3 * line.u
                    textureName: line.bar && line.bar.arrowDirection === "bottom" ? "arrowTopForBaseball_Down" : "arrowBottomForBaseball_Down"
                    TapHandler { onPressedChanged: if (pressed) line.bar.arrowPressed(false) }
                }
            }
        }
        Item { width: line.middleGap; height: 1 }
        FieldBox {
            row: line.bar; u: line.u
            field: 2; boxTexture: "box1"; boxWidth: 181; fontUnits: 83; maxLength: 3
            value: line.bar ? line.bar.input3 : ""
            opacity: line.bar && line.bar.open ? 1 : 0.5
        }
        Item { width: 40 * line.u; height: 1 }
        // A hidden button keeps its room, so the rows' fields stay in columns.
        Item {
            width: 135 * line.u
            height: button.height
            Column {
                id: button
                visible: line.bar !== null && line.bar.isBarActive
                opacity: line.bar && line.bar.sending ? 0.5 : 1
                AssetImageView {
                    objectName: "updateEditButton"
                    width: 135 * line.u
                    height: 135 * line.u
                    textureName: line.bar ? line.bar.buttonTexture : ""
                    TapHandler { onPressedChanged: if (pressed) line.bar.buttonPressed() }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: line.bar ? line.bar.caption : ""
                    color: "white"
                    font.family: "Open Sans Light"
                    font.pixelSize: Math.max(1, 30 * line.u)
                }
            }
        }
    }
}
