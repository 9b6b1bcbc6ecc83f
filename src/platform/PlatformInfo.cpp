/*
 * Answers questions about the device and the app from Qt, while a value in one shared Overrides
 * record wins over the detected one for the platform, the two folders and the URL opener.
 * Detection runs from the manufacturer() text through platformFor(), and its result decides dpi()
 * and goes into capabilitiesQuery(). Opening an address passes isOpenableUrl() first, so an opener
 * receives just the addresses that got through.
 */
#include "platform/PlatformInfo.h"

#include "core/Logger.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QScreen>
#include <QStandardPaths>
#include <QSysInfo>

namespace {
const Logger logger("PlatformInfo");

struct Overrides
{
    QString platform;
    QString storageDir;
    QString applicationDir;
    std::function<bool(const QUrl &)> opener;
};

Overrides &overrides()
{
    // Built on first use, so a setter called while other statics are still being initialised finds
    // it ready.
    static Overrides o;
    return o;
}
} // namespace

QString PlatformInfo::manufacturer()
{
#if defined(Q_OS_IOS)
    const QString os = QStringLiteral("iOS");
#elif defined(Q_OS_ANDROID)
    const QString os = QStringLiteral("Android");
#elif defined(Q_OS_MACOS)
    const QString os = QStringLiteral("Macintosh");
#elif defined(Q_OS_WIN)
    const QString os = QStringLiteral("Windows");
#else
    const QString os = QStringLiteral("Linux");
#endif
    return os + QLatin1Char(' ') + QSysInfo::prettyProductName();
}

QString PlatformInfo::platformFor(const QString &text)
{
    if (text.contains(QLatin1String("iOS")))
        return IOS;
    // The first test is case-sensitive and finds "macOS"; "Macintosh" with its capital needs the
    // second one.
    if (text.contains(QLatin1String("mac")) || text.contains(QLatin1String("macintosh"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("windows"), Qt::CaseInsensitive))
        return DESKTOP;
    // A Linux desktop is a desktop too; Android's text names Android.
    if (text.contains(QLatin1String("linux"), Qt::CaseInsensitive)
        && !text.contains(QLatin1String("android"), Qt::CaseInsensitive))
        return DESKTOP;
    // This is also the fallback: an empty or unknown text gives ANDROID.
    return ANDROID;
}

QString PlatformInfo::platform()
{
    if (!overrides().platform.isEmpty())
        return overrides().platform;
    // Detected once per process; clearing a forced platform returns to this kept value without
    // detecting again.
    static const QString detected = platformFor(manufacturer());
    return detected;
}

void PlatformInfo::setPlatform(const QString &platform)
{
    overrides().platform = platform;
}

QString PlatformInfo::applicationName()
{
    return QCoreApplication::applicationName();
}

QString PlatformInfo::applicationVersion()
{
    return QCoreApplication::applicationVersion();
}

QString PlatformInfo::appStorageDir()
{
    if (!overrides().storageDir.isEmpty())
        return overrides().storageDir;
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void PlatformInfo::setAppStorageDir(const QString &dir)
{
    // QDir reads an empty path as the working directory, so an empty text must be kept empty to
    // mean "no override". A relative folder is made absolute now, so a later change of working
    // directory does not move it.
    overrides().storageDir = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

QString PlatformInfo::applicationDir()
{
    if (!overrides().applicationDir.isEmpty())
        return overrides().applicationDir;
    return QCoreApplication::applicationDirPath();
}

void PlatformInfo::setApplicationDir(const QString &dir)
{
    overrides().applicationDir = dir.isEmpty() ? QString() : QDir(dir).absolutePath();
}

QSize PlatformInfo::screenResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // An empty QSize holds -1 by -1, and capabilitiesQuery() passes those numbers on as they are.
    if (!screen)
        return {};
    // Qt gives the size in device-independent pixels. A screen of 390 by 844 with a ratio of 3
    // becomes 1170 by 2532.
    return screen->size() * screen->devicePixelRatio();
}

double PlatformInfo::dpi()
{
    if (isDesktop())
        return DESKTOP_DPI;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->physicalDotsPerInch() : DESKTOP_DPI;
}

QueryBuilder PlatformInfo::capabilitiesQuery()
{
    const QSize resolution = screenResolution();
    return QueryBuilder{
        {QStringLiteral("os"), QSysInfo::prettyProductName()},
        {QStringLiteral("kernel"), QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()},
        {QStringLiteral("arch"), QSysInfo::currentCpuArchitecture()},
        {QStringLiteral("platform"), platform()},
        {QStringLiteral("screenX"), resolution.width()},
        {QStringLiteral("screenY"), resolution.height()},
        {QStringLiteral("dpi"), dpi()},
        {QStringLiteral("language"), QLocale::system().name()},
        {QStringLiteral("runtime"), QString::fromLatin1(qVersion())},
    };
}

QList<PlatformInfo::NetworkInterface> PlatformInfo::networkInterfaces()
{
    QList<NetworkInterface> result;
    const auto all = QNetworkInterface::allInterfaces();
    // Being up means the interface is switched on; running adds that it is operational. Both are
    // asked for, so an enabled but unplugged adapter counts as inactive.
    for (const QNetworkInterface &iface : all)
        result.append({iface.name(), iface.flags().testFlag(QNetworkInterface::IsUp)
                                         && iface.flags().testFlag(QNetworkInterface::IsRunning)});
    return result;
}

bool PlatformInfo::isOpenableUrl(const QUrl &url)
{
    static const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                     QStringLiteral("tel")};
    // Schemes are compared in lower case, and one outside the list, such as file, ends here.
    if (!url.isValid() || !schemes.contains(url.scheme().toLower()))
        return false;
    // A web address needs a host; mail and phone addresses need something to reach.
    return url.scheme().startsWith(QLatin1String("http"), Qt::CaseInsensitive) ? !url.host().isEmpty()
                                                                               : !url.path().isEmpty();
}

bool PlatformInfo::openUrl(const QUrl &url)
{
    if (!isOpenableUrl(url)) {
        // The address itself may carry personal data; its kind is enough.
        logger.warn(QStringLiteral("Refused to open an address of scheme \"{0}\""), url.scheme());
        return false;
    }
    const auto &opener = overrides().opener;
    // A set opener replaces just this last step, so the checks above run for it too.
    const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
    if (!opened)
        logger.warn(QStringLiteral("No application opened the {0} address"), url.scheme());
    return opened;
}

// An empty function brings QDesktopServices back.
void PlatformInfo::setUrlOpener(std::function<bool(const QUrl &)> opener)
{
    overrides().opener = std::move(opener);
}
