#include "images/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QSet>

Q_LOGGING_CATEGORY(lcFonts, "Fonts", QtInfoMsg)

namespace Fonts {

const QList<Family> &families()
{
    // The bold, semibold italic and condensed faces are copies renamed to a family
    // of their own (see assets/fonts/README.md): a substitution alone cannot carry
    // a weight, and a one-face family is picked whatever weight a text asks for.
    static const QList<Family> table = {
        {QStringLiteral("OpenSans"), QStringLiteral("Open Sans")},
        {QStringLiteral("OpenSansLight"), QStringLiteral("Open Sans Light")},
        {QStringLiteral("OpenSansBold"), QStringLiteral("OpenSansBold")},
        {QStringLiteral("OpenSansSemibold"), QStringLiteral("Open Sans Semibold")},
        {QStringLiteral("OpenSansSemiboldItalic"), QStringLiteral("OpenSansSemiboldItalic")},
        {QStringLiteral("HelveticaNeueLTStdBoldCondensed"), QStringLiteral("AppHerosCnBold")},
        {QStringLiteral("HelveticaNeue"), QStringLiteral("TeX Gyre Heros")},
        {QStringLiteral("Coalition"), QStringLiteral("Bebas Neue")},
    };
    return table;
}

bool registerFonts(const QString &dir)
{
    static QSet<QString> registeredFiles;
    const QDir fontDir(dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/assets/fonts") : dir);
    const QStringList files =
        fontDir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString path = fontDir.absoluteFilePath(file);
        if (registeredFiles.contains(path))
            continue;
        if (QFontDatabase::addApplicationFont(path) < 0) {
            qCWarning(lcFonts) << "cannot load font" << path;
            continue;
        }
        registeredFiles.insert(path);
    }

    const QStringList available = QFontDatabase::families();
    bool complete = true;
    for (const Family &family : families()) {
        if (!available.contains(family.face)) {
            qCWarning(lcFonts) << "no face for" << family.appFamily << "- expected" << family.face << "in"
                               << fontDir.path();
            complete = false;
            continue;
        }
        if (family.face != family.appFamily)
            QFont::insertSubstitution(family.appFamily, family.face);
    }
    return complete;
}

} // namespace Fonts
