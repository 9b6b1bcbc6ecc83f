#pragma once

#include <QVariant>

#include <optional>

// Scores, flags and ids arrive as numbers or numeric texts, whichever the
// web service chose; these read them alike.
namespace ScoreValue {

// A finite number or a numeric text (blanks around it allowed); booleans,
// null, empty and other texts have none.
std::optional<double> number(const QVariant &value);

// The value's whole-number part: true 1, false 0, numbers truncated, numeric
// texts read; anything else 0.
qint64 integerValue(const QVariant &value);

// The most points of one round: the score sheet's fields hold three digits.
constexpr qint64 MAX_ROUND_SCORE = 999;
// A loaded round's points as a whole number from 0 to MAX_ROUND_SCORE;
// anything that is no number gives 0.
qint64 roundScore(const QVariant &value);

} // namespace ScoreValue
