import QtQuick
import Athletics

// The photo grid draws itself.
ScheduleMoreContent {
}
