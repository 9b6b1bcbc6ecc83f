/*
 * Shows one grid row with a fixed set of picture cells, made once in the constructor and refilled
 * whenever setRow gets a new record. setRow turns the record into pictures, visibility and photo
 * indexes, and tapCell reads those indexes back, so a tap reports what the latest record put
 * there. Width and height changes both go through layout, which places the cells from the item
 * size.
 */
#include "screens/media/GalleryItemRenderer2.h"

#include "common/Units.h"
#include "images/AssetManager.h"
#include "screens/media/GalleryRows.h"
#include "images/CacheableImageLoader.h"

#include <QJSValue>

GalleryItemRenderer2::GalleryItemRenderer2(QQuickItem *parent)
    : GalleryItemRenderer2(0, 0, parent)
{}

GalleryItemRenderer2::GalleryItemRenderer2(double itemWidth, double itemHeight, QQuickItem *parent)
    : QQuickItem(parent)
    , m_itemWidth(itemWidth)
    , m_itemHeight(itemHeight)
{
    // Cells and indexes grow together, so one position means the same cell in both lists;
    // cellIndex checks its range against one of them only. An index of -1 marks a cell without a
    // photo.
    for (int i = 0; i < GalleryRows::PER_ROW; ++i) {
        auto *cell = new CacheableImageLoader(&AssetManager::instance(), true, false, this);
        cell->setObjectName(QString::number(i));
        cell->setFillMode(ImageLoader::Stretch);
        cell->setVisible(false);
        connect(cell, &ImageLoader::triggered, this, [this, i] { tapCell(i); });
        m_cells.append(cell);
        m_indexes.append(-1);
    }
    layout();
}

void GalleryItemRenderer2::setItemWidth(double width)
{
    m_itemWidth = width;
    layout();
    emit sizeChanged();
}

void GalleryItemRenderer2::setItemHeight(double height)
{
    m_itemHeight = height;
    layout();
    emit sizeChanged();
}

void GalleryItemRenderer2::layout()
{
    // The renderer is one cell large; its cells continue to its right.
    setSize({m_itemWidth, m_itemHeight});
    for (int i = 0; i < m_cells.size(); ++i) {
        // If units() returned its argument unchanged and itemWidth were 270, the cells would start
        // at 66, 344, 622 and 900.
        m_cells[i]->setPosition({units(LEFT) + i * (m_itemWidth + units(GAP)), 0});
        m_cells[i]->setSize({m_itemWidth, m_itemHeight});
    }
}

QList<CacheableImageLoader *> GalleryItemRenderer2::cells() const
{
    QList<CacheableImageLoader *> out;
    for (const auto &cell : m_cells)
        out.append(cell.data());
    return out;
}

int GalleryItemRenderer2::cellIndex(int cell) const
{
    // isVisible is also false while a parent item is hidden, so a hidden row gives -1 for its
    // cells.
    return cell >= 0 && cell < m_indexes.size() && m_cells[cell]->isVisible() ? m_indexes[cell] : -1;
}

void GalleryItemRenderer2::setRow(const QVariant &value)
{
    // A record handed over from QML may still be a script value.
    m_row = value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    const QVariantMap row = m_row.toMap();
    // A record without an album keeps the former index (-1 at first), while the date below is
    // replaced even when it is missing.
    if (row.contains(QStringLiteral("album")))
        m_album = row.value(QStringLiteral("album")).toInt();
    m_albumDate = row.value(QStringLiteral("albumDate"));
    for (int i = 0; i < m_cells.size(); ++i) {
        // Record fields count from 1, cells from 0: item1 fills cell 0. A record that ends at
        // item2 hides cells 2 and 3 and sets their indexes to -1.
        const QString n = QString::number(i + 1);
        CacheableImageLoader *cell = m_cells[i];
        // A reused renderer must not keep the previous row's pictures.
        cell->loadSource(QVariant());
        if (row.value(QStringLiteral("item") + n).toBool()) {
            cell->setVisible(true);
            cell->setLoadingTexture(LOADING_TEXTURE);
            cell->loadSource(row.value(QStringLiteral("src") + n));
            m_indexes[i] = row.value(QStringLiteral("index") + n).toInt();
        } else {
            cell->setVisible(false);
            m_indexes[i] = -1;
        }
    }
    emit rowChanged();
}

void GalleryItemRenderer2::tapCell(int cell)
{
    const int index = cellIndex(cell);
    // A hidden cell or a number out of range sends nothing.
    if (index < 0)
        return;
    emit itemClick({{QStringLiteral("album"), m_album},
                    {QStringLiteral("albumDate"), m_albumDate},
                    {QStringLiteral("index"), index}});
}
