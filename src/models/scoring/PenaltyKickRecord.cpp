/*
 * Adds up, writes and reads a five-round penalty record. Both readers share one loop and differ in
 * a small function that maps an entry's team fields to school and opponent, since the two answer
 * forms name the teams the opposite way round.
 */
#include "models/scoring/PenaltyKickRecord.h"

#include "models/scoring/ScoreValue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>

namespace {

const QString KEY = QStringLiteral("panelty_kick");

template <class Read>
PenaltyKickRecord readKicks(const QVariant &kicks, Read read)
{
    PenaltyKickRecord record;
    const QVariantList list = kicks.toList();
    // Stops at the shorter of the two, since setRound throws past the fifth round; a list of two
    // entries leaves rounds 3 to 5 as misses.
    for (int i = 0; i < PenaltyKickRecord::ROUNDS && i < list.size(); ++i)
        record.setRound(i, read(list.at(i).toMap()));
    return record;
}

} // namespace

int PenaltyKickRecord::schoolScore() const
{
    int n = 0;
    for (const Round &r : m_rounds)
        n += r.school;
    return n;
}

int PenaltyKickRecord::opponentScore() const
{
    int n = 0;
    for (const Round &r : m_rounds)
        n += r.opponent;
    return n;
}

QByteArray PenaltyKickRecord::toJson() const
{
    QJsonArray rounds;
    for (const Round &r : m_rounds)
        rounds.append(
            QJsonObject{{QStringLiteral("team_b_flag"), r.opponent}, {QStringLiteral("team_a_flag"), r.school}});
    return QJsonDocument(QJsonObject{{KEY, rounds}}).toJson(QJsonDocument::Compact);
}

PenaltyKickRecord PenaltyKickRecord::fromBoxScoreKicks(const QVariant &kicks)
{
    return readKicks(kicks, [](const QVariantMap &entry) {
        // Round takes the school first, hence team_b before team_a. A score of 2 is a miss here,
        // while fromEventKicks counts a flag of 2.
        return Round{ScoreValue::integerValue(entry.value(QStringLiteral("team_b_score"))) == 1,
                     ScoreValue::integerValue(entry.value(QStringLiteral("team_a_score"))) == 1};
    });
}

PenaltyKickRecord PenaltyKickRecord::fromEventKicks(const QVariant &kicks)
{
    return readKicks(kicks, [](const QVariantMap &entry) {
        return Round{ScoreValue::integerValue(entry.value(QStringLiteral("team_a_flag"))) != 0,
                     ScoreValue::integerValue(entry.value(QStringLiteral("team_b_flag"))) != 0};
    });
}

bool PenaltyKickRecord::isPenaltyEntry(const QVariant &entry)
{
    // An entry that is no map converts to an empty one, so it counts as no penalty round.
    const QVariant kicks = entry.toMap().value(KEY);
    return kicks.isValid() && !kicks.isNull();
}

std::optional<PenaltyKickRecord> PenaltyKickRecord::fromBoxScoreScores(const QVariant &scores)
{
    const QVariantList list = scores.toList();
    // The empty list must be caught first, because constLast needs an element.
    if (list.isEmpty() || !isPenaltyEntry(list.constLast()))
        return std::nullopt;
    return fromBoxScoreKicks(list.constLast().toMap().value(KEY));
}

std::optional<PenaltyKickRecord> PenaltyKickRecord::fromEventScores(const QVariant &scores)
{
    const QVariantList list = scores.toList();
    // The first matching entry wins, wherever it stands in the list.
    for (const QVariant &entry : list) {
        if (isPenaltyEntry(entry))
            return fromEventKicks(entry.toMap().value(KEY));
    }
    return std::nullopt;
}
