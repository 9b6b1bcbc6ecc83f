#pragma once

#include "vo/NotificationSportSettingsVO.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The user's favourite levels and push-notification options per sport, as the last
// "getList" answer sent them. Rebuilt wholesale from each answer; edits in between
// change the records in place. Every lookup and edit takes the first match.
class NotificationsModel : public QObject
{
    Q_OBJECT

public:
    static NotificationsModel &getInstance();
    // Back to the state of a fresh start (tests); connections stay.
    static void resetInstance();

    // Rebuilds from a `notification_list`; a value without value or that is no list
    // keeps the old list and sends nothing (returns false).
    bool setNotificationSettingsList(const QVariant &rawList);

    QList<NotificationSportSettingsVOPtr> notificationSportSettings() const;
    // The first record of the sport, or a new empty record the model does not keep.
    NotificationSportSettingsVOPtr getSettingsForSport(qint32 sportId) const;
    QList<qint32> favoriteSportIds() const;
    bool hasAtLeastOneFavorite() const;
    QList<SportLevelVOPtr> favoriteSportLevels() const;

    bool sportLevelIsFavorite(qint32 sportID, qint32 levelId) const;
    void setAsFavorite(qint32 sportID, qint32 levelId);
    void setAsUnFavorite(qint32 sportID, qint32 levelId);
    void setOptionFlag(qint32 sportId, const QString &optionUid, qint32 optionFlag);

    // The `favorites_json` text: every level's favourite flag, sport by sport.
    QString sportLevelFavoriteStatesToJSONString() const;

signals:
    // CustomEvents::NOTIFICATIONS_LIST_UPDATED
    void notificationsListUpdated();

private:
    NotificationsModel() = default;
    NotificationSportSettingsVOPtr firstRecordOf(qint32 sportId) const;
    SportLevelVOPtr firstLevelOf(qint32 sportId, qint32 levelId) const;

    std::optional<QList<NotificationSportSettingsVOPtr>> m_settings;
};
