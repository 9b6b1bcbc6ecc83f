#include "app/Main.h"
#include "core/Application.h"
#include "core/LaunchOptions.h"
#include "services/PushNotificationService.h"
#include "utils/EmailableTraceTarget.h"

#include <QtQml/qqmlextensionplugin.h>

#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

int main(int argc, char *argv[])
{
#if defined(__GLIBC__)
    // Each thread that allocates would otherwise keep an arena of its own,
    // holding on to freed memory: two keep the resident size near the live heap.
    mallopt(M_ARENA_MAX, 2);
#endif
    EmailableTraceTarget::install(); // first, so that start-up messages are kept too
    // The usage needs no display: it is answered before any application object.
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (const LaunchOptions early = LaunchOptions::parse(arguments); early.showHelp) {
            std::fprintf(stdout, "%s", qPrintable(early.helpText));
            return 0;
        }
    }
    // The web engine's sandbox refuses to run as root (CI); users keep it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Application::prepareWebEngine(); // before the application object
    Application app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Athletics"));
    QGuiApplication::setOrganizationName(QStringLiteral("Athletics"));
    QGuiApplication::setApplicationVersion(QStringLiteral(APP_VERSION));

    const LaunchOptions options = LaunchOptions::parse(QGuiApplication::arguments());
    if (options.showHelp) {
        std::fprintf(stdout, "%s", qPrintable(options.helpText));
        return 0;
    }
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    Main start(options);
    if (start.failed())
        return 1;
    PushNotificationService::deliverLaunchPayload(options.pushPayload);
    return QGuiApplication::exec();
}
