/*
 * Checks the start-up object first through its static functions, called directly, and then through
 * whole starts with a good and with an incomplete configuration. The starts build a Main from
 * LaunchOptions, wait for its signal or its assetLoaded property, and read the outcome from the
 * settings, the key-value store and the recorded requests, alerts and analytics events. Much of
 * that state belongs to the process, so init gives every test and data row a new storage folder
 * and resets what it can, and cleanup takes the fakes out again.
 */
#include "app/Main.h"
#include "common/Alert.h"
#include "constants/Constants.h"
#include "core/Stage.h"
#include "platform/AnalyticsPlugins.h"
#include "platform/DeviceUtilsPlugin.h"
#include "platform/PlatformInfo.h"
#include "services/GoogleAnalyticsService.h"
#include "services/AdAPIService.h"
#include "support/AlertRecorder.h"
#include "support/AnalyticsRecorders.h"
#include "support/PlatformFakes.h"
#include "support/SampleServer.h"
#include "utils/EmailableTraceTarget.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"

#include <QDir>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// A statically linked QML module is dropped by the linker unless something refers to its plugin
// class; this macro does.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

namespace {
// Creates missing parent folders first, so tests can name nested paths directly. An existing file
// is overwritten, and the default single byte serves tests that only care whether the file exists.
void writeFile(const QString &path, const QByteArray &bytes = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

// The start-up object: the storage reset after an update, identity, the
// configuration gate and a whole start against the sample web service.
class TestMain : public QObject
{
    Q_OBJECT
    SampleServer server;
    // Registered by address as the presenter, and shared by all tests, so init empties it before
    // each one.
    RecordingAlertPresenter alerts;
    // Held by pointer so that init can replace it; replacing it deletes the previous test's folder
    // with its contents.
    std::unique_ptr<QTemporaryDir> storage;

    QString config(const QString &name, const QByteArray &text)
    {
        const QString path = storage->filePath(name);
        writeFile(path, text);
        return path;
    }

    // Points the application at the running sample server. The school_id of 1 is what the full
    // start later expects to win over a stored 7.
    QByteArray demoConfig() const
    {
        return QStringLiteral("{\"base_url\": \"%1\", \"api_key\": \"demo-app-key\", \"school_id\": \"1\", "
                              "\"showSchoolSelection\": \"false\", \"CONFIG_BG_COLOR\": \"0x101418\"}")
            .arg(server.baseUrl())
            .toUtf8();
    }

    // Sets the application's folder and the key-value store's together, since the reset test
    // expects the store's folder inside the application's.
    void useStorage(const QString &dir)
    {
        PlatformInfo::setAppStorageDir(dir);
        Shared_Object::setStorageDir({});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        EmailableTraceTarget::install();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    }

    // Runs before each data row too, so no row sees the files, requests or alerts of the one
    // before.
    void init()
    {
        QVERIFY(server.reset());
        Constants::resetToDefaults();
        storage = std::make_unique<QTemporaryDir>();
        useStorage(storage->filePath("app"));
        alerts.alerts.clear();
        setAlertPresenter(&alerts);
        PlatformInfo::setPlatform({});
        AppEntry::APP_IS_IN_FOCUS = true;
    }

    // Runs even when a failed check has ended the test early, so the global pointers don't keep
    // referring to a fake that lived on that test's stack.
    void cleanup()
    {
        setAlertPresenter(nullptr);
        setDeviceUtilsPlugin(nullptr);
        PlatformInfo::setPlatform({});
    }

    // Stores version 1.9.0 while the application is 2.0.0, so the first check clears the folder
    // and stores 2.0.0. The second check then finds equal versions. Within the kept store the
    // login survives, but the old device id is dropped.
    void versionResetKeepsOnlyTheKeyValueStores()
    {
        const QString app = storage->filePath("app");
        QTemporaryDir outside;
        writeFile(outside.filePath("precious.txt"));
        writeFile(app + "/savedDataFiles/getSport.txt");
        writeFile(app + "/downloadedTexture/logo.png");
        writeFile(app + "/loose.txt");
        // A recursive delete that followed this link would reach a folder outside the storage.
        QVERIFY(QFile::link(outside.path(), app + "/link-out"));
        Shared_Object::updateOther(Main::VERSION_KEY, "1.9.0");
        Shared_Object::updateOther("isLogin", true);
        Shared_Object::updateOther("userId", 77);
        Shared_Object::updateOther("DEVICE_ID", "old-device");

        // Emptied first so that the message found below can only come from this check.
        EmailableTraceTarget::clearLogOutput();
        Main::getAppVersion();
        QVERIFY(EmailableTraceTarget::getLogOutput().contains("Version mismatch, will clear all storage"));
        // Hidden and system entries are listed as well, so a leftover dot file or a dangling link
        // would also fail the comparison.
        QCOMPARE(QDir(app).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList{Shared_Object::FOLDER_NAME});
        QVERIFY(QFile::exists(outside.filePath("precious.txt")));    // the link went, not what it led to
        QCOMPARE(Shared_Object::getFromOther("userId").toInt(), 77); // a signed-in user stays signed in
        QVERIFY(!Shared_Object::getFromOther("DEVICE_ID").isValid());
        QCOMPARE(Shared_Object::getFromOther(Main::VERSION_KEY).toString(), QString("2.0.0"));

        // The same version again clears nothing.
        writeFile(app + "/savedDataFiles/getSport.txt");
        Main::getAppVersion();
        QVERIFY(QFile::exists(app + "/savedDataFiles/getSport.txt"));
    }

    void storageResetRefusesForeignFolders_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::newRow("none") << QString();
        QTest::newRow("root") << QStringLiteral("/");
        QTest::newRow("home") << QDir::homePath();
        QTest::newRow("above the application") << QDir(PlatformInfo::applicationDir()).filePath("..");
        // A marker, because the data function runs before init creates the row's storage; a path
        // built here would belong to an earlier test's folder.
        QTest::newRow("someone else's folder") << QStringLiteral("FOREIGN");
    }

    // A refusal must return false and also give a reason. Apart from the empty one, the other rows
    // name real folders of the machine running the test, so loosening the checks in
    // clearStorageDir puts those at stake.
    void storageResetRefusesForeignFolders()
    {
        QFETCH(QString, dir);
        if (dir == "FOREIGN") {
            dir = storage->filePath("documents");
            writeFile(dir + "/letter.txt");
        }
        QString why;
        QVERIFY(!Main::clearStorageDir(dir, &why));
        QVERIFY(!why.isEmpty());
        // Only the marker's row lies inside the test's storage, and there the file must still
        // exist after the refusal.
        if (dir.startsWith(storage->path()))
            QVERIFY(QFile::exists(dir + "/letter.txt"));
    }

    // Sizes are given with the narrow side first even for landscape; the separate flag carries the
    // orientation. Width alone doesn't decide: 640 by 1136 has its own picture, while 640 by 960
    // gets the general one. A size outside the table gives an empty name and no phone.
    void launchPictures_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("phone");
        QTest::addColumn<QString>("flags"); // X: like iPhone X, M: XS Max, R: XR
        QTest::newRow("XS Max") << QSize(1242, 2688) << true << "Default-414w-896h@3x~iphone.png" << true << "XM";
        QTest::newRow("XR") << QSize(828, 1792) << true << "Default-896h@2x~iphone.png" << true << "R";
        QTest::newRow("X") << QSize(1125, 2436) << false << "Default-812h@3x~iphone.png" << true << "X";
        QTest::newRow("iPad landscape") << QSize(1536, 2048) << false << "Default-Landscape@2x~ipad.png" << false << "";
        QTest::newRow("iPad portrait") << QSize(768, 1024) << true << "Default-Portrait~ipad.png" << false << "";
        QTest::newRow("750 wide") << QSize(750, 1334) << true << "Default-375w-667h@2x.png" << true << "";
        QTest::newRow("640 by 1136") << QSize(640, 1136) << true << "Default-568h@2x.png" << true << "";
        QTest::newRow("640 other") << QSize(640, 960) << true << "Default@2x.png" << true << "";
        QTest::newRow("not in the table") << QSize(800, 600) << true << "" << false << "";
    }

