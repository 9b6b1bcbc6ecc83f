#include "core/Application.h"
#include "core/FrameClock.h"
#include "core/LaunchOptions.h"
#include "core/PopUpManager.h"
#include "managers/AssetManager.h"
#include "platform/PlatformInfo.h"
#include "utils/EmailableTraceTarget.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

int main(int argc, char *argv[])
{
    EmailableTraceTarget::install(); // first, so that start-up messages are kept too
    Application app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Athletics"));
    QGuiApplication::setOrganizationName(QStringLiteral("Athletics"));
    QGuiApplication::setApplicationVersion(QStringLiteral(APP_VERSION));

    const LaunchOptions options = LaunchOptions::parse(QGuiApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    PlatformInfo::setAppStorageDir(options.storageDir);
    FrameClock::instance().connectToApplication();

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    AssetManager::registerFonts();
    const QString textures = QCoreApplication::applicationDirPath() + QStringLiteral("/assets/textures/");
    AssetManager::instance().loadFolder(textures + QStringLiteral("common"));
    AssetManager::instance().loadFolder(textures + QStringLiteral("uhd"));
    QQmlApplicationEngine engine;
    AssetManager::registerImageProvider(engine);
    engine.load(QUrl(QStringLiteral("qrc:/Athletics/AppWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
        PopUpManager::instance().attachToWindow(window, &engine);
    return QGuiApplication::exec();
}
