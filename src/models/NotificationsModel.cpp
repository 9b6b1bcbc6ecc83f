/*
 * Holds one settings record per sport entry and answers questions about favourites and options
 * from it. setNotificationSettingsList turns the raw list into records, swaps them in and signals;
 * the queries then walk those records. The setters change the same shared objects, so
 * sportLevelFavoriteStatesToJSONString writes the edited state. Edits emit no
 * notificationsListUpdated and last until the next accepted list replaces the records.
 */
#include "models/NotificationsModel.h"

#include "tulk/toolbelt/Toolbelt.h"
#include "core/Json.h"

#include <QVariantList>
#include <QVariantMap>

namespace {

// The object entries of a member list; a member that is no list, and entries
// that are no objects, give nothing.
QList<QVariantMap> objectsOf(const QVariantMap &entry, const char *key)
{
    QList<QVariantMap> objects;
    const QVariant value = entry.value(QLatin1String(key));
    if (!Toolbelt::isList(value))
        return objects;
    for (const QVariant &element : value.toList()) {
        if (Toolbelt::isObject(element))
            objects.append(element.toMap());
    }
    return objects;
}

} // namespace

NotificationsModel &NotificationsModel::getInstance()
{
    static NotificationsModel instance;
    return instance;
}

void NotificationsModel::resetInstance()
{
    // Only the list is dropped, and without a signal; the object itself stays, since a QObject
    // cannot be assigned over.
    getInstance().m_settings.reset();
}

bool NotificationsModel::setNotificationSettingsList(const QVariant &rawList)
{
    if (!Toolbelt::hasValue(rawList) || !Toolbelt::isList(rawList))
        return false;

    // Built aside and stored only at the end, so a reader never meets a half-filled list. An empty
    // input list is accepted: it replaces the old records with none and still signals.
    QList<NotificationSportSettingsVOPtr> settings;
    for (const QVariant &sportEntry : rawList.toList()) {
        if (!Toolbelt::isObject(sportEntry))
            continue;
        const QVariantMap sport = sportEntry.toMap();
        // This id is handed down to the levels and options below, so they carry their record's
        // sport even if their own object names another.
        const qint32 sportId = Toolbelt::toId(sport.value(QStringLiteral("sport_id")));

        QList<SportLevelVOPtr> levels;
        for (const QVariantMap &level : objectsOf(sport, "levels")) {
            levels.append(std::make_shared<SportLevelVO>(
                sportId, Toolbelt::toId(level.value(QStringLiteral("level_id"))),
                level.value(QStringLiteral("level_name")),
                Toolbelt::looseEqualsNumber(level.value(QStringLiteral("is_favorite")), 1)));
        }

        QList<NotificationOptionVOPtr> options;
        for (const QVariantMap &option : objectsOf(sport, "settings")) {
            options.append(std::make_shared<NotificationOptionVO>(
                sportId, Toolbelt::toId(option.value(QStringLiteral("level_id"))),
                option.value(QStringLiteral("level_name")),
                Toolbelt::toId(option.value(QStringLiteral("notification_id"))),
                option.value(QStringLiteral("notification_uid")), option.value(QStringLiteral("notification_title")),
                option.value(QStringLiteral("notification_flag")), option.value(QStringLiteral("notification_group"))));
        }
        settings.append(std::make_shared<NotificationSportSettingsVO>(sportId, levels, options));
    }
    // Stored before the signal, so directly connected slots already read the new records.
    m_settings = settings;
    emit notificationsListUpdated();
    return true;
}

QList<NotificationSportSettingsVOPtr> NotificationsModel::notificationSportSettings() const
{
    // No stored list and an empty one look alike to callers, so the loops over this result need no
    // check of their own.
    return m_settings.value_or(QList<NotificationSportSettingsVOPtr>());
}

NotificationSportSettingsVOPtr NotificationsModel::firstRecordOf(qint32 sportId) const
{
    if (m_settings) {
        for (const auto &record : *m_settings) {
            if (record->sportId() == sportId)
                return record;
        }
    }
    return nullptr;
}

// Searches the first record of the sport alone. If a sport is listed twice, a level found only in
// the second record gives null here, while favoriteSportLevels, which walks all records, still
// returns it when it is a favourite.
SportLevelVOPtr NotificationsModel::firstLevelOf(qint32 sportId, qint32 levelId) const
{
    if (const auto record = firstRecordOf(sportId)) {
        for (const auto &level : record->availableLevels()) {
            if (level->levelId() == levelId)
                return level;
        }
    }
    return nullptr;
}

NotificationSportSettingsVOPtr NotificationsModel::getSettingsForSport(qint32 sportId) const
{
    if (auto record = firstRecordOf(sportId))
        return record;
    // Callers get a usable record even before the first answer, but edits to it never reach the
    // model.
    return std::make_shared<NotificationSportSettingsVO>();
}

QList<qint32> NotificationsModel::favoriteSportIds() const
{
    QList<qint32> ids;
    for (const auto &record : notificationSportSettings()) {
        if (record->hasFavorite())
            ids.append(record->sportId());
    }
    return ids;
}

bool NotificationsModel::hasAtLeastOneFavorite() const
{
    return !favoriteSportIds().isEmpty();
}

QList<SportLevelVOPtr> NotificationsModel::favoriteSportLevels() const
{
    QList<SportLevelVOPtr> favorites;
    for (const auto &record : notificationSportSettings()) {
        for (const auto &level : record->availableLevels()) {
            if (level->isFavorite())
                favorites.append(level);
        }
    }
    return favorites;
}

bool NotificationsModel::sportLevelIsFavorite(qint32 sportID, qint32 levelId) const
{
    const auto level = firstLevelOf(sportID, levelId);
    return level && level->isFavorite();
}

void NotificationsModel::setAsFavorite(qint32 sportID, qint32 levelId)
{
    // The level is shared with its record, so the edit shows in later queries; an unknown sport or
    // level is ignored.
    if (const auto level = firstLevelOf(sportID, levelId))
        level->setIsFavorite(true);
}

void NotificationsModel::setAsUnFavorite(qint32 sportID, qint32 levelId)
{
    if (const auto level = firstLevelOf(sportID, levelId))
        level->setIsFavorite(false);
}

void NotificationsModel::setOptionFlag(qint32 sportId, const QString &optionUid, qint32 optionFlag)
{
    const auto record = firstRecordOf(sportId);
    if (!record)
        return;
    // Options are matched by uid alone, whatever their level, and the search stops at the first
    // hit: with uids a, b, b, setting b changes the second option and leaves the third.
    for (const auto &option : record->notificationOptions()) {
        if (option->uid() == optionUid) {
            option->setFlag(optionFlag);
            return;
        }
    }
}

QString NotificationsModel::sportLevelFavoriteStatesToJSONString() const
{
    // A sport without levels still gets an entry with an empty list, so the text covers the stored
    // sports one for one.
    QVariantList sports;
    for (const auto &record : notificationSportSettings()) {
        QVariantList levels;
        for (const auto &level : record->availableLevels())
            levels.append(level->toObject());
        sports.append(QVariantMap{{QStringLiteral("sport_id"), record->sportId()}, {QStringLiteral("levels"), levels}});
    }
    return QString::fromUtf8(Json::stringify(sports));
}
