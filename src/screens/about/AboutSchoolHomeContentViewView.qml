import QtQuick
import Athletics

AboutSchoolHomeContentView {
    id: root
    InfoScroller {}
}
