#include "models/scoring/RootSportRoundModel.h"

#include "constants/SportIds.h"
#include "models/scoring/ScoreValue.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

using Entry = RootSportRoundEntry;

struct Group
{
    std::initializer_list<int> ids;
    Entry entry;
};

Entry timed(int rounds, int extra, Entry::Penalty penalty, const QString &unit, bool timeHeading, bool zeroFill)
{
    Entry e;
    e.named = true;
    e.totalRound = rounds;
    e.totalOT = extra;
    e.penalty = penalty;
    e.endBtnName = QStringLiteral("END ") + unit.toUpper();
    e.highligPrompt = QStringLiteral("Enter in %1 highlight").arg(unit);
    e.rowKind = Entry::RowKind::Timed;
    e.gameEndLabel = QStringLiteral("End Game");
    e.addExtraRoundLabel = QStringLiteral("Add Overtime");
    e.deleteExtraRoundLabel = QStringLiteral("Delete<br>OT");
    e.timeHeading = timeHeading;
    e.freshRoundFill = Entry::FreshRoundFill::RunningTotalsAndTime;
    e.postGameExtraRoundZeroFill = zeroFill;
    return e;
}

Entry volleyball()
{
    Entry e;
    e.named = true;
    e.totalRound = 2;
    e.totalOT = 3;
    e.endBtnName = QStringLiteral("END SET");
    e.highligPrompt = QStringLiteral("Enter in set highlight");
    e.rowKind = Entry::RowKind::Set;
    e.gameEndLabel = QStringLiteral("End Match");
    e.addExtraRoundLabel = QStringLiteral("Add Set");
    e.deleteExtraRoundLabel = QStringLiteral("Delete<br>Set");
    e.freshRoundFill = Entry::FreshRoundFill::Empty;
    e.headerTotal = Entry::HeaderTotal::SetsWon;
    return e;
}

Entry innings()
{
    Entry e;
    e.named = true;
    e.totalRound = 7;
    e.totalOT = 5;
    e.endBtnName = QStringLiteral("END INNING");
    e.highligPrompt = QStringLiteral("Enter inning highlight");
    e.rowKind = Entry::RowKind::Inning;
    e.gameEndLabel = QStringLiteral("End Game");
    e.addExtraRoundLabel = QStringLiteral("Add Inning");
    e.deleteExtraRoundLabel = QStringLiteral("Delete<br>Inning");
    e.freshRoundFill = Entry::FreshRoundFill::Empty;
    return e;
}

Entry singleRound()
{
    Entry e;
    e.endBtnName = QStringLiteral("End Game");
    e.highligPrompt = QStringLiteral("Enter highlight");
    e.gameEndLabel = QStringLiteral("End Game");
    return e;
}

const std::array<Group, 9> &groups()
{
    using P = Entry::Penalty;
    static const std::array<Group, 9> table{{
        {{SportIds::BOYS_SOCCER, SportIds::GIRLS_SOCCER}, timed(2, 2, P::Kicks, QStringLiteral("half"), true, true)},
        {{SportIds::FIELD_HOCKEY}, timed(2, 2, P::Shots, QStringLiteral("half"), true, true)},
        {{SportIds::BOYS_BASKETBALL, SportIds::GIRLS_BASKETBALL, SportIds::FOOTBALL, SportIds::BOYS_WATERPOLO,
          SportIds::GIRLS_WATERPOLO},
         timed(4, 5, P::None, QStringLiteral("quarter"), true, true)},
        {{SportIds::BOYS_LACROSSE}, timed(4, 5, P::None, QStringLiteral("quarter"), true, false)},
        {{SportIds::GIRLS_LACROSSE}, timed(2, 5, P::None, QStringLiteral("half"), true, false)},
        {{SportIds::BOYS_VOLLEYBALL, SportIds::GIRLS_VOLLEYBALL}, volleyball()},
        {{SportIds::BASEBALL, SportIds::SOFTBALL}, innings()},
        {{SportIds::BOYS_HOCKEY, SportIds::GIRLS_HOCKEY}, timed(3, 3, P::None, QStringLiteral("period"), false, false)},
        {{}, singleRound()},
    }};
    return table;
}

} // namespace

QString RootSportRoundEntry::penaltyLabel(bool abbreviated) const
{
    switch (penalty) {
    case Penalty::Kicks:
        return abbreviated ? QStringLiteral("PK") : QStringLiteral("Penalty Kicks");
    case Penalty::Shots:
        return abbreviated ? QStringLiteral("PS") : QStringLiteral("Penalty Shots");
    case Penalty::None:
        break;
    }
    return QStringLiteral("?");
}

QString RootSportRoundEntry::roundLabel(int round) const
{
    if (!named || round < 1)
        return {};
    const auto ordinal = [](int n) { return QString::number(n) + RootSportRoundModel::ordinalSuffix(n); };
    if (round <= totalRound || rowKind != RowKind::Timed)
        return ordinal(round);
    const int extra = round - totalRound;
    return extra == 1 ? QStringLiteral("OT") : QString::number(extra) + QStringLiteral("OT");
}

const RootSportRoundEntry &RootSportRoundModel::lookup(int rootSport)
{
    const auto &table = groups();
    for (const Group &group : table) {
        for (int id : group.ids) {
            if (id == rootSport)
                return group.entry;
        }
    }
    return table.back().entry;
}

const RootSportRoundEntry &RootSportRoundModel::lookup(const QVariant &rootSport)
{
    return lookup(rootSportId(rootSport));
}

int RootSportRoundModel::rootSportId(const QVariant &value)
{
    const std::optional<double> n = ScoreValue::number(value);
    if (!n || *n != std::trunc(*n) || std::abs(*n) > 1e9)
        return 0;
    return int(*n);
}

QString RootSportRoundModel::ordinalSuffix(int number)
{
    switch (number) {
    case 1:
        return QStringLiteral("ST");
    case 2:
        return QStringLiteral("ND");
    case 3:
        return QStringLiteral("RD");
    default:
        return QStringLiteral("TH");
    }
}
