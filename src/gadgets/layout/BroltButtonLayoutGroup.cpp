/*
 * Lines up a left, a centre and a right item along the bottom of a stage-wide row. create() adopts
 * the background and the items, place() ties their size changes to layout(), and layout() works
 * out the row's height before it positions anything.
 */
#include "gadgets/layout/BroltButtonLayoutGroup.h"

#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/layout/LayoutPlacement.h"

BroltButtonLayoutGroup::BroltButtonLayoutGroup(QQuickItem *parent)
    : QQuickItem(parent)
{}

BroltButtonLayoutGroup *BroltButtonLayoutGroup::create(QQuickItem *leftItem, QQuickItem *centerItem,
                                                       QQuickItem *rightItem, double bgHeight, quint32 bgColor,
                                                       double leftPadding, double rightPadding, double /*topPadding*/,
                                                       double bottomPadding, double bgAlpha)
{
    auto *row = new BroltButtonLayoutGroup;
    row->m_leftPadding = leftPadding;
    row->m_rightPadding = rightPadding;
    row->m_bottomPadding = bottomPadding;
    row->m_background = BroltBackground::make(Constants::STAGE_WIDTH, bgHeight, bgColor, bgAlpha);
    // Adopted ahead of the items, so that it is drawn behind them.
    adopt(row->m_background, row);
    row->m_left = leftItem;
    row->m_center = centerItem;
    row->m_right = rightItem;
    for (QQuickItem *item : {leftItem, centerItem, rightItem})
        row->place(item);
    row->layout();
    return row;
}

// Absent items are skipped, so any of the three slots may stay empty.
void BroltButtonLayoutGroup::place(QQuickItem *item)
{
    if (!item)
        return;
    adopt(item, this);
    // Anchored: a change of an item's size moves it again.
    connect(item, &QQuickItem::widthChanged, this, &BroltButtonLayoutGroup::layout);
    connect(item, &QQuickItem::heightChanged, this, &BroltButtonLayoutGroup::layout);
}

// The height must be final before items are placed, as each is measured up from the bottom. With a
// background 100 high, bottom padding 20, a left item 90 high and a right item 30 high, the row
// becomes 110 high; the left item lands at y 0 and the right one at 70. Items are moved but not
// resized here, so their size signals do not call this again.
void BroltButtonLayoutGroup::layout()
{
    const double width = Constants::STAGE_WIDTH;
    // The right item sits on half the bottom padding.
    const double rightBottom = m_bottomPadding / 2;
    double height = m_background ? m_background->height() : 0;
    if (m_left)
        height = qMax(height, m_left->height() + m_bottomPadding);
    if (m_center)
        height = qMax(height, m_center->height() + m_bottomPadding);
    if (m_right)
        height = qMax(height, m_right->height() + rightBottom);
    setSize({width, height});
    if (m_left)
        m_left->setPosition({m_leftPadding, height - m_bottomPadding - m_left->height()});
    if (m_center)
        m_center->setPosition({(width - m_center->width()) / 2, height - m_bottomPadding - m_center->height()});
    if (m_right)
        m_right->setPosition({width - m_rightPadding - m_right->width(), height - rightBottom - m_right->height()});
}
