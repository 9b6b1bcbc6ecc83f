// The app as it starts at launch (see src/main.cpp), reporting through Probe.h
// once its first screen stands.
#include "app/Main.h"
#include "Probe.h"
#include "core/Application.h"
#include "core/LaunchOptions.h"
#include "utils/EmailableTraceTarget.h"

#include <QtQml/qqmlextensionplugin.h>

#include <malloc.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

int main(int argc, char *argv[])
{
    mallopt(M_ARENA_MAX, 2);
    EmailableTraceTarget::install();
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    Application::prepareWebEngine();
    Application app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Athletics"));
    QGuiApplication::setOrganizationName(QStringLiteral("Athletics"));
    QGuiApplication::setApplicationVersion(QStringLiteral(APP_VERSION));
    const LaunchOptions options = LaunchOptions::parse(QGuiApplication::arguments());
    Main start(options);
    if (start.failed() || !start.window())
        return 1;
    AppEntry *entry = start.appEntry();
    bench::measure(start.window(), [entry] { return entry && entry->screenInitialized(); });
    return QGuiApplication::exec();
}
