#pragma once

#include "screens/roster/PlayerMediaView.h"

#include <QPointer>

#include "screens/media/GalleryGroupList.h"

// The Media tab's photos view: every album with photos under its heading, as
// one scrolling grid of four thumbnails a row. Made with albums.album of the
// "getMedia" answer and the Media page; the page sets the height of the view
// and of its galleryList.
class MediaPhotos : public PlayerMediaView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made with its albums and page")

public:
    static inline const QString PAGE_ID = QStringLiteral("media-photos");

    MediaPhotos(const QVariant &albums, QObject *page, QQuickItem *parent = nullptr);

    // Headings and rows for the albums with photos, in order.
    // The grid's albums of an album list: those with photos, each under its heading.
    static QList<GalleryAlbum> albumsOf(const QVariant &albums);
    GalleryGroupList *galleryList() const { return m_list; }

protected:
    void build() override;

private:
    QPointer<GalleryGroupList> m_list; // child of this view
};
