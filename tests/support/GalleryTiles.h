#pragma once

// A gallery's tiles as they stand in its item tree: each is named by its index.

#include "support/PointerHarness.h"
#include "images/CacheableImageLoader.h"

#include <QList>

inline QList<CacheableImageLoader *> galleryTiles(QQuickItem *gallery)
{
    QList<CacheableImageLoader *> tiles;
    while (auto *tile = PointerHarness::itemIn<CacheableImageLoader>(gallery, QString::number(tiles.size())))
        tiles << tile;
    return tiles;
}
