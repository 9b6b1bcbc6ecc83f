/*
 * Lays out the result strip: a line and a background across the stage width, a text in the middle
 * and a team block at each side. create() just stores the three items; initialize() adopts them
 * when the box enters a window and follows their size changes, which lead back to layout(). Each
 * of the three may be null.
 */
#include "gadgets/score/ScheduleResultBox.h"

#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "gadgets/score/ShownSize.h"
#include "constants/Constants.h"
#include "gadgets/score/IconWithTextGadget.h"

ScheduleResultBox::ScheduleResultBox(QQuickItem *parent)
    : QQuickItem(parent)
{}

ScheduleResultBox *ScheduleResultBox::create(const std::optional<quint32> &bgColor, QQuickItem *centerText,
                                             QQuickItem *leftTeam, QQuickItem *rightTeam, double resultBoxHeight)
{
    auto *box = new ScheduleResultBox;
    box->m_bgColor = bgColor;
    box->m_height = resultBoxHeight;
    box->m_center = centerText;
    box->m_left = leftTeam;
    box->m_right = rightTeam;
    box->setSize({Constants::STAGE_WIDTH, resultBoxHeight});
    return box;
}

void ScheduleResultBox::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange && value.window)
        initialize();
    QQuickItem::itemChange(change, value);
}

void ScheduleResultBox::initialize()
{
    if (m_built)
        return;
    m_built = true;
    const double w = Constants::STAGE_WIDTH;
    setSize({w, m_height});

    // Siblings of equal z paint in the order they are added: the line, then the background, then
    // the items on top.
    m_line = BroltBackground::plain(w, units(1), QColor::fromRgb(LINE_COLOR));
    m_line->setParent(this);
    m_line->setParentItem(this);

    m_background = CommonFunctions().GetIconAsImage(QStringLiteral("resultBoxBack"));
    m_background->setParent(this);
    m_background->setParentItem(this);
    m_background->setStretch(true);
    m_background->setSize({w, m_height});
    // The test is for presence, so black (0) tints too. The mask drops the top byte: 0xFF112233
    // becomes 0x112233.
    if (m_bgColor)
        m_background->setTint(QColor::fromRgb(*m_bgColor & 0xFFFFFF));

    for (QQuickItem *item : {m_center.data(), m_left.data(), m_right.data()}) {
        if (!item)
            continue;
        // Until this point the items have not been given to the box.
        item->setParent(this);
        item->setParentItem(this);
        // A team block is built when it first reaches the box.
        if (auto *block = qobject_cast<IconWithTextGadget *>(item))
            block->initialize();
        connect(item, &QQuickItem::widthChanged, this, &ScheduleResultBox::layout);
        connect(item, &QQuickItem::heightChanged, this, &ScheduleResultBox::layout);
        connect(item, &QQuickItem::implicitWidthChanged, this, &ScheduleResultBox::layout);
        connect(item, &QQuickItem::implicitHeightChanged, this, &ScheduleResultBox::layout);
    }
    layout();
}

void ScheduleResultBox::layout()
{
    const double inset = units(20);
    if (m_center) {
        // Size changes move the items but do not resize them, so the connected signals cannot
        // loop.
        const QSizeF s = shownSize(m_center);
        m_center->setPosition({(width() - s.width()) / 2, (height() - s.height()) / 2});
    }
    if (m_left)
        m_left->setPosition({inset, 0});
    // Needs the block's width, so it moves when that changes: in a box 1000 wide with an inset of
    // 20, a block of 400 starts at 580.
    if (m_right)
        m_right->setPosition({width() - inset - shownSize(m_right).width(), 0});
}
