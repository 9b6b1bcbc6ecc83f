#pragma once

#include "core/QueryBuilder.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// Reading the "getStudent" answer that Constants::STUDENT_DATA holds, and the
// pieces every athlete page shares: its request, its level name, its banner.
namespace StudentData {
inline const QString ACTION = QStringLiteral("getStudent");

// The student record: the first element of the answer's list under "0";
// empty when there is none.
QVariantMap record(const QVariant &answer);
bool hasRecord(const QVariant &answer);
// "sport_id=..&level_id=..&season_id=..&student_id=.." for the sport and level in view.
QueryBuilder requestParams(const QVariant &studentId);
// The request that reloads the athlete of Constants::STUDENT_DATA.
QueryBuilder reloadParams();
// first_name + " " + last_name, a missing part as "".
QString fullName(const QVariantMap &record);
// The name of the level in view; "" without levels.
QString levelName();
// GOOGLE_ANALYTICS_PREFIX/sports/<sport>/roster/<level>/<first last>/
QString athletePath(const QVariantMap &record);
// Asks the sport section's header for the banner of this page name.
void showBanner(const QString &pageName);
// The text of a value after the empty-text rule (absent, null, "null", "" and " " give "").
QString shown(const QVariant &value);
// A value counts as present when it is neither absent nor null.
bool present(const QVariant &value);
// A weight without value: absent, null, "" or the number 0.
bool weightMissing(const QVariant &weight);
// The pro sport at `index` of the answer's pro_sports; empty when there is none.
QVariantMap proSport(const QVariant &answer, int index);
// A one-photo request record for the photo viewer.
QVariantMap onePhoto(const QVariant &photoLarge);
} // namespace StudentData
