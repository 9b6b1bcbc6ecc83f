import QtQuick
import Athletics

SpinnerList {
    id: root
    clip: root.clipContent
    SpinnerListTouchArea { list: root }
}
