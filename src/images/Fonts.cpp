#include "images/Fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QFuture>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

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

namespace {
QDir fontFolder(const QString &dir)
{
    return QDir(dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/assets/fonts") : dir);
}

// Adds the font files of the folder not added yet; any thread (the font
// database is thread-safe).
void addFiles(const QDir &fontDir)
{
    static QMutex mutex;
    static QSet<QString> registeredFiles;
    const QMutexLocker lock(&mutex);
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
}

// What startRegistering() left running; touched on the GUI thread only.
struct Running
{
    QString folder;
    QFuture<bool> registering; // true: every stand-in face is there
    QFuture<void> warming;
};

Running &running()
{
    static Running state;
    return state;
}

bool hasEveryFace(const QStringList &available)
{
    return std::all_of(families().cbegin(), families().cend(),
                       [&](const Family &family) { return available.contains(family.face); });
}
} // namespace

void startRegistering(const QString &dir)
{
    Running &state = running();
    if (state.registering.isRunning() || state.warming.isRunning())
        return;
    // Qt's table of substitutions takes no lock: they go in here, before a
    // worker reads them, and registerFonts() takes out those of missing faces.
    QStringList asked{QGuiApplication::font().family()};
    for (const Family &family : families()) {
        if (family.face != family.appFamily)
            QFont::insertSubstitution(family.appFamily, family.face);
        asked.append(family.appFamily);
    }
    state.folder = fontFolder(dir).absolutePath();
    state.registering = QtConcurrent::run([folder = fontFolder(dir)] {
        addFiles(folder);
        return hasEveryFace(QFontDatabase::families()); // the system's fonts are read in as well
    });
    // The first text in a family asks the font configuration for the family's
    // fallbacks, a few milliseconds each; the answers are kept for every
    // thread, so a worker asks ahead. Nobody waits for it.
    state.warming = state.registering.then([asked](bool complete) {
        if (!complete)
            return;
        for (const QString &family : asked) {
            QFont font(family);
            font.setPixelSize(20);
            QFontMetricsF(font).horizontalAdvance(QStringLiteral("Ag"));
        }
    });
}

bool registerFonts(const QString &dir)
{
    Running &state = running();
    state.registering.waitForFinished();
    const QDir fontDir = fontFolder(dir);
    // The start's worker found every face and the stand-ins are in: nothing
    // to ask the font database, which the warming worker may be holding.
    if (!state.folder.isEmpty() && state.folder == fontDir.absolutePath() && state.registering.resultCount() > 0
        && state.registering.result())
        return true;
    addFiles(fontDir);

    const QStringList available = QFontDatabase::families();
    bool complete = true;
    for (const Family &family : families()) {
        const bool present = available.contains(family.face);
        if (!present) {
            qCWarning(lcFonts) << "no face for" << family.appFamily << "- expected" << family.face << "in"
                               << fontDir.path();
            complete = false;
        }
        if (family.face == family.appFamily)
            continue;
        const bool mapped = QFont::substitutes(family.appFamily).contains(family.face);
        if (present == mapped)
            continue;
        // The table changes: the worker that reads it must be done.
        state.warming.waitForFinished();
        if (present)
            QFont::insertSubstitution(family.appFamily, family.face);
        else
            QFont::removeSubstitutions(family.appFamily);
    }
    return complete;
}

} // namespace Fonts
