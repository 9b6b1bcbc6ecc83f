#pragma once

#include <QByteArray>
#include <QVariant>
#include <QVariantList>

#include <array>
#include <optional>

// The outcome of the five-round penalty kicks or shots that close a level
// soccer or field-hockey game. It names the school and the opponent, never
// the left and right sides of the score sheet.
//
// Written form (the "panelty_kick" parameter of "updateScore"):
//   {"panelty_kick": [{"team_a_flag": bool, "team_b_flag": bool} x 5]}
// with team_a the school and team_b the opponent.
//
// Read back in two forms:
//  - "boxScore": the last entry of `scores` carries `panelty_kick`, a list of
//    {team_a_score, team_b_score} where team_a is the OPPONENT and team_b the
//    school; a value counts as scored only when it converts to the integer 1.
//  - "getEvent": the entry of `scores` whose `panelty_kick` is present and not
//    null; its list holds {team_a_flag (school), team_b_flag (opponent)}, each
//    counted by its integer value.
// Missing rounds read as misses; rounds past the fifth are ignored.
class PenaltyKickRecord
{
public:
    static constexpr int ROUNDS = 5;

    struct Round
    {
        bool school = false;
        bool opponent = false;
        bool operator==(const Round &) const = default;
    };

    // Five rounds, every kick missed or not taken: what a new penalty round sends.
    PenaltyKickRecord() = default;

    const Round &round(int index) const { return m_rounds.at(index); }
    void setRound(int index, Round round) { m_rounds.at(index) = round; }
    void setSchool(int index, bool scored) { m_rounds.at(index).school = scored; }
    void setOpponent(int index, bool scored) { m_rounds.at(index).opponent = scored; }

    int schoolScore() const;
    int opponentScore() const;

    // The written record as compact JSON text (not yet percent-encoded).
    QByteArray toJson() const;

    // The "boxScore" form's list of rounds.
    static PenaltyKickRecord fromBoxScoreKicks(const QVariant &kicks);
    // The penalty round of a "boxScore" answer's `scores`: its last entry, when
    // that carries `panelty_kick`.
    static std::optional<PenaltyKickRecord> fromBoxScoreScores(const QVariant &scores);

    // The "getEvent" form's list of rounds.
    static PenaltyKickRecord fromEventKicks(const QVariant &kicks);
    // The penalty round of a "getEvent" answer's `scores`: the entry whose
    // `panelty_kick` is present and not null.
    static std::optional<PenaltyKickRecord> fromEventScores(const QVariant &scores);
    // True for a `scores` entry that is the penalty round (either form).
    static bool isPenaltyEntry(const QVariant &entry);

    bool operator==(const PenaltyKickRecord &) const = default;

private:
    std::array<Round, ROUNDS> m_rounds{};
};
