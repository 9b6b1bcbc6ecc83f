/*
 * Sets up a photo gallery and turns taps into requests for the photo viewer. Settings are stored
 * first, the caller adds the media, and the first display runs build(). A strip gets only its size
 * here, and the view fills it from stripItems; a grid gets one image loader per item. A strip tap
 * sends the media list with an index, while a grid tap sends the tile itself, whose object name
 * carries the index.
 */
#include "gadgets/gallery/GalleryGadget.h"

#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "gadgets/gallery/MediaPopupRequest.h"
#include "images/AssetManager.h"
#include "images/CacheableImageLoader.h"

GalleryGadget::GalleryGadget(QQuickItem *parent)
    : BuiltOnDisplay(parent)
{}

GalleryGadget *GalleryGadget::create(QObject *owner, double galleryWidth, double galleryHeight, double itemWidth,
                                     double itemHeight, bool singleRow, const QVariantList &items, double leftPadding)
{
    // Owned but kept off the scene: the gallery builds when it is first shown,
    // and must have its media by then.
    auto *gallery =
        ViewFactory::create<GalleryGadget>(QStringLiteral("gadgets/gallery/GalleryGadgetView.qml"), nullptr);
    gallery->setParent(owner);
    // These are set without a signal; bindings in the view pick them up when build() emits
    // builtChanged.
    gallery->m_galleryWidth = galleryWidth;
    gallery->m_galleryHeight = galleryHeight;
    gallery->m_itemWidth = itemWidth;
    gallery->m_itemHeight = itemHeight;
    gallery->m_singleRow = singleRow;
    gallery->m_items = items;
    gallery->m_leftPadding = leftPadding;
    return gallery;
}

double GalleryGadget::bottomPadding() const
{
    return units(STRIP_BOTTOM_PADDING);
}

double GalleryGadget::spacing() const
{
    return units(GAP);
}

double GalleryGadget::stripHeight() const
{
    return m_itemHeight + units(STRIP_EXTRA_HEIGHT);
}

double GalleryGadget::thumbnailY() const
{
    // The item height cancels out, leaving half of units(15) minus units(6) whatever the thumbnail
    // size.
    return (stripHeight() - bottomPadding() - m_itemHeight) / 2;
}

QPointF GalleryGadget::tilePosition(int index) const
{
    // Tiles fill row by row: index 6 gives column 2, row 1, so it lies two tile steps right of the
    // side padding and one step down.
    const int column = index % GRID_COLUMNS;
    const int row = index / GRID_COLUMNS;
    return {units(GRID_SIDE_PADDING) + column * (m_itemWidth + spacing()), row * (m_itemHeight + spacing())};
}

void GalleryGadget::setMediaData(const QVariant &data)
{
    m_mediaData = data;
    emit mediaChanged();
}

void GalleryGadget::setDataType(const QString &type)
{
    m_dataType = type;
    emit mediaChanged();
}

void GalleryGadget::setShowFirstItemId(const QVariant &id)
{
    m_showFirstItemId = id;
    emit mediaChanged();
}

void GalleryGadget::build()
{
    if (m_singleRow)
        setSize({Constants::STAGE_WIDTH, stripHeight()});
    else
        buildGrid();
    // validate() marks the gallery built before calling build(), so stripItems already returns the
    // items when this signal makes the view read it again.
    emit builtChanged();
}

void GalleryGadget::buildGrid()
{
    // The grid keeps the size it was given, however many rows the items need.
    setSize({m_galleryWidth, m_galleryHeight});
    const QSizeF itemSize(m_itemWidth, m_itemHeight);
    for (int i = 0; i < m_items.size(); ++i) {
        auto *tile = new CacheableImageLoader(&AssetManager::instance(), true, false, this);
        tile->setObjectName(QString::number(i));
        tile->setFillMode(ImageLoader::Stretch);
        tile->setLoadingTexture(LOADING_TEXTURE);
        tile->setPosition(tilePosition(i));
        tile->setSize(itemSize);
        // Connected before loadSource(), so a completion during that call is not missed. The size
        // is set again because the tile must keep the item size once its picture is in.
        connect(tile, &ImageLoader::complete, tile, [tile, itemSize] {
            if (tile->hasPicture())
                tile->setSize(itemSize);
        });
        connect(tile, &ImageLoader::triggered, this, [this, i] { openTile(i); });
        tile->loadSource(m_items.at(i).toMap().value(QStringLiteral("src")));
        m_tiles.append(tile);
    }
}

void GalleryGadget::openFromStrip(int index)
{
    UncaughtErrors::guard(QStringLiteral("GalleryGadget strip tap"), [this, index] {
        if (index >= 0 && index < m_items.size())
            MediaPopupRequest::openFromList(m_mediaData.toList(), index);
    });
}

// A strip has no tiles, so the range check turns any index away there.
void GalleryGadget::openTile(int index)
{
    // The frame sets showFirstItemId from the tile's name and opens the records there.
    if (index >= 0 && index < m_tiles.size())
        MediaPopupRequest::open(m_tiles.at(index));
}
