/*
 * Checks how a page backed by a web request handles cached and fresh answers, foreign events, pull
 * to refresh, failures, its scroll position and its disposal. A case builds a probe page, usually
 * calls initialize(), and then judges it by the entries in page.seen and by its listening
 * property. Answers come from real requests to the sample server or from events dispatched by hand
 * on the Stage. Server, response cache and the Constants globals are shared, so init() resets them
 * before each case. The frame clock is driven by hand, so the refresh indicator fades only when a
 * case advances it.
 */
#include "PageFixture.h"
#include "common/CommonFunctions.h"
#include "core/Stage.h"
#include "support/ProbeContentPage.h"

#include <QSignalSpy>

using Page = ContentScreen::Page;
using Answers = ContentScreen::Answers;

// The content-page base against the sample web service, through a probe page
// that records the answers it is handed.
class TestContentScreen : public QObject
{
    Q_OBJECT
    PageFixture fx;

    // Cases share this page id, action and required field, so a copy cached by primeCache() fits
    // the page under test. A case that needs another setting changes it on the returned value.
    static Page listPage(Answers answers = Answers::CachedThenFresh)
    {
        return {QStringLiteral("probe-home"),
                QStringLiteral("getSponsorList"),
                {QStringLiteral("sponsor_list")},
                answers,
                true};
    }

