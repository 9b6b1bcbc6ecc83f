/*
 * Reads loosely typed QVariants as numbers, texts and yes/no answers, and shortens texts for
 * display. textForm() reduces a value to text and textToNumber() reads text as a double; toInt()
 * and looseEqualsNumber() chain the two for lists, and hasValue() builds on both. Null is tested
 * before anything else, because a null text would otherwise read as "" and so as 0. The display
 * half relies on hasValue() to pick a text and on leftGraphemes() to cut it.
 */
#include "tulk/toolbelt/Toolbelt.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

namespace Toolbelt {

namespace {

bool isNone(const QVariant &value)
{
    // A null QString is how text fields hold "none", so it counts as null too.
    return !value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isNull());
}

qint32 wrapToInt32(double d)
{
    // NaN and the infinities have no integer form, and casting them would be undefined behaviour.
    if (!std::isfinite(d))
        return 0;
    constexpr double twoTo32 = 4294967296.0;
    // fmod keeps the sign of d, so a negative remainder is first lifted into 0 to 2^32, then the
    // upper half is moved below zero. 3000000000 becomes -1294967296, and -3000000000 becomes
    // 1294967296.
    double m = std::fmod(std::trunc(d), twoTo32);
    if (m < 0)
        m += twoTo32;
    if (m >= 2147483648.0)
        m -= twoTo32;
    return static_cast<qint32>(m);
}

QString numberText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Whole numbers below 1e21 are written out digit by digit, so 1e20 shows no exponent and 5.0
    // gives "5".
    if (d == std::trunc(d) && std::fabs(d) < 1e21)
        return QString::number(d, 'f', 0);
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

bool isNumber(const QVariant &value)
{
    // Bool is not in the list, so callers that accept it test for it separately.
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

bool isList(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantList || value.typeId() == QMetaType::QStringList;
}

bool isObject(const QVariant &value)
{
    return value.typeId() == QMetaType::QVariantMap || value.typeId() == QMetaType::QVariantHash;
}

double textToNumber(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        bool ok = false;
        // toULongLong takes a leading plus, so "0x+1F" needs the extra test below to give NaN.
        // "0x1F" gives 31; "0x" alone or more than 64 bits fails and gives NaN.
        const qulonglong v = t.mid(2).toULongLong(&ok, 16);
        return ok && !t.mid(2).startsWith(QLatin1Char('+')) ? double(v) : std::nan("");
    }
    if (t == QLatin1String("Infinity") || t == QLatin1String("+Infinity"))
        return INFINITY;
    if (t == QLatin1String("-Infinity"))
        return -INFINITY;
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?$"));
    if (!decimal.match(t).hasMatch())
        return std::nan("");
    return t.toDouble();
}

QString textForm(const QVariant &value)
{
    if (isNone(value))
        return QString();
    if (isText(value))
        return value.toString();
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (isNumber(value))
        return numberText(value.toDouble());
    if (isList(value)) {
        QStringList parts;
        // Nested lists are flattened by the recursion: [1, null, [2, 3]] gives "1,,2,3".
        for (const QVariant &element : value.toList())
            parts << textForm(element);
        return parts.join(QLatin1Char(','));
    }
    if (isObject(value))
        return QStringLiteral("[object Object]");
    return value.toString();
}

bool looseEqualsNumber(const QVariant &value, double number)
{
    // Must come first: a null text would read as 0 below and equal the number 0.
    if (isNone(value))
        return false;
    if (value.typeId() == QMetaType::Bool)
        return (value.toBool() ? 1.0 : 0.0) == number;
    if (isNumber(value))
        return value.toDouble() == number;
    if (isText(value))
        return textToNumber(value.toString()) == number;
    // [5] reads as "5" and equals 5, an empty list reads as 0, and [1, 2] becomes "1,2", which is
    // NaN and equals nothing.
    if (isList(value))
        return textToNumber(textForm(value)) == number;
    return false;
}

bool isTruthy(const QVariant &value)
{
    if (isNone(value))
        return false;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    if (isNumber(value)) {
        const double d = value.toDouble();
        // NaN differs from 0, so it needs its own test to count as false.
        return d != 0 && !std::isnan(d);
    }
    // Only the length matters here, so "0" and " " are truthy.
    if (isText(value))
        return !value.toString().isEmpty();
    return true;
}

qint32 toInt(const QVariant &value)
{
    if (isNone(value) || isObject(value))
        return 0;
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (isNumber(value))
        return wrapToInt32(value.toDouble());
    // "12.9" gives 12; "abc" becomes NaN on the way and ends as 0.
    return wrapToInt32(textToNumber(textForm(value)));
}

QString toText(const QVariant &value)
{
    return textForm(value);
}

qint32 toId(const QVariant &value)
{
    // Truthiness is judged before conversion: the number 0 gives the marker, while the text "abc"
    // is truthy and is stored as 0.
    return isTruthy(value) ? toInt(value) : ToolbeltConstants::INTEGER_INVALID_VALUE;
}

bool hasValue(const QVariant &property, bool emptyTextIsNoValue)
{
    if (isNone(property))
        return false;
    // A list whose only element is the text "null" has that same text form, so it counts as no
    // value too.
    if (isText(property) || isList(property)) {
        const QString text = textForm(property);
        if (text == QLatin1String("null") || text == QLatin1String("undefined"))
            return false;
    }
    if (looseEqualsNumber(property, ToolbeltConstants::INTEGER_INVALID_VALUE))
        return false;
    if (emptyTextIsNoValue) {
        const QString text = textForm(property);
        // Just one blank is matched; two blanks still count as a value. An empty list has the text
        // form "" and is refused here.
        if (text.isEmpty() || text == QLatin1String(" "))
            return false;
    }
    return true;
}

bool integerHasValue(const QVariant &value)
{
    // A missing or null value converts to 0, which is not the marker, so the answer for it is
    // true, unlike in hasValue().
    return toInt(value) != ToolbeltConstants::INTEGER_INVALID_VALUE;
}

QString stringMax(const QVariant &str1, const QVariant &str2, int maxChars, bool str1IsInvalidIfEmpty,
                  bool str2IsInvalidIfEmpty)
{
    const QString text1 = toText(str1);
    const QString text2 = toText(str2);
    // -1 marks a text without a value and keeps it apart from an empty text of length 0, which
    // counts when its flag is false.
    const qsizetype len1 = hasValue(str1, str1IsInvalidIfEmpty) ? text1.size() : -1;
    const qsizetype len2 = hasValue(str2, str2IsInvalidIfEmpty) ? text2.size() : -1;

    if (len1 < 0 && len2 >= 0)
        return stringTruncate(maxChars, text2, true);
    if (len2 < 0 && len1 >= 0)
        return stringTruncate(maxChars, text1, true);
    if (len1 < 0 && len2 < 0)
        return QStringLiteral("");
    // From here both texts have a value, and the longer one that fits wins. With maxChars 10,
    // lengths 8 and 4 give the first, 14 and 4 the second, and 14 and 12 the first one cut.
    if (len1 == len2 && len1 < maxChars)
        return text1;
    if (len1 > maxChars && len2 <= maxChars)
        return text2;
    if (len1 <= maxChars && len2 > maxChars)
        return text1;
    if (len1 > maxChars && len2 > maxChars)
        return stringTruncate(maxChars, text1, true);
    return len2 > len1 ? text2 : text1;
}

bool containsString(const QString &source, const QString &target, bool ignoreCase)
{
    if (target.isEmpty())
        return true;
    return ignoreCase ? source.toLower().contains(target.toLower()) : source.contains(target);
}

QString stringTruncate(int maxCount, const QString &str, bool append, const QString &truncateWith)
{
    if (str.size() <= maxCount)
        return str;
    // truncateWith is added on top of maxCount: "Hockey League" cut at 6 gives "Hockey...", nine
    // units long.
    QString cut = leftGraphemes(str, maxCount);
    // Null means "none" to hasValue(), so a cut that leaves nothing is made empty instead.
    if (cut.isNull())
        cut = QStringLiteral("");
    return append ? cut + truncateWith : cut;
}

QString leftGraphemes(const QString &str, int maxCount)
{
    if (str.size() <= maxCount)
        return str;
    if (maxCount <= 0)
        return str.left(0);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, str);
    // The position counts UTF-16 units and may fall inside a grapheme. For "a" followed by a
    // two-unit emoji and maxCount 2 it steps back to 1, leaving "a".
    finder.setPosition(maxCount);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    // The finder's position can be -1, and left() with a negative count would return the whole
    // text.
    return str.left(qMax<qsizetype>(0, finder.position()));
}

} // namespace Toolbelt
