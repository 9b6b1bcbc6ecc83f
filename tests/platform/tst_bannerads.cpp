/*
 * Drives the banner rotation from the ad answer through to the reported events, without real time
 * passing. Most tests emit the ad service's completion signal themselves, step the manual frame
 * clock and then read the recorded analytics events; one test fetches from a local HTTP server
 * instead. The manager, services, clock and stored state are process-wide, so init() disposes the
 * manager and empties the rest before each test. An ad shows for its length, its period is
 * reported, a short fade follows, and completed periods are summed up as impressions when the app
 * is deactivated.
 */
#include "LocalHttpServer.h"

#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/Stage.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/ViewsRotator.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "platform/AnalyticsPlugins.h"
#include "platform/PlatformInfo.h"
#include "services/AdAPIService.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/AnalyticsRecorders.h"
#include "core/Json.h"
#include "utils/Shared_Object.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
QVariantMap ad(int id, int order, const QVariant &length, const QString &title)
{
    return {{"id", id},
            {"order", order},
            {"length", length},
            {"banner_title", title},
            {"banner", title + "-banner"},
            {"url", "https://ads.example/" + title},
            {"image", "https://ads.example/" + title + ".png"}};
}

// Stands in for a finished request by emitting the service's own signal. The tests read the
// manager's state straight after this call, so the answer has to be handled within it. A manager
// must already exist to receive it, which init() sees to.
void answer(const QVariant &root)
{
    emit AdAPIService::getInstance().complete(root);
}

void answerAds(const QVariantList &ads)
{
    answer(QVariantMap{{"ad_details", ads}});
}

QStringList titles(const QList<BannerAdVO> &ads)
{
    QStringList out;
    for (const BannerAdVO &vo : ads)
        out << vo.title();
    return out;
}

// The rotator the manager currently holds, or null when there is none. Handing a view over or
// receiving a new answer changes it, so a test that needs the old one keeps its own pointer.
ViewsRotator *rotator()
{
    return qobject_cast<ViewsRotator *>(
        BannerAdsRotatorManager::getInstance().property("viewInstance").value<QQuickItem *>());
}

// Moves the manual clock by one step of the given seconds. Periods and fades progress only through
// this, which makes the timings below exact.
void advance(double seconds)
{
    FrameClock::instance().advance(seconds);
}
} // namespace

