import QtQuick
import Athletics

// The title row and the grid draw themselves.
MediaAlbumGalleryDetailView {
}
