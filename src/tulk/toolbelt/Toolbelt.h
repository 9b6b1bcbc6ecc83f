#pragma once

#include "tulk/toolbelt/ToolbeltConstants.h"

#include <QString>
#include <QVariant>

// Small value and text functions shared by every area. The web service's answers
// are loosely typed (a field may be missing, null, "null", a number or a numeric
// text); these helpers are the one place that decides what such a field holds.
namespace Toolbelt {

// False for a missing value, null, the texts "null" and "undefined" and the
// marker -9001009 (also as a numeric text or a list whose text form is it);
// with emptyTextIsNoValue also for a value whose text form is "" or " ".
bool hasValue(const QVariant &property, bool emptyTextIsNoValue = false);

// The value made a 32-bit integer first (see toInt), then compared with the marker.
bool integerHasValue(const QVariant &value);

// Which of two texts (typically a full and a short name) to show in maxChars units.
QString stringMax(const QVariant &str1, const QVariant &str2, int maxChars, bool str1IsInvalidIfEmpty = true,
                  bool str2IsInvalidIfEmpty = true);

bool containsString(const QString &source, const QString &target, bool ignoreCase = true);

QString stringTruncate(int maxCount, const QString &str, bool append = true,
                       const QString &truncateWith = QStringLiteral("..."));

// The first `maxCount` characters of `str`, fewer where the cut would split a
// grapheme (an emoji, a letter with its marks): the whole grapheme goes.
QString leftGraphemes(const QString &str, int maxCount);

// --- conversions shared by the value objects and models ---

// Storing into an integer field: numeric text read as a number, fraction cut,
// out-of-range wrapped to 32 bits; missing, null and non-numeric give 0.
qint32 toInt(const QVariant &value);

// Storing into a text field: missing or null give a null QString (none), a number
// its decimal text.
QString toText(const QVariant &value);

// An id as the models store it: 0, "", null, missing, false (any falsy value)
// give the marker, everything else toInt (so the text "0" gives 0).
qint32 toId(const QVariant &value);

// Loose comparison with a number: a text or list is read as a number, a
// boolean counts as 0 or 1; null, missing and objects equal no number.
bool looseEqualsNumber(const QVariant &value, double number);

// The value's text form, as it is compared and shown: lists joined by
// commas, null elements as "", objects as "[object Object]".
QString textForm(const QVariant &value);

// A text read as a number the loose way: blanks around are ignored, "" is 0,
// "0x" starts hexadecimal; anything else that is no number gives NaN.
double textToNumber(const QString &text);

// Truthiness: false for missing, null, false, 0, NaN and "".
bool isTruthy(const QVariant &value);

bool isNumber(const QVariant &value);
bool isText(const QVariant &value);
bool isList(const QVariant &value);
bool isObject(const QVariant &value);

} // namespace Toolbelt
