/*
 * Drives PushNotificationService through a fake platform plugin and checks what comes out the
 * other end: prompts, registrations, signals and the HTTP report of the device token. Platform
 * events enter through the fake, the service turns them into its own signals, and signal spies
 * count those. Most cases build their own plugin and service, while the launch payload case goes
 * through the shared instance. Constants and Shared_Object are global to the process, so a case
 * that depends on their values sets them before it uses the service.
 */
#include "LocalHttpServer.h"

#include "constants/Constants.h"
#include "platform/PushNotificationPlugin.h"
#include "services/PushNotificationService.h"
#include "support/PlatformFakes.h"
#include "utils/EmailableTraceTarget.h"
#include "core/Json.h"
#include "utils/Shared_Object.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestPush : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The storage directory must exist before Shared_Object is pointed at it, because
        // tokenReportedOnce later stores a user id there.
        QVERIFY(m_dir.isValid());
        Shared_Object::setStorageDir(m_dir.path());
        EmailableTraceTarget::install();
    }

    // Each row gives the status before the check, the answer the fake gives to a prompt, and the
    // expected counts. Only "not_determined" leads to a prompt, and only an authorised outcome
    // leads to a registration.
    void authorisation_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("promptAnswer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("registrations");
        QTest::addColumn<QString>("statusAfter");

        QTest::newRow("authorised registers") << "authorised"
                                              << "" << 0 << 1 << "authorised";
        QTest::newRow("denied") << "denied"
                                << "" << 0 << 0 << "denied";
        // A status the service does not know is treated like a refusal: no prompt, no
        // registration, and the status stays as it was.
        QTest::newRow("unknown status") << "provisional"
                                        << "" << 0 << 0 << "provisional";
        // Traced: the status is undetermined, so one request goes out; the fake answers
        // "authorised", which becomes the status and brings one registration.
        QTest::newRow("prompt granted") << "not_determined"
                                        << "authorised" << 1 << 1 << "authorised";
        QTest::newRow("prompt refused") << "not_determined"
                                        << "denied" << 1 << 0 << "denied";
    }
    void authorisation()
    {
        QFETCH(QString, status);
        QFETCH(QString, promptAnswer);
        QFETCH(int, requests);
        QFETCH(int, registrations);
        QFETCH(QString, statusAfter);

        FakePushNotificationPlugin plugin;
        plugin.status = status;
        plugin.promptAnswer = promptAnswer;
        PushNotificationService service(&plugin);
        service.initialize();
        // Attached after initialize(), so it counts only what the authorisation check itself
        // emits.
        QSignalSpy complete(&service, &PushNotificationService::pushPermissionPromptComplete);

        service.requestAuthorizationIfNeeded();
        QCOMPARE(plugin.requestCount, requests);
        QCOMPARE(plugin.registerCount, registrations);
        QCOMPARE(plugin.status, statusAfter);
        // Completion is reported exactly once in each row, whether or not permission was given, so
        // code waiting on it is not left hanging after a refusal.
        QCOMPARE(complete.count(), 1);

        // A prompt still unanswered: the check is settled only by the answer.
        FakePushNotificationPlugin waiting;
        PushNotificationService pending(&waiting);
        QSignalSpy none(&pending, &PushNotificationService::pushPermissionPromptComplete);
        pending.requestAuthorizationIfNeeded();
        QCOMPARE(waiting.requestCount, 1);
        QCOMPARE(none.count(), 0);
        // Plays the user's late answer by hand: the status is changed first, so the plugin already
        // agrees with the value its signal carries. That one signal must both complete the check
        // and register.
        waiting.status = PushNotificationPlugin::AUTHORISED;
        emit waiting.authorisationChanged(waiting.status);
        QCOMPARE(none.count(), 1);
        QCOMPARE(waiting.registerCount, 1);
    }

    void setUpOnlyWhereSupported()
    {
        FakePushNotificationPlugin ios;
        ios.implementationName = QStringLiteral("iOS");
        PushNotificationService onIos(&ios);
        onIos.androidSenderId = QStringLiteral("123");
        onIos.initialize();
        // The repeated call is deliberate: setupCount must stay at 1, so initialising twice does
        // not set the plugin up twice.
        onIos.initialize();
        QCOMPARE(ios.setupCount, 1);
        QCOMPARE(ios.lastSetup.serviceType, QStringLiteral("apns"));
        QCOMPARE(ios.lastSetup.senderId, QStringLiteral("123"));
        QVERIFY(ios.lastSetup.showWhileActive && ios.lastSetup.sandboxMode);

        // Built without a plugin, the service must survive initialize() yet stay uninitialised and
        // not allowed, while serviceType() still answers "gcm".
        PushNotificationService desktop;
        desktop.initialize();
        QVERIFY(!desktop.isInitialized());
        QVERIFY(!desktop.isAllowed());
        QCOMPARE(desktop.serviceType(), QStringLiteral("gcm"));
    }

    void tokenReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("json") << QByteArray(R"({"status":1})");
        // The reply body does not decide success: even an HTML page must lead to "complete" and to
        // backendHasToken() being true.
        QTest::newRow("not json still counts") << QByteArray("<html>oops</html>");
    }
    void tokenReportedOnce()
    {
        QFETCH(QByteArray, answer);
        LocalHttpServer server;
        server.body = answer;
        // The server is local to the row, so the base address has to be set again for each one.
        Constants::BASE_URL = server.baseUrl();
        Constants::DEVICE_ID = QStringLiteral("dev-1");
        Constants::DEVICE_ID_UNIQUE_ID = QStringLiteral("old-1");
        Shared_Object::updateOther(QStringLiteral("userId"), 42);
        EmailableTraceTarget::clearLogOutput();

        FakePushNotificationPlugin plugin;
        plugin.status = PushNotificationPlugin::AUTHORISED;
        // Angle brackets and spaces are part of the issued text on purpose; the service must strip
        // them, so "<a1b2 c3d4 e5f6>" is held and sent as "a1b2c3d4e5f6".
        plugin.tokenToIssue = QStringLiteral("<a1b2 c3d4 e5f6>");
        PushNotificationService service(&plugin);
        service.initialize();
        QSignalSpy change(&service, &PushNotificationService::change);
        QSignalSpy complete(&service, &PushNotificationService::complete);

        // Without a token the report first asks for one.
        service.updateDeviceToken();
        QCOMPARE(service.token(), QStringLiteral("a1b2c3d4e5f6"));
        QCOMPARE(change.count(), 1);
        // No event loop has run since the call, so the reply cannot have been handled yet. The
        // token is known here but not yet acknowledged; QTRY_COMPARE below runs the loop until it
        // is.
        QVERIFY(!service.backendHasToken());
        QTRY_COMPARE(complete.count(), 1);
        QVERIFY(service.backendHasToken());

        // Asking for the token and reporting it must add up to a single request, not one per step.
        QCOMPARE(server.requests.size(), 1);
        const QUrlQuery query(server.requests.first());
        QCOMPARE(query.queryItemValue(QStringLiteral("action")), QStringLiteral("updateDeviceToken"));
        QCOMPARE(query.queryItemValue(QStringLiteral("user_id")), QStringLiteral("42"));
        QCOMPARE(query.queryItemValue(QStringLiteral("device_token")), QStringLiteral("a1b2c3d4e5f6"));
        QCOMPARE(query.queryItemValue(QStringLiteral("is_ios")), QStringLiteral("0"));
        QCOMPARE(query.queryItemValue(QStringLiteral("device_id")), QStringLiteral("dev-1"));
        QCOMPARE(query.queryItemValue(QStringLiteral("device_id_old")), QStringLiteral("old-1"));

        // With the token held: another report, no new "change".
        service.updateDeviceToken();
        QTRY_COMPARE(complete.count(), 2);
        QCOMPARE(change.count(), 1);
        // The count is still 1 after two reports, which shows that the second used the held token
        // instead of registering again.
        QCOMPARE(plugin.registerCount, 1);

        const QString log = EmailableTraceTarget::getLogOutput();
        // "a1b2" begins the token both as issued and as stripped, so one search covers either
        // form. The log was cleared at the start of the row, so only this run's output is
        // searched.
        for (const char *secret : {"a1b2", "dev-1", "old-1"})
            QVERIFY2(!log.contains(QLatin1String(secret)), secret);
    }

    // Expected records are compared as text, so their keys are written in sorted order and a
    // quoted id stays quoted while a number stays a number.
    void tappedPayload_data()
    {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QString>("expected"); // the route record as JSON; empty: no event

        // Screen name, sport, level and school stay at the top of the record; the other route
        // members move under "data", and the "aps" part is left out.
        QTest::newRow("route split into target and data")
            << R"({"aps":{},"zarv":{"screenName":"scheduleDetail","sportId":"12","levelId":3,"schoolId":"7","eventId":99,"scheduleType":"game"}})"
            << R"({"data":{"eventId":99,"scheduleType":"game"},"levelId":3,"schoolId":"7","screenName":"scheduleDetail","sportId":"12"})";
        QTest::newRow("no data members") << R"({"zarv":{"screenName":"sportsHome"}})"
                                         << R"({"data":{},"screenName":"sportsHome"})";
        // An id that is not wholly a whole number is dropped rather than cut to its leading
        // digits: "12&school_id=1" does not become 12, and 1.5 does not become 1. The valid
        // seasonId beside them survives.
        QTest::newRow("hostile ids dropped")
            << R"({"zarv":{"screenName":"newsDetail","sportId":"12&school_id=1","levelId":1.5,"schoolId":"x","newsId":"5;drop","albumId":[1],"seasonId":"2024"}})"
            << R"({"data":{"seasonId":"2024"},"screenName":"newsDetail"})";
        // 4294967308 is 2^32 + 12, so wrapping to 32 bits would quietly give sport 12; likewise
        // 4294967299 would give level 3. -2147483647 still fits and is kept.
        QTest::newRow("text ids beyond 32 bits dropped like numbers")
            << R"({"zarv":{"screenName":"newsDetail","sportId":"4294967308","levelId":4294967299,"newsId":"-2147483647","eventId":"9999999999"}})"
            << R"({"data":{"newsId":"-2147483647"},"screenName":"newsDetail"})";
        QTest::newRow("video with a web address")
            << R"({"zarv":{"screenName":"video","sportId":4,"url":"https://videos.example/v/1","videoType":"1"}})"
            << R"({"data":{"url":"https://videos.example/v/1","videoType":"1"},"screenName":"video","sportId":4})";
        // Only the address is dropped; the route is still delivered with its remaining members.
        QTest::newRow("video with another scheme")
            << R"({"zarv":{"screenName":"video","sportId":4,"url":"file:///etc/passwd","videoType":"1"}})"
            << R"({"data":{"videoType":"1"},"screenName":"video","sportId":4})";
        QTest::newRow("route under another key") << R"({"route":{"screenName":"newsHome"}})"
                                                 << "";
        QTest::newRow("empty route") << R"({"zarv":""})"
                                     << "";
        QTest::newRow("null route") << R"({"zarv":null})"
                                    << "";
        QTest::newRow("not json") << "zarv: {"
                                  << "";
        QTest::newRow("no payload") << ""
                                    << "";
    }
    void tappedPayload()
    {
        QFETCH(QString, payload);
        QFETCH(QString, expected);
        FakePushNotificationPlugin plugin;
        PushNotificationService service(&plugin);
        QSignalSpy available(&service, &PushNotificationService::pushPayloadAvailable);

        // The service was not initialised, so it has to listen for taps from construction on. The
        // counts are read without waiting, so the signal must arrive within this call.
        plugin.tap(payload);
        if (expected.isEmpty()) {
            QCOMPARE(available.count(), 0);
            return;
        }
        QCOMPARE(available.count(), 1);
        QCOMPARE(QString::fromUtf8(Json::stringify(available.first().first())), expected);
    }

    void parseRawRouteData_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<int>("sportId");
        QTest::addColumn<int>("levelId");
        QTest::addColumn<QString>("schoolId");
        QTest::addColumn<QString>("data");

        // The route has no levelId, so the level comes out as -9001009; the second row shows the
        // same value for a sport id that cannot be read as a number.
        QTest::newRow("numeric text") << R"({"screenName":"photo","sportId":"12","photo_id":5})"
                                      << "photo" << 12 << -9001009 << QString() << R"({"photo_id":5})";
        QTest::newRow("hostile sport") << R"({"screenName":"rosterList","sportId":"1 OR 1","levelId":2,"schoolId":9})"
                                       << "rosterList" << -9001009 << 2 << "9"
                                       << "{}";
    }
    void parseRawRouteData()
    {
        QFETCH(QString, route);
        QFETCH(QString, screenName);
        QFETCH(int, sportId);
        QFETCH(int, levelId);
        QFETCH(QString, schoolId);
        QFETCH(QString, data);

        // The leading :: is needed because this test method has the same name and would otherwise
        // hide the free function.
        const RouteVO vo = ::parseRawRouteData(Json::parse(route.toUtf8()).value);
        QCOMPARE(vo.screenName(), screenName);
        QCOMPARE(vo.sportId(), sportId);
        QCOMPARE(vo.levelId(), levelId);
        QCOMPARE(vo.schoolId(), schoolId);
        QCOMPARE(vo.seasonId(), QStringLiteral("NotUsed"));
        QCOMPARE(QString::fromUtf8(Json::stringify(vo.data())), data);
    }

    void launchPayloadReachesTheDesktopService()
    {
        // The spy watches the shared instance and must be attached before delivery, since a signal
        // emitted earlier would not be counted.
        QSignalSpy available(&PushNotificationService::getInstance(), &PushNotificationService::pushPayloadAvailable);
        PushNotificationService::deliverLaunchPayload(
            QStringLiteral(R"({"zarv":{"screenName":"newsHome","sportId":3}})"));
        QTRY_COMPARE(available.count(), 1);
        QCOMPARE(available.first().first().toMap().value(QStringLiteral("screenName")).toString(),
                 QStringLiteral("newsHome"));
    }

private:
    QTemporaryDir m_dir;
};

// Runs on a QCoreApplication, so no display is needed, yet there is still an event loop for the
// network replies.
QTEST_GUILESS_MAIN(TestPush)
#include "tst_push.moc"
