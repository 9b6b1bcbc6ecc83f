/*
 * Runs the schedule page against the sample web service and looks at its rows, stored filters,
 * requests, commands and alerts. A page sends its request when it is initialized, and its
 * "listening" property stays true until the final answer has come, which openAndWait() waits for.
 * The filters are kept in Shared_Object under a key that ends in the level id, so a test that
 * needs certain filters stores them before the page opens. Taps, level picks and pulls are then
 * made by calling the handlers directly. The texts of single rows are tested on ScheduleRowItems
 * without a page.
 */
#include "HomeFixture.h"

#include "common/AppButton.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "renderers/ExtendedListRenderer.h"
#include "screens/schedule/ScheduleFilterSelectionBar.h"
#include "screens/schedule/ScheduleHomeContentView.h"
#include "screens/schedule/ScheduleRowItems.h"
#include "core/Json.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"
#include "support/PointerHarness.h"

#include <QJsonArray>
#include <QSignalSpy>

// The schedule list and its type filters against the sample web service.
class TstScheduleHome : public QObject
{
    Q_OBJECT
    HomeFixture fx;

    // Returns right after initialize(), when the final answer is still awaited. The caller owns
    // the page and calls dispose() on it before letting it go.
    std::unique_ptr<ScheduleHomeContentView> open()
    {
        auto page = std::make_unique<ScheduleHomeContentView>();
        page->initialize();
        return page;
    }
    std::unique_ptr<ScheduleHomeContentView> openAndWait()
    {
        auto page = open();
        // QTRY_VERIFY leaves its function with a plain return on failure, which does not compile
        // in a function that returns a page. The lambda takes that return, so after a timeout the
        // failure is recorded and the page is still handed back.
        [&] { QTRY_VERIFY(!page->property("listening").toBool()); }();
        return page;
    }
    // Kinds of the rows shown, in order ("g", "p", "e").
    static QString kinds(ScheduleHomeContentView &page)
    {
        QString out;
        // One letter per row lets a test check order and presence by text search. A row that is
        // neither a game nor a practice counts as "e", even one without a kind.
        for (const QVariant &row : page.rows()->items()) {
            const QString type = row.toMap().value("scheduleType").toString();
            if (type == Constants::SCHEDULE_TYPE_GAME)
                out += QLatin1Char('g');
            else if (type == Constants::SCHEDULE_TYPE_PRACTICE)
                out += QLatin1Char('p');
            else
                out += QLatin1Char('e');
        }
        return out;
    }
    // The key follows the level selected at the time of the call, so after a level pick this reads
    // the filters of the new level.
    static QString stored() { return Shared_Object::getFromOther(ScheduleHomeContentView::filtersKey()).toString(); }
    // Anything but an object comes out as an empty map, so callers pass object literals.
    static QVariantMap json(const char *text) { return Json::parse(QByteArray(text)).value.toMap(); }

private slots:
    // A failure here makes QtTest skip all the tests and print the server's own error text.
    void initTestCase() { QVERIFY2(fx.startAll(), qPrintable(fx.server.errorText())); }
    // Also runs before each data row, so the selected level, and with it the filters key, is back
    // at 11.
    void init() { fx.enterSport(1, "Football", 11); }

