/*
 * Runs the Webservice client against a local SampleServer and checks what a screen would notice:
 * deliveries, failure events, the touch blocker, the retry bar and alerts, and also what ends up
 * in the cache. The one-time setup points the global addresses, storage folders and alert
 * presenter at test objects before Webservice::Init. A test then usually arranges a server fault,
 * announces the log line it expects, makes the call and waits. Client, bar and constants are
 * shared by the whole process, so init empties the server, cache and alert records, and settings
 * changed by a test are put back.
 */
#include "common/Alert.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "platform/PlatformInfo.h"
#include "popup/NetIOError.h"
#include "support/AlertRecorder.h"
#include "support/SampleServer.h"
#include "utils/Shared_Object.h"
#include "utils/DiskWriter.h"
#include "utils/TextFileManager.h"
#include "utils/Webservice.h"
#include "utils/WebTransfer.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One RESPONSE_EVENT as received: the decoded answer, and the details that tell which action it
// belongs to and whether it came from the cache.
struct Delivery
{
    QVariant data;
    QVariantMap detail;
};

// Hears every delivery and failure of the shared client, like every screen
// listening at once.
class Listener : public QObject
{
public:
    QList<Delivery> answers;
    QList<QVariantMap> failures;
    // Holds one entry per answer, taken at the moment of delivery, since the blocker may have
    // changed by the time a waiting test looks.
    QList<bool> blockerAtDelivery;
    Listener()
    {
        Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, this, [this](const StageEvent &e) {
            answers.append({e.data, e.detail});
            blockerAtDelivery.append(Webservice::isLoaderUp());
        });
        Stage::instance().addEventListener(Webservice::FAILURE_EVENT, this,
                                           [this](const StageEvent &e) { failures.append(e.detail); });
    }
    // Lists the deliveries in order of arrival and marks cached ones, so a cached and then a fresh
    // answer read "getSchool/cache", "getSchool".
    QStringList actions() const
    {
        QStringList out;
        for (const Delivery &d : answers)
            out << d.detail.value("action").toString() + (d.detail.value("isCallFromCache").toBool() ? "/cache" : "");
        return out;
    }
};

} // namespace

class TestWebservice : public QObject
{
    Q_OBJECT
    SampleServer server;
    QTemporaryDir storage;
    QQmlEngine engine;
    QQuickItem layer;
    RecordingAlertPresenter alerts;
    // Created in initTestCase and also handed to Webservice, so the tests and the client work on
    // the same files.
    TextFileManager *cache = nullptr;
    // Replaced before each test, so its lists start empty.
    std::unique_ptr<Listener> listener;
    QTcpServer notTls;  // answers a TLS hello with plain text
    QTcpServer partial; // sends the head of an answer, then stalls or closes
    QByteArray partialBytes;
    // Read when a connection arrives, like partialBytes, so both must be set before the request is
    // made.
    bool partialCloses = false;

    // However often the HTTP stack itself tries again, every connection of the
    // action drops until the client has given up; then the action answers.
    bool dropNext(const QString &action) { return server.failNext(action, "drop", 1000); }
    // Puts a single delay of 0 ms in place of the drop rule, which amounts to a normal answer.
    bool stopDropping(const QString &action) { return server.failNext(action, "delay", 1, 0); }

