#pragma once

#include "vo/ScheduleFilterVO.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The texts shared by the schedule list and the sports home's game rows.
namespace ScheduleRowItems {

// Whether the sport is scored live: is_scoring_allowed of the last
// "getSport" answer is 1 (number or text); false while none is held.
bool isScoringAllowed(const QVariant &sportHomeData);
// A score read as a whole number; no value, an empty text or no number is 0.
int scoreOf(const QVariant &score);
// The two scores joined by "-", the higher first; the lower first when the
// sport's name contains "golf" in any letter case.
QString finalScoreText(const QVariant &schoolScore, const QVariant &oppScore, const QString &sportName);
// The opponent's full or short name for 20 characters.
QString teamName(const QVariant &oppName, const QVariant &oppNick);
// A merged schedule item is a final game.
bool isFinalGame(const QVariantMap &item);

// The list row records of the kinds switched on, in the schedule's order.
QVariantList rowRecords(const QVariantList &schedule, const QList<ScheduleFilterVOPtr> &filters, bool scoring,
                        const QString &sportName);
// One row record; an item of no known kind gives an empty record.
QVariantMap rowRecord(const QVariantMap &item, bool scoring, const QString &sportName);

// The command a tapped row sends: "preGame", "postGame", "practice" or
// "event"; empty for a record of no known kind.
QString commandFor(const QVariantMap &record);

} // namespace ScheduleRowItems
