#include "core/LaunchOptions.h"
#include "managers/AssetManager.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Athletics"));
    QGuiApplication::setOrganizationName(QStringLiteral("Athletics"));
    QGuiApplication::setApplicationVersion(QStringLiteral(APP_VERSION));

    const LaunchOptions options = LaunchOptions::parse(QGuiApplication::arguments());
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }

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
    return QGuiApplication::exec();
}
