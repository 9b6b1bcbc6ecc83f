import QtQuick
import Athletics

// The page's card list draws itself; the page places it.
NewsHomeContentView {
}
