#include "common/LoadingScreen.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "core/AppServices.h"
#include "core/Application.h"
#include "core/LaunchOptions.h"
#include "core/PopUpManager.h"
#include "managers/AssetManager.h"
#include "platform/PlatformInfo.h"
#include "services/PushNotificationService.h"
#include "utils/EmailableTraceTarget.h"
#include "utils/Logger.h"
#include "utils/Shared_Object.h"

#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

int main(int argc, char *argv[])
{
    EmailableTraceTarget::install(); // first, so that start-up messages are kept too
    // The web engine's sandbox refuses to run as root (CI); users keep it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QtWebEngineQuick::initialize(); // before the application object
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
    AppServices::connect(app);

    static const Logger log("Main");
    const QString configFile = options.configFile.isEmpty()
        ? PlatformInfo::applicationDir() + QStringLiteral("/assets/config.txt")
        : options.configFile;
    const ConfigReader::Result config = ConfigReader::applyFile(configFile);
    if (!config.ok)
        log.error(config.error);
    if (config.storeSchoolId)
        Shared_Object::updateOther(QStringLiteral("SCHOOL_ID"), config.schoolId);
    PushNotificationService::getInstance().androidSenderId = config.androidSenderId;

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    AssetManager::registerFonts();
    const QString textures = PlatformInfo::applicationDir() + QStringLiteral("/assets/textures/");
    AssetManager::instance().loadFolder(textures + QStringLiteral("common"));
    AssetManager::instance().loadFolder(textures + QStringLiteral("uhd"));
    LoadingScreen::setFrameNameSource(
        [](const QString &prefix) { return AssetManager::instance().textureNames(prefix); });
    QQmlApplicationEngine engine;
    AssetManager::registerImageProvider(engine);
    ViewFactory::setEngine(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/Athletics/AppWindow.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()))
        PopUpManager::instance().attachToWindow(window, &engine);

    // Until the start-up object routes tapped notifications, say what arrived.
    QObject::connect(&PushNotificationService::getInstance(), &PushNotificationService::pushPayloadAvailable,
                     &app, [](const QVariantMap &route) {
                         log.info(QStringLiteral("Tapped notification for screen {0}"),
                                  route.value(QStringLiteral("screenName")).toString());
                     });
    PushNotificationService::deliverLaunchPayload(options.pushPayload);
    return QGuiApplication::exec();
}
