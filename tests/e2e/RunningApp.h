#pragma once

// The app as a user gets it: its own start-up (Main) with the demo
// configuration's colours and textures, in its own window, against the sample
// web service, with a finger or a mouse on that window.

#include "app/Main.h"
#include "core/Application.h"
#include "common/Alert.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "managers/DeepLinkServer.h"
#include "managers/RouteManager.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "platform/PlatformInfo.h"
#include "support/PointerHarness.h"
#include "support/SampleServer.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

struct RunningApp
{
    SampleServer server;
    std::unique_ptr<QTemporaryDir> files;
    std::unique_ptr<Main> main;
    std::unique_ptr<PointerHarness> finger;

    static constexpr const char *CoachEmail = "coach@harborpoint.example";
    static constexpr const char *CoachPassword = "herons-coach";

    // Once per test executable.
    bool prepare()
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        // The packaged assets beside the build's executables.
        PlatformInfo::setApplicationDir(qEnvironmentVariable("APP_BINARY_DIR"));
        return server.isRunning();
    }

    // A fresh start: empty storage, the service's fixture state. A later run
    // is a device that has been through the first launch already.
    bool start(PointerHarness::Input input, bool firstLaunch = false)
    {
        stop();
        if (!server.reset())
            return false;
        Constants::resetToDefaults();
        // What one run of the app leaves in its singletons: a pending route, levels, settings.
        NotificationsModel::resetInstance();
        DeepLinkServer::resetInstance();
        RouteManager::resetInstance();
        SportsLevelsModel::resetInstance();
        FrameClock::instance().setManual(false);
        AppEntry::APP_IS_IN_FOCUS = true;
        files = std::make_unique<QTemporaryDir>();
        const QString storage = files->filePath(QStringLiteral("app"));
        PlatformInfo::setAppStorageDir(storage);
        Shared_Object::setStorageDir({});
        if (!firstLaunch) {
            Shared_Object::updateOther(Main::VERSION_KEY, PlatformInfo::applicationVersion());
            Shared_Object::updateOther(QStringLiteral("DEVICE_ID"), QStringLiteral("e2e-device"));
            const SampleServer::Reply user = server.getAction(
                QStringLiteral("deviceRegister"), QStringLiteral("device_id=e2e-device&device_id_old=123&is_ios=0"));
            Shared_Object::updateOther(QStringLiteral("userId"), QString::number(user.json().toInteger()));
            Shared_Object::updateOther(QStringLiteral("isFirstTime"), false);
        }
        LaunchOptions options;
        options.storageDir = storage;
        options.configFile = demoConfig();
        if (options.configFile.isEmpty())
            return false;
        main = std::make_unique<Main>(options);
        if (main->failed() || !main->window())
            return false;
        QQuickWindow *window = main->window();
        window->requestActivate();
        if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window))
            return false;
        finger = std::make_unique<PointerHarness>(window, input);
        return QTest::qWaitFor([this] { return main->appEntry() && main->appEntry()->screenInitialized(); }, 20000);
    }

    void stop()
    {
        finger.reset();
        main.reset();
        QTest::qWait(20); // answers still on their way go nowhere
    }

    // From the drawer open at start, signs in with typed e-mail and password
    // and waits for the signed-in drawer; false with the reason in finger->why().
    bool signIn(const QString &email, const QString &password)
    {
        PointerHarness &f = *finger;
        return f.tap("signInBtn") && f.tap(PointerHarness::button("loginButton")) && f.type("emailField", email)
               && f.type("passwordField", password) && f.tap("signInButton") && f.waitFor("userName");
    }

    // Closes the open drawer by a tap on the page beside it.
    bool closeDrawer()
    {
        return finger->tap("drawerOverlay")
               && QTest::qWaitFor(
                   [this] {
                       const QQuickItem *overlay = finger->find("drawerOverlay");
                       return !overlay || !overlay->isVisible();
                   },
                   5000);
    }

    QQuickWindow *window() const { return main ? main->window() : nullptr; }

    // The demo configuration, pointed at this test's service.
    QString demoConfig() const
    {
        QFile demo(qEnvironmentVariable("APP_SOURCE_DIR") + QStringLiteral("/assets/config.txt"));
        if (!demo.open(QIODevice::ReadOnly))
            return {};
        QJsonObject config = QJsonDocument::fromJson(demo.readAll()).object();
        config.insert(QStringLiteral("base_url"), server.baseUrl());
        const QString path = files->filePath(QStringLiteral("config.txt"));
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(config).toJson()) <= 0)
            return {};
        return path;
    }

    // The requests of one action that reached the service so far.
    QJsonArray received(const QString &action) { return server.requests(action); }
    // The parameters of the latest of them.
    QJsonObject lastParams(const QString &action)
    {
        const QJsonArray seen = received(action);
        return seen.isEmpty() ? QJsonObject() : seen.last()[QStringLiteral("params")].toObject();
    }

    // A data table's rows, one per input kind, in the column "input".
    static void inputKinds()
    {
        QTest::addColumn<int>("input");
        QTest::newRow("mouse") << int(PointerHarness::Mouse);
        QTest::newRow("touch") << int(PointerHarness::Touch);
    }

    // Waits until the service has received `count` requests of the action.
    bool waitForRequest(const QString &action, int count = 1, int timeoutMs = 15000)
    {
        return QTest::qWaitFor([&] { return server.requests(action).size() >= count; }, timeoutMs);
    }

    // The window as drawn now, saved under the build's screenshots folder.
    QImage shoot(const QString &name) const
    {
        const QImage shot = window()->grabWindow();
        const QString folder = qEnvironmentVariable("APP_BINARY_DIR") + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        shot.save(folder + QStringLiteral("/e2e-") + name + QStringLiteral(".png"));
        return shot;
    }
};

// The test's main as the app's own: the web engine readied before the
// application object, which is the app's.
#define RUNNING_APP_MAIN(TestObject)                                                                                   \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        Application::prepareWebEngine();                                                                               \
        Application app(argc, argv);                                                                                   \
        TestObject test;                                                                                               \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
