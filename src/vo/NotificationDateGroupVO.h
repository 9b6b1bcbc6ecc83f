#pragma once

#include "tulk/toolbelt/Toolbelt.h"

// The heading of one day in the notification centre.
class NotificationDateGroupVO
{
public:
    explicit NotificationDateGroupVO(const QVariant &dateLabel = {})
        : m_dateLabel(Toolbelt::toText(dateLabel))
    {}
    QString dateLabel() const { return m_dateLabel; }
    void setDateLabel(const QVariant &v) { m_dateLabel = Toolbelt::toText(v); }

private:
    QString m_dateLabel;
};
