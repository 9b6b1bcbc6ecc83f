/*
 * Places a panel's items one below another. Appending an item, or a width or height change of the
 * panel or an item, runs layout, which works out all positions again from the top.
 */
#include "gadgets/logos/LogoStack.h"

#include "gadgets/layout/LayoutPlacement.h"

LogoStack::LogoStack(QQuickItem *panel, double gap, bool centreVertically)
    : QObject(panel)
    , m_panel(panel)
    , m_gap(gap)
    , m_centre(centreVertically)
{
    connect(panel, &QQuickItem::widthChanged, this, &LogoStack::layout);
    connect(panel, &QQuickItem::heightChanged, this, &LogoStack::layout);
}

void LogoStack::append(QQuickItem *item)
{
    adopt(item, m_panel);
    m_items.append(item);
    connect(item, &QQuickItem::widthChanged, this, &LogoStack::layout);
    connect(item, &QQuickItem::heightChanged, this, &LogoStack::layout);
    layout();
}

double LogoStack::contentHeight() const
{
    double height = 0;
    int shown = 0;
    for (const QPointer<QQuickItem> &item : m_items) {
        if (!item)
            continue;
        height += item->height();
        ++shown;
    }
    // Gaps count only between live items: three of height 100 with a gap of 10 give 320, one gives
    // 100.
    return shown > 1 ? height + m_gap * (shown - 1) : height;
}

void LogoStack::layout()
{
    if (!m_panel)
        return;
    // A centred stack taller than its panel starts at a negative y.
    double y = m_centre ? (m_panel->height() - contentHeight()) / 2 : 0;
    for (const QPointer<QQuickItem> &item : m_items) {
        if (!item)
            continue;
        item->setPosition({(m_panel->width() - item->width()) / 2, y});
        y += item->height() + m_gap;
    }
}
