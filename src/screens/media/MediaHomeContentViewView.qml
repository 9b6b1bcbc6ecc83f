import QtQuick
import Athletics

// The selector, the bar, the line and the shown view draw themselves.
MediaHomeContentView {
}
