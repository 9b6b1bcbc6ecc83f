/*
 * Plain functions without state that turn service records into the maps a list row reads. An
 * answer first goes through unwrap(); schedule() then builds an item from each game, event and
 * practice and sorts them by date, while student() and staff() convert one record each. game() and
 * practiceOrEvent() both finish in dateParts(), which adds the date texts. Everything is inline,
 * so several source files can include the header.
 */
#pragma once

// Row items built from sample web-service answers the way the schedule,
// roster and staff lists build them, for the row tests.

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "renderers/ExtendedListRenderer.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <QJsonValue>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

namespace RowItems {

// The sample service may still wrap some answers as {"data": ...}.
inline QVariantMap unwrap(const QJsonValue &answer)
{
    // An answer that is not an object becomes an empty map, so callers get no rows rather than an
    // error.
    const QVariantMap root = answer.toVariant().toMap();
    return root.contains(QStringLiteral("data")) ? root.value(QStringLiteral("data")).toMap() : root;
}

// Takes the record by value and returns it with the two date texts added; the caller's map stays
// as it was.
inline QVariantMap dateParts(const QVariantMap &item, QVariantMap record)
{
    const QVariantMap date = CommonFunctions().dateFormated(item.value(QStringLiteral("formal_date")));
    record.insert(QStringLiteral("label"), date.value(QStringLiteral("month")));
    record.insert(QStringLiteral("sublabel"), date.value(QStringLiteral("date")));
    return record;
}

// A game with gameFlag 2 is final and gets result, record and score; any other value, or none,
// gives an upcoming game with day and time.
inline QVariantMap game(const QVariantMap &g, bool scoring)
{
    QVariantMap r{{QStringLiteral("scheduleType"), Constants::SCHEDULE_TYPE_GAME},
                  {QStringLiteral("gameId"), g.value(QStringLiteral("game_id"))},
                  {QStringLiteral("teamLogo"), g.value(QStringLiteral("opp_logo"))},
                  {QStringLiteral("teamName"),
                   Toolbelt::stringMax(g.value(QStringLiteral("opp_name")), g.value(QStringLiteral("opp_nick")), 20)},
                  {QStringLiteral("isScoringEnabled"), scoring}};
    const bool final = g.value(QStringLiteral("gameFlag")).toInt() == 2;
    // Shortened to three letters, "Friday" to "Fri". practiceOrEvent() passes the day on
    // unshortened.
    const QString weekday = g.value(QStringLiteral("day_of_week")).toString().left(3);
    if (final) {
        r.insert(QStringLiteral("status"), g.value(QStringLiteral("game_result")));
        const QVariant record = g.value(QStringLiteral("record"));
        // A record of 3-1 is shown as "(3-1)". Without one the key is still there, holding an
        // invalid value, so no empty brackets appear.
        r.insert(QStringLiteral("score"),
                 Toolbelt::hasValue(record, true) ? QVariant("(" + record.toString() + ")") : QVariant());
        const int a = g.value(QStringLiteral("school_score")).toInt();
        const int b = g.value(QStringLiteral("opp_score")).toInt();
        // The higher score comes first, whoever won: 14 for the school and 21 for the opponent
        // give "21-14". Who won has to be read from "status". A missing score counts as 0.
        r.insert(QStringLiteral("finalScore"), QStringLiteral("%1-%2").arg(qMax(a, b)).arg(qMin(a, b)));
        r.insert(QStringLiteral("finalSubScore"), QStringLiteral("Final"));
        // With scoring on, a final game carries no day or time at all.
        if (!scoring) {
            r.insert(QStringLiteral("day"), weekday);
            r.insert(QStringLiteral("time"), g.value(QStringLiteral("game_time")));
        }
    } else {
        r.insert(QStringLiteral("day"), weekday);
        r.insert(QStringLiteral("time"), g.value(QStringLiteral("game_time")));
    }
    return dateParts(g, r);
}

// Practices and events differ only in their scheduleType. Their id comes from "id", not "game_id",
// and the time joins start and end with a dash, which stays even when both are missing.
inline QVariantMap practiceOrEvent(const QVariantMap &i, bool practice)
{
    QVariantMap r{
        {QStringLiteral("scheduleType"), practice ? Constants::SCHEDULE_TYPE_PRACTICE : Constants::SCHEDULE_TYPE_EVENT},
        {QStringLiteral("gameId"), i.value(QStringLiteral("id"))},
        {QStringLiteral("title"), i.value(QStringLiteral("title"))},
        {QStringLiteral("day"), i.value(QStringLiteral("day_of_week"))},
        {QStringLiteral("time"),
         i.value(QStringLiteral("time_start")).toString() + "-" + i.value(QStringLiteral("time_end")).toString()}};
    return dateParts(i, r);
}

// The level's games, events and practices in date order.
inline QVariantList schedule(const QVariantMap &answer, bool scoring)
{
    // Each item is paired with its sort date, which serves only for sorting and is dropped from
    // the result. A missing or unreadable date becomes 0 and sorts ahead of positive ones.
    QList<QPair<double, QVariantMap>> all;
    for (const QVariant &g : answer.value(QStringLiteral("game_list")).toList())
        all.append({g.toMap().value(QStringLiteral("sort_date")).toDouble(), game(g.toMap(), scoring)});
    for (const QVariant &e : answer.value(QStringLiteral("event_list")).toList())
        all.append({e.toMap().value(QStringLiteral("sort_date")).toDouble(), practiceOrEvent(e.toMap(), false)});
    for (const QVariant &p : answer.value(QStringLiteral("practice_list")).toList())
        all.append({p.toMap().value(QStringLiteral("sort_date")).toDouble(), practiceOrEvent(p.toMap(), true)});
    // The sort is stable, so entries with the same date keep the order they were added in: games,
    // then events, then practices.
    std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QVariantList out;
    for (const auto &entry : all)
        out.append(entry.second);
    return out;
}

inline QVariantMap student(const QVariantMap &s)
{
    const CommonFunctions cf;
    const QString height = cf.nullValidation(s.value(QStringLiteral("student_height"))).toString();
    const QVariant weight = s.value(QStringLiteral("student_weight"));
    // A missing, empty or zero weight leaves the height alone. Otherwise "6-2" and "185" give "6-2
    // 185 lbs", and an empty height leaves a leading space.
    const bool noWeight = !Toolbelt::isTruthy(weight);
    return {
        {QStringLiteral("type"), ExtendedListRenderer::LIST_TYPE_ROSTER_LIST},
        {QStringLiteral("serial"), cf.nullValidation(s.value(QStringLiteral("student_number")))},
        {QStringLiteral("tn"), s.value(QStringLiteral("student_photo"))},
        {QStringLiteral("pName"), s.value(QStringLiteral("student_name"))},
        {QStringLiteral("pDetail"), noWeight ? height : height + " " + cf.nullValidation(weight).toString() + " lbs"},
        {QStringLiteral("pPosition"), cf.nullValidation(s.value(QStringLiteral("student_position")))},
        {QStringLiteral("pLevel"), cf.nullValidation(s.value(QStringLiteral("pLevel")))},
        {QStringLiteral("id"), s.value(QStringLiteral("student_id"))}};
}

// Copies the fields as they come, without the null handling that student() applies to several of
// its texts.
inline QVariantMap staff(const QVariantMap &s)
{
    return {{QStringLiteral("type"), ExtendedListRenderer::LIST_TYPE_STAFF_LIST},
            {QStringLiteral("id"), s.value(QStringLiteral("staff_id"))},
            {QStringLiteral("tn"), s.value(QStringLiteral("staff_photo"))},
            {QStringLiteral("pName"), s.value(QStringLiteral("staff_name"))},
            {QStringLiteral("pDetail"), s.value(QStringLiteral("staff_title"))}};
}

} // namespace RowItems
