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

} // namespace ScoreValue