    // Stores a known answer for the action as an earlier run would have.
    void storeEarlierAnswer(const QString &name) { QVERIFY(cache->SaveTextFile(QVariantMap{{"earlier", true}}, name)); }

private slots:
    void initTestCase()
    {
        // The server is a member and starts while the test object is built, so all that is left
        // here is to ask whether that worked.
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        QVERIFY(storage.isValid());
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir(storage.path());
        Constants::BASE_URL_FOR_POST = server.baseUrl();
        // Ends in an open "action=" because the name of the action follows directly after it.
        Constants::BASE_URL = server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
        Constants::STAGE_WIDTH = 400;
        Constants::STAGE_HEIGHT = 800;
        layer.setSize({400, 800});
        PopUpManager::instance().setLayer(&layer, &engine);
        setAlertPresenter(&alerts);
        NetIOError::setTickIntervalMs(30);
        // Port 0 lets the system pick a free port, which the data rows later read from
        // serverPort().
        QVERIFY(notTls.listen(QHostAddress::LocalHost, 0));
        connect(&notTls, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, hence the loop.
            while (QTcpSocket *socket = notTls.nextPendingConnection())
                socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
        });
        QVERIFY(partial.listen(QHostAddress::LocalHost, 0));
        connect(&partial, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = partial.nextPendingConnection()) {
                socket->write(partialBytes);
                // Disconnecting waits for buffered data to be written, so the partial answer still
                // goes out before the connection closes.
                if (partialCloses)
                    socket->disconnectFromHost();
            }
        });
        cache = new TextFileManager(storage.path());
        Webservice::Init(cache);
    }

    void init()
    {
        QVERIFY(server.reset());
        // Otherwise an answer stored by an earlier test would be delivered from the cache and
        // shift the counts.
        cache->eraseSavedDataFiles();
        alerts.alerts.clear();
        Constants::IS_PULL_TO_REFRESH = false;
        listener = std::make_unique<Listener>();
    }

    void cleanup()
    {
        // Also drops the waiting retries, which could otherwise send a request in the middle of
        // the next test.
        NetIOError::hideTopNotification();
        NetIOError::setTickIntervalMs(30);
        // Waits for a request still under way, so that its answer does not land in the next test.
        QTRY_VERIFY(!Webservice::isLoaderUp());
    }

    void cachedGetDeliversTwiceInOrder()
    {
        const QString params = "sport_id=1&level_id=2"; // as the builder writes them
        Webservice::CallWebService("getStaffList");
        QVERIFY(Webservice::isLoaderUp());
        // A guarded pointer, because the client may either delete or hide the blocker once the
        // answer is in; the check after the delivery accepts both.
        const QPointer<QQuickItem> blocker = layer.findChild<QQuickItem *>("webserviceTouchBlocker");
        QVERIFY(blocker);
        // The blocker covers the window; without one (here), the stage.
        QCOMPARE(blocker->size(), QSizeF(Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT));
        QTRY_COMPARE(listener->answers.size(), 1);
        QVERIFY(!Webservice::isLoaderUp());
        QVERIFY(!blocker || !blocker->isVisible());
        QVERIFY(cache->IfFileExist("getStaffList"));
        const QVariant fresh = listener->answers[0].data;
        const QVariantList staff = fresh.toMap().value("staff_list").toList();
        QVERIFY(!staff.isEmpty());
        QVERIFY(!staff.first().toMap().value("staff_name").toString().isEmpty());

        Webservice::CallWebService("getStaffList");
        // The cached copy comes inside the call, without the blocker.
        QCOMPARE(listener->actions(), (QStringList{"getStaffList", "getStaffList/cache"}));
        // The flag describes the latest delivery. It is read before the event loop runs again,
        // since the network answer, which comes third, sets it back to false.
        QVERIFY(Webservice::isCallFromCache);
        QCOMPARE(listener->answers[1].data, fresh);
        QVERIFY(!Webservice::isLoaderUp());
        QTRY_COMPARE(listener->answers.size(), 3);
        QCOMPARE(listener->actions().last(), QString("getStaffList"));
        QVERIFY(!Webservice::isCallFromCache);

        Webservice::CallWebService("getNewsList", {{"sport_id", 1}, {"level_id", 2}});
        // These parameters have no stored copy, so the call adds one delivery and not two.
        QTRY_COMPARE(listener->answers.size(), 4);
        QCOMPARE(listener->answers[3].detail.value("params").toString(), params);
        QVERIFY(cache->IfFileExist("getNewsList_sport_id=1level_id=2"));
        const QJsonArray sent = server.requests("getNewsList");
        QCOMPARE(sent.size(), 1);
        // The server reports parameters as it received them, so the number 1 comes back as text.
        QCOMPARE(sent[0]["params"]["sport_id"].toString(), QString("1"));
        QCOMPARE(sent[0]["params"]["level_id"].toString(), QString("2"));
    }

    void bypassingTheCache_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("pullToRefresh");
        QTest::addColumn<bool>("ignoreCachedData");
        // Tells whether the fresh answer replaces the file: excluded actions do not touch the
        // cache at all, while the two getSponsorList rows skip only the reading.
        QTest::addColumn<bool>("stored");
        QTest::newRow("excluded getAppData") << "getAppData" << false << false << false;
        QTest::newRow("excluded signIn") << "signIn" << false << false << false;
        QTest::newRow("deleteRound") << "deleteRound" << false << false << false;
        QTest::newRow("pull to refresh") << "getSponsorList" << true << false << true;
        QTest::newRow("ignoreCachedData") << "getSponsorList" << false << true << true;
    }
    void bypassingTheCache()
    {
        QFETCH(QString, action);
        QFETCH(bool, pullToRefresh);
        QFETCH(bool, ignoreCachedData);
        QFETCH(bool, stored);
        // Makes a wrong cache read visible: this copy would be delivered inside the call, and the
        // check for an empty list right after it would fail.
        storeEarlierAnswer(action);
        Constants::IS_PULL_TO_REFRESH = pullToRefresh;
        Webservice::CallWebService(action, {}, ignoreCachedData);
        QVERIFY(listener->answers.isEmpty());
        QVERIFY(Webservice::isLoaderUp());
        QTRY_COMPARE(listener->answers.size(), 1);
        QVERIFY(!listener->answers[0].detail.value("isCallFromCache").toBool());
        const QVariant onDisk = cache->read(action).value;
        // The planted copy must still be there exactly when the answer is not to be stored.
        QCOMPARE(onDisk == QVariant(QVariantMap{{"earlier", true}}), !stored);
        if (stored)
            QCOMPARE(onDisk, listener->answers[0].data);
    }

    void unreadableCacheFileIsAMiss()
    {
        QFile damaged(cache->cacheFilePath("getSponsorList"));
        QDir().mkpath(QFileInfo(damaged).absolutePath());
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a cache file");
        damaged.close();
        // A damaged file is logged but raises no alert or failure; the request goes on as if
        // nothing were stored.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cached answer of getSponsorList cannot be read"));
        Webservice::CallWebService("getSponsorList");
        QVERIFY(listener->answers.isEmpty());
        QVERIFY(Webservice::isLoaderUp());
        QTRY_COMPARE(listener->answers.size(), 1);
        // The fresh answer has taken the place of the damaged file.
        QVERIFY(cache->read("getSponsorList").ok);
    }

    void getReplacesGetInFlight()
    {
        // The delay of 300 ms keeps this request under way when the next GET starts.
        QVERIFY(server.failNext("getSchool", "delay", 1, 300));
        Webservice::CallWebService("getSchool");
        Webservice::CallWebService("getSponsorList");
        QTRY_COMPARE(listener->answers.size(), 1);
        QCOMPARE(listener->actions(), QStringList{"getSponsorList"});
        // Outlasts the 300 ms delay, so a late getSchool answer would have shown up by now.
        QTest::qWait(500);
        QCOMPARE(listener->actions(), QStringList{"getSponsorList"});
        // The overtaken request leaves no trace in the cache either.
        QVERIFY(!cache->IfFileExist("getSchool"));
    }

    void postSurvivesALaterGet()
    {
        // With 200 ms of delay the GET started later answers first, which the expected order below
        // relies on.
        QVERIFY(server.failNext("updateFavouriteList", "delay", 1, 200));
        Webservice::CallWebServiceWithPost("updateFavouriteList",
                                           {{"action", "updateFavouriteList"}, {"user_id", "5&action=signIn"}});
        Webservice::CallWebService("getSponsorList");
        QVERIFY(Webservice::isLoaderUp());
        QTRY_COMPARE(listener->answers.size(), 2);
        QCOMPARE(listener->actions(), (QStringList{"getSponsorList", "updateFavouriteList"}));
        QCOMPARE(listener->answers[1].detail.value("method").toString(), QString("POST"));
        // The blocker stayed up while the POST was under way.
        QCOMPARE(listener->blockerAtDelivery, (QList<bool>{true, false}));
        const QJsonArray posted = server.requests("updateFavouriteList");
        QCOMPARE(posted.size(), 1);
        // The ampersand arrives inside the value, so the form still has a single user_id and its
        // action is not overridden.
        QCOMPARE(posted[0]["form"]["user_id"].toString(), QString("5&action=signIn"));
        // Answers to a POST are not cached.
        QVERIFY(!cache->IfFileExist("updateFavouriteList"));
    }

    void unusableBodies_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("alerted");
        QTest::addColumn<bool>("replacesStoredCopy");
        QTest::newRow("html") << "html" << true << false;
        QTest::newRow("empty") << "empty" << true << false;
        // A JSON null is a valid answer: it raises no alert and replaces the stored copy, which
        // then reads back as null.
        QTest::newRow("json null") << "null" << false << true;
        // The body of an error status still reaches the screen, but the stored copy stays as it
        // was.
        QTest::newRow("http 500 is delivered, not stored") << "http500" << false << false;
    }
    void unusableBodies()
    {
        QFETCH(QString, mode);
        QFETCH(bool, alerted);
        QFETCH(bool, replacesStoredCopy);
        storeEarlierAnswer("getSponsorList");
        QVERIFY(server.failNext("getSponsorList", mode));
        if (alerted)
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression("There was an error while processing service response"));
        Webservice::CallWebService("getSponsorList");
        // The planted copy is delivered first and the result of the faulty body second, hence
        // index 1 below.
        QTRY_COMPARE(listener->answers.size(), 2);
        const QVariant answer = listener->answers[1].data;
        // A body that cannot be used is delivered as null data, so a waiting screen still hears an
        // end to its request.
        QCOMPARE(answer.isNull(), mode != "http500");
        QCOMPARE(alerts.alerts.size(), alerted ? 1 : 0);
        if (alerted)
            QCOMPARE(alerts.alerts[0].message, Webservice::UNAVAILABLE_MESSAGE);
        const QVariant onDisk = cache->read("getSponsorList").value;
        QCOMPARE(onDisk.isNull(), replacesStoredCopy);
        QCOMPARE(onDisk == QVariant(QVariantMap{{"earlier", true}}), !replacesStoredCopy);
        // The connection itself worked, so the retry bar must not have been created.
        QVERIFY(NetIOError::view() == nullptr);
    }

    void droppedConnectionShowsTheBarAndRetries()
    {
        QVERIFY(dropNext("getSponsorList"));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("There was an IO Error: 2032 .*\\(action getSponsorList\\)"));
        Webservice::CallWebService("getSponsorList", {{"sponsor_type", 1}});
        QTRY_VERIFY(NetIOError::isShown());
        // The bar counts down three ticks of 30 ms, so the server has to answer again within about
        // 90 ms for the first retry to succeed.
        QVERIFY(stopDropping("getSponsorList"));
        QVERIFY(!Webservice::isLoaderUp());
        QVERIFY(listener->answers.isEmpty());
        // While the bar still holds a retry, the screen is told neither of an answer nor of a
        // failure.
        QVERIFY(listener->failures.isEmpty());
        QTRY_COMPARE(listener->answers.size(), 1);
        QVERIFY(alerts.alerts.isEmpty());
    }

    void droppedConnectionAfterACachedDelivery()
    {
        storeEarlierAnswer("getSponsorList");
        QVERIFY(dropNext("getSponsorList"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: 2032"));
        Webservice::CallWebService("getSponsorList");
        QCOMPARE(listener->answers.size(), 1);
        // Once a cached copy has been delivered, a dropped connection is reported as an event
        // only, with neither bar nor alert.
        QTRY_COMPARE(listener->failures.size(), 1);
        QCOMPARE(listener->failures[0].value("action").toString(), QString("getSponsorList"));
        QVERIFY(!NetIOError::isShown());
        QVERIFY(alerts.alerts.isEmpty());
        QCOMPARE(listener->answers.size(), 1);
    }

    // The bar retries one request of this client: a failed request whose retry
    // a later failure took over is reported, so its screen does not wait on.
    void laterFailureTakesOverTheRetry()
    {
        // Three ticks of 300 ms keep the first bar up for about 900 ms, long enough for the second
        // request to fail under it.
        NetIOError::setTickIntervalMs(300);
        QVERIFY(dropNext("getSchool"));
        QVERIFY(dropNext("getSponsorList"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: 2032 .*getSchool"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: 2032 .*getSponsorList"));
        Webservice::CallWebService("getSchool");
        QTRY_VERIFY(NetIOError::isShown());
        // From here on getSchool would succeed if it were sent again, so its absence from the
        // deliveries shows that its retry was really given up.
        QVERIFY(stopDropping("getSchool"));
        Webservice::CallWebService("getSponsorList");
        // The report comes when the second failure takes the place of the first, not at the end of
        // the countdown.
        QTRY_COMPARE(listener->failures.size(), 1);
        QVERIFY(stopDropping("getSponsorList"));
        QCOMPARE(listener->failures[0].value("action").toString(), QString("getSchool"));
        QCOMPARE(listener->failures[0].value("errorCode").toInt(), WebTransfer::STREAM_ERROR);
        QTRY_COMPARE(listener->answers.size(), 1);
        QCOMPARE(listener->actions(), QStringList{"getSponsorList"});
        // The request that took over the retry ends with an answer, so it adds no failure of its
        // own.
        QCOMPARE(listener->failures.size(), 1);
    }

    // One dropped connection: the service has the form once, and only the
    // bar's retry sends it again.
    void droppedPostIsPostedOnceThenByTheBar()
    {
        // A kept-alive connection first, as an earlier request leaves it.
        Webservice::CallWebService("getSchool");
        // The answer must be in before the POST starts, so that the connection is idle and can be
        // used again.
        QTRY_COMPARE(listener->answers.size(), 1);
        // Closes one connection only; the next attempt is answered without further preparation.
        QVERIFY(server.failNext("updateFavouriteList", "close", 1));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: 2032"));
        Webservice::CallWebServiceWithPost("updateFavouriteList",
                                           {{"action", "updateFavouriteList"}, {"user_id", "9"}});
        QTRY_VERIFY(NetIOError::isShown());
        // The bar is up and the form has arrived once, so the HTTP stack did not repeat the POST
        // by itself.
        QCOMPARE(server.requests("updateFavouriteList").size(), 1);
        QTRY_COMPARE(listener->answers.size(), 2);
        const QJsonArray posted = server.requests("updateFavouriteList");
        QCOMPARE(posted.size(), 2);
        // The retry has to carry the same form fields as the first attempt.
        QCOMPARE(posted.last()["form"], posted.first()["form"]);
    }

    // The bar's retry of a GET that a newer GET has overtaken is dropped and
    // reported: it would abandon the newer one.
    void staleRetryIsReportedNotSent()
    {
        // A countdown of about 600 ms leaves room for a complete newer GET before the retry falls
        // due.
        NetIOError::setTickIntervalMs(200);
        QVERIFY(dropNext("getSchool"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: 2032 .*getSchool"));
        Webservice::CallWebService("getSchool");
        QTRY_VERIFY(NetIOError::isShown());
        QVERIFY(stopDropping("getSchool"));
        // Counted rather than taken to be 1, because the HTTP stack may repeat a dropped GET by
        // itself.
        const int sentBefore = server.requests("getSchool").size();
        Webservice::CallWebService("getSponsorList");
        QTRY_COMPARE(listener->answers.size(), 1);
        // The countdown runs to its end; only then does the client find the retry outdated and
        // report it.
        QTRY_VERIFY(!NetIOError::isShown());
        QTRY_COMPARE(listener->failures.size(), 1);
        QCOMPARE(listener->failures[0].value("action").toString(), QString("getSchool"));
        QCOMPARE(listener->actions(), QStringList{"getSponsorList"});
        QCOMPARE(server.requests("getSchool").size(), sentBefore);
    }

    void hidingTheBarDropsItsRetries()
    {
        NetIOError::setTickIntervalMs(200);
        QVERIFY(dropNext("getSchool"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: 2032"));
        Webservice::CallWebService("getSchool");
        QTRY_VERIFY(NetIOError::isShown());
        QVERIFY(stopDropping("getSchool"));
        const int sent = server.requests("getSchool").size();
        NetIOError::hideTopNotification();
        QCOMPARE(NetIOError::pendingRetries(), 0);
        // Longer than the full countdown of three times 200 ms, so a retry that was still alive
        // would have been sent.
        QTest::qWait(900);
        QCOMPARE(server.requests("getSchool").size(), sent);
        QVERIFY(listener->answers.isEmpty());
    }

    // A fresh answer equal to the stored one costs no write.
    void equalAnswerLeavesTheCacheFileAlone()
    {
        Webservice::CallWebService("getSchool");
        QTRY_COMPARE(listener->answers.size(), 1);
        // The first write has to be on disk before the file time is changed, or it would overwrite
        // the stamp set below.
        DiskWriter::instance().flush();
        const QString path = cache->cacheFilePath("getSchool");
        // An hour back, so that any later write shows clearly in the modification time.
        const QDateTime stamp = QDateTime::currentDateTime().addSecs(-3600);
        {
            // The inner block closes the file before the client uses it again.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
        }
        Webservice::CallWebService("getSchool");
        // One answer from the first call, then the cached and the fresh one of the second.
        QTRY_COMPARE(listener->answers.size(), 3);
        QCOMPARE(QFileInfo(path).lastModified(), stamp);
        // The fresh delivery says so, and only that one.
        QVERIFY(!listener->answers.at(0).detail.contains(Webservice::UNCHANGED_DETAIL));
        QVERIFY(!listener->answers.at(1).detail.contains(Webservice::UNCHANGED_DETAIL));
        QCOMPARE(listener->answers.at(2).detail.value(Webservice::UNCHANGED_DETAIL), QVariant(true));
        // A changed answer is written.
        QVERIFY(cache->SaveTextFile(QVariantMap{{"other", 1}}, "getSchool"));
        DiskWriter::instance().flush();
        QVERIFY(QFileInfo(path).lastModified() != stamp);
    }

    // An answer cut short is no answer: it is neither delivered nor stored.
    void brokenAnswerIsAStreamError_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("closes");
        // Announces 100 bytes while the rows send only two. Those two form valid JSON, so the
        // client has to go by the length and not by whether the text parses.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 100\r\n\r\n";
        QTest::newRow("stalls after a parsable start") << head + "{}" << false;
        QTest::newRow("closes after a parsable start") << head + "{}" << true;
    }
    void brokenAnswerIsAStreamError()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, closes);
        partialBytes = bytes;
        partialCloses = closes;
        // Lets the stalling row fail after 300 ms; the long limit is restored before the retry has
        // to be answered.
        WebTransfer::setTimeoutMs(300);
        const QString saved = Constants::BASE_URL;
        // Sends only the first attempt to the server with partial answers.
        Constants::BASE_URL = QString("http://127.0.0.1:%1/v5?action=").arg(partial.serverPort());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: 2032"));
        Webservice::CallWebService("getSponsorList");
        Constants::BASE_URL = saved; // the retry reaches the service
        QTRY_VERIFY(NetIOError::isShown());
        WebTransfer::setTimeoutMs(30000);
        QVERIFY(listener->answers.isEmpty());
        QVERIFY(alerts.alerts.isEmpty());
        QVERIFY(!cache->IfFileExist("getSponsorList"));
        QTRY_COMPARE(listener->answers.size(), 1);
        // An empty map would be the "{}" of the broken answer; anything else came from the real
        // service.
        QVERIFY(listener->answers[0].data.toMap() != QVariantMap());
    }

    void otherFailuresAlert_data()
    {
        QTest::addColumn<QString>("base");
        // The listener replies to the TLS hello with plain HTTP, so no secure connection can be
        // set up.
        QTest::newRow("tls handshake fails") << QString("https://127.0.0.1:%1/v5").arg(notTls.serverPort());
        QTest::newRow("unknown scheme") << QString("nothing://127.0.0.1/v5");
    }
    void otherFailuresAlert()
    {
        QFETCH(QString, base);
        const QString saved = Constants::BASE_URL;
        Constants::BASE_URL = base + "?school_id=1&api_key=secret-key&action=";
        // The lookahead makes the expectation fail if the logged text contains the key from the
        // address.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("There was an IO Error: (?!.*secret-key)"));
        Webservice::CallWebService("getSponsorList", {{"q", "secret-value"}});
        // Put back before the first check, because a failing check leaves the function at once and
        // later tests would keep the wrong address.
        Constants::BASE_URL = saved;
        QTRY_COMPARE(listener->failures.size(), 1);
        QVERIFY(!Webservice::isLoaderUp());
        // Failures of this kind bring a general alert and a failure event instead of the bar, so
        // nothing is retried.
        QVERIFY(!NetIOError::isShown());
        QCOMPARE(alerts.alerts.size(), 1);
        QCOMPARE(alerts.alerts[0].title, WebTransfer::ERROR_TITLE);
        QCOMPARE(alerts.alerts[0].message, WebTransfer::ERROR_MESSAGE);
        // Covers both the key in the address and the parameter value, as both begin with this
        // word.
        QVERIFY(!listener->failures[0].value("error").toString().contains("secret"));
    }
};

QTEST_MAIN(TestWebservice)
#include "tst_webservice.moc"
