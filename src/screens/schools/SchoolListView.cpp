/*
 * Shows the school picker that fills the stage, with a head box below the status bar and a list
 * area under it. The constructor reads the school entries and creates the children; layout() runs
 * at the end of it and after each change of size. Until the item has a size of its own, the
 * stage's measures stand in.
 */
#include "screens/schools/SchoolListView.h"

#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "screens/schools/SchoolListHead.h"
#include "screens/schools/SchoolListItemRenderer.h"

SchoolListView::SchoolListView(QQuickItem *parent)
    : QQuickItem(parent)
    , m_schools(SchoolListItemRenderer::entries(Constants::SCHOOL_LIST_DATA))
{
    setObjectName(QStringLiteral("schoolListView"));
    m_background = BroltBackground::plain(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT, QColor(BACKGROUND));
    m_background->setZ(-1);
    adopt(m_background, this);
    m_head = new SchoolListHead(Constants::STAGE_WIDTH, QColor(HEAD_BACKGROUND), this);
    m_strip = SchoolListHead::makeStatusStrip();
    if (m_strip) {
        // Raised above the head and the other children, so they cannot cover the strip.
        m_strip->setZ(1);
        adopt(m_strip, this);
    }
    layout();
}

double SchoolListView::listTop() const
{
    return Constants::STATUS_BAR_HEIGHT + (m_head ? m_head->height() : 0);
}

double SchoolListView::listHeight() const
{
    const double total = height() > 0 ? height() : Constants::STAGE_HEIGHT;
    return qMax(0.0, total - listTop() - Constants::BOTTOM_BAR_HEIGHT);
}

void SchoolListView::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move changes nothing inside, so the layout is left alone.
    if (newGeometry.size() != oldGeometry.size())
        layout();
}

void SchoolListView::layout()
{
    if (!m_head)
        return;
    const double w = width() > 0 ? width() : Constants::STAGE_WIDTH;
    m_background->setSize({w, height() > 0 ? height() : Constants::STAGE_HEIGHT});
    // The head keeps its stage width and is centred: in a view 1200 wide, a head of 1080 starts at
    // 60.
    m_head->setPosition({(w - m_head->width()) / 2, Constants::STATUS_BAR_HEIGHT});
    emit layoutChanged();
}
