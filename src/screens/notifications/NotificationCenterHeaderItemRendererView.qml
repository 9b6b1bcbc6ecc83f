import QtQuick
import Athletics

NotificationCenterHeaderItemRenderer {
    height: implicitHeight
}
