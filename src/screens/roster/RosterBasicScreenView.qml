import QtQuick
import Athletics

// The scroller draws itself; the page adds nothing.
RosterBasicScreen {
}
