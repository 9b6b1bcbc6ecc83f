#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "images/CacheableImageLoader.h"

// One thumbnail of a photo strip: a picture stretched to the item size. The
// strip reuses renderers while it scrolls; each new item loads its picture.
class GalleryItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double itemWidth READ itemWidth WRITE setItemWidth NOTIFY sizeChanged)
    Q_PROPERTY(double itemHeight READ itemHeight WRITE setItemHeight NOTIFY sizeChanged)
    Q_PROPERTY(QVariant item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(CacheableImageLoader *imageLoader READ imageLoader CONSTANT)

public:
    static inline const QString LOADING_TEXTURE = QStringLiteral("imgSquare");

    explicit GalleryItemRenderer(QQuickItem *parent = nullptr);
    // `background`, when given, becomes the renderer's child, drawn behind the picture.
    GalleryItemRenderer(double itemWidth, double itemHeight, QQuickItem *background = nullptr,
                        QQuickItem *parent = nullptr);

    double itemWidth() const { return m_itemWidth; }
    void setItemWidth(double width);
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height);
    QVariant item() const { return m_item; }
    // A record {src, id}; a null or missing src loads nothing and clears the picture.
    void setItem(const QVariant &item);
    CacheableImageLoader *imageLoader() const { return m_loader; }

signals:
    // The thumbnail was tapped; the item record as given.
    void itemClick(const QVariant &item);
    void itemChanged();
    void sizeChanged();

private:
    void applySize();

    double m_itemWidth = 0;
    double m_itemHeight = 0;
    QVariant m_item;
    bool m_tappable = false;
    bool m_resizeOnLoad = false;
    QPointer<CacheableImageLoader> m_loader; // child item
};
