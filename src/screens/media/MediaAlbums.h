#pragma once

#include "screens/roster/PlayerMediaView.h"

// The Media tab's albums view: per album with photos its heading and a strip
// of its thumbnails that scrolls sideways. Made with albums.album of the
// "getMedia" answer and the Media page.
class MediaAlbums : public PlayerMediaView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its albums and page")

public:
    static inline const QString PAGE_ID = QStringLiteral("media-albums");
    static constexpr double CELL = 270; // design units
    static constexpr double STRIP_LEFT = 66;

    MediaAlbums(const QVariant &albums, QObject *page, QQuickItem *parent = nullptr);

    // The path the photos and albums views report.
    static void trackAlbumsPath();

protected:
    void build() override;
};
