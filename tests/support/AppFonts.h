#pragma once

#include "images/Fonts.h"

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <QStringList>

// The shipped fonts for tests that measure or draw text. Without them Qt falls
// back to whatever face the machine has, and every measured size depends on it.
namespace AppFonts {

inline QString fontDir()
{
    return qEnvironmentVariable("APP_SOURCE_DIR") + QStringLiteral("/assets/fonts");
}

// The shipped face that `family` resolves to, or an empty text when it falls
// back to some other face.
inline QString shippedFace(const QString &family)
{
    const QString drawn = QFontInfo(QFont(family)).family();
    for (const Fonts::Family &known : Fonts::families()) {
        if (known.face == drawn)
            return drawn;
    }
    return {};
}

// Registers the shipped fonts; an empty text when every app family draws its
// own face, otherwise what is missing.
inline QString registerShipped()
{
    if (!Fonts::registerFonts(fontDir()))
        return QStringLiteral("the shipped fonts in %1 did not all register").arg(fontDir());
    QStringList wrong;
    for (const Fonts::Family &known : Fonts::families()) {
        const QString drawn = QFontInfo(QFont(known.appFamily)).family();
        if (drawn != known.face)
            wrong << QStringLiteral("%1 draws %2 instead of %3").arg(known.appFamily, drawn, known.face);
    }
    return wrong.join(QStringLiteral("; "));
}

} // namespace AppFonts

// Fails the running test when `family` is not one of the shipped faces: a
// size measured with a fallback face says nothing about the app.
#define REQUIRE_SHIPPED_FONT(family)                                                                                   \
    QVERIFY2(!AppFonts::shippedFace(family).isEmpty(),                                                                 \
             qPrintable(QStringLiteral("font family \"%1\" is not a shipped face; it draws %2")                        \
                            .arg(family, QFontInfo(QFont(family)).family())))
