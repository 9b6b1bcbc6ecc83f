/*
 * Cuts an album's flat photo list into row records and picks or reshapes album data for the media
 * views. rows builds its records by calling row at steps of PER_ROW, so a record is the same
 * whether it is made alone or with the others. The functions work on their arguments and keep no
 * state.
 */
#include "screens/media/GalleryRows.h"

#include <QVariantMap>

QVariantMap GalleryRows::row(const QVariantList &photos, qsizetype start, int album, const QVariant &albumDate)
{
    QVariantMap row{{QStringLiteral("album"), album}};
    if (albumDate.isValid())
        row.insert(QStringLiteral("albumDate"), albumDate);
    // With 6 photos and start 4, cells 0 and 1 give index1 = 4 and index2 = 5, and the fields
    // numbered 3 and 4 stay absent. A start at or past the end gives a record without photos.
    for (int cell = 0; cell < PER_ROW && start + cell < photos.size(); ++cell) {
        const QString n = QString::number(cell + 1);
        row.insert(QStringLiteral("item") + n, true);
        row.insert(QStringLiteral("src") + n, photos.at(start + cell).toMap().value(QStringLiteral("photo_thumb")));
        row.insert(QStringLiteral("index") + n, int(start + cell));
    }
    return row;
}

QVariantList GalleryRows::rows(const QVariantList &photos, int album, const QVariant &albumDate)
{
    QVariantList out;
    for (qsizetype start = 0; start < photos.size(); start += PER_ROW)
        out.append(row(photos, start, album, albumDate));
    return out;
}

QVariantList GalleryRows::albumsWithPhotos(const QVariant &albums)
{
    QVariantList out;
    for (const QVariant &album : albums.toList()) {
        const QVariant photos = album.toMap().value(QStringLiteral("photos"));
        // An album whose photos field is missing or of another type is dropped like an empty one.
        if (photos.typeId() == QMetaType::QVariantList && !photos.toList().isEmpty())
            out.append(album);
    }
    return out;
}

QVariantList GalleryRows::thumbnails(const QVariantList &photos)
{
    QVariantList items;
    for (const QVariant &photo : photos) {
        const QVariantMap p = photo.toMap();
        items.append(QVariantMap{{QStringLiteral("src"), p.value(QStringLiteral("photo_thumb"))},
                                 {QStringLiteral("id"), p.value(QStringLiteral("photo_id"))}});
    }
    return items;
}
