/*
 * Answers how a sport's game is divided from one fixed table built on first use. lookup scans the
 * groups in order and hands back a reference into that table, or its last entry when no group
 * lists the id. roundLabel then turns an entry's counts and row kind into label text. Root sports
 * arriving as web values pass through rootSportId first.
 */
#include "models/scoring/RootSportRoundModel.h"

#include "constants/SportIds.h"
#include "models/scoring/ScoreValue.h"
#include "models/scoring/getPenaltyShotLabel.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

using Entry = RootSportRoundEntry;

struct Group
{
    // The list does not own its numbers; they last because the groups are initialised in place
    // inside the static table. A Group copied from a temporary could be left with dangling ids.
    std::initializer_list<int> ids;
    Entry entry;
};

// One named row of the table.
Entry named(int rounds, int extra, Entry::Penalty penalty, const QString &endBtn, const QString &prompt,
            Entry::RowKind rowKind, const QString &gameEnd, const QString &addExtra, const QString &deleteExtra,
            bool timeHeading, bool postGameZeroFill)
{
    Entry e;
    e.named = true;
    e.totalRound = rounds;
    e.totalOT = extra;
    e.penalty = penalty;
    e.endBtnName = endBtn;
    e.highligPrompt = prompt;
    e.rowKind = rowKind;
    e.gameEndLabel = gameEnd;
    e.addExtraRoundLabel = addExtra;
    e.deleteExtraRoundLabel = deleteExtra;
    e.timeHeading = timeHeading;
    // Follows from the row kind: inning and set rounds start empty, timed ones carry the running
    // totals and time.
    e.freshRoundFill =
        rowKind == Entry::RowKind::Timed ? Entry::FreshRoundFill::RunningTotalsAndTime : Entry::FreshRoundFill::Empty;
    e.postGameExtraRoundZeroFill = postGameZeroFill;
    e.headerTotal = rowKind == Entry::RowKind::Set ? Entry::HeaderTotal::SetsWon : Entry::HeaderTotal::SumOfRounds;
    return e;
}

// A timed sport of halves, quarters or periods.
Entry timed(int rounds, int extra, Entry::Penalty penalty, const QString &unit, bool timeHeading, bool zeroFill)
{
    // With the unit "half" the two texts become "END HALF" and "Enter in half highlight".
    return named(rounds, extra, penalty, QStringLiteral("END ") + unit.toUpper(),
                 QStringLiteral("Enter in %1 highlight").arg(unit), Entry::RowKind::Timed, QStringLiteral("End Game"),
                 QStringLiteral("Add Overtime"), QStringLiteral("Delete<br>OT"), timeHeading, zeroFill);
}

// Leaves the other defaults in place: not named, one round, no extra rounds and no penalty, so the
// add and delete labels stay empty.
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
    using R = Entry::RowKind;
    // The group without ids must stay last, because lookup falls back to the table's last entry.
    // The array size must equal the number of rows: a larger one would leave a default entry with
    // empty texts at the end.
    static const std::array<Group, 9> table{{
        {{SportIds::BOYS_SOCCER, SportIds::GIRLS_SOCCER}, timed(2, 2, P::Kicks, QStringLiteral("half"), true, true)},
        {{SportIds::FIELD_HOCKEY}, timed(2, 2, P::Shots, QStringLiteral("half"), true, true)},
        {{SportIds::BOYS_BASKETBALL, SportIds::GIRLS_BASKETBALL, SportIds::FOOTBALL, SportIds::BOYS_WATERPOLO,
          SportIds::GIRLS_WATERPOLO},
         timed(4, 5, P::None, QStringLiteral("quarter"), true, true)},
        {{SportIds::BOYS_LACROSSE}, timed(4, 5, P::None, QStringLiteral("quarter"), true, false)},
        {{SportIds::GIRLS_LACROSSE}, timed(2, 5, P::None, QStringLiteral("half"), true, false)},
        {{SportIds::BOYS_VOLLEYBALL, SportIds::GIRLS_VOLLEYBALL},
         named(2, 3, P::None, QStringLiteral("END SET"), QStringLiteral("Enter in set highlight"), R::Set,
               QStringLiteral("End Match"), QStringLiteral("Add Set"), QStringLiteral("Delete<br>Set"), false, false)},
        {{SportIds::BASEBALL, SportIds::SOFTBALL},
         named(7, 5, P::None, QStringLiteral("END INNING"), QStringLiteral("Enter inning highlight"), R::Inning,
               QStringLiteral("End Game"), QStringLiteral("Add Inning"), QStringLiteral("Delete<br>Inning"), false,
               false)},
        {{SportIds::BOYS_HOCKEY, SportIds::GIRLS_HOCKEY}, timed(3, 3, P::None, QStringLiteral("period"), false, false)},
        {{}, singleRound()},
    }};
    return table;
}

} // namespace

QString RootSportRoundEntry::penaltyLabel(bool abbreviated) const
{
    return getPenaltyShotLabel(penalty, abbreviated);
}

QString RootSportRoundEntry::roundLabel(int round) const
{
    if (!named || round < 1)
        return {};
    const auto ordinal = [](int n) { return QString::number(n) + RootSportRoundModel::ordinalSuffix(n); };
    // Soccer has 2 + 2 rounds: round 2 is "2ND", round 3 "OT" and round 4 "2OT". Volleyball's
    // round 3 is an extra set but, not being timed, reads "3RD".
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
    // NaN differs from itself and so fails the whole-number test; infinity passes it and is
    // stopped by the size limit, which also keeps the cast within int. Thus 12.5 gives 0 and 12.0
    // gives 12.
    if (!n || *n != std::trunc(*n) || std::abs(*n) > 1e9)
        return 0;
    return int(*n);
}

QString RootSportRoundModel::ordinalSuffix(int number)
{
    // The longest game in the table is 7 + 5 = 12 innings, so its own rounds never reach 21, and
    // 11 and 12 take "TH" like the rest.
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
