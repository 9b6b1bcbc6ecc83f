import QtQuick
import Athletics

// The tab bar, the line and the shown view draw themselves.
ProRosterMoreContent {
}
