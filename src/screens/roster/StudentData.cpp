/*
 * Reads athlete answers and builds the strings and requests that the athlete pages share. The
 * functions keep no state of their own; sport, level, season and the current athlete come from
 * Constants and SportsLevelsModel at the moment of the call. Most readers go through record(),
 * which turns a missing or malformed list into an empty map, so callers test for emptiness.
 */
#include "screens/roster/StudentData.h"

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "gadgets/BannerHeader.h"
#include "models/SportsLevelsModel.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/QueryBuilder.h"
#include "utils/getValidSportLevel.h"

QVariantMap StudentData::record(const QVariant &answer)
{
    const QVariant list = answer.toMap().value(QStringLiteral("0"));
    if (!Toolbelt::isList(list) || list.toList().isEmpty())
        return {};
    const QVariant first = list.toList().constFirst();
    return Toolbelt::isObject(first) ? first.toMap() : QVariantMap();
}

bool StudentData::hasRecord(const QVariant &answer)
{
    return !record(answer).isEmpty();
}

QueryBuilder StudentData::requestParams(const QVariant &studentId)
{
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()},
                        {QStringLiteral("season_id"), Constants::SEASON_ID},
                        {QStringLiteral("student_id"), studentId}};
}

QueryBuilder StudentData::reloadParams()
{
    // Without a stored record the student id is an invalid variant, and the request is still
    // built.
    return requestParams(record(Constants::STUDENT_DATA).value(QStringLiteral("student_id")));
}

QString StudentData::fullName(const QVariantMap &record)
{
    const auto part = [&](const char *key) {
        const QVariant value = record.value(QLatin1String(key));
        return present(value) ? Toolbelt::textForm(value) : QString();
    };
    // The space stays when a part is missing: "Ann" without a last name gives "Ann " and a record
    // without both gives " ".
    return part("first_name") + QLatin1Char(' ') + part("last_name");
}

QString StudentData::levelName()
{
    return getValidSportLevel(SportsLevelsModel::getInstance().lastSelectedLevel())->levelName();
}

QString StudentData::athletePath(const QVariantMap &record)
{
    return Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
           + QStringLiteral("/roster/") + levelName() + QLatin1Char('/') + fullName(record) + QLatin1Char('/');
}

void StudentData::showBanner(const QString &pageName)
{
    // The cast gives null when there is no header or it is of another type, and then no banner is
    // requested.
    if (auto *header = qobject_cast<BannerHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner(pageName);
}

QString StudentData::shown(const QVariant &value)
{
    return Toolbelt::textForm(CommonFunctions().nullValidation(value));
}

bool StudentData::present(const QVariant &value)
{
    return value.isValid() && !value.isNull();
}

bool StudentData::weightMissing(const QVariant &weight)
{
    if (!present(weight))
        return true;
    // Text is missing only when empty, so the text "0" still counts as a weight while the number 0
    // does not.
    if (Toolbelt::isText(weight))
        return weight.toString().isEmpty();
    return Toolbelt::looseEqualsNumber(weight, 0);
}

QVariantMap StudentData::proSport(const QVariant &answer, int index)
{
    const QVariantList sports = answer.toMap().value(QStringLiteral("pro_sports")).toList();
    // The range is tested first because at() must not be called outside it.
    if (index < 0 || index >= sports.size() || !Toolbelt::isObject(sports.at(index)))
        return {};
    return sports.at(index).toMap();
}

QVariantMap StudentData::onePhoto(const QVariant &photoLarge)
{
    return {{QStringLiteral("data"),
             QVariantList{QVariantMap{{QStringLiteral("photo_large"), photoLarge}, {QStringLiteral("id"), 0}}}},
            {QStringLiteral("isCustom"), true},
            {QStringLiteral("dataType"), QStringLiteral("photo")}};
}
