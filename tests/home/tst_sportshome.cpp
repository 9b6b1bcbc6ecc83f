/*
 * Runs the sports home page against the sample web service: which level it asks for, what it
 * builds from good, cached, empty, broken and refused answers, and what its buttons and rows set
 * off. initialize() sends the getSport request, the answer fills the shared models in Constants
 * and SportsLevelsModel, and the page then builds a column of named blocks, the lower ones
 * possibly a frame later. The page reaches the outer frame and the drawer through pointers in
 * Constants, where init() puts recording objects. Tests that hand over an answer themselves still
 * wait for the real one, so that it cannot land in the next test.
 */
#include "HomeFixture.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "screens/home/PendingRoute.h"
#include "screens/home/SportsHomeContentView.h"
#include "renderers/ExtendedListModel.h"
#include "renderers/ExtendedListRenderer.h"
#include "support/PointerHarness.h"
#include "support/RecordingSportFrame.h"
#include "core/Json.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"
#include "views/AppEntry.h"

#include <QQuickWindow>
#include <QSignalSpy>

// The sports home against the sample web service, without drawing.
class TstSportsHome : public QObject
{
    Q_OBJECT
    HomeFixture fx;
    // The page finds these two through pointers that init() stores in Constants. As members they
    // outlive the pages of all the tests.
    RecordingSportFrame frame;
    RecordingDrawer drawer;
    // No value means that no route is pending. The hooks set in initTestCase() read it whenever a
    // page asks, so a test sets it before opening its page.
    std::optional<QString> route;
    int routeClears = 0;

