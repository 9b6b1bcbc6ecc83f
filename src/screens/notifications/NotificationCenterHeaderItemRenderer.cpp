/*
 * Draws the date heading above a group of notifications as one centred, wrapping label. The record
 * supplies the text, the group index decides the space above it, and the item's width decides how
 * it wraps. A change to any of these runs layout, which measures the label and reports the total
 * as the implicit height.
 */
#include "screens/notifications/NotificationCenterHeaderItemRenderer.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/FontNames.h"
#include "vo/NotificationDateGroupVO.h"

NotificationCenterHeaderItemRenderer::NotificationCenterHeaderItemRenderer(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_label = CommonFunctions().GenerateLabel(QStringLiteral(" "), FontNames::OPEN_SANS_LIGHT, units(45), 0xFFFFFF,
                                              QStringLiteral("center"));
    m_label->setObjectName(QStringLiteral("date"));
    m_label->setWordWrap(true);
    m_label->setParent(this);
    m_label->setParentItem(this);
    layout();
}

// The first group sits flush with the top, and later ones get a gap to the group before.
double NotificationCenterHeaderItemRenderer::topPadding() const
{
    return m_groupIndex == 0 ? 0 : units(50);
}

void NotificationCenterHeaderItemRenderer::setRecord(const QVariant &record)
{
    m_record = record;
    // The type must match exactly; other values show a blank heading. The date is escaped because
    // it is placed inside bold markup, where characters such as "<" would be read as tags.
    const QString date = record.metaType() == QMetaType::fromType<NotificationDateGroupVO>()
                             ? record.value<NotificationDateGroupVO>().dateLabel().toHtmlEscaped()
                             : QStringLiteral(" ");
    m_label->setText(QStringLiteral("<b>") + date + QStringLiteral("</b>"));
    emit recordChanged();
    layout();
}

void NotificationCenterHeaderItemRenderer::setGroupIndex(int index)
{
    if (index == m_groupIndex)
        return;
    m_groupIndex = index;
    emit recordChanged();
    layout();
}

void NotificationCenterHeaderItemRenderer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Layout changes the implicit height, which can change the height in turn, so reacting to
    // width alone keeps it from triggering itself.
    if (newGeometry.width() != oldGeometry.width())
        layout();
}

void NotificationCenterHeaderItemRenderer::layout()
{
    if (!m_label)
        return;
    // The width must be set before measuring, since it decides the number of lines. It leaves 10
    // units on each side and stops at zero while the item has no width.
    m_label->setWidth(qMax(0.0, width() - units(20)));
    const double h = m_label->measure().height();
    m_label->setHeight(h);
    m_label->setPosition({units(10), topPadding()});
    setImplicitHeight(topPadding() + h);
}
