#pragma once

#include <QString>
#include <QVariant>

// How a kind of sport divides a game into rounds, and the words the score
// sheet shows for them. One entry per group of root sports (`SportIds`);
// every id outside the named groups gets the single-round entry.
//
// Rounds are numbered from 1 over the regulation rounds and then the extra
// rounds (overtimes, extra innings, further sets); that number is what the
// score sheet sends as "round". Where a group has a penalty round, it is the
// round after the last extra round.
struct RootSportRoundEntry
{
    enum class Penalty { None, Kicks, Shots };
    // The score row kind used for every round of the game.
    enum class RowKind { Timed /* RoundBar */, Inning /* RoundBarBaseball */, Set /* RoundBarVolleyball */ };
    // What a round shows when it becomes the current round while the game runs.
    enum class FreshRoundFill { RunningTotalsAndTime, Empty };
    // How the sheet's header totals are formed.
    enum class HeaderTotal { SumOfRounds, SetsWon };

    bool named = false; // false only for the entry of ids outside the groups
    int totalRound = 1;
    int totalOT = 0;
    Penalty penalty = Penalty::None;
    QString endBtnName;
    QString highligPrompt;
    RowKind rowKind = RowKind::Timed;
    QString gameEndLabel;
    QString addExtraRoundLabel;    // empty: no extra rounds
    QString deleteExtraRoundLabel; // empty: no delete button
    bool timeHeading = false;
    FreshRoundFill freshRoundFill = FreshRoundFill::RunningTotalsAndTime;
    // An extra round added after the end of the game starts as "0", "00:00", "0".
    bool postGameExtraRoundZeroFill = false;
    HeaderTotal headerTotal = HeaderTotal::SumOfRounds;

    static inline const QString SAVE_GAME_LABEL = QStringLiteral("Save Game");

    // totalRound + totalOT.
    int maxScoreRows() const { return totalRound + totalOT; }
    bool hasPenaltyRound() const { return penalty != Penalty::None; }
    // The penalty row's round number; 0 when the group has none.
    int penaltyRound() const { return hasPenaltyRound() ? maxScoreRows() + 1 : 0; }
    // The round whose end adds the penalty row (the last extra round); 0 when none.
    int penaltyTriggerRound() const { return hasPenaltyRound() ? maxScoreRows() : 0; }
    bool isExtraRound(int round) const { return round > totalRound && round <= maxScoreRows(); }

    // "Penalty Kicks" / "PK", "Penalty Shots" / "PS", "?" without a penalty round.
    QString penaltyLabel(bool abbreviated = false) const;
    QString addPenaltyLabel() const { return QStringLiteral("Add ") + penaltyLabel(); }
    QString deletePenaltyLabel() const { return QStringLiteral("Delete<br>") + penaltyLabel(true); }

    // Rows of the named groups show the round number and the time field
    // (inning rows put the top/bottom choice there; set rows have none).
    bool showsRoundNumber() const { return named; }
    bool showsTimeField() const { return named && rowKind == RowKind::Timed; }

    // The label of round `round` (1-based): "1ST", "2ND", ... for regulation
    // rounds; for extra rounds "OT", "2OT", ... on timed rows and the round's
    // own ordinal on inning and set rows; "" outside the named groups.
    QString roundLabel(int round) const;
};

class RootSportRoundModel
{
public:
    // The entry of the group naming `rootSport`, or the single-round entry.
    static const RootSportRoundEntry &lookup(int rootSport);
    // The same for a root sport as the web service gives it (a number or a numeric text).
    static const RootSportRoundEntry &lookup(const QVariant &rootSport);

    // A root sport id from an answer: numbers and numeric texts; anything else is 0.
    static int rootSportId(const QVariant &value);
    // True for the ids of the named groups, the sports that are scored live.
    static bool isScoredSport(int rootSport) { return lookup(rootSport).named; }

    // "ST", "ND", "RD" for 1, 2 and 3, "TH" for every other number (21 too).
    static QString ordinalSuffix(int number);
};
