/*
 * Stacks the items it is given in one column and computes the whole stack anew when its own width
 * or an item's size changes. layout() alone sets positions and content height; addItem(), clear()
 * and setMinContentHeight() all end in it, and contentChanged announces the result.
 */
#include "screens/roster/ProfileScroller.h"

#include "common/ItemRelease.h"
#include "common/ViewFactory.h"
#include "core/UncaughtErrors.h"

ProfileScroller::ProfileScroller(QQuickItem *parent)
    : QQuickItem(parent)
    , m_column(new QQuickItem(this))
{
    m_column->setObjectName(QStringLiteral("column"));
    connect(this, &QQuickItem::widthChanged, this, &ProfileScroller::layout);
}

ProfileScroller *ProfileScroller::create(QQuickItem *parent)
{
    return ViewFactory::create<ProfileScroller>(QStringLiteral("screens/roster/ProfileScrollerView.qml"), parent);
}

void ProfileScroller::setScrollHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    m_host = host;
    // The host draws the column; this item keeps owning it.
    m_column->setParentItem(host ? host : this);
    emit hostChanged();
}

void ProfileScroller::addItem(QQuickItem *item, double gapBefore)
{
    item->setParent(m_column);
    item->setParentItem(m_column);
    m_items.append(item);
    m_gaps.insert(item, gapBefore);
    connect(item, &QQuickItem::heightChanged, this, &ProfileScroller::layout);
    connect(item, &QQuickItem::widthChanged, this, &ProfileScroller::layout);
    layout();
}

QList<QQuickItem *> ProfileScroller::items() const
{
    QList<QQuickItem *> out;
    for (const QPointer<QQuickItem> &item : m_items) {
        // An item deleted elsewhere leaves a null pointer behind, which is skipped here and so
        // drops out of the stack.
        if (item)
            out.append(item);
    }
    return out;
}

void ProfileScroller::clear()
{
    // The member list is emptied before any item is released, so a layout() set off meanwhile no
    // longer sees the old items.
    const QList<QPointer<QQuickItem>> items = std::exchange(m_items, {});
    m_gaps.clear();
    for (const QPointer<QQuickItem> &item : items)
        releaseLater(item);
    layout();
}

void ProfileScroller::setMinContentHeight(double height)
{
    m_minHeight = height;
    layout();
}

void ProfileScroller::layout()
{
    const double columnWidth = width();
    double y = 0;
    bool first = true;
    for (QQuickItem *item : items()) {
        // The first item's gap is ignored. Items 100 and 50 high, the second with a gap of 20, lie
        // at 0 and 120 and make 170.
        if (!first)
            y += m_gaps.value(item, 0);
        first = false;
        const double w = item->width() > 0 ? item->width() : item->implicitWidth();
        const double h = item->height() > 0 ? item->height() : item->implicitHeight();
        item->setPosition({(columnWidth - w) / 2, y});
        y += h;
    }
    m_contentHeight = qMax(y, m_minHeight);
    m_column->setSize({columnWidth, m_contentHeight});
    emit contentChanged();
}

void ProfileScroller::reportScroll(double scrollY)
{
    UncaughtErrors::guard(QStringLiteral("ProfileScroller::reportScroll"), [&] { emit scrolled(scrollY); });
}
