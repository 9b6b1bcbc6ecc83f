#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

#include "common/AppLabel.h"

// A date heading of the notification centre, 50 units below the group
// before it (none above the first group). Reused while the list scrolls.
class NotificationCenterHeaderItemRenderer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A NotificationDateGroupVO; anything else draws an empty heading.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex NOTIFY recordChanged)

public:
    explicit NotificationCenterHeaderItemRenderer(QQuickItem *parent = nullptr);

    QVariant record() const { return m_record; }
    void setRecord(const QVariant &record);
    int groupIndex() const { return m_groupIndex; }
    void setGroupIndex(int index);
    AppLabel *dateLabel() const { return m_label; }
    double topPadding() const;

signals:
    void recordChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void layout();

    QVariant m_record;
    int m_groupIndex = 0;
    // The label is the heading's child.
    QPointer<AppLabel> m_label;
};
