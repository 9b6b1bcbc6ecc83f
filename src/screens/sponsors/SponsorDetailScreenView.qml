import QtQuick
import Athletics

SponsorDetailScreen {
    id: root
    InfoScroller {}
}
