/*
 * Shows the photos of the sport's albums in one scrolling grid with a heading per album. albumsOf
 * turns the raw album list into the grid's records, and build creates the grid from them, passes
 * its scroll positions to the base class and keeps its height equal to the view's.
 */
#include "screens/media/MediaPhotos.h"

#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "screens/media/AlbumHeading.h"
#include "screens/media/GalleryGroupList.h"
#include "screens/media/GalleryRows.h"
#include "screens/media/MediaAlbums.h"

MediaPhotos::MediaPhotos(const QVariant &albums, QObject *page, QQuickItem *parent)
    : PlayerMediaView(PAGE_ID, albums, page, parent, false)
{}

QList<GalleryAlbum> MediaPhotos::albumsOf(const QVariant &albums)
{
    QList<GalleryAlbum> out;
    // Indexes count the albums kept: if the third of four has no photos, the fourth gets index 2.
    for (const QVariant &entry : GalleryRows::albumsWithPhotos(albums)) {
        const QVariantMap album = entry.toMap();
        out.append({album.value(QStringLiteral("photos")).toList(), album.value(QStringLiteral("album_date")),
                    AlbumHeading::headerOf(album)});
    }
    return out;
}

void MediaPhotos::build()
{
    MediaAlbums::trackAlbumsPath();
    m_list = GalleryGroupList::create(this, albumsOf(list()), Commands::ALBUM_PHOTOS);
    m_list->setObjectName(QStringLiteral("galleryList"));
    m_list->setSize({Constants::STAGE_WIDTH, height()});
    connect(m_list, &GalleryGroupList::scrolled, this, &PlayerMediaView::onScroll);
    // With the grid as context object, the connection ends when the grid is destroyed.
    connect(this, &QQuickItem::heightChanged, m_list, [this] { m_list->setHeight(height()); });
}
