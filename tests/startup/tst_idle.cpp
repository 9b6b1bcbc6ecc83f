/*
 * Starts the whole application in-process with its real window and counts the frames drawn once a
 * page has come to rest. Each data row gets its own temporary storage and a fresh start; a row
 * with a route also delivers a push payload to reach the game page. Only after the service has
 * gone quiet does the test watch for three seconds, comparing each frame with the last moment the
 * frame clock reported a tween. One frame without such a tween nearby fails the row.
 */
#include "app/Main.h"
#include "common/Alert.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "managers/DeepLinkServer.h"
#include "platform/PlatformInfo.h"
#include "services/PushNotificationService.h"
#include "support/AlertRecorder.h"
#include "support/SampleServer.h"
#include "utils/EmailableTraceTarget.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"
#include "views/AppEntry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// A shown page that nothing moves draws no frame: the whole app started as
// at launch against the sample web service, with its real window.
class TestIdle : public QObject
{
    Q_OBJECT
    SampleServer server;
    RecordingAlertPresenter alerts;

    // Waits until the service has heard nothing new for a while and no
    // blocking request is up.
    void settle()
    {
        // No count can be -1, so the first pass counts as a change and starts the quiet period
        // afresh.
        qsizetype seen = -1;
        QElapsedTimer quiet;
        quiet.start();
        QElapsedTimer total;
        total.start();
        while (total.elapsed() < 20000) {
            // The request count is polled every 100 ms, and a change or a raised loader restarts
            // the quiet period. If the last request arrives at 3.0 s, the wait ends shortly after
            // 4.2 s. After 20 s it returns anyway, without failing the test.
            const qsizetype now = server.requests().size();
            if (now != seen || Webservice::isLoaderUp()) {
                seen = now;
                quiet.restart();
            } else if (quiet.elapsed() > 1200) {
                return;
            }
            QTest::qWait(100);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        EmailableTraceTarget::install();
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    }

    void stillPageDrawsNoFrame_data()
    {
        QTest::addColumn<QVariantMap>("route"); // a tapped notification once started; none: the sports home
        QTest::newRow("sports home") << QVariantMap();
        QTest::newRow("game page") << QVariantMap{{"screenName", "scheduleDetail"},
                                                  {"scheduleType", "scheduleTypeGame"},
                                                  {"eventId", 1006},
                                                  {"sportId", 1},
                                                  {"levelId", 11},
                                                  {"schoolId", "1"}};
    }

    void stillPageDrawsNoFrame()
    {
        QFETCH(QVariantMap, route);
        QVERIFY(server.reset());
        // Both rows run in one process, so values the first start left in these statics would
        // otherwise carry over into the second.
        Constants::resetToDefaults();
        QTemporaryDir storage;
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir({});
        // A returning user: the welcome pages were seen before.
        Shared_Object::updateOther(Main::VERSION_KEY, QCoreApplication::applicationVersion());
        Shared_Object::updateOther(QStringLiteral("isFirstTime"), false);
        setAlertPresenter(&alerts);
        AppEntry::APP_IS_IN_FOCUS = true;

        const QString config = storage.filePath("config.txt");
        QVERIFY(server.writeAppConfig(config));

        LaunchOptions options;
        options.storageDir = storage.path();
        options.configFile = config;
        Main main(options);
        QVERIFY(!main.failed());
        // wait() needs the signal to arrive while it runs the event loop, so this relies on
        // started being emitted after the constructor has returned.
        QSignalSpy started(&main, &Main::started);
        QVERIFY(started.wait(10000));
        QTRY_VERIFY_WITH_TIMEOUT(main.appEntry()->screenInitialized(), 15000);
        if (!route.isEmpty()) {
            // The home page finishes its own requests first, so the payload reaches an application
            // that is already at rest.
            settle();
            DeepLinkServer::getInstance().onPushPayload(PushNotificationService::routeRecord(route));
            // The getEvent request is the sign that the route was followed; without it the row
            // could measure the home page again.
            QTRY_VERIFY_WITH_TIMEOUT(!server.requests("getEvent").isEmpty(), 15000);
        }
        settle();
        QVERIFY(alerts.alerts.isEmpty());

        // A frame counts against the page unless a tween of the frame clock
        // (a banner's fade) ran just before it; no spinner shows on a still page.
        QQuickWindow *window = main.window();
        QElapsedTimer clock;
        clock.start();
        // Far enough back that, with no tween seen, even a frame at 0 ms counts: 0 - (-1000) is
        // 1000, above the limit of 250.
        qint64 lastTween = -1000;
        QTimer watch;
        watch.setInterval(4);
        // Polling between frames catches a tween that starts and ends without a frame falling
        // inside it.
        connect(&watch, &QTimer::timeout, this, [&] {
            if (FrameClock::instance().property("tweening").toBool())
                lastTween = clock.elapsed();
        });
        watch.start();
        int frames = 0;
        int unexplained = 0;
        // afterAnimating is emitted on the GUI thread for each frame, so the lambda can change
        // these locals without a lock.
        const auto counter = connect(window, &QQuickWindow::afterAnimating, this, [&] {
            ++frames;
            if (FrameClock::instance().property("tweening").toBool())
                lastTween = clock.elapsed();
            if (clock.elapsed() - lastTween > 250)
                ++unexplained;
        });
        QTest::qWait(3000);
        // The lambda refers to locals that are destroyed before main and its window, so it must
        // not stay connected.
        disconnect(counter);
        QVERIFY2(unexplained == 0,
                 qPrintable(QStringLiteral("%1 of %2 frames drawn with nothing moving").arg(unexplained).arg(frames)));
        setAlertPresenter(nullptr);
    }
};

QTEST_MAIN(TestIdle)
#include "tst_idle.moc"
