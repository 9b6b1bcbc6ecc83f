/*
 * Runs APIService against a local sample server and checks its retries, its error bar and alert,
 * and the diagnostics it posts. Failures are queued on the server or forced by a bad base address,
 * and the tests then move a manual frame clock so that retries come when asked for. Base
 * addresses, clock, storage and alert presenter are global and set once in initTestCase(); server
 * records and alerts are cleared before each test. A test that changes a base address has to put
 * it back itself.
 */
#include "common/Alert.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "core/UncaughtErrors.h"
#include "platform/PlatformInfo.h"
#include "popup/NetIOError.h"
#include "services/APIService.h"
#include "support/AlertRecorder.h"
#include "support/SampleServer.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"

#include <QNetworkReply>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestAPIService : public QObject
{
    Q_OBJECT
    SampleServer server;
    // A temporary folder for the app's stored data, removed with the test object, so runs do not
    // see each other's state.
    QTemporaryDir storage;
    RecordingAlertPresenter alerts;

    QJsonArray diagnosticsPosts() { return server.requests("diagnostics"); }
    // The index must be below the number of posts received, so tests first wait for the count and
    // then read the message.
    QString postedMessage(int i) { return diagnosticsPosts().at(i)["form"]["message"].toString(); }

    // Lets the failure of the transfer in flight arrive, then moves the frame
    // clock past the retry delay.
    void failAndRetry(APIService &api, int expectedErrors)
    {
        // The order matters: the retry is timed from the failure, so moving the clock before the
        // error has been counted would not bring the retry forward.
        QTRY_COMPARE(api.errorCount(), expectedErrors);
        FrameClock::instance().advance(APIService::RETRY_DELAY_SECONDS);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir(storage.path());
        Constants::BASE_URL_FOR_POST = server.baseUrl();
        Constants::BASE_URL = server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
        Constants::API_ID = "demo-app-key";
        Constants::SCHOOL_ID = "1";
        setAlertPresenter(&alerts);
        // From here on the frame clock moves only through advance(), so a retry cannot slip in
        // while a test waits in real time. The countdown of the bar and the diagnostics debounce
        // have their own intervals, shortened below.
        FrameClock::instance().setManual(true);
        NetIOError::setTickIntervalMs(30);
        APIService::setDiagnosticsDebounceMs(300);
    }

    void init()
    {
        // Drops failures still queued from the test before, such as the rest of the 1000 drops,
        // and the recorded requests, so counts start at 0.
        QVERIFY(server.reset());
        alerts.alerts.clear();
    }
    void cleanup()
    {
        // The bar is shared by all instances and could outlast its test. The tick is set back
        // because one test slows it to 300 ms.
        NetIOError::hideTopNotification();
        NetIOError::setTickIntervalMs(30);
    }

    void streamErrorsAreRetriedOnTheFrameClockThenTheBar()
    {
        QVERIFY(server.failNext("getSchools", "drop", 1000));
        APIService api;
        QSignalSpy complete(&api, &APIService::complete);
        QCOMPARE(api.apiGet(APIService::ACTION_SCHOOL_LIST), &api);
        QTRY_COMPARE(api.errorCount(), 1);
        // The clock stands still (app in the background): the retry waits.
        const int sentBeforeRetry = int(server.requests("getSchools").size());
        QTest::qWait(100);
        QCOMPARE(int(server.requests("getSchools").size()), sentBeforeRetry);
        FrameClock::instance().advance(APIService::RETRY_DELAY_SECONDS - 0.1);
        QTest::qWait(50);
        QCOMPARE(int(server.requests("getSchools").size()), sentBeforeRetry);
        FrameClock::instance().advance(0.1);
        // The first failure was handled above, so the loop starts at 2. If MAX_RETRIES were 3, the
        // first three failures would each lead to a retry, and the failure of the fourth attempt
        // would bring up the bar.
        for (int errors = 2; errors <= APIService::MAX_RETRIES; ++errors)
            failAndRetry(api, errors);
        // The last retry has only just been started and the event loop has not run since, so the
        // bar cannot be up yet. The next line waits for that attempt to fail.
        QVERIFY(!NetIOError::isShown());
        QTRY_VERIFY(NetIOError::isShown());
        QCOMPARE(api.errorCount(), APIService::MAX_RETRIES);
        QVERIFY(alerts.alerts.isEmpty());
        QVERIFY(server.reset()); // the service is back before the countdown ends
        QTRY_COMPARE(complete.size(), 1);
        // The school list itself: a list of schools with their names.
        const QVariantList schools = complete[0][0].toList();
        QVERIFY(!schools.isEmpty());
        QCOMPARE(schools.first().toMap().value("name").toString(), QString("Harbor Point High School"));
        QVERIFY(!NetIOError::isShown());
    }

    void barRetriesBothTransfersOfAnInstance()
    {
        // A slower countdown keeps the bar up while the second transfer fails as well. At 30 ms a
        // tick it could run out first.
        NetIOError::setTickIntervalMs(300);
        QVERIFY(server.failNext("getSchools", "drop", 1000));
        APIService api;
        QSignalSpy complete(&api, &APIService::complete);
        api.apiGet(APIService::ACTION_SCHOOL_LIST);
        for (int errors = 1; errors <= APIService::MAX_RETRIES; ++errors)
            failAndRetry(api, errors);
        QTRY_VERIFY(NetIOError::isShown());
        const QString saved = Constants::BASE_URL_FOR_POST;
        Constants::BASE_URL_FOR_POST = "http://127.0.0.1:1/v5"; // refused
        // The post goes out only after the 300 ms debounce and takes its address then, so the bad
        // base has to stay until the 400 ms have passed. The end of the countdown must then send
        // both the list request and the report again.
        api.sendDiagnosticData("report");
        QTest::qWait(400); // the debounce and the refused post, within the countdown
        Constants::BASE_URL_FOR_POST = saved;
        QVERIFY(server.reset());
        QTRY_COMPARE(complete.size(), 1);
        QTRY_COMPARE(diagnosticsPosts().size(), 1);
        QCOMPARE(postedMessage(0), QString("report"));
    }

    void otherFailuresAlertAfterTheRetries()
    {
        const QString saved = Constants::BASE_URL;
        // A scheme that Qt's network access does not support fails without a connection. This is
        // not a stream error, so it ends in an alert and the failed signal instead of the bar.
        Constants::BASE_URL = "nothing://127.0.0.1/v5?action=";
        APIService api;
        QSignalSpy failed(&api, &APIService::failed);
        api.apiGet(APIService::ACTION_GET_SPORT, {{"sport_id", 1}});
        // The base can be put back at once because the request keeps the address it was built
        // with: the retries go on failing.
        Constants::BASE_URL = saved;
        for (int errors = 1; errors <= APIService::MAX_RETRIES; ++errors)
            failAndRetry(api, errors);
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed[0][0].toString(), APIService::ACTION_GET_SPORT);
        QCOMPARE(alerts.alerts.size(), 1);
        QCOMPARE(alerts.alerts[0].title, QString("Error"));
        QCOMPARE(alerts.alerts[0].message, QString("Uh oh, an error has occurred. Try again."));
        QVERIFY(!NetIOError::isShown());
    }

    void unreadableAnswerCompletesWithNullAndIsReported()
    {
        QVERIFY(server.failNext("getList", "html"));
        APIService api;
        QSignalSpy complete(&api, &APIService::complete);
        QSignalSpy update(&api, &APIService::update);
        // The expected message has to be announced before the request, or the critical output
        // would not be matched when it comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Error parsing the response. Raw Data: <!DOCTYPE"));
        api.apiGet(APIService::ACTION_NOTIFICATIONS_SETTINGS_LIST, {{"user_id", 1}});
        QTRY_COMPARE(complete.size(), 1);
        QVERIFY(complete[0][0].isNull());
        QTRY_COMPARE(diagnosticsPosts().size(), 1);
        QVERIFY(postedMessage(0).startsWith("Error parsing the response. Raw Data: <!DOCTYPE"));
        QTRY_COMPARE(update.size(), 1);
    }

    void burstOfReportsCollapsesIntoOnePost()
    {
        APIService one, two, three;
        one.sendDiagnosticData("first");
        one.sendDiagnosticData("second");
        // 150 ms is within the 300 ms debounce, so "third" replaces the two earlier texts of the
        // same instance. The other two instances have their own debounce and post for themselves,
        // which makes three posts.
        QTest::qWait(150);
        one.sendDiagnosticData("third");
        two.sendDiagnosticData("other instance");
        three.sendDiagnosticData("third instance");
        QTRY_COMPARE(diagnosticsPosts().size(), 3);
        // Waits longer than one debounce, so that a surplus post would have arrived before the
        // count is checked again.
        QTest::qWait(400);
        const QJsonArray posts = diagnosticsPosts();
        QCOMPARE(posts.size(), 3);
        QStringList messages;
        for (const QJsonValue &post : posts)
            messages << post["form"]["message"].toString();
        // The three posts may arrive in any order, so the messages are sorted before they are
        // compared.
        messages.sort();
        QCOMPARE(messages, (QStringList{"other instance", "third", "third instance"}));
        const QJsonObject form = posts[0]["form"].toObject();
        QCOMPARE(form["apikey"].toString(), QString("demo-app-key"));
        QCOMPARE(form["schoolId"].toString(), QString("1"));
        QCOMPARE(form["orvanTelVersion"].toString(), QString("9.0.155"));
    }

    void diagnosticsForm_data()
    {
        QTest::addColumn<QVariant>("isLogin");
        QTest::addColumn<QString>("isLoggedIn");
        QTest::newRow("missing") << QVariant() << "false";
        QTest::newRow("empty") << QVariant("") << "false";
        QTest::newRow("blank") << QVariant(" ") << "false";
        QTest::newRow("signed in") << QVariant("1") << "true";
    }
    void diagnosticsForm()
    {
        QFETCH(QVariant, isLogin);
        QFETCH(QString, isLoggedIn);
        // Rows write to the shared storage, and the value of the last row stays there for the
        // tests that follow. A blank string has to count as signed out, just like a missing one.
        Shared_Object::updateOther("isLogin", isLogin);
        const auto form = APIService::buildDiagnosticsForm("boom");
        QStringList names;
        for (const auto &field : form)
            names << field.first;
        // networkInfo is left out of the names only, not out of the form. The positions 8, 10 and
        // 19 read below thus hold as long as that field, if present, comes after the message.
        names.removeAll("networkInfo");
        QCOMPARE(names, (QStringList{"currentScreenName",
                                     "lastClickedButton",
                                     "platform",
                                     "apikey",
                                     "screenResolution",
                                     "dpi",
                                     "schoolId",
                                     "userId",
                                     "isLoggedIn",
                                     "isAdmin",
                                     "numberFavorites",
                                     "orvanTelVersion",
                                     "orvanTelIsSupported",
                                     "areNotificationsAvailable",
                                     "isAllowed",
                                     "deviceToken",
                                     "deviceId",
                                     "appName",
                                     "version",
                                     "message"}));
        QCOMPARE(form[8].second.toString(), isLoggedIn);
        QCOMPARE(form[10].second.toInt(), 0); // before the first "getList"
        QCOMPARE(form[19].second.toString(), QString("boom"));
    }

    void failedDiagnosticsPostIsSentAgainNotTheGet()
    {
        APIService api;
        QSignalSpy complete(&api, &APIService::complete);
        api.apiGet(APIService::ACTION_SCHOOL_LIST);
        QTRY_COMPARE(complete.size(), 1);
        const QString saved = Constants::BASE_URL_FOR_POST;
        // Unlike a GET, the post takes its base address anew for each attempt: the first one fails
        // here, and the retry reaches the server because the base has been put back by then.
        Constants::BASE_URL_FOR_POST = "nothing://127.0.0.1/v5";
        api.sendDiagnosticData("report");
        QTRY_COMPARE(api.errorCount(), 1);
        Constants::BASE_URL_FOR_POST = saved;
        QCOMPARE(diagnosticsPosts().size(), 0);
        FrameClock::instance().advance(APIService::RETRY_DELAY_SECONDS);
        QTRY_COMPARE(diagnosticsPosts().size(), 1);
        QCOMPARE(postedMessage(0), QString("report"));
        // Still one request: the retry repeats the transfer that failed, not the GET that the same
        // instance had completed before.
        QCOMPARE(server.requests("getSchools").size(), 1);
    }

    // A screen's instance may go while its transfers are under way.
    void transfersGoWithTheInstance()
    {
        QVERIFY(server.failNext("getStudent", "delay", 1, 200));
        auto *api = new APIService;
        api->apiGet(APIService::ACTION_GET_STUDENT, {{"student_id", 1}});
        delete api;
        // The wait of 400 outlasts the delay of 200, so a late answer would come while the
        // instance is already gone. After that no reply object may be left under the shared
        // WebTransfer.
        QTest::qWait(400);
        QTRY_VERIFY(WebTransfer::instance().findChildren<QNetworkReply *>().isEmpty());
    }

    void uncaughtErrorsArePosted()
    {
        // Connects the global error handler to the diagnostics post; without it the error below
        // would be logged but not sent.
        APIService::routeUncaughtErrors();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("boom"));
        UncaughtErrors::handle("boom", "test");
        QTRY_COMPARE(diagnosticsPosts().size(), 1);
        QVERIFY(postedMessage(0).contains("boom"));
    }
};

// The tests wait on network replies and timers, so they need the application object and event loop
// that this main() sets up.
QTEST_MAIN(TestAPIService)
#include "tst_apiservice.moc"
