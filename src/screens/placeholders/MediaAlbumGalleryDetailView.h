/*
 * Hands the base class a title and adds no button, so trigger() finds no action to run.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen MediaAlbumGalleryDetailView: Album.
class MediaAlbumGalleryDetailView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MediaAlbumGalleryDetailView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Album"), parent)
    {
    }
};
