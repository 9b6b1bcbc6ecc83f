#pragma once

#include <QVariant>
#include <QVariantList>

// The photo grid's data, shared by the media photos view and the album page:
// rows of up to four photos ({item1..4, src1..4, index1..4, albumData[,
// albumDate]}), cell indexes counting through the album from 0.
namespace GalleryRows {

inline constexpr int PER_ROW = 4;

// An absent albumDate leaves the field out.
QVariantList rows(const QVariantList &photos, const QVariant &albumDate = {});
// The gallery items {src: photo_thumb, id: photo_id} of photo records.
QVariantList thumbnails(const QVariantList &photos);
// The albums of a list whose photos list is not empty, in order.
QVariantList albumsWithPhotos(const QVariant &albums);

} // namespace GalleryRows
