/*
 * Turns merged schedule items into flat records for the list rows, and later maps a tapped record
 * back to the command it sends. rowRecords picks the items whose kind is switched on and has
 * rowRecord build each one. For games, rowRecord stores a row type that commandFor reads again
 * after the tap, so the two must agree on its values. The functions keep no state of their own:
 * scoring and the sport's name come in as arguments.
 */
#include "screens/schedule/ScheduleRowItems.h"

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "renderers/ExtendedListRenderer.h"
#include "tulk/toolbelt/Toolbelt.h"

namespace ScheduleRowItems {

namespace {
// The item's field, or no field at all when it holds no value.
void putIfValue(QVariantMap &record, const QString &key, const QVariant &value)
{
    if (Toolbelt::hasValue(value, true))
        record.insert(key, value);
}

// An item without a value gives an empty text, so the caller can join it to other text without
// testing it first.
QString textOf(const QVariant &value)
{
    return Toolbelt::hasValue(value) ? Toolbelt::toText(value) : QString();
}
} // namespace

bool isScoringAllowed(const QVariant &sportHomeData)
{
    if (!Toolbelt::isObject(sportHomeData))
        return false;
    return Toolbelt::looseEqualsNumber(sportHomeData.toMap().value(QStringLiteral("is_scoring_allowed")), 1);
}

int scoreOf(const QVariant &score)
{
    return Toolbelt::hasValue(score, true) ? Toolbelt::toInt(score) : 0;
}

QString finalScoreText(const QVariant &schoolScore, const QVariant &oppScore, const QString &sportName)
{
    // With 3 and 7 the text is "7-3"; for golf, 72 and 68 give "68-72". The order follows the
    // values, not the sides, so the text alone does not tell which score is the school's.
    const int a = scoreOf(schoolScore);
    const int b = scoreOf(oppScore);
    const bool lowerFirst = Toolbelt::containsString(sportName, QStringLiteral("golf"));
    const int first = lowerFirst ? qMin(a, b) : qMax(a, b);
    const int second = lowerFirst ? qMax(a, b) : qMin(a, b);
    return QString::number(first) + QLatin1Char('-') + QString::number(second);
}

QString teamName(const QVariant &oppName, const QVariant &oppNick)
{
    return Toolbelt::stringMax(oppName, oppNick, 20);
}

bool isFinalGame(const QVariantMap &item)
{
    return Toolbelt::looseEqualsNumber(item.value(QStringLiteral("gameFlag")), 2);
}

QVariantMap rowRecord(const QVariantMap &item, bool scoring, const QString &sportName)
{
    const QString type = item.value(QStringLiteral("scheduleType")).toString();
    const bool isGame = type == Constants::SCHEDULE_TYPE_GAME;
    // Other kinds leave before anything is written, so a caller can recognise them by the empty
    // record.
    if (!isGame && type != Constants::SCHEDULE_TYPE_PRACTICE && type != Constants::SCHEDULE_TYPE_EVENT)
        return {};

    QVariantMap record;
    record.insert(QStringLiteral("scheduleType"), type);
    const QVariantMap date = CommonFunctions().dateFormated(item.value(QStringLiteral("formal_date")));
    record.insert(QStringLiteral("label"), date.value(QStringLiteral("month")));
    record.insert(QStringLiteral("sublabel"), date.value(QStringLiteral("date")));
    const QVariant dayOfWeek = item.value(QStringLiteral("day_of_week"));

    // Practices and events carry their key in "id", while games carry it in "game_id"; both end up
    // under "gameId". No "type" is stored here, as commandFor tells these kinds apart by
    // scheduleType alone.
    if (!isGame) {
        record.insert(QStringLiteral("gameId"), item.value(QStringLiteral("id")));
        putIfValue(record, QStringLiteral("day"), dayOfWeek);
        // Either time may be missing; its side of the dash is then left empty.
        record.insert(QStringLiteral("time"), textOf(item.value(QStringLiteral("time_start"))) + QLatin1Char('-')
                                                  + textOf(item.value(QStringLiteral("time_end"))));
        record.insert(QStringLiteral("title"), item.value(QStringLiteral("title")));
        return record;
    }

    const bool final = isFinalGame(item);
    record.insert(QStringLiteral("gameId"), item.value(QStringLiteral("game_id")));
    // This value does more than describe the row: commandFor compares it to choose between the
    // commands for a finished and an unfinished game.
    record.insert(QStringLiteral("type"), final ? ExtendedListRenderer::LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT
                                                : ExtendedListRenderer::LIST_TYPE_SCHEDULE_LIST_WITH_DATE);
    record.insert(QStringLiteral("teamLogo"), item.value(QStringLiteral("opp_logo")));
    record.insert(QStringLiteral("teamName"),
                  teamName(item.value(QStringLiteral("opp_name")), item.value(QStringLiteral("opp_nick"))));
    record.insert(QStringLiteral("isScoringEnabled"), scoring);
    // Only a final game in a scored sport goes without day and time. A final game in an unscored
    // sport gets them as well as the result fields below.
    if (!final || !scoring) {
        // Games shorten the day to three letters, so "Saturday" becomes "Sat"; practices and
        // events keep it whole.
        if (Toolbelt::hasValue(dayOfWeek, true))
            record.insert(QStringLiteral("day"), Toolbelt::toText(dayOfWeek).left(3));
        record.insert(QStringLiteral("time"), item.value(QStringLiteral("game_time")));
    }
    if (final) {
        record.insert(QStringLiteral("status"), item.value(QStringLiteral("game_result")));
        const QVariant seasonRecord = item.value(QStringLiteral("record"));
        // A record of "5-2" is stored as "(5-2)"; without a value the "score" key is absent, so no
        // empty brackets appear.
        if (Toolbelt::hasValue(seasonRecord, true))
            record.insert(QStringLiteral("score"),
                          QStringLiteral("(") + Toolbelt::toText(seasonRecord) + QStringLiteral(")"));
        record.insert(QStringLiteral("finalScore"), finalScoreText(item.value(QStringLiteral("school_score")),
                                                                   item.value(QStringLiteral("opp_score")), sportName));
        record.insert(QStringLiteral("finalSubScore"), QStringLiteral("Final"));
    }
    return record;
}

QVariantList rowRecords(const QVariantList &schedule, const QList<ScheduleFilterVOPtr> &filters, bool scoring,
                        const QString &sportName)
{
    // The first filter with the id decides. Null entries are skipped, and a kind that has no
    // filter in the list counts as switched off.
    auto on = [&filters](qint32 id) {
        for (const ScheduleFilterVOPtr &filter : filters) {
            if (filter && filter->id() == id)
                return filter->isSelected();
        }
        return false;
    };
    const bool games = on(ScheduleFilterVO::TYPE_GAMES);
    const bool practices = on(ScheduleFilterVO::TYPE_PRACTICES);
    const bool events = on(ScheduleFilterVO::TYPE_EVENTS);
    QVariantList out;
    for (const QVariant &entry : schedule) {
        const QVariantMap item = entry.toMap();
        const QString type = item.value(QStringLiteral("scheduleType")).toString();
        // Items of an unknown kind fail all three tests, which keeps the empty records of
        // rowRecord out of the list.
        const bool shown = (type == Constants::SCHEDULE_TYPE_GAME && games)
                           || (type == Constants::SCHEDULE_TYPE_PRACTICE && practices)
                           || (type == Constants::SCHEDULE_TYPE_EVENT && events);
        if (shown)
            out.append(rowRecord(item, scoring, sportName));
    }
    return out;
}

QString commandFor(const QVariantMap &record)
{
    const QString type = record.value(QStringLiteral("scheduleType")).toString();
    if (type == Constants::SCHEDULE_TYPE_PRACTICE)
        return Commands::PRACTICE;
    if (type == Constants::SCHEDULE_TYPE_EVENT)
        return Commands::EVENT;
    if (type != Constants::SCHEDULE_TYPE_GAME)
        return {};
    // Any game record whose type is not the score result, even one with no type at all, leads to
    // the pre-game command.
    return record.value(QStringLiteral("type")).toString()
                   == ExtendedListRenderer::LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT
               ? Commands::POST_GAME
               : Commands::PRE_GAME;
}

} // namespace ScheduleRowItems
