import QtQuick

// Places one of the page's C++ items (a button, the photo) in a QML layout,
// centred. The item answers its own touches: a button's press is its own.
Item {
    id: slot
    property Item item: null
    implicitWidth: item ? item.width * item.scale : 0
    implicitHeight: item ? item.height * item.scale : 0
    onItemChanged: if (item) item.parent = slot
    Binding { target: slot.item; property: "x"; value: slot.item ? (slot.width - slot.item.width) / 2 : 0; when: slot.item !== null }
    Binding { target: slot.item; property: "y"; value: slot.item ? (slot.height - slot.item.height) / 2 : 0; when: slot.item !== null }
}
