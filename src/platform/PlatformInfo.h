#pragma once

#include "core/QueryBuilder.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

// Facts about the device and the running app, in one place so that tests can
// set the platform and exercise the mobile branches.
class PlatformInfo
{
public:
    static inline const QString IOS = QStringLiteral("IOS");
    static inline const QString ANDROID = QStringLiteral("ANDROID");
    static inline const QString DESKTOP = QStringLiteral("DESKTOP");
    static constexpr double DESKTOP_DPI = 215;

    // The runtime's manufacturer text, e.g. "Linux Debian GNU/Linux 12 (bookworm)".
    static QString manufacturer();
    // "IOS", "ANDROID" or "DESKTOP"; the test value when one is set.
    static QString platform();
    // The platform a manufacturer text stands for.
    static QString platformFor(const QString &manufacturer);
    // Tests: force a platform; an empty text goes back to the detected one.
    static void setPlatform(const QString &platform);
    static bool isIOS() { return platform() == IOS; }
    static bool isAndroid() { return platform() == ANDROID; }
    static bool isDesktop() { return platform() == DESKTOP; }

    static QString applicationName();
    static QString applicationVersion();

    // Where the app keeps its files (the stores, caches, downloaded pictures).
    static QString appStorageDir();
    static void setAppStorageDir(const QString &dir); // empty: the platform's app data location
    // Where the packaged assets/ folder lies.
    static QString applicationDir();
    static void setApplicationDir(const QString &dir); // empty: the executable's folder

    // The primary screen in pixels.
    static QSize screenResolution();
    // A desktop uses a fixed density; mobiles their screen's.
    static double dpi();
    // The parameters describing the device, for the diagnostics post.
    static QueryBuilder capabilitiesQuery();

    struct NetworkInterface
    {
        QString name;
        bool active = false;
    };
    static QList<NetworkInterface> networkInterfaces();

    // Opens an http, https, mailto or tel address outside the app; anything
    // else is refused. False when refused or when nothing could open it.
    static bool openUrl(const QUrl &url);
    static bool isOpenableUrl(const QUrl &url);
    // Tests: what actually opens an address (default: QDesktopServices).
    static void setUrlOpener(std::function<bool(const QUrl &)> opener);
};
