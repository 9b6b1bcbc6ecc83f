/*
 * Shows one thumbnail and reports taps on it with the item's record. setItem() stores the record,
 * decides whether it can be tapped and starts the load; the loader's completion then applies the
 * item size once more. Both size setters go through applySize(), which keeps the renderer and its
 * loader equal in size.
 */
#include "gadgets/gallery/GalleryItemRenderer.h"

#include "images/AssetManager.h"
#include "images/CacheableImageLoader.h"

#include <QJSValue>

GalleryItemRenderer::GalleryItemRenderer(QQuickItem *parent)
    : GalleryItemRenderer(0, 0, nullptr, parent)
{}

GalleryItemRenderer::GalleryItemRenderer(double itemWidth, double itemHeight, QQuickItem *background,
                                         QQuickItem *parent)
    : QQuickItem(parent)
    , m_itemWidth(itemWidth)
    , m_itemHeight(itemHeight)
{
    // Adopted before the loader is made, since siblings of equal z are drawn in child order and
    // the picture must cover the background.
    if (background) {
        background->setParent(this);
        background->setParentItem(this);
    }
    m_loader = new CacheableImageLoader(&AssetManager::instance(), true, false, this);
    m_loader->setFillMode(ImageLoader::Stretch);
    connect(m_loader, &ImageLoader::complete, this, [this] {
        // The first picture in place takes the item size once more.
        if (m_resizeOnLoad && m_loader->hasPicture()) {
            // Cleared so that only the first completed picture after setItem() triggers the
            // resize.
            m_resizeOnLoad = false;
            applySize();
        }
    });
    connect(m_loader, &ImageLoader::triggered, this, [this] {
        if (m_tappable)
            emit itemClick(m_item);
    });
    applySize();
}

void GalleryItemRenderer::setItemWidth(double width)
{
    m_itemWidth = width;
    applySize();
    emit sizeChanged();
}

void GalleryItemRenderer::setItemHeight(double height)
{
    m_itemHeight = height;
    applySize();
    emit sizeChanged();
}

void GalleryItemRenderer::applySize()
{
    setSize({m_itemWidth, m_itemHeight});
    m_loader->setSize({m_itemWidth, m_itemHeight});
}

void GalleryItemRenderer::setItem(const QVariant &value)
{
    // A record handed over from QML may still be a script value.
    const QVariant item =
        value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    m_item = item;
    const QVariant src = item.toMap().value(QStringLiteral("src"));
    // A script null converts to a valid QVariant holding null, so both checks are needed.
    m_tappable = src.isValid() && !src.isNull();
    if (m_tappable) {
        m_loader->setLoadingTexture(LOADING_TEXTURE);
        // Set before loadSource(), so that a completion during the call still finds the flag.
        m_resizeOnLoad = true;
        m_loader->loadSource(src);
        applySize();
    } else {
        // A reused renderer must not keep the previous item's picture.
        m_resizeOnLoad = false;
        m_loader->loadSource(QVariant());
    }
    emit itemChanged();
}
