/*
 * Runs the news list page and the article page against the sample web service and checks their
 * requests, cards, analytics and reactions to odd answers. Answers come in two ways: from the
 * server, awaited until the page's "listening" property turns false, or by hand through deliver(),
 * which takes effect before it returns. The pages read the chosen sport, season and level from
 * global state, so init() sets these before a page is initialized. What the pages send out lands
 * in two recorders shared by all tests and emptied before each one.
 */
#include "screens_sponsors/PageFixture.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
#include "core/Stage.h"
#include "gadgets/layout/DateBox.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "gadgets/media/RichTextNewsGadget.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "models/SportsLevelsModel.h"
#include "screens/news/NewsDetailScreen.h"
#include "screens/news/NewsHomeContentView.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/FrameFakes.h"
#include "support/NewsFrameRecorder.h"
#include "gadgets/media/MediaCardList.h"
#include "support/PointerHarness.h"

#include <QSignalSpy>

// The news list and the article page against the sample web service.
class TestNewsPages : public QObject
{
    Q_OBJECT
    PageFixture fx;
    NewsFrameRecorder frame;
    ScreenViewRecorder analytics;

    // Keeps the first `count` of the two levels and selects Varsity, id 11. With a count of 1 the
    // page has nothing to choose between, which a later test uses to get a page without a
    // selector. A second call replaces the levels set by init().
    static void levels(int count)
    {
        QVariantList list{QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}},
                          QVariantMap{{"level_id", 12}, {"level_name", "JV"}}};
        QVERIFY(SportsLevelsModel::getInstance().setRawData(list.mid(0, count)));
        SportsLevelsModel::getInstance().setLastSelectedLevelID(11);
    }
    // Reads the newest logged request for the action, so at least one must have been sent. The
    // three general parameters are taken out, which leaves a map that can be compared whole: an
    // unexpected extra parameter fails the test too.
    static QVariantMap lastParams(PageFixture &fx, const QString &action)
    {
        QVariantMap params = fx.server.requests(action).last().toObject().value("params").toObject().toVariantMap();
        for (const char *frame : {"action", "api_key", "school_id"})
            params.remove(frame);
        return params;
    }
    // Delivers an answer as the client would, named for `action`.
    static void deliver(const QString &action, const QString &params, const QVariant &answer, bool fromCache = false)
    {
        // The event carries the action and the parameter string of the request it answers, so a
        // test passes the same values the page asked with. Tests check the page straight after
        // this call, without waiting.
        Stage::instance().dispatchEvent(Webservice::RESPONSE_EVENT, answer,
                                        {{"action", action}, {"params", params}, {"isCallFromCache", fromCache}});
    }

    // The card a row of the page's list shows, built.
    static std::unique_ptr<MediaComponentGadget> cardAt(NewsHomeContentView &page, int row)
    {
        // The card belongs to the caller and is deleted with the returned pointer. In an
        // expression like cardAt(page, 0)->captionShown() it dies at the end of the statement, so
        // only values may be kept from it. It has to be built before its date badge can be looked
        // up.
        std::unique_ptr<MediaComponentGadget> card(
            PointerHarness::itemIn<MediaCardList>(&page, "cards")->makeCard(row));
        if (card)
            card->build();
        return card;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        // One recorder stands in for both services: page paths and Amplitude screens go to
        // separate lists in it.
        AmplitudeAnalyticsService::getInstance().setPlugin(&analytics);
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
    }
    void init()
    {
        fx.reset();
        // The reset comes before levels(), which fills the fresh instance; the other way round the
        // levels would be lost.
        SportsLevelsModel::resetInstance();
        levels(2);
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        Constants::GOOGLE_ANALYTICS_PREFIX = "/harbor";
        Constants::SELECTED_SPORT_ID = 1;
        Constants::SELECTED_SPORT = "Football";
        Constants::SEASON_ID = "12";
        frame.newsIds.clear();
        frame.calls.clear();
        analytics.paths.clear();
        analytics.amplitudeScreens.clear();
    }

    void listRequestsAndDrawsOneDatedCardPerArticle()
    {
        NewsHomeContentView page;
        page.initialize();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("news-home"));
        QVERIFY(page.levelSelector());
        // The request is still under way after initialize(); the property turns false once the
        // fresh answer is in, and only then are the list and the stored data complete.
        QTRY_VERIFY(!page.property("listening").toBool());
        QCOMPARE(lastParams(fx, "getNewsList"),
                 (QVariantMap{{"sport_id", "1"}, {"level_id", "11"}, {"season_id", "12"}}));
        // The expected values come from the answer the page stored, so the test does not depend on
        // how many articles the sample service holds.
        const QVariantList articles = Constants::NEWS_DATA.toMap().value("news_list").toList();
        QVERIFY(!articles.isEmpty());
        QCOMPARE(PointerHarness::itemIn<MediaCardList>(&page, "cards")->count(), articles.size());
        const QVariantMap first = articles.at(0).toMap();
        const auto card = cardAt(page, 0);
        QCOMPARE(card->id().toString(), first.value("news_id").toString());
        QCOMPARE(card->height(), units(580));
        // The list's own card height must equal that of a real card, because scroll positions are
        // worked out from it: a row takes 580 + 30 = 610 units with its spacing.
        QCOMPARE(PointerHarness::itemIn<MediaCardList>(&page, "cards")->cardHeight(), units(580));
        QCOMPARE(PointerHarness::itemIn<MediaCardList>(&page, "cards")->spacing(), units(30));
        const QVariantMap date = CommonFunctions().dateFormated(first.value("news_date"));
        auto *badge = qobject_cast<DateBox *>(card->findChild<DateBox *>());
        QVERIFY(badge);
        QCOMPARE(badge->month(), date.value("month").toString());
        QCOMPARE(badge->day(), date.value("date").toString());
        // The path joins the prefix from init() with the sport and level names in lower case, so
        // "Football" and "Varsity" become "football" and "varsity".
        QCOMPARE(analytics.paths.last(), QStringLiteral("/harbor/sports/football/news/varsity/"));
        QCOMPARE(page.scrollHeight(), getCalculatedSportsContentHeight(true));

        // Both recorders are compared as whole lists, so a tap must open the article once and send
        // one event, named by the record's "screen" value.
        page.onCardTapped(first.value("news_id"));
        QCOMPARE(frame.newsIds, QVariantList{first.value("news_id")});
        QCOMPARE(analytics.amplitudeScreens, QStringList{first.value("screen").toString()});
        page.dispose();
    }

    void listTakesOnlyItsOwnAnswersAndToleratesEmptyOnes_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<int>("cards");
        // The number is the count of cards left after the second answer; the page already shows
        // two from a cached one. Here "news_list" holds a single map instead of a list, the shape
        // an article answer has, so both cards must stay.
        QTest::newRow("article answer ignored")
            << QVariant(QVariantMap{{"news_list", QVariantMap{{"news_id", 1}}}}) << 2;
        QTest::newRow("null list empties") << QVariant(QVariantMap{{"news_list", QVariant::fromValue(nullptr)}}) << 0;
        QTest::newRow("empty list empties") << QVariant(QVariantMap{{"news_list", QVariantList{}}}) << 0;
        // An answer that is null as a whole changes nothing, unlike an answer whose list is null,
        // which empties the page.
        QTest::newRow("null answer keeps") << QVariant::fromValue(nullptr) << 2;
    }
    void listTakesOnlyItsOwnAnswersAndToleratesEmptyOnes()
    {
        QFETCH(QVariant, answer);
        QFETCH(int, cards);
        levels(1);
        NewsHomeContentView page;
        page.initialize();
        QVERIFY(!page.levelSelector()); // one level: nothing in its place
        QCOMPARE(page.scrollHeight(), getCalculatedSportsContentHeight(false));
        const QString params = "sport_id=1&level_id=11&season_id=12";
        const QVariantList two{
            QVariantMap{{"news_id", 5}, {"news_title", QString(81, 'x')}, {"news_date", "08/05/2017"}},
            QVariantMap{{"news_id", 6}, {"news_date", QVariant::fromValue(nullptr)}}};
        deliver("getNewsList", params, QVariantMap{{"news_list", two}}, true);
        QCOMPARE(PointerHarness::itemIn<MediaCardList>(&page, "cards")->count(), 2);
        // The title has 81 characters, one over the limit, so it is cut to 80 and three dots are
        // added.
        QCOMPARE(cardAt(page, 0)->captionShown(), QString(80, 'x') + "...");
        // "08/05/2017" is read month first: August 5, not May 8.
        QCOMPARE(cardAt(page, 0)->findChild<DateBox *>()->month(), QStringLiteral("AUG"));
        QCOMPARE(cardAt(page, 0)->findChild<DateBox *>()->day(), QStringLiteral("05"));
        // A null date still gives a badge, with the text "NULL" as its month.
        QCOMPARE(cardAt(page, 1)->findChild<DateBox *>()->month(), QStringLiteral("NULL"));
        QVERIFY(page.property("listening").toBool()); // a cached delivery waits for the fresh one
        deliver("getNewsList", params, answer);
        QCOMPARE(PointerHarness::itemIn<MediaCardList>(&page, "cards")->count(), cards);
        page.dispose();
    }

    void duplicateIdsSendOneAmplitudeEventEach()
    {
        NewsHomeContentView page;
        page.initialize();
        // One id is a number and the other a string. Ids are matched by their text, so a tap on
        // "7" finds both records and sends "A" and "B" in list order.
        deliver("getNewsList", page.property("listening").toBool() ? "sport_id=1&level_id=11&season_id=12" : QString(),
                QVariantMap{{"news_list", QVariantList{QVariantMap{{"news_id", 7}, {"screen", "A"}},
                                                       QVariantMap{{"news_id", "7"}, {"screen", "B"}}}}});
        page.onCardTapped("7");
        QCOMPARE(analytics.amplitudeScreens, (QStringList{"A", "B"}));
        page.dispose();
    }

    void levelPickRequestsTheNewLevelFromTheTop()
    {
        NewsHomeContentView page;
        page.initialize();
        QTRY_VERIFY(!page.property("listening").toBool());
        // A position other than zero, so that the check below shows the level change really resets
        // it.
        Constants::lastScrollPosition = 300;
        page.levelSelector()->spinnerGadget()->setSelectedIndex(1);
        // The pick is announced by hand after the index is set; index 1 is JV, level 12.
        emit page.levelSelector()->SPINNER_GADGET_PICK({});
        QCOMPARE(Constants::lastScrollPosition, 0.0);
        // The old level's cards go at once, before the new answer arrives.
        QCOMPARE(PointerHarness::itemIn<MediaCardList>(&page, "cards")->count(), 0);
        QTRY_VERIFY(!page.property("listening").toBool());
        QCOMPARE(lastParams(fx, "getNewsList").value("level_id").toString(), QStringLiteral("12"));
        QCOMPARE(analytics.paths.last(), QStringLiteral("/harbor/sports/football/news/jv/"));
        page.dispose();
    }

    void articleDrawsTheFirstDeliveryAndRefreshesOnRequest()
    {
        NewsDetailScreen page;
        // The id has to be set before initialize(), which sends the request with it.
        page.setNewsId("801");
        page.initialize();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("news-details"));
        QTRY_VERIFY(!page.property("listening").toBool());
        QCOMPARE(lastParams(fx, "getNews"), (QVariantMap{{"news_id", "801"}, {"sport_id", "1"}}));
        RichTextNewsGadget *view = PointerHarness::itemIn<RichTextNewsGadget>(&page, "newsView");
        QVERIFY(view);
        QCOMPARE(view->newsTitle().toString(), QStringLiteral("Herons Roll Past Rivals"));
        QCOMPARE(view->author().toString(), QStringLiteral("Harbor Point Athletics"));
        // The title appears in lower case with its spaces kept. Only the start and the end of the
        // path are compared, so whatever stands between them is left open.
        QVERIFY(analytics.paths.last().startsWith("/harbor/sports/football/news/herons roll past rivals/"));
        QVERIFY(analytics.paths.last().endsWith("/varsity/"));
        QCOMPARE(view->height(), getCalculatedSportsContentHeight(false));

        // Two refresh signals in a row may add just one request. The loading sign is up as soon as
        // the first signal returns, and the second comes while it still shows.
        const int before = fx.requestCount("getNews");
        emit view->newsRefreshRequested();
        QVERIFY(page.isLoadingAdded());
        emit view->newsRefreshRequested(); // ignored while the reload runs
        QTRY_VERIFY(!page.isLoadingAdded());
        QCOMPARE(fx.requestCount("getNews"), before + 1);
        // The same pointer as before: a reload updates the existing view instead of building a new
        // one.
        QCOMPARE(PointerHarness::itemIn<RichTextNewsGadget>(&page, "newsView"), view);
        page.dispose();
    }

    void articleWithHostileContentIsPassedOnAndOneWithoutContentIsNotDrawn()
    {
        NewsDetailScreen page;
        page.setNewsId("5");
        page.initialize();
        const QString params = "news_id=5&sport_id=1";
        QVERIFY(page.property("listening").toBool());
        // The text "null" counts as no content, just as a missing value would leave nothing to
        // draw. Unlike the list page, this page stops listening even after a cached answer.
        deliver("getNews", params, QVariantMap{{"news_list", QVariantMap{{"news_content", "null"}}}}, true);
        QVERIFY(!PointerHarness::itemIn<RichTextNewsGadget>(&page, "newsView")); // no content: blank
        QVERIFY(!page.property("listening").toBool());                           // the first delivery is the only one

        // The first page still exists but no longer listens, so the next answer, sent with the
        // same parameters, is taken by this page alone.
        NewsDetailScreen hostile;
        hostile.setNewsId("5");
        hostile.initialize();
        const QString content = "<script>alert('x')</script>\\\"');";
        deliver("getNews", params,
                QVariantMap{{"news_list",
                             QVariantMap{{"news_title", QVariant::fromValue(nullptr)}, {"news_content", content}}}});
        QVERIFY(PointerHarness::itemIn<RichTextNewsGadget>(&hostile, "newsView"));
        // Tags, quotes and the backslash must come through unchanged, since the page hands the
        // content on as it got it.
        QCOMPARE(PointerHarness::itemIn<RichTextNewsGadget>(&hostile, "newsView")->content().toString(), content);
        // A null title and a missing author both read as an empty string, and neither keeps the
        // article from being drawn.
        QCOMPARE(PointerHarness::itemIn<RichTextNewsGadget>(&hostile, "newsView")->newsTitle().toString(), QString());
        QCOMPARE(PointerHarness::itemIn<RichTextNewsGadget>(&hostile, "newsView")->author().toString(), QString());
        page.dispose();
        hostile.dispose();
    }
};

QTEST_MAIN(TestNewsPages)
#include "tst_newspages.moc"
