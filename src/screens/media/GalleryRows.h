#pragma once

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The photo grid's data, shared by the media photos view and the album page:
// rows of up to four photos ({item1..4, src1..4, index1..4, album[,
// albumDate]}), cell indexes counting through the album from 0. A row names
// its album by its index in the grid's album list (GalleryGroupList), so
// that no row carries the album's photos.
namespace GalleryRows {

inline constexpr int PER_ROW = 4;

// An absent albumDate leaves the field out.
QVariantList rows(const QVariantList &photos, int album = 0, const QVariant &albumDate = {});
// The one row whose first cell is photo `start`.
QVariantMap row(const QVariantList &photos, qsizetype start, int album, const QVariant &albumDate = {});
// The gallery items {src: photo_thumb, id: photo_id} of photo records.
QVariantList thumbnails(const QVariantList &photos);
// The albums of a list whose photos list is not empty, in order.
QVariantList albumsWithPhotos(const QVariant &albums);

} // namespace GalleryRows