    // Without stored filters the page stores the default "1_0_0" itself. The three flags stand for
    // games, practices and events, in the order of the buttons.
    void firstOpeningStoresGamesOnlyAndListsGames()
    {
        QVERIFY(!Shared_Object::getFromOther("filters_1_1_11").isValid());
        auto page = openAndWait();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("schedule-home"));
        QCOMPARE(stored(), QStringLiteral("1_0_0"));
        QCOMPARE(Shared_Object::getFromOther("filters_1_1_11").toString(), QStringLiteral("1_0_0"));
        // Guards the next check, which an empty list would pass without showing anything.
        QVERIFY(page->rows()->count() > 2);
        QVERIFY(!kinds(*page).contains('p') && !kinds(*page).contains('e'));
        const QJsonArray sent = fx.server.requests("getEventList");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(fx.lastParams("getEventList"),
                 (QVariantMap{{"sport_id", "1"}, {"level_id", "11"}, {"season_id", "12"}}));
        // The map above cannot show the order of the parameters, the text can. The order matters
        // because answers are matched to a request by this text.
        QCOMPARE(ScheduleHomeContentView::eventListParams().toString(),
                 QStringLiteral("sport_id=1&level_id=11&season_id=12"));
        QCOMPARE(fx.analytics.screens, QStringList{"/harbor/sports/football/schedule/varsity/"});
        // Three levels: the selector stands above the filters.
        QVERIFY(PointerHarness::itemIn<SportsLevelsGadget>(page.get(), "levels"));
        // The bar starts where the level selector ends.
        QCOMPARE(PointerHarness::itemIn<ScheduleFilterSelectionBar>(&*page, "filterBar")->y(),
                 SportsLevelsGadget::HEIGHT());
        page->dispose();
    }

    // "tapped" is the button's index: 0 for games, 1 for practices, 2 for events. "changed" tells
    // whether the tap may have an effect.
    void filterTapsFollowTheOnlyFilterOnRule_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("changed");
        // Switching off the last filter would leave an empty list, so the tap is ignored.
        QTest::newRow("only filter on stays on") << "1_0_0" << 0 << "1_0_0" << false;
        QTest::newRow("practices join the games") << "1_0_0" << 1 << "1_1_0" << true;
        QTest::newRow("games off while practices on") << "1_1_0" << 0 << "0_1_0" << true;
        // The rule above keeps taps from switching everything off, so this state is reached by
        // storing it.
        QTest::newRow("all off: a tap turns one on") << "0_0_0" << 2 << "0_0_1" << true;
        QTest::newRow("events off while games on") << "1_0_1" << 2 << "1_0_0" << true;
    }
    void filterTapsFollowTheOnlyFilterOnRule()
    {
        QFETCH(QString, before);
        QFETCH(int, tapped);
        QFETCH(QString, after);
        QFETCH(bool, changed);
        // Has to come before the page opens, as the page takes its filters from the store when it
        // starts.
        Shared_Object::updateOther(ScheduleHomeContentView::filtersKey(), before);
        auto page = openAndWait();
        ScheduleFilterSelectionBar *bar = PointerHarness::itemIn<ScheduleFilterSelectionBar>(&*page, "filterBar");
        const QStringList flags = before.split('_');
        for (int i = 0; i < 3; ++i)
            QCOMPARE(bar->buttons().at(i)->isSelected(), flags.at(i) == "1");
        // The answer has arrived, but with all filters off none of it is shown.
        if (before == "0_0_0")
            QCOMPARE(page->rows()->count(), 0);
        const int requests = fx.requestCount("getEventList");
        // Created after the opening, so that it counts the signals of the tap alone.
        QSignalSpy changes(bar, &ScheduleFilterSelectionBar::change);

        bar->buttons().at(tapped)->tap();

        QCOMPARE(changes.count(), changed ? 1 : 0);
        QCOMPARE(stored(), after);
        const QStringList now = after.split('_');
        // The switches exist three times: as stored text, as shared filter objects in Constants
        // and as buttons. A tap has to bring all three to the same state.
        const QList<ScheduleFilterVOPtr> filters = Constants::SCHEDULE_FILTERS->filters();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(filters.at(i)->isSelected(), now.at(i) == "1");
            QCOMPARE(bar->buttons().at(i)->isSelected(), now.at(i) == "1");
        }
        // The list follows the switches without a request.
        const QString shown = kinds(*page);
        // These checks need at least one game, one practice and one event in the sample answer for
        // level 11.
        QCOMPARE(shown.contains('g'), now.at(0) == "1");
        QCOMPARE(shown.contains('p'), now.at(1) == "1");
        QCOMPARE(shown.contains('e'), now.at(2) == "1");
        QCOMPARE(fx.requestCount("getEventList"), requests);
        page->dispose();
    }

    void practicesJoinTheGamesInDateOrder()
    {
        Shared_Object::updateOther(ScheduleHomeContentView::filtersKey(), "1_1_1");
        auto page = openAndWait();
        const auto schedule = ScheduleDataProcessor::getInstance().listFor(11);
        QVERIFY(schedule);
        // With all three filters on, no item of the merged schedule may be missing from the rows.
        QCOMPARE(page->rows()->count(), schedule->size());
        double last = -1;
        for (const QVariant &item : *schedule) {
            const double date = item.toMap().value("sort_date").toDouble();
            QVERIFY(date >= last);
            last = date;
        }
        // Lists merely put one behind the other, games, events, practices, would have no practice
        // next to a game.
        QVERIFY(kinds(*page).contains("gp") || kinds(*page).contains("pg"));
        page->dispose();
    }

    void levelPickLoadsThatLevelsFiltersBeforeItsAnswer()
    {
        // Stored under the key of level 12 while level 11 is still selected, so that the pick has
        // something to load.
        Shared_Object::updateOther("filters_1_1_12", "0_1_1");
        auto page = openAndWait();
        QVERIFY(page->rows()->count() > 0);
        // Any value but 0 will do. It shows that the pick sends the list back to the top.
        Constants::lastScrollPosition = 300;
        SpinnerGadget *spinner = PointerHarness::itemIn<SportsLevelsGadget>(page.get(), "levels")->spinnerGadget();
        // The index and the id in the signal have to name the same level: 0, 1 and 2 belong to 11,
        // 12 and 13.
        spinner->setSelectedIndex(1);
        emit PointerHarness::itemIn<SportsLevelsGadget>(page.get(), "levels")->SPINNER_GADGET_PICK({{"id", 12}});
        QCOMPARE(SportsLevelsModel::getInstance().lastSelectedLevelID(), 12);
        QCOMPARE(Constants::lastScrollPosition, 0.0);
        // No event loop has run since the pick, so this is the state before the answer: the old
        // rows are gone and the filters of level 12 are already in force.
        QCOMPARE(page->rows()->count(), 0);
        QVERIFY(!Constants::SCHEDULE_FILTERS->filterGames()->isSelected());
        QVERIFY(Constants::SCHEDULE_FILTERS->filterPractices()->isSelected());
        QVERIFY(
            !PointerHarness::itemIn<ScheduleFilterSelectionBar>(&*page, "filterBar")->buttons().at(0)->isSelected());
        QTRY_VERIFY(!page->property("listening").toBool());
        QVERIFY(page->rows()->count() > 0);
        QVERIFY(!kinds(*page).contains('g'));
        QCOMPARE(fx.lastParams("getEventList").value("level_id").toString(), QStringLiteral("12"));

        // A level never opened before gets the default.
        spinner->setSelectedIndex(2);
        emit PointerHarness::itemIn<SportsLevelsGadget>(page.get(), "levels")->SPINNER_GADGET_PICK({{"id", 13}});
        // The default is stored with the pick itself, before the answer for level 13 is there.
        QCOMPARE(Shared_Object::getFromOther("filters_1_1_13").toString(), QStringLiteral("1_0_0"));
        QTRY_VERIFY(!page->property("listening").toBool());
        page->dispose();
    }

    void cachedAnswerFillsTwiceAndAPullBypassesTheCache()
    {
        // Puts the answer into the response cache. The page that follows is the one under test.
        openAndWait()->dispose();
        // Drops the report of the first page, so that the count below starts at zero.
        fx.analytics.clear();
        Constants::lastScrollPosition = 120;
        // Built by hand and not with open(), because the spy must be connected before
        // initialize(), which already fills the list from the cache and asks for the scroll.
        auto page = std::make_unique<ScheduleHomeContentView>();
        QSignalSpy jumps(page.get(), &ContentScreen::scrollRequested);
        page->initialize();
        // The cached answer, at once.
        QVERIFY(page->rows()->count() > 0);
        QCOMPARE(jumps.count(), 1);
        QCOMPARE(jumps.at(0).at(0).toDouble(), 120.0);
        // The cached answer does not end the waiting, as the fresh one is still to come.
        QVERIFY(page->property("listening").toBool());
        QTRY_VERIFY(!page->property("listening").toBool());
        // Both fills, cached and fresh, report the screen and scroll to the remembered position.
        QCOMPARE(fx.analytics.screens.size(), 2);
        QCOMPARE(jumps.count(), 2);

        // The listener is added after the opening, so the cached answer above is not counted. It
        // must find none during the pull.
        int cached = 0;
        QObject watcher;
        Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, &watcher, [&](const StageEvent &e) {
            cached += e.detail.value("isCallFromCache").toBool() ? 1 : 0;
        });
        const int before = fx.requestCount("getEventList");
        page->onListScroll(-60);
        QVERIFY(page->isLoadingAdded());
        QVERIFY(Constants::IS_PULL_TO_REFRESH);
        // A second pull during a reload must not send anything, which the request count below
        // confirms with just one more.
        page->onListScroll(-80); // one reload at a time
        QTRY_VERIFY(!page->isLoadingAdded());
        QCOMPARE(cached, 0);
        QCOMPARE(fx.requestCount("getEventList"), before + 1);
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QVERIFY(page->rows()->count() > 0);
        page->dispose();
    }

    // A refused schedule is no content: the user is told, the rows stay.
    void refusedAnswerKeepsTheRows()
    {
        // Has to be set before the page opens, since it applies to the next request.
        QVERIFY(fx.server.failNext("getEventList", "http500"));
        // A refused answer also ends the waiting, so this returns as usual, with no rows.
        auto page = openAndWait();
        QCOMPARE(page->rows()->count(), 0);
        QCOMPARE(fx.alerts.alerts.size(), 1);
        // The failure covered one request, so this pull gets a good answer and gives the rows that
        // the second refusal has to keep.
        page->onListScroll(-60);
        QTRY_VERIFY(!page->isLoadingAdded());
        const QVariantList before = page->rows()->items();
        QVERIFY(!before.isEmpty());
        FrameClock::instance().advance(2);
        QVERIFY(fx.server.failNext("getEventList", "http500"));
        page->onListScroll(-60);
        QVERIFY(page->isLoadingAdded());
        QTRY_VERIFY(!page->isLoadingAdded());
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QCOMPARE(page->rows()->items(), before);
        // One alert from the opening and one from the second pull. The successful pull in between
        // adds none.
        QCOMPARE(fx.alerts.alerts.size(), 2);
        page->dispose();
    }

    void rowTapsSetTheItemAndSendItsCommand()
    {
        Shared_Object::updateOther(ScheduleHomeContentView::filtersKey(), "1_1_1");
        auto page = openAndWait();
        QMap<QString, int> firstOf;
        // insert() replaces an earlier entry, so the map ends with the last row for each command.
        for (int i = 0; i < page->rows()->count(); ++i)
            firstOf.insert(ScheduleRowItems::commandFor(page->rows()->itemAt(i)), i);
        // QMap returns its keys sorted, hence this order. The check also makes sure that the
        // sample has a row for all four commands, or the loop below would leave one untested.
        QCOMPARE(firstOf.keys(), (QStringList{"event", "postGame", "practice", "preGame"}));
        for (auto it = firstOf.cbegin(); it != firstOf.cend(); ++it) {
            fx.commands.clear();
            const QVariantMap row = page->rows()->itemAt(it.value());
            page->rows()->select(it.value());
            QCOMPARE(fx.commandNames(), QStringList{it.key()});
            // Practices and events also carry their own id under gameId, so one constant serves
            // all the kinds.
            QCOMPARE(Constants::SELECTED_GAME_ID, row.value("gameId"));
            QCOMPARE(Constants::SELECTED_SCHEDULE_TYPE, row.value("scheduleType").toString());
        }
        page->dispose();
    }

    void oneLevelShowsNoSelectorAndATallerList()
    {
        auto three = openAndWait();
        const double withSelector = three->listHeight();
        three->dispose();
        // Sport 4 has a single level. It is entered after the first page is disposed, because the
        // pages read the selected sport from shared state.
        fx.enterSport(4, "Girls Golf");
        auto page = openAndWait();
        QVERIFY(!PointerHarness::itemIn<SportsLevelsGadget>(page.get(), "levels"));
        QCOMPARE(PointerHarness::itemIn<ScheduleFilterSelectionBar>(&*page, "filterBar")->y(), 1.0);
        // The list gains the whole height of the selector, while the bar stands at 1 and not at 0.
        QCOMPARE(page->listHeight(), withSelector + SportsLevelsGadget::HEIGHT());
        page->dispose();
    }

    void answerThatCannotBeMergedKeepsTheRows()
    {
        auto page = openAndWait();
        const QVariantList before = page->rows()->items();
        QVERIFY(!before.isEmpty());
        // An answer of the page's own request whose game list cannot be iterated.
        page->onListScroll(-60);
        // Announced before the dispatch, and required to appear: the trouble is logged as
        // critical.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Trouble iterating game list"));
        // The action and parameters repeat those of the request the pull has just sent, so the
        // page takes this as its own answer. The entry 1 is not an object, which makes the merge
        // fail. The loading indicator has to go down all the same.
        Stage::instance().dispatchEvent(Webservice::RESPONSE_EVENT,
                                        json(R"({"game_list":[1],"event_list":[],"practice_list":[]})"),
                                        {{"action", "getEventList"},
                                         {"params", ScheduleHomeContentView::eventListParams().toString()},
                                         {"isCallFromCache", false}});
        QVERIFY(!page->isLoadingAdded());
        QCOMPARE(page->rows()->items(), before);
        page->dispose();
    }

    void rowTexts_data()
    {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<bool>("scoring");
        QTest::addColumn<QString>("sport");
        QTest::addColumn<QVariantMap>("expected");
        // Shared by the first two rows, which differ in the sport's name alone. The flag "2" marks
        // a final game, and the third row shows that the number 2 does too.
        const char *finalGame =
            R"({"scheduleType":"scheduleTypeGame","game_id":7,"gameFlag":"2","formal_date":"2024-09-06",
            "day_of_week":"Friday","game_time":"7:00 PM","opp_name":"Westfield Lions","opp_nick":"Lions",
            "opp_logo":"logos/l.png","school_score":3,"opp_score":"5","game_result":"L","record":"4-2"})";
        // The text "(4-2)" cannot stand in the raw strings below, since its closing bracket and
        // quote would end the literal. It is therefore added to the map afterwards.
        auto withRecord = [](QVariantMap map) {
            map.insert("score", "(4-2)");
            return map;
        };
        // The higher score goes first, whichever side it belongs to: 3 for the school and 5 for
        // the opponent give "5-3". A scored final game has no day and no time.
        QTest::newRow("final game of a scored sport")
            << json(finalGame) << true << "Football"
            << withRecord(json(
                   R"({"gameId":7,"scheduleType":"scheduleTypeGame","type":"LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT",
                "label":"SEP","sublabel":"06","teamLogo":"logos/l.png","teamName":"Westfield Lions",
                "isScoringEnabled":true,"status":"L","finalScore":"5-3","finalSubScore":"Final"})"));
        // The sport is recognised by "golf" in its name, whatever the case, and 3 and 5 then give
        // "3-5".
        QTest::newRow("golf puts the lower score first")
            << json(finalGame) << true << "Girls GOLF"
            << withRecord(json(
                   R"({"gameId":7,"scheduleType":"scheduleTypeGame","type":"LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT",
                "label":"SEP","sublabel":"06","teamLogo":"logos/l.png","teamName":"Westfield Lions",
                "isScoringEnabled":true,"status":"L","finalScore":"3-5","finalSubScore":"Final"})"));
        // Null and empty scores both count as 0, giving "0-0". The empty name falls back to the
        // nickname, the empty record adds no "score" field, and the day of "9/7/2024" stays "7"
        // without a leading zero.
        QTest::newRow("final game of an unscored sport, no record, no scores")
            << json(R"({"scheduleType":"scheduleTypeGame","game_id":8,"gameFlag":2,"formal_date":"9/7/2024",
                "day_of_week":"Saturday","game_time":"9:00 AM","opp_name":"","opp_nick":"Hawks","opp_logo":null,
                "school_score":null,"opp_score":"","game_result":null,"record":""})")
            << false << "Cross Country"
            << json(R"({"gameId":8,"scheduleType":"scheduleTypeGame","type":"LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT",
                "label":"SEP","sublabel":"7","teamLogo":null,"teamName":"Hawks","isScoringEnabled":false,
                "day":"Sat","time":"9:00 AM","status":null,"finalScore":"0-0","finalSubScore":"Final"})");
        // A game to come has no status or score fields. The row shows the nickname in place of the
        // long name, and the weekday is cut to three letters.
        QTest::newRow("game to come")
            << json(R"({"scheduleType":"scheduleTypeGame","game_id":9,"gameFlag":1,"formal_date":"2024-10-11",
                "day_of_week":"Friday","game_time":"7:30 PM","opp_name":"Harbor Valley Academy Mariners","opp_nick":"Mariners",
                "opp_logo":"logos/m.png"})")
            << true << "Football"
            << json(R"({"gameId":9,"scheduleType":"scheduleTypeGame","type":"LIST_TYPE_SCHEDULE_LIST_WITH_DATE",
                "label":"OCT","sublabel":"11","teamLogo":"logos/m.png","teamName":"Mariners",
                "isScoringEnabled":true,"day":"Fri","time":"7:30 PM"})");
        // Without a gameFlag the game counts as still to come. A missing weekday leaves out the
        // "day" field, and a missing logo becomes null.
        QTest::newRow("game without a weekday")
            << json(R"({"scheduleType":"scheduleTypeGame","game_id":10,"formal_date":"2024-10-12","game_time":"TBA",
                "opp_name":"Lions"})")
            << false << "Football"
            << json(R"({"gameId":10,"scheduleType":"scheduleTypeGame","type":"LIST_TYPE_SCHEDULE_LIST_WITH_DATE",
                "label":"OCT","sublabel":"12","teamLogo":null,"teamName":"Lions","isScoringEnabled":false,"time":"TBA"})");
        // Practices and events have no team fields and no "type", and they keep the full weekday.
        QTest::newRow("practice")
            << json(R"({"scheduleType":"scheduleTypePractice","id":2001,"formal_date":"2024-09-03",
                "day_of_week":"Tuesday","time_start":"3:30 PM","time_end":"5:30 PM","title":"Team practice"})")
            << true << "Football"
            << json(R"({"gameId":2001,"scheduleType":"scheduleTypePractice","label":"SEP","sublabel":"03",
                "day":"Tuesday","time":"3:30 PM-5:30 PM","title":"Team practice"})");
        // The hyphen stays even when there is no end time.
        QTest::newRow("event without an end")
            << json(R"({"scheduleType":"scheduleTypeEvent","id":3001,"formal_date":"2024-09-04",
                "day_of_week":"Wednesday","time_start":"6:00 PM","title":"Team dinner"})")
            << false << "Football"
            << json(R"({"gameId":3001,"scheduleType":"scheduleTypeEvent","label":"SEP","sublabel":"04",
                "day":"Wednesday","time":"6:00 PM-","title":"Team dinner"})");
    }
    void rowTexts()
    {
        QFETCH(QVariantMap, item);
        QFETCH(bool, scoring);
        QFETCH(QString, sport);
        QFETCH(QVariantMap, expected);
        const QVariantMap record = ScheduleRowItems::rowRecord(item, scoring, sport);
        // Compared before the values, so that a field too many or too few fails as well.
        QCOMPARE(record.keys(), expected.keys());
        // Two nulls of different kinds need not compare equal, so null on both sides is accepted
        // separately. The message names the field that differs.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(record.value(it.key()) == it.value() || (it.value().isNull() && record.value(it.key()).isNull()),
                     qPrintable(it.key() + ": " + record.value(it.key()).toString()));
    }

    void missingSeasonIsSentAsNull()
    {
        Constants::SEASON_ID = QString();
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("No season id"));
        // The missing season is logged, and the parameters are still built, with the word "null"
        // in its place.
        QCOMPARE(ScheduleHomeContentView::eventListParams().toString(),
                 QStringLiteral("sport_id=1&level_id=11&season_id=null"));
    }

    // The service may send the flag as a number or as text. Without an answer held, scoring counts
    // as off.
    void scoringComesFromTheSportAnswer_data()
    {
        QTest::addColumn<QVariant>("sportData");
        QTest::addColumn<bool>("scoring");
        QTest::newRow("number") << QVariant(json(R"({"is_scoring_allowed":1})")) << true;
        QTest::newRow("text") << QVariant(json(R"({"is_scoring_allowed":"1"})")) << true;
        QTest::newRow("zero") << QVariant(json(R"({"is_scoring_allowed":0})")) << false;
        QTest::newRow("no answer held") << QVariant() << false;
    }
    void scoringComesFromTheSportAnswer()
    {
        QFETCH(QVariant, sportData);
        QFETCH(bool, scoring);
        QCOMPARE(ScheduleRowItems::isScoringAllowed(sportData), scoring);
    }
};

// The page is made of Qt Quick items, which need a GUI application.
QTEST_MAIN(TstScheduleHome)
#include "tst_schedulehome.moc"
