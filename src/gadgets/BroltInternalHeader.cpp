#include "gadgets/BroltInternalHeader.h"

#include "common/AppButton.h"

#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"

BroltInternalHeader::BroltInternalHeader(QQuickItem *parent)
    : BannerHeader(parent)
{
    m_itemsGroup = new QQuickItem(this);
    m_itemsGroup->setObjectName(QStringLiteral("itemsGroup"));
    setBgColor(QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR & 0xFFFFFF));
    // The slot starts visible and empty, so it takes no room.
    setSlotShown(true);
    validate();
}

BroltInternalHeader *BroltInternalHeader::create(QQuickItem *parent)
{
    return ViewFactory::create<BroltInternalHeader>(QStringLiteral("gadgets/BroltInternalHeaderView.qml"), parent);
}

double BroltInternalHeader::minimumRowHeight()
{
    return units(186);
}

double BroltInternalHeader::sideInset()
{
    return units(66);
}

void BroltInternalHeader::place(QPointer<QQuickItem> &slot, QQuickItem *item)
{
    if (!item)
        return;
    takeOut(slot);
    slot = item;
    if (!item->parent())
        item->setParent(m_itemsGroup);
    item->setParentItem(m_itemsGroup);
    watchGeometry(item);
    validate();
}

void BroltInternalHeader::takeOut(QPointer<QQuickItem> &slot)
{
    if (!slot)
        return;
    if (&slot == &m_center && m_centreCut) {
        // Handed back whole, for its next use.
        m_center->resetWidth();
        m_center->resetHeight();
        m_center->setClip(false);
        if (auto *button = qobject_cast<AppButton *>(m_center.data()))
            button->setElideWidth(0);
        m_centreCut = false;
    }
    // The caller keeps the item for later use; it is no longer the row's.
    if (slot->parentItem() == m_itemsGroup)
        slot->setParentItem(nullptr);
    if (slot->parent() == m_itemsGroup)
        slot->setParent(nullptr);
    slot = nullptr;
    validate();
}

void BroltInternalHeader::UpdateLeftItem(QQuickItem *item)
{
    place(m_left, item);
}

void BroltInternalHeader::UpdateCenterItem(QQuickItem *item)
{
    place(m_center, item);
}

void BroltInternalHeader::UpdateRightItem(QQuickItem *item)
{
    place(m_right, item);
}

void BroltInternalHeader::removeLeftItems()
{
    takeOut(m_left);
}

void BroltInternalHeader::removeCenterItems()
{
    takeOut(m_center);
}

void BroltInternalHeader::removeRightItems()
{
    takeOut(m_right);
}

QString BroltInternalHeader::getCenterItemText() const
{
    if (!m_center)
        return QString(QLatin1String(""));
    return m_center->property("label").toString();
}

// The title never runs under the side items: it is cut to the room between
// them, kept symmetric about the middle of the row.
void BroltInternalHeader::fitCentre(double rowWidth, double rowHeight)
{
    auto *button = qobject_cast<AppButton *>(m_center.data());
    const bool wasCut = m_centreCut;
    // A cut title draws less than its whole width: the whole one is kept from
    // before the cut, for as long as the title is the same.
    const bool elided = wasCut && button && button->label() == m_cutLabel;
    const double natural = elided ? m_naturalWidth : m_center->implicitWidth();
    if (natural <= 0)
        return;
    const double leftEdge = m_left ? sideInset() + itemWidth(m_left) + centreGap() : 0;
    const double rightEdge = m_right ? sideInset() + itemWidth(m_right) + centreGap() : 0;
    const double room = qMax(0.0, rowWidth - 2 * qMax(leftEdge, rightEdge));
    const bool cutAcross = natural > room;
    // A title of many lines never makes the header taller: it is cut to the row.
    const bool cutDown = m_center->implicitHeight() > rowHeight;
    m_naturalWidth = natural;
    if (cutAcross) {
        m_cutLabel = button ? button->label() : QString();
        m_center->setWidth(room);
        // A title drawn cut ends in an ellipsis, not in half a letter.
        if (button)
            button->setElideWidth(room);
    } else {
        if (button)
            button->setElideWidth(0);
        if (wasCut)
            m_center->resetWidth();
    }
    if (cutDown)
        m_center->setHeight(rowHeight);
    else if (wasCut)
        m_center->resetHeight();
    m_centreCut = cutAcross || cutDown;
    m_center->setClip(m_centreCut);
}

double BroltInternalHeader::centreGap()
{
    return units(20);
}

void BroltInternalHeader::validate()
{
    const double width = Constants::STAGE_WIDTH;
    const double adHeight = bannerSlotShown() ? adGroupContentHeight() : 0;
    adGroup()->setSize({width, adHeight});
    double rowHeight = minimumRowHeight();
    for (const QQuickItem *item : {m_left.data(), m_right.data()}) {
        if (item)
            rowHeight = qMax(rowHeight, itemHeight(item));
    }
    m_itemsGroup->setPosition({0, adHeight});
    m_itemsGroup->setSize({width, rowHeight});
    if (m_left)
        m_left->setPosition({sideInset(), (rowHeight - itemHeight(m_left)) / 2});
    if (m_center) {
        fitCentre(width, rowHeight);
        m_center->setPosition({(width - itemWidth(m_center)) / 2, (rowHeight - itemHeight(m_center)) / 2});
    }
    if (m_right)
        m_right->setPosition({width - sideInset() - itemWidth(m_right), (rowHeight - itemHeight(m_right)) / 2});
    setSize({width, adHeight + rowHeight});
    setImplicitSize(width, adHeight + rowHeight);
}
