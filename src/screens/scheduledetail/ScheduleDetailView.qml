import QtQuick
import Athletics

ScheduleDetail {
    id: root
    clip: true
}