    // Runs a page until its network answer, so the cache holds one.
    void primeCache(const Page &page, const QueryBuilder &params = {})
    {
        // The parameters must equal those of the page under test, because the cache file's name is
        // made from action and parameters. One entry in seen means the network answer only while
        // the cache is still empty, as init() leaves it. The primer is disposed so that it takes
        // no part in later events. A failed check in here returns from this helper only, not from
        // the calling case.
        ProbeContentPage primer(page, params);
        primer.initialize();
        QTRY_COMPARE(primer.seen.size(), 1);
        primer.dispose();
    }

private slots:
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.server.errorText())); }
    void init() { fx.reset(); }

    void setsPageIdAndDrawsOnceWithoutCache()
    {
        // Filled beforehand so the check below shows that initialize() empties it.
        Constants::currentScreenNameTextureNameArr = {QStringLiteral("older")};
        ProbeContentPage page(listPage());
        page.initialize();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("probe-home"));
        QVERIFY(Constants::currentScreenNameTextureNameArr.isEmpty());
        QCOMPARE(page.setups, 1);
        // Still empty right after initialize(): with no cached copy, the first answer can come
        // only once the event loop runs.
        QVERIFY(page.seen.isEmpty());
        QTRY_COMPARE(page.seen.size(), 1);
        QVERIFY(!page.seen.at(0).delivery.fromCache);
        QVERIFY(page.seen.at(0).answer.toMap().contains("sponsor_list"));
        // With the network answer in, the page has nothing left to wait for and stops listening.
        QVERIFY(!page.property("listening").toBool());
    }

    // A fresh answer is drawn after the cached one, marked when it equals it;
    // a page that takes no redraw of the same answer is not handed that one.
    void cachedThenFresh_data()
    {
        // redrawsUnchanged matters only when the fresh answer equals the cached one: the third row
        // has it off and still draws twice, because the cached copy was altered. The last row
        // stays at one draw although both flags are on, since FirstOnly takes just the cached
        // copy.
        QTest::addColumn<int>("answers");
        QTest::addColumn<bool>("redrawsUnchanged");
        QTest::addColumn<bool>("cacheOutdated");
        QTest::addColumn<int>("draws");
        QTest::newRow("the same fresh, drawn again") << int(Answers::CachedThenFresh) << true << false << 2;
        QTest::newRow("the same fresh, not drawn") << int(Answers::CachedThenFresh) << false << false << 1;
        QTest::newRow("a different fresh, drawn") << int(Answers::CachedThenFresh) << false << true << 2;
        QTest::newRow("first only") << int(Answers::FirstOnly) << true << true << 1;
    }
    void cachedThenFresh()
    {
        QFETCH(int, answers);
        QFETCH(bool, redrawsUnchanged);
        QFETCH(bool, cacheOutdated);
        QFETCH(int, draws);
        primeCache(listPage());
        if (cacheOutdated) {
            TextFileManager *cache = Webservice::textFileManager();
            const QString name = TextFileManager::cacheFileName("getSponsorList", {});
            QVariantMap older = cache->read(name).value.toMap();
            // The field stays present, so the altered copy still passes as an answer for this
            // page, but its empty list differs from what the server sends.
            older.insert("sponsor_list", QVariantList());
            QVERIFY(cache->SaveTextFile(older, name));
        }
        // Counted after priming, so the one request added below is the page's own. It is expected
        // in every row, FirstOnly included.
        const int before = fx.requestCount("getSponsorList");
        Page shape = listPage(Answers(answers));
        shape.redrawsUnchanged = redrawsUnchanged;
        ProbeContentPage page(shape);
        page.initialize();
        // The cached copy is drawn inside initialize().
        QCOMPARE(page.seen.size(), 1);
        QVERIFY(page.seen.at(0).delivery.fromCache);
        QTRY_COMPARE(fx.requestCount("getSponsorList"), before + 1);
        QTRY_VERIFY(!page.property("listening").toBool());
        if (draws == 2) {
            QTRY_COMPARE(page.seen.size(), 2);
            QVERIFY(!page.seen.at(1).delivery.fromCache);
            // For an untouched cache the fresh answer must be marked unchanged; for the altered
            // one it must not.
            QCOMPARE(page.seen.at(1).delivery.unchanged, !cacheOutdated);
        }
        // Leaves time for a surplus draw to show up, which the checks before would miss.
        QTest::qWait(200);
        QCOMPARE(page.seen.size(), draws);
    }

    void ignoresDeliveriesThatAreNotItsOwn()
    {
        // The primed copy gives the page its first entry while its network request is still open.
        // The event loop does not run during this case's checks, so the real answer cannot slip in
        // between the events sent by hand.
        primeCache(listPage(), QueryBuilder{{"x", 1}});
        ProbeContentPage page(listPage(), QueryBuilder{{"x", 1}});
        page.initialize();
        QCOMPARE(page.seen.size(), 1);
        Stage &stage = Stage::instance();
        const QVariantMap list{{"sponsor_list", QVariantList()}};
        // Another action, the same action with other parameters, an unnamed answer without the fields.
        stage.dispatchEvent(Webservice::RESPONSE_EVENT, list,
                            {{"action", "getSchool"}, {"params", "x=1"}, {"isCallFromCache", false}});
        stage.dispatchEvent(Webservice::RESPONSE_EVENT, list,
                            {{"action", "getSponsorList"}, {"params", "x=2"}, {"isCallFromCache", false}});
        stage.dispatchEvent(Webservice::RESPONSE_EVENT, QVariantMap{{"school_name", "x"}});
        // A failure of another action must not end the wait either, even with the same parameters.
        stage.dispatchEvent(Webservice::FAILURE_EVENT, {}, {{"action", "getSchool"}, {"params", "x=1"}});
        QCOMPARE(page.seen.size(), 1);
        QVERIFY(page.property("listening").toBool());
        // Its own named answer without the fields ends the wait but draws nothing.
        stage.dispatchEvent(Webservice::RESPONSE_EVENT, QVariantMap{{"other", 1}},
                            {{"action", "getSponsorList"}, {"params", "x=1"}, {"isCallFromCache", false}});
        QCOMPARE(page.seen.size(), 1);
        QVERIFY(!page.property("listening").toBool());
        page.dispose();
    }

    void pullReloadsPastTheCacheOnceAndEndsWithTheAnswer()
    {
        primeCache(listPage());
        ProbeContentPage page(listPage());
        page.initialize();
        // Cached copy and fresh answer are both in, so the first load is over and the counts below
        // belong to the pull alone.
        QTRY_COMPARE(page.seen.size(), 2);
        QSignalSpy changed(&page, &ContentScreen::loadingAddedChanged);
        const int before = fx.requestCount("getSponsorList");

        // The two offsets enclose the pull threshold: -40 does not reach it, -60 does.
        page.onListScroll(-40); // not far enough
        QVERIFY(!page.isLoadingAdded());
        page.onListScroll(-60);
        QVERIFY(page.isLoadingAdded());
        QVERIFY(page.pullToRefreshLoader()->isLoading());
        QVERIFY(Constants::IS_PULL_TO_REFRESH);
        QCOMPARE(page.seen.size(), 2); // no cached copy during a pull
        page.onListScroll(-90);        // a reload runs already
        QTRY_COMPARE(page.seen.size(), 3);
        // One request for two far pulls shows that the scroll to -90 started nothing while the
        // reload was running.
        QCOMPARE(fx.requestCount("getSponsorList"), before + 1);
        QVERIFY(page.seen.at(2).delivery.endedRefresh);
        QVERIFY(!page.seen.at(2).delivery.fromCache);
        QVERIFY(!page.isLoadingAdded());
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        // One change when the indicator appears and one when it goes.
        QCOMPARE(changed.count(), 2);

        // While the indicator fades out no pull starts.
        page.onListScroll(-60);
        QVERIFY(!page.isLoadingAdded());
        // The clock is manual, so waiting in real time would not end the fade. Only this step
        // does, after which the same offset of -60 is accepted.
        FrameClock::instance().advance(0.4);
        page.onListScroll(-60);
        QVERIFY(page.isLoadingAdded());
        QTRY_COMPARE(page.seen.size(), 4);
        page.dispose();
    }

    void failedRequestTakesTheIndicatorDown()
    {
        ProbeContentPage page(listPage(), QueryBuilder{{"x", 1}});
        page.initialize();
        // The first load has to be finished, so that the pull is the only request the failure can
        // refer to.
        QTRY_COMPARE(page.seen.size(), 1);
        page.onListScroll(-60);
        QVERIFY(page.isLoadingAdded());
        // The client's failure report of this very request.
        Stage::instance().dispatchEvent(Webservice::FAILURE_EVENT, {},
                                        {{"action", "getSponsorList"}, {"params", "x=1"}, {"errorCode", 2032}});
        QVERIFY(!page.isLoadingAdded());
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        // The page can be pulled again once the indicator has gone.
        FrameClock::instance().advance(0.4);
        // A failure must leave no trace that blocks the page: the second pull starts a reload and
        // its answer is marked as ending the refresh.
        page.onListScroll(-60);
        QVERIFY(page.isLoadingAdded());
        QTRY_COMPARE(page.seen.size(), 2);
        QVERIFY(page.seen.at(1).delivery.endedRefresh);
        page.dispose();
    }

    void emptyAndBrokenAnswersEndTheRefresh()
    {
        ProbeContentPage page(listPage());
        page.initialize();
        QTRY_COMPARE(page.seen.size(), 1);
        // Set up after the first load, so the broken answer meets the pull and not the page's
        // start.
        QVERIFY(fx.server.failNext("getSponsorList", "html"));
        // The probe throws while handling the answer, and the indicator and the global flag must
        // still come down. The page gets a null answer here instead of no call at all, which is
        // how it learns that the refresh has ended.
        page.throwOnAnswer = true;
        page.onListScroll(-60);
        QTRY_COMPARE(page.seen.size(), 2);
        QVERIFY(page.seen.at(1).answer.isNull());
        QVERIFY(page.seen.at(1).delivery.endedRefresh);
        QVERIFY(!page.isLoadingAdded());
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        page.dispose();
    }

    void remembersAndRestoresTheScrollPosition()
    {
        ProbeContentPage keeping(listPage());
        QSignalSpy jumps(&keeping, &ContentScreen::scrollRequested);
        // Neither initialize() nor a request is needed: the scroll position works on its own,
        // through a global that init() has reset.
        keeping.restoreScrollPosition();
        QCOMPARE(jumps.count(), 0); // nothing kept yet
        keeping.onListScroll(120);
        // A negative offset is the pull zone above the list and is not kept, so 120 stays the
        // remembered position.
        keeping.onListScroll(-10);
        QCOMPARE(Constants::lastScrollPosition, 120.0);
        keeping.restoreScrollPosition();
        QCOMPARE(jumps.count(), 1);
        QCOMPARE(jumps.at(0).at(0).toDouble(), 120.0);

        Page other = listPage();
        // A page that does not keep its position must also leave alone what another page stored:
        // after its scroll to 300 the value is still 120.
        other.keepsScrollPosition = false;
        ProbeContentPage forgetting(other);
        forgetting.onListScroll(300);
        QCOMPARE(Constants::lastScrollPosition, 120.0);
    }

    void disposeStopsListeningAndReleasesThePagesPictures()
    {
        ProbeContentPage page(listPage());
        page.initialize();
        // Two pictures recorded under different page ids, so that disposal can be seen to release
        // this page's own and spare the other.
        CommonFunctions().pushTextureRepository(QImage(4, 4, QImage::Format_ARGB32), "probeLogo", nullptr,
                                                "probe-home");
        CommonFunctions().pushTextureRepository(QImage(4, 4, QImage::Format_ARGB32), "otherLogo", nullptr,
                                                "other-page");
        QCOMPARE(Constants::textureRepositoryArr.size(), 2);
        // Disposal then happens in the middle of loading, and the global refresh flag must not
        // stay set for the next page.
        page.onListScroll(-60);
        // The next page has started: what this one recorded may go.
        Constants::currentScreenNameTextureNameArr = {};
        page.dispose();
        QVERIFY(!Stage::instance().hasEventListener(Webservice::RESPONSE_EVENT, &page));
        QVERIFY(!Stage::instance().hasEventListener(Webservice::FAILURE_EVENT, &page));
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QCOMPARE(Constants::textureRepositoryArr.size(), 1);
        QCOMPARE(Constants::textureRepositoryArr.at(0).toMap().value("textureName").toString(),
                 QStringLiteral("otherLogo"));
        // Gives the open request time to be answered. The disposed page must not be handed that
        // late answer.
        QTest::qWait(200);
        QVERIFY(page.seen.isEmpty());
    }
};

QTEST_MAIN(TestContentScreen)
#include "tst_contentscreen.moc"
