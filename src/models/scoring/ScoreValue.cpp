/*
 * Reads loosely typed values through one strict parser, number(), on which the whole-number and
 * round readers build, so unreadable input ends as 0.
 */
#include "models/scoring/ScoreValue.h"

#include <algorithm>
#include <cmath>

std::optional<double> ScoreValue::number(const QVariant &value)
{
    if (!value.isValid() || value.isNull() || value.typeId() == QMetaType::Bool)
        return std::nullopt;
    bool ok = false;
    const double n =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

qint64 ScoreValue::integerValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    const std::optional<double> n = number(value);
    // Converting a double outside qint64's range is undefined, so huge magnitudes give 0 before
    // the cast.
    if (!n || std::abs(*n) > 1e15)
        return 0;
    return qint64(std::trunc(*n));
}

qint64 ScoreValue::roundScore(const QVariant &value)
{
    // Needed for booleans: integerValue() would turn true into 1.
    if (!number(value))
        return 0;
    return std::clamp<qint64>(integerValue(value), 0, MAX_ROUND_SCORE);
}
