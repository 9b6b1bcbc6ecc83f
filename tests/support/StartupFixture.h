#pragma once

#include "app/Main.h"
#include "common/Alert.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "images/AssetManager.h"
#include "models/NotificationsModel.h"
#include "platform/PlatformInfo.h"
#include "popup/NetIOError.h"
#include "support/AlertRecorder.h"
#include "support/SampleServer.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"
#include "screens/frame/OuterFrame.h"

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

// The app from AppEntry::Start on, against the sample web service: storage
// in a temporary folder, a bare content item and pop-up layer, alerts
// recorded, the frame clock moved by hand.
struct StartupFixture
{
    SampleServer server;
    QTemporaryDir storage;
    QQmlEngine engine;
    QQuickItem root;  // the window's content: AppEntry and the loading screen
    QQuickItem layer; // the pop-up layer
    RecordingAlertPresenter alerts;
    AppEntry *entry = nullptr;

    OuterFrame *outer() const { return entry ? qobject_cast<OuterFrame *>(entry->frame()) : nullptr; }

    // Once per test case; false (with the reason in server.errorText()) when the service is missing.
    bool prepareStartup()
    {
        if (!server.isRunning() || !storage.isValid())
            return false;
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir({});
        ViewFactory::setEngine(&engine);
        AssetManager::registerImageProvider(engine);
        root.setSize({414, 896});
        layer.setSize({414, 896});
        PopUpManager::instance().setLayer(&layer, &engine);
        NetIOError::setTickIntervalMs(30);
        FrameClock::instance().setManual(true);
        return true;
    }

    // Before each test: defaults, empty storage, the service's demo data, a phone-sized stage
    // configured for the sample school.
    bool resetStartup()
    {
        Constants::resetToDefaults();
        QDir(storage.path()).removeRecursively();
        QDir().mkpath(storage.path());
        Shared_Object::setStorageDir({});
        NotificationsModel::resetInstance();
        alerts.alerts.clear();
        setAlertPresenter(&alerts);
        AppEntry::APP_IS_IN_FOCUS = true;
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        Constants::BASE_URL_FOR_POST = server.baseUrl();
        Constants::API_ID = SampleServer::ApiKey;
        Constants::SCHOOL_ID = SampleServer::SchoolId;
        Constants::BASE_URL = ConfigReader::baseUrlWithSchool();
        return server.reset();
    }

    void makeEntry()
    {
        entry = new AppEntry(&root);
        entry->setSize(root.size());
    }

    void dropEntry()
    {
        delete entry;
        entry = nullptr;
        setAlertPresenter(nullptr);
        QTest::qWait(20); // answers still on their way go nowhere
    }

    // A user the service knows, so that a start asks for no registration.
    QString knownUserId(const QString &deviceId)
    {
        const SampleServer::Reply reply =
            server.getAction("deviceRegister", "device_id=" + deviceId + "&device_id_old=123&is_ios=0");
        return QString::number(reply.json().toInteger());
    }

    // The options of a whole-app launch (Main) against the service, as a
    // returning user of the demo school: its config and storage in `dir`.
    // Empty options (and a failed QVERIFY) when the config cannot be written.
    LaunchOptions demoLaunch(const QTemporaryDir &dir, const QString &userId)
    {
        const QString config = dir.filePath("config.txt");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QStringLiteral(R"({"base_url": "%1", "api_key": "demo-app-key", "school_id": "1",
                                      "showSchoolSelection": "false"})")
                       .arg(server.baseUrl())
                       .toUtf8());
        file.close();
        QDir().mkpath(dir.filePath("app"));
        PlatformInfo::setAppStorageDir(dir.filePath("app"));
        Shared_Object::setStorageDir({});
        Shared_Object::updateOther("userId", userId);
        Shared_Object::updateOther("isFirstTime", false);
        Shared_Object::updateOther(Main::VERSION_KEY, PlatformInfo::applicationVersion()); // no version reset
        LaunchOptions options;
        options.storageDir = dir.filePath("app");
        options.configFile = config;
        return options;
    }

    // Runs the event loop with the frame clock moving along, until cond holds.
    template <class F>
    static bool waitFor(F cond, int timeoutMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!cond()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QTest::qWait(10);
            FrameClock::instance().advance(0.1);
        }
        return true;
    }
};