    void launchPictures()
    {
        QFETCH(QSize, screen);
        QFETCH(bool, portrait);
        QFETCH(QString, picture);
        QFETCH(bool, phone);
        QFETCH(QString, flags);
        const Main::LaunchPicture chosen = Main::launchPictureFor(screen, portrait);
        QCOMPARE(chosen.name, picture);
        QCOMPARE(chosen.phone, phone);
        // Each flag is compared both ways, so a letter that is absent must mean false. "XM"
        // expects the first two true and iphoneXr false, while "R" expects iphoneXr alone.
        QCOMPARE(chosen.likeIphoneX, flags.contains('X'));
        QCOMPARE(chosen.iphoneXsMax, flags.contains('M'));
        QCOMPARE(chosen.iphoneXr, flags.contains('R'));
    }

    // Android and desktop share device number 0, so only the Android flag tells them apart; iOS
    // alone has 1.
    void platformAndDeviceId_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<int>("device");
        QTest::addColumn<bool>("android");
        QTest::newRow("desktop") << PlatformInfo::DESKTOP << 0 << false;
        QTest::newRow("iOS") << PlatformInfo::IOS << 1 << false;
        QTest::newRow("Android") << PlatformInfo::ANDROID << 0 << true;
    }

    void platformAndDeviceId()
    {
        QFETCH(QString, platform);
        QFETCH(int, device);
        QFETCH(bool, android);
        PlatformInfo::setPlatform(platform);
        Main::detectPlatform();
        QCOMPARE(Constants::DEVICE_TYPE, platform);
        QCOMPARE(Constants::DEVICE, device);
        QCOMPARE(Constants::IS_ANDROID, android);

        // No identifier for vendor: date and time digits and a random number.
        const QString fallback = Main::generateUniqueId();
        QVERIFY(fallback.size() > 20);
        QVERIFY(std::all_of(fallback.begin(), fallback.end(), [](QChar c) { return c.isDigit(); }));
        FakeDeviceUtilsPlugin vendor;
        vendor.idfv = "VENDOR-ID";
        setDeviceUtilsPlugin(&vendor);
        // An identifier from the plugin is returned unchanged, with no digits added.
        QCOMPARE(Main::generateUniqueId(), QString("VENDOR-ID"));
    }

    void startReachesTheFrameAndReportsTimes()
    {
        RecordingGoogleAnalyticsPlugin analytics;
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
        Shared_Object::updateOther("SCHOOL_ID", "7"); // the fixed school of the configuration wins
        LaunchOptions options;
        // The same folder that init set up, so the school stored above is there for the start to
        // find.
        options.storageDir = storage->filePath("app");
        options.configFile = config("config.txt", demoConfig());
        Main main(options);
        QVERIFY(!main.failed());
        QSignalSpy started(&main, &Main::started);
        QVERIFY(started.wait(10000));
        QVERIFY(main.property("assetLoaded").toBool());
        AppEntry *entry = main.appEntry();
        QVERIFY(entry->isStarted());
        QTRY_VERIFY_WITH_TIMEOUT(entry->screenInitialized(), 15000);
        QCOMPARE(Constants::SCHOOL_ID, QString("1"));
        QCOMPARE(Shared_Object::getFromOther("SCHOOL_ID").toString(), QString("1"));
        QCOMPARE(Constants::STAGE_WIDTH, 414.0);
        // A stage 414 wide over 1242 gives a factor of one third.
        QCOMPARE(Constants::SCALE_FACTOR, 414.0 / 1242);
        const QString deviceId = Shared_Object::getFromOther("DEVICE_ID").toString();
        QVERIFY(!deviceId.isEmpty());
        QCOMPARE(Constants::DEVICE_ID, deviceId);
        // One device id must appear in three places: the store, the constant and the first
        // registration request. A second id generated along the way would show up here.
        QCOMPARE(server.requests("deviceRegister").first()["params"]["device_id"].toString(), deviceId);
        QVERIFY(alerts.alerts.isEmpty());

        // What a person sees once the frame stands.
        QTest::qWait(200);
        const QImage shot = main.window()->grabWindow();
        const QString shots = QProcessEnvironment::systemEnvironment().value("APP_BINARY_DIR") + "/screenshots";
        QDir().mkpath(shots);
        QVERIFY(shot.save(shots + "/startup-frame.png"));
        // With the recorder taken out, the prompt can appear in the window and be part of the
        // picture; the recorder returns right after.
        setAlertPresenter(nullptr);
        entry->showMesg("", "(555) 010-0100", "Call");
        QTest::qWait(200);
        QVERIFY(main.window()->grabWindow().save(shots + "/startup-call-prompt.png"));
        setAlertPresenter(&alerts);

        analytics.clear();
        // Moving the start times back simulates two seconds in the application and one in the
        // sport without waiting for them.
        Constants::APP_TIME_START = Main::getTimer() - 2000;
        Constants::SPORT_TIME_START = Main::getTimer() - 1000;
        Constants::PREVIOUS_SELECTED_SPORT = "Football";
        Stage::instance().dispatchEvent("deactivate");
        QStringList names;
        for (const RecordedAnalyticsEvent &event : analytics.events)
            if (event.name.startsWith("time_in_the")) // the banners report their own durations
                names << event.name;
        QCOMPARE(names, (QStringList{"time_in_the_app", "time_in_the_sport"}));
        // The total is in seconds: 2000 ms gives 2, and the upper bound leaves just under a second
        // for the steps in between.
        QVERIFY(main.property("totalAppTime").toDouble() >= 2 && main.property("totalAppTime").toDouble() < 3);
        Stage::instance().dispatchEvent("activate");
        // Activation must set a new start time; the old one would be at least 2000 ms ago.
        QVERIFY(Main::getTimer() - *Constants::APP_TIME_START < 1000);
        // The recorder is local to this test, so the service must let go of it before it is
        // destroyed.
        GoogleAnalyticsService::getInstance().setPlugin(nullptr);
    }

    // Each row lacks one thing the start requires: the file, valid JSON, the address, the key or
    // the school.
    void configurationMissing_data()
    {
        QTest::addColumn<QByteArray>("text"); // empty: no file at all
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("not JSON") << QByteArray("base_url=http://x");
        QTest::newRow("no base_url") << QByteArray("{\"api_key\": \"k\", \"school_id\": \"1\"}");
        QTest::newRow("no api_key") << QByteArray("{\"base_url\": \"http://127.0.0.1:1/v5\", \"school_id\": \"1\"}");
        QTest::newRow("no school") << QByteArray("{\"base_url\": \"http://127.0.0.1:1/v5\", \"api_key\": \"k\"}");
    }

    // Assets still finish loading, but the start stops at the configuration: one alert, no started
    // signal and an entry that never starts.
    void configurationMissing()
    {
        QFETCH(QByteArray, text);
        RecordingGoogleAnalyticsPlugin analytics;
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
        LaunchOptions options;
        options.storageDir = storage->filePath("app");
        options.configFile = text.isEmpty() ? storage->filePath("missing.txt") : config("config.txt", text);
        Main main(options);
        QSignalSpy started(&main, &Main::started);
        QTRY_VERIFY_WITH_TIMEOUT(main.property("assetLoaded").toBool(), 10000);
        QTRY_COMPARE(alerts.alerts.size(), 1);
        QCOMPARE(alerts.alerts.first().message, Main::CONFIGURATION_MISSING);
        // Gives a late started signal time to arrive before its absence is checked.
        QTest::qWait(100);
        QCOMPARE(started.size(), 0);
        QVERIFY(!main.appEntry()->isStarted());
        // The banner rotation of an earlier start in this process may still ask for its ads.
        for (const QJsonValue &request : server.requests())
            QCOMPARE(request[QStringLiteral("action")].toString(), AdAPIService::ACTION);
        // Nothing ran, so a trip to the background reports nothing.
        Stage::instance().dispatchEvent("deactivate");
        // The stage is shared by the process, so it is returned to the active state; the loop
        // below then covers the events of both changes.
        Stage::instance().dispatchEvent("activate");
        for (const RecordedAnalyticsEvent &event : analytics.events)
            QVERIFY2(!event.name.startsWith("time_in_the"), qPrintable(event.name));
        GoogleAnalyticsService::getInstance().setPlugin(nullptr);
    }
};

// Creates a GUI application, which the windows of the full starts need, and runs the test slots in
// the order they are declared.
QTEST_MAIN(TestMain)
#include "tst_main.moc"
