import QtQuick
import Athletics

CustomSpinnerList {
    id: root
    clip: root.clipContent
    SpinnerListTouchArea { list: root }
}
