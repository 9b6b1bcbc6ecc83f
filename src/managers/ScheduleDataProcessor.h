#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

// Turns the three lists of a "getEventList" answer (games, events, practices)
// into one date-ordered schedule per level, each item tagged with its kind in
// `scheduleType`. The schedules live in Constants::SCHEDULE_LIST_DATA at the
// position of their level id in Constants::SCHEDULE_LIST_DATA_INDEX.
//
// The schedules belong to one school, sport and season: when any of them
// differs from what the held schedules were made for, they are dropped before
// the next read or merge, so no screen lists another sport's items.
class ScheduleDataProcessor
{
public:
    static inline const QString NOT_PROCESSED_MESSAGE =
        QStringLiteral("No game list, event list, or practice list. Will not process...");
    static inline const QString ITERATION_ERROR_PREFIX =
        QStringLiteral("Trouble iterating game list at schedule home content view. Game list data returned: ");

    static ScheduleDataProcessor &getInstance();

    // Merges an answer for the level in view of SportsLevelsModel. The
    // answer's own items are tagged too. An answer missing one of its lists
    // records the level but merges nothing. False when a list cannot be
    // iterated (an entry that is no object, a list that is no list), with the
    // reason in `error`; the level's earlier schedule is then kept.
    bool process(QVariant &data, QString *error = nullptr);

    // Both stores hold an entry (not necessarily for a given level).
    bool hasData();
    // The merged schedule of a level; none when the level is not held or its
    // answer lacked a list.
    std::optional<QVariantList> listFor(qint32 levelId);
    void clear();

    // The kind written into the items of each answer list.
    static QString typeOfList(const QString &listName);
    // Strict ascending order of two sort_date values: numbers before
    // everything that is no number, which keeps its order.
    static bool sortsBefore(const QVariant &a, const QVariant &b);
    // A sort_date as a number; none for anything else.
    static std::optional<double> sortNumber(const QVariant &sortDate);

private:
    ScheduleDataProcessor() = default;
    ScheduleDataProcessor(const ScheduleDataProcessor &) = delete;
    ScheduleDataProcessor &operator=(const ScheduleDataProcessor &) = delete;

    // Drops the schedules when the school, sport or season changed.
    void dropStale();
    static QString currentContext();

    // What the held schedules were made for.
    QString m_context;
};
