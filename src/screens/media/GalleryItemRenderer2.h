#pragma once

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "images/CacheableImageLoader.h"

// One row of the photo grid: four cells side by side, 8 units apart, the first
// 66 units from the left edge, each a picture stretched to itemWidth by
// itemHeight. The grid's list reuses renderers; each new row record (see
// GalleryRows) reloads the cells it marks and hides the others. A tap on a
// cell sends itemClick {album, albumDate, index}: the row's album (its index
// in the grid's albums), its date and the cell's photo in it.
class GalleryItemRenderer2 : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double itemWidth READ itemWidth WRITE setItemWidth NOTIFY sizeChanged)
    Q_PROPERTY(double itemHeight READ itemHeight WRITE setItemHeight NOTIFY sizeChanged)
    Q_PROPERTY(QVariant row READ row WRITE setRow NOTIFY rowChanged)

public:
    static constexpr double LEFT = 66; // design units
    static constexpr double GAP = 8;
    static inline const QString LOADING_TEXTURE = QStringLiteral("imgSquare");

    explicit GalleryItemRenderer2(QQuickItem *parent = nullptr);
    GalleryItemRenderer2(double itemWidth, double itemHeight, QQuickItem *parent = nullptr);

    double itemWidth() const { return m_itemWidth; }
    void setItemWidth(double width);
    double itemHeight() const { return m_itemHeight; }
    void setItemHeight(double height);
    QVariant row() const { return m_row; }
    void setRow(const QVariant &row);

    QList<CacheableImageLoader *> cells() const;
    // The photo index cell `cell` shows; -1 when hidden.
    int cellIndex(int cell) const;
    // A tap on cell `cell` (0..3).
    Q_INVOKABLE void tapCell(int cell);

signals:
    void itemClick(const QVariantMap &event);
    void sizeChanged();
    void rowChanged();

private:
    void layout();

    double m_itemWidth = 0;
    double m_itemHeight = 0;
    QVariant m_row;
    int m_album = -1;
    QVariant m_albumDate;
    QList<QPointer<CacheableImageLoader>> m_cells; // children of this row
    QList<int> m_indexes;
};
