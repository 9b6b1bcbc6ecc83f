/*
 * Holds font family names as inline static strings, one object each for the whole program, however
 * many sources include them.
 */
#pragma once

#include <QString>

// Family names of the embedded fonts; the pairs with equal values are synonyms.
struct FontNames
{
    // The next member repeats this text, so a change to one has to be made to both.
    static inline const QString OPEN_SANS_FONT_FAMILY = QStringLiteral("OpenSans");
    static inline const QString OPEN_SANS_REGULAR = QStringLiteral("OpenSans");
    static inline const QString OPEN_SANS_LIGHT_FONT_FAMILY = QStringLiteral("OpenSansLight");
    static inline const QString OPEN_SANS_LIGHT = QStringLiteral("OpenSansLight");
    static inline const QString OPEN_SANS_BOLD = QStringLiteral("OpenSansBold");
    static inline const QString OPEN_SANS_SEMIBOLD = QStringLiteral("OpenSansSemibold");
    // The text cannot be derived from the member name: it adds "LTStd" and drops the 77.
    static inline const QString HELVETICA_NEUE_77_BOLD_CONDENSED = QStringLiteral("HelveticaNeueLTStdBoldCondensed");
    static inline const QString HELVETICA_NEUE = QStringLiteral("HelveticaNeue");
    static inline const QString COALITION = QStringLiteral("Coalition");
};