    // The flag has to be set before initialize(), where the page decides which level to ask for.
    std::unique_ptr<SportsHomeContentView> open(bool maintain = false)
    {
        auto page = std::make_unique<SportsHomeContentView>();
        page->setMaintainLastLevelSelection(maintain);
        page->initialize();
        return page;
    }
    std::unique_ptr<SportsHomeContentView> openAndWait(bool maintain = false)
    {
        auto page = open(maintain);
        // The order matters: the parts are begun by an answer, so before it arrives there may be
        // nothing being built and the second wait would pass too early. The lambda is there
        // because QTRY_VERIFY returns without a value on failure.
        [&] {
            QTRY_VERIFY(!page->property("listening").toBool());
            QTRY_VERIFY(!page->isBuildingParts());
        }();
        return page;
    }
    // The column's blocks, top to bottom, by objectName.
    static QStringList blockNames(SportsHomeContentView &page)
    {
        // Stays empty when the page has no column, which tests take as "nothing built".
        QStringList names;
        if (QQuickItem *column = PointerHarness::itemIn(&page, "column")) {
            for (const QQuickItem *block : column->childItems())
                names << block->objectName();
        }
        return names;
    }
    template <typename T>
    static T *block(SportsHomeContentView &page, const char *name)
    {
        return PointerHarness::itemIn<T>(&page, name);
    }
    // The list of the "lastGame" or "nextGame" row.
    static ExtendedListModel *gameList(SportsHomeContentView &page, const char *name)
    {
        // A page may lack the row, as a sport need not have a last or next game, so callers have
        // to expect null.
        auto *row = block<ExtendedListRenderer>(page, name);
        return row ? row->owner() : nullptr;
    }
    // Gives the model an entry for sport 1, level 11 with the favourite off, so that the first
    // press of the button switches it on.
    static void varsityNotAFavourite()
    {
        NotificationsModel::getInstance().setNotificationSettingsList(
            Json::parse(R"([{"sport_id":1,"levels":[{"level_id":11,"level_name":"Varsity","is_favorite":0}],
                            "settings":[]}])")
                .value);
    }
    // Runs a page until its fresh answer, so the response cache holds it.
    void prime()
    {
        // The server's records, the frame's and the analytics are emptied after this page, so
        // later counts start at zero. The response cache is kept, and the next page builds from it
        // at once.
        openAndWait()->dispose();
        fx.server.reset();
        frame.clear();
        fx.analytics.clear();
    }
    static QVariantMap json(const char *text) { return Json::parse(QByteArray(text)).value.toMap(); }
    // Hands the page an answer of its own outstanding request.
    static void deliver(SportsHomeContentView &page, const QVariant &answer)
    {
        // The page has to have a request outstanding, since the answer is matched by the
        // parameters it sent. Marked as not from the cache, it counts as the fresh answer and ends
        // the waiting.
        Stage::instance().dispatchEvent(
            Webservice::RESPONSE_EVENT, answer,
            {{"action", "getSport"}, {"params", page.sentParams()}, {"isCallFromCache", false}});
    }
    // Forgets the previous sport, so that the first answer is not taken for a change of sport.
    // Tests about such a change set the previous sport after this.
    void select(int sportId, const char *name)
    {
        fx.pick(sportId, name);
        Constants::PREVIOUS_SELECTED_SPORT = QString();
        Constants::PREVIOUS_SELECTED_SPORT_ID = -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.startAll(), qPrintable(fx.server.errorText()));
        // The first hook gives the pending route, the second drops it and counts the calls, so a
        // test can tell a route that was used up from one left in place.
        PendingRoute::setHooks({[this] { return route; },
                                [this] {
                                    route.reset();
                                    ++routeClears;
                                }});
    }
    void init()
    {
        // Goes first, so that the settings below apply to the newly picked sport.
        select(1, "Football");
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        Constants::MENU_DRAWER_VIEW = &drawer;
        // With false stored, a page does not open the drawer. The test for a new installation
        // takes this value away again.
        Shared_Object::updateOther("isFirstTime", false);
        Shared_Object::updateOther("userId", 9002);
        // The fan's own session: the service opens an account only with it.
        Shared_Object::updateOther("sessionToken", QString::fromLatin1(fx.server.demoSession(9002)));
        frame.clear();
        drawer.resets = 0;
        route.reset();
        routeClears = 0;
    }

    // 0 means that no such level is set. A pending level comes first, then the remembered one if
    // the page was told to keep it. With neither, no level_id is sent and the service chooses.
    void levelChoiceAtCreation_data()
    {
        QTest::addColumn<int>("heldLevel");
        QTest::addColumn<int>("pendingLevel");
        QTest::addColumn<bool>("maintain");
        QTest::addColumn<QString>("params");
        QTest::newRow("nothing held: the service chooses") << 0 << 0 << false << "sport_id=1";
        QTest::newRow("pending level") << 0 << 12 << false << "sport_id=1&level_id=12";
        QTest::newRow("pending before remembered") << 13 << 12 << true << "sport_id=1&level_id=12";
        QTest::newRow("remembered level") << 13 << 0 << true << "sport_id=1&level_id=13";
        QTest::newRow("remembered but not asked for") << 13 << 0 << false << "sport_id=1";
        QTest::newRow("asked for but none held") << 0 << 0 << true << "sport_id=1";
    }
    void levelChoiceAtCreation()
    {
        QFETCH(int, heldLevel);
        QFETCH(int, pendingLevel);
        QFETCH(bool, maintain);
        QFETCH(QString, params);
        SportsLevelsModel &model = SportsLevelsModel::getInstance();
        if (heldLevel) {
            model.setRawData(fx.sportAnswer(1).value("sport_levels"));
            model.setLastSelectedLevelID(heldLevel);
            // Clears the request records, so that the count below covers the page alone.
            fx.server.reset();
        }
        if (pendingLevel)
            model.setPendingLevelID(pendingLevel);
        auto page = openAndWait(maintain);
        QCOMPARE(page->sentParams(), params);
        QCOMPARE(fx.requestCount("getSport"), 1);
        // The build goes back to the remembered position when asked to.
        const int expected = maintain && heldLevel ? heldLevel : pendingLevel ? pendingLevel : 11;
        // Where both levels are set, the request asks for the pending 12, but the model ends at
        // the remembered 13. Where neither applies, it ends at 11, the service's own choice.
        QCOMPARE(model.lastSelectedLevelID(), expected);
        page->dispose();
    }

    void levelPickAsksForThePickedLevel()
    {
        auto page = openAndWait();
        QVERIFY(page->levelGadgetShown());
        // The selector's index 2 and the id 13 in the signal mean the same level. The test sends
        // the signal itself in place of a tap.
        PointerHarness::itemIn<SportsLevelsGadget>(&*page, "levelGadget")->spinnerGadget()->setSelectedIndex(2);
        emit PointerHarness::itemIn<SportsLevelsGadget>(&*page, "levelGadget")->SPINNER_GADGET_PICK({{"id", 13}});
        // Read before the event loop runs again: the new request is made by the pick itself.
        QCOMPARE(page->sentParams(), QStringLiteral("sport_id=1&level_id=13"));
        QTRY_VERIFY(!page->property("listening").toBool());
        QCOMPARE(fx.lastParams("getSport").value("level_id").toString(), QStringLiteral("13"));
        QCOMPARE(SportsLevelsModel::getInstance().lastSelectedLevelID(), 13);
        page->dispose();
    }

    // A route to the sports home is used up by the page. A video or photo route stays pending
    // while the page loads. A route to another screen stops the page from loading at all and also
    // stays.
    void pendingRouteAtCreation_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("requests");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("none") << QString() << true << false;
        QTest::newRow("to the sports home") << "sportsHome" << true << true;
        QTest::newRow("a video") << "video" << true << false;
        QTest::newRow("a photo") << "photo" << true << false;
        QTest::newRow("another screen") << "rosterList" << false << false;
    }
    void pendingRouteAtCreation()
    {
        QFETCH(QString, screen);
        QFETCH(bool, requests);
        QFETCH(bool, cleared);
        // A null name leaves the route without a value, which is the case "none".
        if (!screen.isNull())
            route = screen;
        // Fills the model beforehand, so that it shows whether the page has cleared it.
        SportsLevelsModel::getInstance().setRawData(fx.sportAnswer(1).value("sport_levels"));
        fx.server.reset();
        auto page = open();
        QCOMPARE(Constants::HOME_PAGE.data(), page.get());
        QCOMPARE(routeClears, cleared ? 1 : 0);
        QCOMPARE(page->property("listening").toBool(), requests);
        // A page that loads starts from a cleared level model.
        QCOMPARE(SportsLevelsModel::getInstance().data().isEmpty(), requests);
        // Passes at once for the page that sent nothing. The others have to finish before their
        // requests are counted.
        QTRY_VERIFY(!page->property("listening").toBool());
        QCOMPARE(fx.requestCount("getSport"), requests ? 1 : 0);
        page->dispose();
    }

    void firstAnswerBuildsTheScoredSportsPage()
    {
        // An invalid value makes the page believe that it runs for the first time.
        Shared_Object::updateOther("isFirstTime", QVariant());
        auto page = openAndWait();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("sports-home"));
        QCOMPARE(Constants::SEASON_ID, QStringLiteral("12"));
        QCOMPARE(Constants::SPORT_HOME_DATA.toMap().value("sport_name").toString(), QStringLiteral("Football"));
        QCOMPARE(SportsLevelsModel::getInstance().data().size(), 3);
        // The full column for a sport that has every section, from top to bottom. A heading stands
        // directly above the part it belongs to.
        QCOMPARE(blockNames(*page),
                 (QStringList{"sportCard", "lastGameHeading", "lastGame", "nextGameHeading", "nextGame", "videoHeading",
                              "videoCard", "strip", "newsHeading", "newsCard", "photosHeading", "photos"}));
        QVERIFY(page->levelGadgetShown());
        QCOMPARE(page->contentTop(), SportsLevelsGadget::HEIGHT());
        // The caption is read after build(), which is called by hand here because nothing is
        // drawn.
        block<MediaComponentGadget>(*page, "sportCard")->build();
        QVERIFY(block<MediaComponentGadget>(*page, "sportCard")->captionShown().startsWith("Record: "));
        const QVariantMap last = gameList(*page, "lastGame")->itemAt(0);
        // A scored game that is over shows its result in place of day and time.
        QVERIFY(last.contains("finalScore") && !last.contains("day") && !last.contains("time"));
        QCOMPARE(fx.analytics.screens, QStringList{"/harbor/sports/football/varsity/"});
        // After the build the current sport becomes the previous one, against which the next
        // answer is compared.
        QCOMPARE(Constants::PREVIOUS_SELECTED_SPORT, QStringLiteral("Football"));
        // The first answer of an installation opens the drawer once.
        QCOMPARE(frame.drawerOpenings, QList<bool>{false});
        QCOMPARE(Shared_Object::getFromOther("isFirstTime").toBool(), false);
        page->dispose();
        // The first page stored false for isFirstTime, so this second one must leave the drawer
        // alone.
        openAndWait()->dispose();
        QCOMPARE(frame.drawerOpenings.size(), 1);
    }

    void cachedAnswerBuildsTwiceAndReportsTheSportTime()
    {
        prime();
        // Declared before the page, which is released explicitly at the end while its parent item
        // still exists.
        AppEntry entry;
        // Built by hand, since the parent item has to be set before initialize() builds from the
        // cache.
        auto page = std::make_unique<SportsHomeContentView>();
        page->setParentItem(&entry);
        Constants::SPORT_TIME_START = std::nullopt;
        page->initialize();
        // No event loop has run yet, so these blocks come from the cached answer, which was
        // handled inside initialize().
        QVERIFY(!blockNames(*page).isEmpty());
        QVERIFY(page->property("listening").toBool());
        QVERIFY(Constants::SPORT_TIME_START.has_value());
        QTRY_VERIFY(!page->property("listening").toBool());
        QCOMPARE(fx.analytics.screens.size(), 2);
        // The fresh build reports the short slice of the current sport.
        QCOMPARE(fx.analytics.events.size(), 1);
        QCOMPARE(fx.analytics.events.at(0).name, QStringLiteral("time_in_the_sport"));
        QCOMPARE(fx.analytics.events.at(0).params.value("event_label").toString(), QStringLiteral("Football"));
        QCOMPARE(fx.analytics.events.at(0).params.value("category").toString(), QStringLiteral("User_Engagement"));
        page->dispose();
        page.reset();
    }

    void emptyFreshAnswerIsAskedForOnceMore()
    {
        prime();
        // Two failures are needed: one for the page's own request and one for its repetition.
        QVERIFY(fx.server.failNext("getSport", "null", 2));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Got a service response but data was empty"));
        auto page = open();
        QCOMPARE(page->sentParams(), QStringLiteral("sport_id=1"));
        QTRY_COMPARE(fx.requestCount("getSport"), 2);
        QTRY_VERIFY(!page->property("listening").toBool());
        // The retry found no level in the model and sent none.
        QCOMPARE(page->sentParams(), QStringLiteral("sport_id=1"));
        QVERIFY(!fx.lastParams("getSport").contains("level_id"));
        // Clearing the model at the start and getting no levels since leaves it empty, which is
        // why the repeated request has no level to name.
        QVERIFY(SportsLevelsModel::getInstance().data().isEmpty());
        QVERIFY(!blockNames(*page).isEmpty()); // the cached build stays
        // Counted again after the waiting has ended: a second empty answer must not lead to a
        // third request.
        QCOMPARE(fx.requestCount("getSport"), 2);
        page->dispose();
    }

    // The season is read before the levels. The first two answers stop there and leave the season
    // empty, while the third gets as far as storing 12 and then stops at the levels.
    void answersWithoutSeasonOrLevelsKeepThePage_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<QString>("logged");
        QTest::addColumn<QString>("season");
        QTest::newRow("no season list") << json(R"({"sport_levels":[{"level_id":11,"level_name":"Varsity"}]})")
                                        << "No valid Season ID was found" << QString();
        QTest::newRow("season id without value")
            << json(R"({"season_list":{"season_id":null},"sport_levels":[{"level_id":11,"level_name":"Varsity"}]})")
            << "No valid Season ID was found" << QString();
        QTest::newRow("refused levels") << json(R"({"season_list":{"season_id":12},"sport_levels":null})")
                                        << "No valid sports levels were provided"
                                        << "12";
    }
    void answersWithoutSeasonOrLevelsKeepThePage()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(QString, logged);
        QFETCH(QString, season);
        // A different previous sport would normally have its folders released. An answer that
        // cannot be used must not get that far.
        Constants::PREVIOUS_SELECTED_SPORT = "Baseball";
        Constants::PREVIOUS_SELECTED_SPORT_ID = 6;
        // Holds back the real answer, so that the one delivered by hand arrives first.
        QVERIFY(fx.server.failNext("getSport", "delay", 1, 800));
        auto page = open();
        QVERIFY(page->property("listening").toBool());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(logged));
        deliver(*page, answer);
        QVERIFY(!page->property("listening").toBool());
        QCOMPARE(Constants::SEASON_ID, season);
        // The answer is stored even though no page is built from it.
        QCOMPARE(Constants::SPORT_HOME_DATA.toMap(), answer);
        QVERIFY2(blockNames(*page).isEmpty(), qPrintable(blockNames(*page).join(',')));
        QVERIFY(frame.removedTextures.isEmpty());
        QCOMPARE(Constants::PREVIOUS_SELECTED_SPORT, QStringLiteral("Baseball"));
        page->dispose();
        // The real answer lands before the next case starts.
        QTRY_VERIFY(!Webservice::isLoaderUp());
    }

    void sportChangeReleasesThePreviousSportsFolders()
    {
        // The previous sport is set after init() has emptied it, so that the Football answer
        // counts as a change from Baseball.
        Constants::PREVIOUS_SELECTED_SPORT = "Baseball";
        Constants::PREVIOUS_SELECTED_SPORT_ID = "6";
        QVariant held = json(R"({"game_list":[],"event_list":[],"practice_list":[]})");
        // Leaves an entry in the schedule index, so that the emptying of the index can be seen
        // below.
        ScheduleDataProcessor::getInstance().process(held);
        auto page = openAndWait();
        // The folder names are made of a prefix, the sport's name and its id: Baseball with "6"
        // ends in "_Baseball_6".
        QCOMPARE(frame.removedTextures, (QStringList{"downloadedPhotos_Baseball_6", "downloadedTexture_Baseball_6"}));
        QVERIFY(Constants::SCHEDULE_LIST_DATA_INDEX.isEmpty());
        QCOMPARE(Constants::PREVIOUS_SELECTED_SPORT_ID, QVariant(1));
        // Another level of the same sport releases nothing; the same id as a text is the same sport.
        Constants::PREVIOUS_SELECTED_SPORT_ID = "1";
        PointerHarness::itemIn<SportsLevelsGadget>(&*page, "levelGadget")->spinnerGadget()->setSelectedIndex(1);
        emit PointerHarness::itemIn<SportsLevelsGadget>(&*page, "levelGadget")->SPINNER_GADGET_PICK({{"id", 12}});
        QTRY_VERIFY(!page->property("listening").toBool());
        // Still the two from the change of sport, so the level pick has added none.
        QCOMPARE(frame.removedTextures.size(), 2);
        page->dispose();
    }

    void sectionsBySport_data()
    {
        QTest::addColumn<int>("sportId");
        QTest::addColumn<QString>("sport");
        QTest::addColumn<bool>("selector");
        QTest::addColumn<bool>("record");
        QTest::newRow("football: levels, scored") << 1 << "Football" << true << true;
        QTest::newRow("golf: one level, scored") << 4 << "Girls Golf" << false << true;
        QTest::newRow("cross country: one level, not scored") << 5 << "Cross Country" << false << false;
    }
    void sectionsBySport()
    {
        QFETCH(int, sportId);
        QFETCH(QString, sport);
        QFETCH(bool, selector);
        QFETCH(bool, record);
        select(sportId, qPrintable(sport));
        // Announced for one-level sports alone, because QtTest fails a test whose announced
        // message does not come.
        if (!selector)
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Less than 2 levels were found for this screen"));
        auto page = openAndWait();
        QCOMPARE(page->levelGadgetShown(), selector);
        QCOMPARE(page->contentTop(), selector ? SportsLevelsGadget::HEIGHT() : 0.0);
        const double full = getCalculatedSportsContentHeight(false);
        // The selector takes its height from the content, and without it the content has the full
        // height.
        QCOMPARE(page->contentHeight(), selector ? full - SportsLevelsGadget::HEIGHT() : full);
        block<MediaComponentGadget>(*page, "sportCard")->build();
        // The caption holds the record, so it is empty for a sport that is not scored.
        QCOMPARE(block<MediaComponentGadget>(*page, "sportCard")->captionShown().isEmpty(), !record);
        QVERIFY(blockNames(*page).contains("strip"));
        // The sample may have no last game for a sport, and then there is no row to check.
        if (gameList(*page, "lastGame")) {
            const QVariantMap last = gameList(*page, "lastGame")->itemAt(0);
            // Day and time take the place of the result when the sport is not scored.
            QCOMPARE(last.value("isScoringEnabled").toBool(), record);
            QCOMPARE(last.contains("day"), !record);
            QCOMPARE(last.contains("time"), !record);
        }
        page->dispose();
    }

    void gameRowItems_data()
    {
        QTest::addColumn<QVariantMap>("game");
        QTest::addColumn<bool>("isLast");
        QTest::addColumn<bool>("scoring");
        QTest::addColumn<QString>("sport");
        QTest::addColumn<QVariantMap>("expected");
        // The school's score is a number and the opponent's a text, so both forms are covered by
        // one game.
        const char *played = R"({"game_id":1001,"level_id":11,"game_date":"2024-09-06","day_of_week":"Friday",
            "game_time":"7:00 PM","opp_name":"Westfield","opp_nick":"Lions","opp_logo":"logos/w.png",
            "game_result":"W","school_score":7,"opp_score":"3","screen":"Game vs Lions"})";
        QTest::newRow("last game, scored")
            << json(played) << true << true << "Football"
            << json(R"({"gameId":1001,"level_id":11,"scheduleType":"scheduleTypeGame","label":"SEP","sublabel":"06",
                "teamLogo":"logos/w.png","teamName":"Westfield","rendererOwner":"sportsHome","isScoringEnabled":true,
                "status":"W","score":"","finalScore":"7-3","finalSubScore":"Final"})");
        // The same game as above with the lower score first: 7 and 3 give "3-7". The name is
        // written in small letters here.
        QTest::newRow("last game, golf")
            << json(played) << true << true << "girls golf"
            << json(R"({"gameId":1001,"level_id":11,"scheduleType":"scheduleTypeGame","label":"SEP","sublabel":"06",
                "teamLogo":"logos/w.png","teamName":"Westfield","rendererOwner":"sportsHome","isScoringEnabled":true,
                "status":"W","score":"","finalScore":"3-7","finalSubScore":"Final"})");
        // An empty logo becomes the text "undefined", and missing scores become "0-0". The weekday
        // stays whole, unlike "Sat" in the schedule list.
        QTest::newRow("last game, unscored, no result, no scores")
            << json(
                   R"({"game_id":5001,"level_id":51,"game_date":"9/7/2024","day_of_week":"Saturday","game_time":"9:00 AM",
                "opp_name":"Invitational","opp_nick":"","opp_logo":"","game_result":null,"school_score":null})")
            << true << false << "Cross Country"
            << json(R"({"gameId":5001,"level_id":51,"scheduleType":"scheduleTypeGame","label":"SEP","sublabel":"7",
                "teamLogo":"undefined","teamName":"Invitational","rendererOwner":"sportsHome","isScoringEnabled":false,
                "day":"Saturday","time":"9:00 AM","score":"","finalScore":"0-0","finalSubScore":"Final"})");
        // A game to come has no status and no score fields, not even empty ones.
        QTest::newRow("next game")
            << json(
                   R"({"game_id":1006,"level_id":11,"game_date":"2024-10-11","day_of_week":"Friday","game_time":"7:30 PM",
                "opp_name":"Harbor Valley Academy Mariners","opp_nick":"Mariners","opp_logo":"logos/m.png"})")
            << false << true << "Football"
            << json(R"({"gameId":1006,"level_id":11,"scheduleType":"scheduleTypeGame","label":"OCT","sublabel":"11",
                "teamLogo":"logos/m.png","teamName":"Mariners","rendererOwner":"sportsHome","isScoringEnabled":true,
                "day":"Friday","time":"7:30 PM"})");
    }
    void gameRowItems()
    {
        QFETCH(QVariantMap, game);
        QFETCH(bool, isLast);
        QFETCH(bool, scoring);
        QFETCH(QString, sport);
        QFETCH(QVariantMap, expected);
        const QVariantMap item = SportsHomeContentView::gameRowItem(game, isLast, scoring, sport);
        QCOMPARE(item.keys(), expected.keys());
        // Compared as text, so a number equals its text form, and a null status equals an empty
        // one.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(item.value(it.key()).toString() == it.value().toString(),
                     qPrintable(it.key() + ": " + item.value(it.key()).toString()));
    }

    void openingAGameEmptiesTheScheduleAndSendsIt_data()
    {
        QTest::addColumn<bool>("isLast");
        QTest::newRow("last game") << true;
        QTest::newRow("next game") << false;
    }
    void openingAGameEmptiesTheScheduleAndSendsIt()
    {
        QFETCH(bool, isLast);
        auto page = openAndWait();
        QVariant held = json(R"({"game_list":[],"event_list":[],"practice_list":[]})");
        // Gives the processor something to hold, so that its emptying by the tap can be seen.
        ScheduleDataProcessor::getInstance().process(held);
        ExtendedListModel *list = isLast ? gameList(*page, "lastGame") : gameList(*page, "nextGame");
        QVERIFY(list);
        const QVariantMap row = list->itemAt(0);
        // Set to a level other than the row's, to show that the tap switches to the level of the
        // game.
        SportsLevelsModel::getInstance().setLastSelectedLevelID(13);
        list->select(0);
        QCOMPARE(Constants::SELECTED_GAME_ID.toString(), row.value("gameId").toString());
        QCOMPARE(SportsLevelsModel::getInstance().lastSelectedLevelID(), row.value("level_id").toInt());
        QCOMPARE(Constants::SCHEDULE_VIEW_FROM, QStringLiteral("HOME"));
        QCOMPARE(Constants::SELECTED_SCHEDULE_TYPE, Constants::SCHEDULE_TYPE_GAME);
        QVERIFY(!ScheduleDataProcessor::getInstance().hasData());
        QCOMPARE(fx.commands.size(), 1);
        // A game that is over opens as "postGame", one to come as "preGame". Just one command may
        // be sent.
        QCOMPARE(fx.commands.at(0).toMap(),
                 (QVariantMap{{"btnName", isLast ? "postGame" : "preGame"}, {"supressTabEvent", true}}));
        QCOMPARE(fx.amplitude.events.size(), 1);
        page->dispose();
    }

    void favouriteToggleBothWaysAndItsFailure()
    {
        varsityNotAFavourite();
        auto page = openAndWait();
        QVERIFY(!page->property("favState").toBool());
        QVERIFY(!Constants::ADD_FAV_BTN_STATE);
        // The settings button is half transparent while the level is not a favourite.
        QCOMPARE(block<AppButton>(*page, "settingBtn")->opacity(), 0.5);
        QCOMPARE(PointerHarness::itemIn<AppButton>(&*page, "addFavBtn")->name(), QStringLiteral("addFavBtn"));
        QCOMPARE(block<AppButton>(*page, "settingBtn")->name(), QStringLiteral("settingBtn"));

        page->favButtonHandler();
        // The star, the flag in Constants and the button change at once, before the service has
        // answered.
        QVERIFY(page->property("favState").toBool());
        QVERIFY(Constants::ADD_FAV_BTN_STATE);
        QCOMPARE(block<AppButton>(*page, "settingBtn")->opacity(), 1.0);
        QVERIFY(page->property("listening").toBool() == false); // the sport's answer is no longer awaited
        // The drawer is reset after a successful answer, so waiting for it also makes sure that
        // the favourites model is up to date for the check below.
        QTRY_COMPARE(drawer.resets, 1);
        QCOMPARE(fx.lastParams("favourite"), (QVariantMap{{"user_id", "9002"}, {"sport_id", "1"}, {"level_id", "11"}}));
        QVERIFY(NotificationsModel::getInstance().sportLevelIsFavorite(1, 11));

        page->favButtonHandler();
        QVERIFY(!page->property("favState").toBool());
        QTRY_COMPARE(drawer.resets, 2);
        QCOMPARE(fx.requestCount("unFavourite"), 1);
        QVERIFY(!NotificationsModel::getInstance().sportLevelIsFavorite(1, 11));

        // An answer without content puts the star back.
        QVERIFY(fx.server.failNext("favourite", "null"));
        page->favButtonHandler();
        // Switched on at once as before. The empty answer then takes it back, leaves the model as
        // it was and does not reset the drawer.
        QVERIFY(Constants::ADD_FAV_BTN_STATE);
        QTRY_VERIFY(!page->property("favState").toBool());
        QVERIFY(!Constants::ADD_FAV_BTN_STATE);
        QCOMPARE(block<AppButton>(*page, "settingBtn")->opacity(), 0.5);
        QCOMPARE(drawer.resets, 2);
        QVERIFY(!NotificationsModel::getInstance().sportLevelIsFavorite(1, 11));
        page->dispose();
    }

    // A refusal is no content: the star, the favourites and the page stay as
    // they were, the indicator goes down and the user is told once.
    void refusedAnswersKeepWhatIsShown()
    {
        // The favourite starts as off, so the refused press has a visible state to return to.
        varsityNotAFavourite();
        auto page = openAndWait();
        QVERIFY(fx.server.failNext("favourite", "http500"));
        page->favButtonHandler();
        QTRY_VERIFY(!page->property("favState").toBool());
        QVERIFY(!Constants::ADD_FAV_BTN_STATE);
        QVERIFY(!NotificationsModel::getInstance().sportLevelIsFavorite(1, 11));
        QCOMPARE(drawer.resets, 0);
        QCOMPARE(fx.alerts.alerts.size(), 1);

        const QVariant shown = Constants::SPORT_HOME_DATA;
        // Makes sure that there is real content to keep, as two empty values would compare equal
        // too.
        QVERIFY(shown.toMap().contains("sport_levels"));
        QVERIFY(fx.server.failNext("getSport", "http500"));
        page->onListScroll(-60);
        QVERIFY(page->isLoadingAdded());
        QTRY_VERIFY(!page->isLoadingAdded());
        QVERIFY(!page->property("listening").toBool());
        QCOMPARE(Constants::SPORT_HOME_DATA, shown);
        QVERIFY(gameList(*page, "lastGame"));
        // One alert for the refused favourite and one for the refused reload.
        QCOMPARE(fx.alerts.alerts.size(), 2);
        page->dispose();
    }

    void favButtonRefreshBeforeTheBuildIsIgnored()
    {
        // The long delay keeps the page without an answer while the event below is sent.
        QVERIFY(fx.server.failNext("getSport", "delay", 1, 2000));
        auto page = open();
        NotificationsModel::getInstance().setNotificationSettingsList(
            Json::parse(
                R"([{"sport_id":1,"levels":[{"level_id":11,"level_name":"Varsity","is_favorite":1}],"settings":[]}])")
                .value);
        Stage::instance().dispatchEvent("favButtonRefresh");
        // The model already says favourite, but the page is not built yet and must not take it
        // over from the event.
        QVERIFY(!Constants::ADD_FAV_BTN_STATE);
        QTRY_VERIFY(!page->property("listening").toBool());
        QVERIFY(Constants::ADD_FAV_BTN_STATE); // the build read the model
        page->dispose();
    }

    // What shows is built with the answer; the parts below come after the
    // window's next frame, and the column ends as one built at once.
    void partsBelowTheVisibleAreaFollowTheFrame()
    {
        QStringList whole;
        double wholeHeight = 0;
        {
            // This page has no window and serves as the measure: its blocks and its height are
            // what the page built in steps has to end with.
            auto page = openAndWait();
            whole = blockNames(*page);
            wholeHeight = page->columnHeight();
            page->dispose();
        }
        QVERIFY(whole.endsWith("photos"));
        // The stored answer outlives the page and is delivered by hand below, so both pages are
        // built from the same data.
        const QVariant answer = Constants::SPORT_HOME_DATA;
        // The sport section's footer, as the frame has it.
        const double footer = std::exchange(Constants::INTERNAL_FOOTER_HEIGHT, 190 * Constants::SCALE_FACTOR);
        // Restores the footer on every way out, including the early return of a failed check.
        const auto restore = qScopeGuard([footer] { Constants::INTERNAL_FOOTER_HEIGHT = footer; });
        QQuickWindow window;
        window.resize(414, 896);
        window.show();
        // Frames come once the window is exposed, and the rest of the column waits for one.
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto page = open();
        // The page has to be in the window before the answer arrives, so that the lower parts have
        // a frame to wait for.
        page->setParentItem(window.contentItem());
        deliver(*page, answer);
        // Checked directly after the delivery, before a frame can pass.
        QVERIFY(page->isBuildingParts());
        const QStringList first = blockNames(*page);
        QVERIFY(first.contains("sportCard"));
        QVERIFY(!first.contains("photos"));
        // What is built first has to be the beginning of the full list. The rest is added below,
        // so nothing on screen moves.
        QCOMPARE(whole.mid(0, first.size()), first);
        // The first step must fill the visible height, or a gap would show until the next frame.
        QVERIFY(page->columnHeight() >= page->contentHeight());
        // Connected before the event loop runs, so the signal cannot be missed.
        QSignalSpy built(page.get(), &SportsHomeContentView::partsBuilt);
        QVERIFY(built.wait());
        QCOMPARE(blockNames(*page), whole);
        QCOMPARE(page->columnHeight(), wholeHeight);
        QTRY_VERIFY(!page->property("listening").toBool());
        page->dispose();

        // A page that goes first builds nothing more.
        auto gone = open();
        gone->setParentItem(window.contentItem());
        deliver(*gone, answer);
        QVERIFY(gone->isBuildingParts());
        QSignalSpy goneBuilt(gone.get(), &SportsHomeContentView::partsBuilt);
        // Called between the first step and the next frame. It has to cancel the remaining parts
        // at once.
        gone->dispose();
        QVERIFY(!gone->isBuildingParts());
        // wait() returns false when no signal comes within 300 milliseconds, which is the wanted
        // result here.
        QVERIFY(!goneBuilt.wait(300));
        QTRY_VERIFY(!Webservice::isLoaderUp());
    }

    void newsCardOpensTheArticle()
    {
        auto page = openAndWait();
        QVERIFY(block<MediaComponentGadget>(*page, "newsCard"));
        // The cover is used after build(), as the signal below is sent from it in place of a tap.
        block<MediaComponentGadget>(*page, "newsCard")->build();
        emit block<MediaComponentGadget>(*page, "newsCard")->cover()->triggered();
        QCOMPARE(frame.newsOpened.size(), 1);
        // The frame has to receive the id from the answer itself, not a position or a title.
        QCOMPARE(frame.newsOpened.at(0),
                 Constants::SPORT_HOME_DATA.toMap().value("latest_news").toMap().value("news_id"));
        QCOMPARE(fx.amplitude.events.size(), 1);
        page->dispose();
    }

    void buildFromCachedAnswer()
    {
        // With the answer in the cache, open() builds the page within initialize(), so the
        // measured block covers the build and not the network.
        prime();
        QBENCHMARK
        {
            auto page = open();
            page->dispose();
        }
        // The measured pages were disposed with their fresh requests possibly still running. They
        // have to end before the next test.
        QTRY_VERIFY(!Webservice::isLoaderUp());
    }
};

// The pages and the window need a GUI application.
QTEST_MAIN(TstSportsHome)
#include "tst_sportshome.moc"
