/*
 * Groups one sport's levels and notification options under an id normalised to an integer. The
 * records are held by shared pointer, so a level changed through another list that holds the same
 * pointer changes here too, and the favourite test reads that live state instead of a stored flag.
 */
#pragma once

#include "vo/NotificationOptionVO.h"
#include "vo/SportLevelVO.h"

#include <QList>

#include <algorithm>
#include <memory>

// All levels and notification options of one sport.
class NotificationSportSettingsVO
{
public:
    explicit NotificationSportSettingsVO(const QVariant &sportId = ToolbeltConstants::INTEGER_INVALID_VALUE,
                                         QList<SportLevelVOPtr> availableLevels = {},
                                         QList<NotificationOptionVOPtr> options = {})
        : m_sportId(Toolbelt::toInt(sportId))
        , m_availableLevels(std::move(availableLevels))
        , m_notificationOptions(std::move(options))
    {}

    qint32 sportId() const { return m_sportId; }
    void setSportId(const QVariant &v) { m_sportId = Toolbelt::toInt(v); }
    const QList<SportLevelVOPtr> &availableLevels() const { return m_availableLevels; }
    void setAvailableLevels(QList<SportLevelVOPtr> v) { m_availableLevels = std::move(v); }
    const QList<NotificationOptionVOPtr> &notificationOptions() const { return m_notificationOptions; }
    void setNotificationOptions(QList<NotificationOptionVOPtr> v) { m_notificationOptions = std::move(v); }

    // Scans the levels on every call, so nothing has to be kept in step when a level's flag
    // changes. Null entries are skipped, and an empty list gives false.
    bool hasFavorite() const
    {
        return std::any_of(m_availableLevels.cbegin(), m_availableLevels.cend(),
                           [](const SportLevelVOPtr &level) { return level && level->isFavorite(); });
    }

private:
    qint32 m_sportId;
    QList<SportLevelVOPtr> m_availableLevels;
    QList<NotificationOptionVOPtr> m_notificationOptions;
};

using NotificationSportSettingsVOPtr = std::shared_ptr<NotificationSportSettingsVO>;
