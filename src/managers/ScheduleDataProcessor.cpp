/*
 * Merges the game, event and practice lists of a schedule answer into one list sorted by date, and
 * keeps one such list for each level. Two parallel lists in Constants form the store: the index
 * list gives a level's position, and the data list holds the merged entries at that position.
 * process() writes them and listFor() reads them, after dropStale() has emptied both if the
 * school, sport or season has changed.
 */
#include "managers/ScheduleDataProcessor.h"

#include "constants/Constants.h"
#include "models/SportsLevelsModel.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"

#include <QJsonDocument>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace {
const Logger logger("ScheduleDataProcessor");

// The answer's lists in merge order.
const QStringList LIST_NAMES = {QStringLiteral("game_list"), QStringLiteral("event_list"),
                                QStringLiteral("practice_list")};

const QString SORT_DATE = QStringLiteral("sort_date");
const QString SCHEDULE_TYPE = QStringLiteral("scheduleType");

qsizetype positionOf(qint32 levelId)
{
    const QVariantList &index = Constants::SCHEDULE_LIST_DATA_INDEX;
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (Toolbelt::toInt(index.at(i)) == levelId)
            return i;
    }
    return -1;
}

QString iterationError(const QVariant &gameList)
{
    // QJsonDocument holds only a list or an object at its top level, so other values take the
    // plain text form.
    const QString text = Toolbelt::isList(gameList) || Toolbelt::isObject(gameList)
                             ? QString::fromUtf8(QJsonDocument::fromVariant(gameList).toJson(QJsonDocument::Compact))
                             : Toolbelt::textForm(gameList);
    return ScheduleDataProcessor::ITERATION_ERROR_PREFIX + text;
}
} // namespace

ScheduleDataProcessor &ScheduleDataProcessor::getInstance()
{
    static ScheduleDataProcessor instance;
    return instance;
}

QString ScheduleDataProcessor::currentContext()
{
    // The separator keeps neighbouring parts distinct: school 1 with sport 23 and school 12 with
    // sport 3 would otherwise both begin with 123.
    return Constants::SCHOOL_ID + QLatin1Char('|') + Toolbelt::textForm(Constants::SELECTED_SPORT_ID) + QLatin1Char('|')
           + Constants::SEASON_ID;
}

void ScheduleDataProcessor::dropStale()
{
    const QString context = currentContext();
    if (context == m_context)
        return;
    clear();
    m_context = context;
}

QString ScheduleDataProcessor::typeOfList(const QString &listName)
{
    if (listName == QLatin1String("game_list"))
        return Constants::SCHEDULE_TYPE_GAME;
    if (listName == QLatin1String("event_list"))
        return Constants::SCHEDULE_TYPE_EVENT;
    if (listName == QLatin1String("practice_list"))
        return Constants::SCHEDULE_TYPE_PRACTICE;
    return {};
}

std::optional<double> ScheduleDataProcessor::sortNumber(const QVariant &sortDate)
{
    double number = NAN;
    if (Toolbelt::isNumber(sortDate))
        number = sortDate.toDouble();
    else if (Toolbelt::isText(sortDate) && !sortDate.toString().trimmed().isEmpty())
        number = Toolbelt::textToNumber(sortDate.toString());
    // NaN compares false with everything, which would break the ordering the sort relies on, so it
    // is reported as no number.
    if (std::isnan(number))
        return std::nullopt;
    return number;
}

bool ScheduleDataProcessor::sortsBefore(const QVariant &a, const QVariant &b)
{
    const std::optional<double> x = sortNumber(a);
    const std::optional<double> y = sortNumber(b);
    if (x && y)
        return *x < *y;
    // A number goes before what is no number; two non-numbers keep their order.
    return x.has_value() && !y.has_value();
}

bool ScheduleDataProcessor::process(QVariant &data, QString *error)
{
    dropStale();
    const qint32 levelId = SportsLevelsModel::getInstance().lastSelectedLevelID();
    qsizetype position = positionOf(levelId);
    if (position < 0) {
        // The level is registered before the answer is checked, so it can stand in the index
        // without a list; listFor() allows for that.
        Constants::SCHEDULE_LIST_DATA_INDEX.append(levelId);
        position = Constants::SCHEDULE_LIST_DATA_INDEX.size() - 1;
    }

    // The message quotes game_list, whichever of the three lists was refused.
    const auto refuse = [error](const QVariant &gameList) {
        if (error)
            *error = iterationError(gameList);
        return false;
    };
    QVariantMap answer = data.toMap();
    for (const QString &name : LIST_NAMES) {
        const QVariant list = answer.value(name);
        // A missing list is no error: the result is true, but data stays untouched and nothing is
        // stored. An empty list is not null and goes on.
        if (!list.isValid() || list.isNull()) {
            logger.info(NOT_PROCESSED_MESSAGE);
            return true;
        }
    }

    // Everything is checked and tagged before anything is stored.
    QVariantList merged;
    for (const QString &name : LIST_NAMES) {
        const QVariant list = answer.value(name);
        if (!Toolbelt::isList(list))
            return refuse(answer.value(LIST_NAMES.first()));
        QVariantList items = list.toList();
        const QString type = typeOfList(name);
        for (QVariant &entry : items) {
            if (!Toolbelt::isObject(entry))
                return refuse(answer.value(LIST_NAMES.first()));
            QVariantMap item = entry.toMap();
            item.insert(SCHEDULE_TYPE, type);
            entry = item;
        }
        merged.append(items);
        answer.insert(name, items);
    }
    data = answer;

    // The sort is stable, so entries with equal dates keep the merge order: games, then events,
    // then practices.
    std::stable_sort(merged.begin(), merged.end(), [](const QVariant &a, const QVariant &b) {
        return sortsBefore(a.toMap().value(SORT_DATE), b.toMap().value(SORT_DATE));
    });

    QVariantList &store = Constants::SCHEDULE_LIST_DATA;
    // Fills the gap up to this level's position. With position 2 and an empty store, three invalid
    // values are appended and the last is overwritten below; 0 and 1 stay invalid until their
    // levels are processed.
    while (store.size() <= position)
        store.append(QVariant());
    store[position] = merged;
    return true;
}

bool ScheduleDataProcessor::hasData()
{
    dropStale();
    return !Constants::SCHEDULE_LIST_DATA_INDEX.isEmpty() && !Constants::SCHEDULE_LIST_DATA.isEmpty();
}

std::optional<QVariantList> ScheduleDataProcessor::listFor(qint32 levelId)
{
    dropStale();
    const qsizetype position = positionOf(levelId);
    // A registered level without a list lies past the end or on an invalid filler value. Both give
    // nullopt, while a processed but empty schedule gives an empty list.
    if (position < 0 || position >= Constants::SCHEDULE_LIST_DATA.size())
        return std::nullopt;
    const QVariant &held = Constants::SCHEDULE_LIST_DATA.at(position);
    if (!Toolbelt::isList(held))
        return std::nullopt;
    return held.toList();
}

// Both lists go together, because positions in one are meaningful only with the other.
void ScheduleDataProcessor::clear()
{
    Constants::SCHEDULE_LIST_DATA = {};
    Constants::SCHEDULE_LIST_DATA_INDEX = {};
}