class TestBannerAds : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // Rotation state is written to a temporary folder, so a run neither reads nor changes what
        // is stored elsewhere on the machine.
        Shared_Object::setStorageDir(m_dir.path());
        FrameClock::instance().setManual(true);
        GoogleAnalyticsService::getInstance().setPlugin(&m_google);
        AmplitudeAnalyticsService::getInstance().setPlugin(&m_amplitude);
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("p");
        // Links are recorded instead of being opened in a browser; returning true tells the caller
        // that opening worked.
        PlatformInfo::setUrlOpener([this](const QUrl &url) {
            m_opened << url;
            return true;
        });
    }

    void init()
    {
        // The old manager goes first, then the saved rotation state, so the next manager starts
        // without a position to resume. The recorders are emptied last, so anything reported by
        // the steps before does not count in the test.
        BannerAdsRotatorManager::dispose();
        Shared_Object::setAdState(Constants::APP_AD_MAIN_ROTATOR_KEY, QVariant());
        BannerAdsRotatorManager::getInstance().setActiveScreen(QStringLiteral("unknown"));
        m_google.clear();
        m_amplitude.events.clear();
        m_opened.clear();
    }

    void answers_data()
    {
        QTest::addColumn<QVariant>("root");
        QTest::addColumn<QStringList>("order");
        // Expected fade in seconds. It is compared only when the row yields ads, so the 0.0 in the
        // rows without ads has no effect.
        QTest::addColumn<double>("fade");

        QTest::newRow("sorted by order") << QVariant(
            QVariantMap{{"ad_details", QVariantList{ad(1, 3, 1000, "C"), ad(2, 1, 1000, "A"), ad(3, 2, 1000, "B")}}})
                                         << QStringList{"A", "B", "C"} << 0.2;
        // X, Y and Z all have order 2 and must stay in the order they arrived, which calls for a
        // stable sort; A with order 1 moves to the front.
        QTest::newRow("equal orders keep the answer's order")
            << QVariant(QVariantMap{{"ad_details", QVariantList{ad(1, 2, 1000, "X"), ad(2, 1, 1000, "A"),
                                                                ad(3, 2, 1000, "Y"), ad(4, 2, 1000, "Z")}}})
            << QStringList{"A", "X", "Y", "Z"} << 0.2;
        // A lone ad is listed twice, so the rotator still has two views to alternate between. The
        // fade is 0, since both show the same picture.
        QTest::newRow("one ad runs twice")
            << QVariant(QVariantMap{{"ad_details", QVariantList{ad(1, 1, 1000, "Solo")}}})
            << QStringList{"Solo", "Solo"} << 0.0;
        QTest::newRow("no ad_details") << QVariant(QVariantMap{{"other", 1}}) << QStringList{} << 0.0;
        // A variant holding nullptr is a present value that is null, which differs from a missing
        // key and is tested as its own case. The "not json" row uses the same value as the whole
        // answer.
        QTest::newRow("null ad_details") << QVariant(QVariantMap{{"ad_details", QVariant::fromValue(nullptr)}})
                                         << QStringList{} << 0.0;
        QTest::newRow("empty text") << QVariant(QVariantMap{{"ad_details", ""}}) << QStringList{} << 0.0;
        QTest::newRow("empty list") << QVariant(QVariantMap{{"ad_details", QVariantList{}}}) << QStringList{} << 0.0;
        QTest::newRow("not json") << QVariant::fromValue(nullptr) << QStringList{} << 0.0;
    }
    void answers()
    {
        QFETCH(QVariant, root);
        QFETCH(QStringList, order);
        QFETCH(double, fade);
        BannerAdsRotatorManager &manager = BannerAdsRotatorManager::getInstance();
        QSignalSpy state(&manager, &BannerAdsRotatorManager::adStateChanged);

        // Every row starts from a running rotator, so it tests replacing or removing one and not
        // just the first build. The two answers account for the two adStateChanged signals counted
        // below.
        answerAds({ad(9, 1, 1000, "Earlier"), ad(8, 2, 1000, "Other")});
        // QPointer turns null once the object is deleted, which makes the disposal observable
        // without touching freed memory.
        QPointer<ViewsRotator> earlier = rotator();
        answer(root);

        QCOMPARE(state.count(), 2);
        QCOMPARE(state.last().first().toBool(), !order.isEmpty());
        QCOMPARE(manager.hasAds(), !order.isEmpty());
        QCOMPARE(titles(manager.ads()), order);
        if (order.isEmpty()) {
            // The earlier rotator is hidden and its periods go unreported.
            QVERIFY(earlier && !earlier->isVisible());
            // The earlier ads last 1000 ms, so this step would complete a period and report it if
            // the hidden rotator were still running.
            advance(1.0);
            QVERIFY(m_google.events.isEmpty());
        } else {
            QCOMPARE(rotator()->transitionTime(), fade);
            QCOMPARE(rotator()->count(), order.size());
            QVERIFY(rotator()->isRunning());
            // Deletion may wait for the event loop, so the check retries while events are
            // processed.
            QTRY_VERIFY(!earlier); // replaced and disposed
        }
    }

    void periodsAndImpressions()
    {
        BannerAdsRotatorManager::getInstance().init();
        AdAPIService::getInstance().cancel(); // the answer below stands in for the fetch
        answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 0, "B")});
        ViewsRotator *view = rotator();
        QCOMPARE(view->currentIndex(), 0);

        // The first banner is shown in full before anything is reported.
        advance(2.9);
        QVERIFY(m_google.events.isEmpty());
        advance(0.1);
        QCOMPARE(m_google.events.size(), 1);
        QCOMPARE(m_google.events[0].name, QStringLiteral("Banner_Duration"));
        const QVariantMap expected{{"category", "banner_ads"},
                                   {"time_took", 3000},
                                   {"event_label", "p/1/A"},
                                   {"url", "https://ads.example/A"}};
        QCOMPARE(m_google.events[0].params, expected);
        QCOMPARE(m_amplitude.events.last().name, QStringLiteral("banner_view"));
        QCOMPARE(m_amplitude.events.last().params.value("duration"), QVariant("3000"));

        // An ad without a usable length gets the default one, counted from the end of the fade.
        advance(0.2);
        // The 0.2 s fade has to finish before B becomes current; its own period starts only then.
        QCOMPARE(view->currentIndex(), 1);
        QCOMPARE(view->timeRemaining(), BannerAdsRotatorManager::DEFAULT_AD_LENGTH_MS);
        // B has a length of 0 and so runs for the default 5000 ms: 5.0 s complete its period, and
        // that figure is reported as time_took.
        advance(5.0);
        QCOMPARE(m_google.events.size(), 2);
        QCOMPARE(m_google.events[1].params.value("time_took"), QVariant(5000));
        advance(0.2); // back to A
        advance(1.0);

        m_google.clear();
        // Deactivating stops the rotation, saves the position and sends the reports. A has run for
        // 1.0 s of its 3000 ms, so 2000 is stored as the time remaining.
        Stage::instance().dispatchEvent(QStringLiteral("deactivate"));
        QVERIFY(!view->isRunning());
        const QString state = R"({"bannerTitle":"A","currentIndex":0,"timeRemaining":2000})";
        QCOMPARE(QString::fromUtf8(Json::stringify(Shared_Object::getAdState(Constants::APP_AD_MAIN_ROTATOR_KEY))),
                 state);
        // The partial period, then one impression per ad with its completed periods.
        QCOMPARE(m_google.events.size(), 3);
        QCOMPARE(m_google.events[0].params.value("time_took"), QVariant(1000));
        // The value is 1 because A completed one period, the first. The 1000 ms just cut short is
        // reported as a duration but does not count as an impression.
        const QVariantMap impressionA{{"category", "banner_ads"},
                                      {"label", "p/1/A"},
                                      {"value", 1.0},
                                      {"url", "https://ads.example/A"},
                                      {"nonInteraction", true}};
        QCOMPARE(m_google.events[1].name, QStringLiteral("Impression"));
        QCOMPARE(m_google.events[1].params, impressionA);
        QCOMPARE(m_google.events[2].params.value("label"), QVariant("p/2/B"));

        // Counts start again after each report.
        m_google.clear();
        Stage::instance().dispatchEvent(QStringLiteral("deactivate"));
        QCOMPARE(m_google.events.size(), 1);
    }

    // Both copies of a lone ad share id 4, so their periods are added up: one second on each copy
    // gives a single impression event with the value 2, not two events with 1.
    void singleAdCountsUnderOneId()
    {
        answerAds({ad(4, 1, 1000, "Solo")});
        advance(1.0);
        advance(0.0); // the fade of 0 s ends at the next frame
        advance(1.0);
        m_google.clear();
        rotator()->pause();
        Stage::instance().dispatchEvent(QStringLiteral("deactivate"));
        QCOMPARE(m_google.events.last().name, QStringLiteral("Impression"));
        QCOMPARE(m_google.events.last().params.value("value"), QVariant(2.0));
    }

    // Each call to getView() makes a new rotator that continues where the current one stood and
    // stops the old one. The new one has to be started with resume().
    void handOver()
    {
        BannerAdsRotatorManager &manager = BannerAdsRotatorManager::getInstance();
        answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 3000, "B")});
        advance(1.0);
        ViewsRotator *old = rotator();

        auto *next = qobject_cast<ViewsRotator *>(manager.getView());
        QVERIFY(next && next != old);
        QCOMPARE(manager.property("viewInstance").value<QQuickItem *>(), next);
        QVERIFY(!old->isRunning());
        QCOMPARE(next->currentIndex(), 0);
        manager.showView().setActiveScreen(QStringLiteral("newsHome")).resume();
        // Both banners are checked, not just the visible one, because the second comes into view
        // later without another call to setActiveScreen().
        QCOMPARE(next->childAt(0)->property("currentScreenName"), QVariant("newsHome"));
        QCOMPARE(next->childAt(1)->property("currentScreenName"), QVariant("newsHome"));

        // The new rotator shows what was left of the period; the old one reports nothing.
        advance(1.9);
        QVERIFY(m_google.events.isEmpty());
        advance(0.1);
        QCOMPARE(m_google.events.size(), 1);
        QCOMPARE(m_google.events[0].params.value("time_took"), QVariant(2000));

        // A header taking over at once continues with the full length.
        advance(0.2);
        auto *third = qobject_cast<ViewsRotator *>(manager.getView());
        manager.resume();
        QCOMPARE(third->currentIndex(), 1);
        QCOMPARE(third->timeRemaining(), 3000);
    }

    // A header that goes takes its rotator with it; the next header still
    // continues the rotation.
    void headerGoesWithTheCurrentRotator()
    {
        BannerAdsRotatorManager &manager = BannerAdsRotatorManager::getInstance();
        answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 3000, "B")});
        // A's full period and the fade bring the rotation to B, so a later start at index 0 would
        // show that the position was lost.
        advance(3.0);
        advance(0.2);
        auto slot = std::make_unique<QQuickItem>();
        QQuickItem *shown = manager.getView();
        // setParent() gives the slot ownership and setParentItem() places the view inside it
        // visually. Resetting the slot then destroys the rotator while the manager still refers to
        // it.
        shown->setParent(slot.get());
        shown->setParentItem(slot.get());
        manager.resume();
        advance(1.0);
        m_google.clear();
        slot.reset();

        QVERIFY(manager.hasAds());
        auto *next = qobject_cast<ViewsRotator *>(manager.getView());
        QVERIFY(next);
        QCOMPARE(next->currentIndex(), 1);
        manager.resume();
        // B had already run for one second, so 3.0 s are enough to finish its period. Exactly one
        // event may follow, and it must carry B's label.
        advance(3.0);
        QCOMPARE(m_google.events.size(), 1);
        QCOMPARE(m_google.events[0].params.value("event_label"), QVariant("p/2/B"));
    }

    // Returns to the foreground replace the header's rotator; none piles up under it.
    void activationsLeaveOneRotatorPerHeader()
    {
        // The manager has to exist before the stage sends "activate" and before the answer is
        // emitted, or nobody would receive them.
        BannerAdsRotatorManager::getInstance();
        std::unique_ptr<BroltInternalHeader> header(BroltInternalHeader::create(nullptr));
        header->showBanner(QStringLiteral("sportsHome"));
        answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 3000, "B")});
        for (int i = 0; i < 10; ++i) {
            Stage::instance().dispatchEvent(QStringLiteral("activate"));
            // Activation starts a real fetch. It is cancelled and answered by hand, so each round
            // brings exactly one answer.
            AdAPIService::getInstance().cancel();
            answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 3000, "B")});
            // No event loop runs between the rounds, so deferred deletions are carried out
            // explicitly. Otherwise rotators already given up would still be found as children of
            // the header.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const auto rotators = header->adGroup()->findChildren<ViewsRotator *>();
        QCOMPARE(rotators.size(), 1);
        QCOMPARE(rotators.first(), rotator());
        QVERIFY(rotators.first()->isRunning());
        // The one the manager built for the last answer stays out of every header.
        header.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // With the header gone the manager still holds a rotator, and that one must not be
        // attached to any item.
        QVERIFY(rotator() && !rotator()->parentItem());
    }

    // A stand-in that no header took never ran: it reports no period.
    void standInReportsNoView()
    {
        BannerAdsRotatorManager &manager = BannerAdsRotatorManager::getInstance();
        answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 3000, "B")});
        auto slot = std::make_unique<QQuickItem>();
        QQuickItem *shown = manager.getView();
        shown->setParent(slot.get());
        manager.resume();
        advance(1.0);
        // Destroying the slot takes the running rotator away, and resume() is not called again, so
        // whatever the manager holds now has not been started.
        slot.reset();
        m_google.clear();
        m_amplitude.events.clear();
        Stage::instance().dispatchEvent(QStringLiteral("deactivate"));
        // Google may still receive events of other kinds, so only the duration event is ruled out
        // there. For Amplitude no event at all is accepted.
        for (const auto &event : std::as_const(m_google.events))
            QVERIFY(event.name != QStringLiteral("Banner_Duration"));
        QVERIFY(m_amplitude.events.isEmpty());
    }

    void resumeState_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("firstPeriod");

        // The saved position is used only if the ad at that index still has the saved title. Here
        // index 1 is B, so B continues with the 1500 ms left.
        QTest::newRow("matching title") << QVariant(
            QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", 1500}, {"currentIndex", 1}})
                                        << 1 << 1500;
        QTest::newRow("title changed") << QVariant(
            QVariantMap{{"bannerTitle", "Old"}, {"timeRemaining", 1500}, {"currentIndex", 1}})
                                       << 0 << 3000;
        // Two ads allow the indexes 0 and 1. An index of 2 discards the whole saved state, and the
        // rotation starts at A with its full 3000 ms.
        QTest::newRow("index out of range")
            << QVariant(QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", 1500}, {"currentIndex", 2}}) << 0 << 3000;
        // An empty text is not a usable time. The saved index is dropped along with it, although
        // its title matches.
        QTest::newRow("no time") << QVariant(
            QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", ""}, {"currentIndex", 1}})
                                 << 0 << 3000;
        QTest::newRow("nothing stored") << QVariant() << 0 << 3000;
        // Stored values are bounded: a whole index within the list, a time within the ad's length and at least a frame.
        QTest::newRow("fractional index")
            << QVariant(QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", 1500}, {"currentIndex", 1.5}}) << 0 << 3000;
        QTest::newRow("index with junk") << QVariant(
            QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", 1500}, {"currentIndex", "1abc"}})
                                         << 0 << 3000;
        // 4294968296 is 2^32 + 1000, so cutting it to 32 bits would give a believable 1000 ms. The
        // expected 3000 shows that the value is limited to the ad's length before it is narrowed.
        QTest::newRow("time beyond 32 bits")
            << QVariant(QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", 4294968296.0}, {"currentIndex", 1}}) << 1
            << 3000;
        QTest::newRow("time longer than the ad")
            << QVariant(QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", 90000}, {"currentIndex", 1}}) << 1 << 3000;
        // A time below the minimum is raised to MIN_PERIOD_MS and the index is kept. An
        // out-of-range number is thus corrected, while a bad index or title rejects the state.
        QTest::newRow("negative time") << QVariant(
            QVariantMap{{"bannerTitle", "B"}, {"timeRemaining", -500}, {"currentIndex", 1}})
                                       << 1 << BannerAdsRotatorManager::MIN_PERIOD_MS;
    }
    void resumeState()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, index);
        QFETCH(int, firstPeriod);
        // The state is stored before the manager starts and gets its ads, as if an earlier run had
        // left it.
        Shared_Object::setAdState(Constants::APP_AD_MAIN_ROTATOR_KEY, stored);
        BannerAdsRotatorManager::getInstance().init();
        AdAPIService::getInstance().cancel(); // the answer below stands in for the fetch

        answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 3000, "B")});
        QCOMPARE(rotator()->currentIndex(), index);
        // Advancing by exactly the expected period makes a wrong start visible: if the 1500 ms row
        // began at A with 3000 ms, no event would have been sent by now.
        advance(firstPeriod / 1000.0);
        QCOMPARE(m_google.events.size(), 1);
        QCOMPARE(m_google.events[0].params.value("time_took"), QVariant(firstPeriod));
        QCOMPARE(m_google.events[0].params.value("event_label"), QVariant(index ? "p/2/B" : "p/1/A"));
    }

    void clicks()
    {
        BannerAdsRotatorManager &manager = BannerAdsRotatorManager::getInstance();
        answerAds({ad(1, 1, 3000, "A"), ad(2, 2, 3000, "B")});
        // The time since the banner appeared, 1.25 s, goes to Amplitude as "1250". The Google
        // event has the value 1 instead and adds the screen name to the label.
        advance(1.25);
        manager.reportClick(manager.ads().first(), QStringLiteral("scheduleHome"));
        QCOMPARE(m_google.events.size(), 1);
        const QVariantMap click{{"category", "banner_ads"},
                                {"label", "p/1/A/scheduleHome"},
                                {"value", 1.0},
                                {"url", "https://ads.example/A"}};
        QCOMPARE(m_google.events[0].name, QStringLiteral("click"));
        QCOMPARE(m_google.events[0].params, click);
        QCOMPARE(m_amplitude.events.last().name, QStringLiteral("banner_click"));
        QCOMPARE(m_amplitude.events.last().params.value("duration"), QVariant("1250"));
        QCOMPARE(m_opened, QList<QUrl>{QUrl("https://ads.example/A")});

        // This is a copy, so removing its link leaves the manager's own ad alone. A click without
        // a link neither reports nor opens anything, and both counts stay at 1.
        BannerAdVO noLink = manager.ads().first();
        noLink.setLink(QString());
        manager.reportClick(noLink, QStringLiteral("scheduleHome"));
        QCOMPARE(m_google.events.size(), 1);
        QCOMPARE(m_opened.size(), 1);
    }

    void fetch()
    {
        LocalHttpServer server;
        server.body = Json::stringify(QVariantMap{{"ad_details", QVariantList{ad(1, 1, 3000, "A")}}});
        // The address must be set before init(), which starts the request.
        Constants::BASE_URL = server.baseUrl();
        BannerAdsRotatorManager &manager = BannerAdsRotatorManager::getInstance();
        QSignalSpy state(&manager, &BannerAdsRotatorManager::adStateChanged);

        // A dropped connection is tried again 3 s later on the frame clock.
        server.drop = true;
        manager.init();
        // The retry waits on the manual clock, so it cannot fire before advance() is called. That
        // leaves time to let the server answer again.
        QTRY_VERIFY(AdAPIService::getInstance().isRetryPending());
        // The count is read here and not assumed to be 1, so the check below holds however many
        // connections the first attempt made. The retry must add exactly one.
        const qsizetype dropped = server.requests.size();
        server.drop = false;
        advance(AdAPIService::RETRY_DELAY_SECONDS);
        QTRY_COMPARE(state.count(), 1);
        QVERIFY(manager.hasAds());
        QCOMPARE(server.requests.size(), dropped + 1);
        QCOMPARE(LocalHttpServer::action(server.requests.last()), QStringLiteral("getAdDetail"));

        // Text that is not JSON: no ads.
        server.body = "<html>";
        // Coming to the foreground fetches again. The unreadable answer still signals a state
        // change, and it replaces the earlier ads with none.
        Stage::instance().dispatchEvent(QStringLiteral("activate"));
        QTRY_COMPARE(state.count(), 2);
        QVERIFY(!manager.hasAds());

        // Disposing ends the request under way: nothing reaches the next manager.
        server.hold = true;
        const qsizetype before = server.requests.size();
        manager.init();
        // Waiting until the server has seen the request makes sure that dispose() meets one that
        // is really under way.
        QTRY_COMPARE(server.requests.size(), before + 1);
        BannerAdsRotatorManager::dispose();
        QVERIFY(!AdAPIService::getInstance().isBusy());
        QSignalSpy next(&BannerAdsRotatorManager::getInstance(), &BannerAdsRotatorManager::adStateChanged);
        // Gives a late answer time to arrive through the event loop; the count of 0 proves little
        // without this wait.
        QTest::qWait(50);
        QCOMPARE(next.count(), 0);
    }

private:
    QTemporaryDir m_dir;
    // The services keep using these recorders across all tests, so they are members of the test
    // object and not locals of a single test.
    RecordingGoogleAnalyticsPlugin m_google;
    RecordingAmplitudePlugin m_amplitude;
    QList<QUrl> m_opened;
};

// Rotators and headers are Qt Quick items, so this needs a GUI application, unlike a test of plain
// services.
QTEST_MAIN(TestBannerAds)
#include "tst_bannerads.moc"
