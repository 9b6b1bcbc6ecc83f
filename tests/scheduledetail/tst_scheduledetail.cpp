/*
 * Drives ScheduleDetail without a window against the fixture's local server and checks requests,
 * built pages, alerts and analytics. The selection travels through Constants: select() writes it,
 * open() creates a detail whose initialize() reads it, and waitForPage() turns the event loop
 * until a page stands. Constants, ScheduleDataProcessor and the Webservice flags outlive a single
 * test, so init() sets the shared state back before each one. Tests that are not about fetching
 * the schedule fill the processor first with holdSchedule(), which leaves getEvent as the request
 * to watch.
 */
#include "roster/RosterFixture.h"

#include "gadgets/selectors/SpinnerGadget.h"
#include "managers/ScheduleDataProcessor.h"
#include "screens/schedule/ScheduleHomeContentView.h"
#include "screens/scheduledetail/PracticeEvent.h"
#include "screens/scheduledetail/ScheduleDetail.h"
#include "utils/DiskWriter.h"
#include "utils/TextFileManager.h"
#include "utils/Webservice.h"
#include "vo/ScheduleFiltersVO.h"

#include <QBuffer>

#include <algorithm>

// The schedule detail against the sample web service: what it requests, the
// date selector under the filters, the page by kind, the screen view, the
// refresh and the date pick.
class TestScheduleDetail : public QObject
{
    Q_OBJECT
    RosterFixture fx;

    // The level's merged schedule, held as the schedule list leaves it.
    void holdSchedule()
    {
        // This asks the server directly, not through a detail. Tests that count getEventList take
        // their starting number after this call, so that it cannot pass for a request of the
        // screen.
        QVariant list = fx.page.server.getAction("getEventList", "sport_id=1&level_id=11&season_id=12")
                            .json()
                            .toObject()
                            .toVariantMap();
        ScheduleDataProcessor::getInstance().process(list);
    }
    // With nothing held for level 11 this gives an empty list, so a size comparison alone could
    // pass at 0 and needs a check of the contents beside it.
    QVariantList held() { return ScheduleDataProcessor::getInstance().listFor(11).value_or(QVariantList()); }

    // Selector entries carry their kind under "schedule_Type", while the items of the merged
    // schedule use "scheduleType". The two keys are not interchangeable, and a wrong one yields
    // empty strings here.
    static QStringList kinds(const QVariantList &entries)
    {
        QStringList out;
        for (const QVariant &e : entries)
            out << e.toMap().value("schedule_Type").toString();
        return out;
    }

    // Has to run before open(), because the detail takes the item and its kind from these two
    // statics.
    void select(const QVariant &id, const QString &type)
    {
        Constants::SELECTED_GAME_ID = id;
        Constants::SELECTED_SCHEDULE_TYPE = type;
    }

    // With an answer in the cache the page already exists when this returns; otherwise it appears
    // once the event loop has run.
    std::unique_ptr<ScheduleDetail> open()
    {
        auto detail = std::make_unique<ScheduleDetail>();
        detail->initialize();
        return detail;
    }

    // A page built from the cache is enough to end this wait. Tests that need the fresh answer
    // wait for the request count or for isCallFromCache as well. With `notThis` the old page does
    // not count, and the pointer is only compared, so it may belong to a page already deleted.
    static bool waitForPage(ScheduleDetail *detail, QObject *notThis = nullptr)
    {
        return QTest::qWaitFor([&] { return detail->childPage() && detail->childPage() != notThis; }, 10000);
    }

    int eventRequests() { return fx.page.requestCount("getEvent"); }

private slots:
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText())); }
    // Qt Test runs this before each test function and also before each data row, so rows do not
    // see each other's filters or schedule.
    void init()
    {
        fx.reset();
        ScheduleDataProcessor::getInstance().clear();
        // No filters means that each kind is listed. A filter object left by
        // selectorListsTheKindsSwitchedOn() would take entries out of the selector in later tests.
        Constants::SCHEDULE_FILTERS = nullptr;
        Constants::APP_DATA = {{"school_color", "#1A5FA8"}};
    }

    void requestNamesTheItemInView()
    {
        // eventParams() is static and works from the selection alone, so no detail is opened. The
        // comparison fixes the order of the parameters too, with only event_id coming from
        // select().
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        QCOMPARE(ScheduleDetail::eventParams().toString(),
                 QStringLiteral("user_id=undefined&sport_id=1&level_id=11&season_id=12&event_id=2001"));
    }

    void opensWithTheScheduleFetchedFirst()
    {
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        auto detail = open();
        // The detail registers itself in scheduleDetail_ref while it opens.
        QCOMPARE(Constants::scheduleDetail_ref.data(), detail.get());
        QVERIFY(waitForPage(detail.get()));
        const QJsonArray sent = fx.page.server.requests();
        QStringList actions;
        for (const QJsonValue &r : sent)
            actions << r.toObject().value("action").toString();
        // init() emptied the processor, so the detail has to fetch the list before it asks for the
        // item. The exact list also rules out a second getEvent.
        QCOMPARE(actions, (QStringList{"getEventList", "getEvent"}));
        QCOMPARE(fx.params("getEvent").value(0).value("event_id").toString(), QStringLiteral("2001"));

        // Never shown in the run: every kind is on.
        const QVariantList entries = Constants::GAME_DATA_DATE.toList();
        QCOMPARE(entries.size(), held().size());
        QVERIFY(kinds(entries).contains(Constants::SCHEDULE_TYPE_PRACTICE));
        QVERIFY(kinds(entries).contains(Constants::SCHEDULE_TYPE_EVENT));
        QVERIFY(kinds(entries).contains(Constants::SCHEDULE_TYPE_GAME));
        SpinnerGadget *spinner = detail->spinnerGadget();
        QVERIFY(spinner);
        QVERIFY(spinner->isScrollable());
        // The selected index must lead back to the opened item: the entry at that index has the id
        // 2001.
        QCOMPARE(spinner->property("dataProvider").toList().value(spinner->selectedIndex()).toMap().value("id").toInt(),
                 2001);
        QVERIFY(qobject_cast<PracticeEvent *>(detail->childPage()));
        // The page starts where the selector ends, so its y equals the selector's height.
        QCOMPARE(detail->childPage()->y(), spinner->height());
        QCOMPARE(Constants::CURRENT_ROOT_SPORT, 6);
        QCOMPARE(fx.analytics.paths.size(), 1);
        QVERIFY(fx.analytics.paths.constFirst().contains("/practice/"));
    }

    void anotherLevelsScheduleIsNotEnough()
    {
        holdSchedule();                                           // level 11
        SportsLevelsModel::getInstance().setLastSelectedIndex(1); // level 12, as a deep link sets it
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        const int before = fx.page.requestCount("getEventList");
        auto detail = open();
        // Only level 11 is held, so the detail for level 12 must ask for a list of its own. The
        // count rises by exactly one from the number taken after holdSchedule().
        QTRY_COMPARE(fx.page.requestCount("getEventList"), before + 1);
        QCOMPARE(fx.params("getEventList").constLast().value("level_id").toString(), QStringLiteral("12"));
        QTRY_COMPARE(eventRequests(), 1);
    }

    void selectorListsTheKindsSwitchedOn_data()
    {
        // The opened item is an event in both rows. The first row keeps it in the selector, the
        // second leaves it out, which covers both ways of choosing the selected index.
        QTest::addColumn<bool>("games");
        QTest::addColumn<bool>("practices");
        QTest::addColumn<bool>("events");
        QTest::newRow("games and events") << true << false << true;
        QTest::newRow("practices only") << false << true << false;
    }
    void selectorListsTheKindsSwitchedOn()
    {
        QFETCH(bool, games);
        QFETCH(bool, practices);
        QFETCH(bool, events);
        holdSchedule();
        auto filters = std::make_shared<ScheduleFiltersVO>();
        filters->filterGames()->setIsSelected(games);
        filters->filterPractices()->setIsSelected(practices);
        filters->filterEvents()->setIsSelected(events);
        Constants::SCHEDULE_FILTERS = filters;
        select(3001, Constants::SCHEDULE_TYPE_EVENT);
        const int listRequests = fx.page.requestCount("getEventList");
        auto detail = open();
        QVERIFY(waitForPage(detail.get()));
        QCOMPARE(fx.page.requestCount("getEventList"), listRequests); // held: not asked again

        // The expected ids are worked out from the held list in its own order, so the later
        // comparison checks both filtering and order. A game has its id under "game_id", a
        // practice or an event under "id".
        QVariantList expected;
        for (const QVariant &item : held()) {
            const QString type = item.toMap().value("scheduleType").toString();
            if ((type == Constants::SCHEDULE_TYPE_GAME && games)
                || (type == Constants::SCHEDULE_TYPE_PRACTICE && practices)
                || (type == Constants::SCHEDULE_TYPE_EVENT && events))
                expected << item.toMap().value(type == Constants::SCHEDULE_TYPE_GAME ? "game_id" : "id");
        }
        // The selector's entries have one key for each kind: "game_id" holds the id of practices
        // and events too.
        QVariantList ids;
        for (const QVariant &e : Constants::GAME_DATA_DATE.toList())
            ids << e.toMap().value("game_id");
        QCOMPARE(ids, expected);
        SpinnerGadget *spinner = detail->spinnerGadget();
        // With events on, the index is the place of 3001 among the expected ids. With practices
        // only, 3001 is not in the list and index 0 is expected.
        const int shown = spinner->selectedIndex();
        // The event is listed only while events are on; otherwise the first entry shows.
        QCOMPARE(shown, events ? int(expected.indexOf(QVariant(3001))) : 0);
        QVERIFY(qobject_cast<PracticeEvent *>(detail->childPage())); // the opened item all the same
    }

    void tabsUpToFourEntries_data()
    {
        // The two rows sit on either side of the limit: four entries stay fixed tabs, the fifth
        // turns the selector into a scrolling strip.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("strip");
        QTest::newRow("4") << 4 << false;
        QTest::newRow("5") << 5 << true;
    }
    void tabsUpToFourEntries()
    {
        QFETCH(int, count);
        QFETCH(bool, strip);
        // The opened id 2001 is the first of the made-up practices, so the server still has an
        // answer for it. Four entries get the ids 2001 to 2004, and sort_date counts from 0 to
        // keep them in that order.
        QVariantList practices;
        for (int i = 0; i < count; ++i)
            practices << QVariantMap{{"id", 2001 + i}, {"date", "Jun 25 2017"}, {"sort_date", i}};
        // Games and events are empty lists, so the number of selector entries is exactly `count`.
        QVariant answer =
            QVariantMap{{"game_list", QVariantList()}, {"event_list", QVariantList()}, {"practice_list", practices}};
        ScheduleDataProcessor::getInstance().process(answer);
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        auto detail = open();
        QVERIFY(waitForPage(detail.get()));
        QCOMPARE(detail->spinnerGadget()->isScrollable(), strip);
        QCOMPARE(Constants::GAME_DATA_DATE.toList().value(0).toMap().value("display_date").toString(),
                 QStringLiteral("<b>SUN</b><br>JUN 25"));
    }

    void dateLabels_data()
    {
        // The label is rich text of two lines, weekday above month and day. "Jan 05 2018" loses
        // the zero and becomes FRI over JAN 5. Text that is no date keeps the weekday line empty
        // and is escaped, or its angle brackets would be read as a tag.
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("label");
        QTest::newRow("worded") << "Jun 25 2017"
                                << "<b>SUN</b><br>JUN 25";
        QTest::newRow("day without zero") << "Jan 05 2018"
                                          << "<b>FRI</b><br>JAN 5";
        QTest::newRow("no date") << "TBA <soon>"
                                 << "<b></b><br>TBA &lt;soon&gt;";
        QTest::newRow("empty") << ""
                               << "<b></b><br>";
    }
    void dateLabels()
    {
        QFETCH(QString, date);
        QFETCH(QString, label);
        QCOMPARE(ScheduleDetail::dateLabel(date), label);
    }

    void unknownKindSendsNothing()
    {
        select(2001, QStringLiteral("scheduleTypeMeeting"));
        auto detail = open();
        // Nothing is held either, so even a schedule request would show up in the count. The pause
        // gives a request time to reach the server before zero is checked.
        QTest::qWait(50);
        QCOMPARE(fx.page.server.requests().size(), 0);
        QVERIFY(!detail->spinnerGadget());
        QVERIFY(!detail->childPage());
    }

    // No page is built from an answer without the item, nor from the body
    // of a refusal (which the user is told about).
    void emptyOrRefusedAnswerLeavesTheScreenEmpty_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("alerts");
        QTest::newRow("null") << "null" << 0;
        QTest::newRow("refused") << "http500" << 1;
    }
    void emptyOrRefusedAnswerLeavesTheScreenEmpty()
    {
        QFETCH(QString, mode);
        QFETCH(int, alerts);
        holdSchedule();
        // The failure is set before open(), because the request can leave inside that call. It
        // applies to the next getEvent only.
        QVERIFY(fx.page.server.failNext("getEvent", mode));
        select(1001, Constants::SCHEDULE_TYPE_GAME);
        auto detail = open();
        QTRY_COMPARE(eventRequests(), 1);
        // The request count rises when the server is asked, not when the answer has been handled,
        // so the checks for absence wait a little longer.
        QTest::qWait(100);
        QVERIFY(!detail->spinnerGadget());
        QVERIFY(!detail->childPage());
        // A JSON null can arrive as a valid QVariant that is null, so both forms of "no data" are
        // accepted.
        QVERIFY(!Constants::GAME_DATA.isValid() || Constants::GAME_DATA.isNull());
        QVERIFY(fx.analytics.paths.isEmpty());
        QCOMPARE(fx.page.alerts.alerts.size(), alerts);
    }

    // The cached answer builds a page at once; the fresh one builds another
    // only when it differs. Either way the opening is reported once.
    void cachedItemIsReportedOncePerOpening_data()
    {
        QTest::addColumn<bool>("cacheOutdated");
        QTest::newRow("fresh answer the same") << false;
        QTest::newRow("fresh answer differs") << true;
    }
    void cachedItemIsReportedOncePerOpening()
    {
        QFETCH(bool, cacheOutdated);
        holdSchedule();
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        {
            auto first = open();
            QVERIFY(waitForPage(first.get()));
            // The first opening must receive its fresh answer, since that answer is what the cache
            // holds for the second one.
            QTRY_VERIFY(!Webservice::isCallFromCache);
            first->dispose();
        }
        QCOMPARE(fx.analytics.paths.size(), 1);
        if (cacheOutdated) {
            DiskWriter::instance().flush(); // the first opening's answer is on disk
            TextFileManager *cache = Webservice::textFileManager();
            const QStringList names = cache->GetFileNamesInAFolder(TextFileManager::SAVED_DATA_FOLDER);
            // The underscore in the prefix matters: "getEvent" alone would also match the files of
            // getEventList.
            const auto stored = std::find_if(names.cbegin(), names.cend(),
                                             [](const QString &name) { return name.startsWith("getEvent_"); });
            QVERIFY(stored != names.cend());
            // The stored answer is changed in one field and saved under its own name. The second
            // opening then shows this older record first and receives a fresh one that differs.
            QVariantMap older = cache->read(*stored).value.toMap();
            older.insert("location", "Somewhere else");
            QVERIFY(cache->SaveTextFile(older, *stored));
        }
        const int before = eventRequests();
        auto second = open();
        // No event loop has run since open(), so this page can only come from the cache.
        QVERIFY(second->childPage());
        // A QPointer turns null if the fresh answer replaces and deletes the cached page, so it
        // can still be compared afterwards.
        QPointer<ScheduleItemPage> cached = second->childPage();
        if (cacheOutdated) {
            QVERIFY(waitForPage(second.get(), cached));
        } else {
            // When nothing differs there is no new page to wait for. The test waits for the
            // request, then for its answer, then a moment more, and expects the very same object.
            QTRY_COMPARE(eventRequests(), before + 1);
            QTRY_VERIFY(!Webservice::isCallFromCache);
            QTest::qWait(100);
            QCOMPARE(second->childPage(), cached.data());
        }
        // Two openings give two reports. In the outdated row the second opening builds two pages,
        // from the cache and from the fresh answer, and still adds only one.
        QCOMPARE(fx.analytics.paths.size(), 2);
    }

    void refreshRebuildsThePageLater()
    {
        holdSchedule();
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        auto detail = open();
        QVERIFY(waitForPage(detail.get()));
        // The page may have come from the cache before the server was asked. Waiting for the first
        // request keeps it out of the refresh's count below.
        QTRY_COMPARE(eventRequests(), 1);
        QPointer<ScheduleItemPage> page = detail->childPage();
        // A negative position is the list pulled down past its top; 60 pixels are enough to start
        // a refresh.
        page->onListScroll(-60);
        QVERIFY(page->isLoadingAdded());
        QVERIFY(Constants::IS_PULL_TO_REFRESH);
        page->onListScroll(-80); // no second refresh while one runs
        QTRY_VERIFY(!page->isLoadingAdded());
        QCOMPARE(eventRequests(), 2);
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QCOMPARE(detail->childPage(), page.data());
        QVERIFY(detail->property("rebuildPending").toBool());
        // The rebuild hangs on the frame clock, so advancing it by the delay runs the rebuild at
        // once, without real waiting.
        FrameClock::instance().advance(ScheduleDetail::REBUILD_DELAY_SECONDS);
        QVERIFY(detail->childPage());
        // If the old page is already deleted, page.data() is null, and the line above has ruled
        // out a null childPage(). The comparison holds in both cases.
        QVERIFY(detail->childPage() != page.data());
        QCOMPARE(fx.analytics.paths.size(), 1); // a refresh reports nothing
    }

    void leavingWithinTheDelayBuildsNothing()
    {
        holdSchedule();
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        auto detail = open();
        QVERIFY(waitForPage(detail.get()));
        QTRY_COMPARE(eventRequests(), 1);
        detail->childPage()->onListScroll(-60);
        QTRY_VERIFY(detail->property("rebuildPending").toBool());
        detail->dispose();
        // dispose() itself must drop the waiting rebuild. Moving the clock on afterwards shows
        // that no page comes back on a disposed detail.
        QVERIFY(!detail->property("rebuildPending").toBool());
        FrameClock::instance().advance(1);
        QVERIFY(!detail->childPage());
    }

    // One alert each: the client's for an unreadable answer, the page's for a refusal.
    void refreshWithoutDataKeepsThePage_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("unreadable") << "html";
        QTest::newRow("refused") << "http500";
    }
    void refreshWithoutDataKeepsThePage()
    {
        QFETCH(QString, mode);
        holdSchedule();
        select(1001, Constants::SCHEDULE_TYPE_GAME);
        auto detail = open();
        QVERIFY(waitForPage(detail.get()));
        QTRY_COMPARE(eventRequests(), 1);
        const QVariant shown = Constants::GAME_DATA;
        // Set only after the opening's own request has arrived, so the failure hits the refresh
        // and not the first page.
        QVERIFY(fx.page.server.failNext("getEvent", mode));
        ScheduleItemPage *page = detail->childPage();
        page->onListScroll(-60);
        QTRY_VERIFY_WITH_TIMEOUT(!page->isLoadingAdded(), 10000);
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QVERIFY(!detail->property("rebuildPending").toBool());
        QCOMPARE(detail->childPage(), page);
        // The failed refresh must leave the shared record alone too, as the page still on screen
        // was built from it.
        QCOMPARE(Constants::GAME_DATA, shown);
        QCOMPARE(fx.page.alerts.alerts.size(), 1);
    }

    void datePickLoadsTheOtherItem()
    {
        holdSchedule();
        select(2001, Constants::SCHEDULE_TYPE_PRACTICE);
        auto detail = open();
        QVERIFY(waitForPage(detail.get()));
        QTRY_COMPARE(eventRequests(), 1);
        SpinnerGadget *spinner = detail->spinnerGadget();

        // The entry already shown: nothing.
        detail->spinnerGadgetHandler({{"id", "2001"}, {"item", QVariantMap{{"scheduleType", "scheduleTypePractice"}}}});
        // The pick named the item by the text "2001" while the selection holds the number 2001,
        // and both must count as the same item. The pause lets a needless request arrive before
        // counting.
        QTest::qWait(50);
        QCOMPARE(eventRequests(), 1);

        QPointer<ScheduleItemPage> before = detail->childPage();
        detail->spinnerGadgetHandler({{"id", 3001}, {"item", QVariantMap{{"scheduleType", "scheduleTypeEvent"}}}});
        // The handler changes the selection before any answer is in, so the next getEvent already
        // names 3001.
        QCOMPARE(Constants::SELECTED_GAME_ID.toInt(), 3001);
        QCOMPARE(Constants::SELECTED_SCHEDULE_TYPE, Constants::SCHEDULE_TYPE_EVENT);
        QVERIFY(waitForPage(detail.get(), before));
        QTRY_COMPARE(eventRequests(), 2);
        QCOMPARE(fx.params("getEvent").value(1).value("event_id").toString(), QStringLiteral("3001"));
        QCOMPARE(detail->childPage()->pageId(), QStringLiteral("event"));
        QCOMPARE(detail->spinnerGadget(), spinner); // the selector stays
        // A date pick counts as an opening and is reported, unlike a refresh.
        QCOMPARE(fx.analytics.paths.size(), 2);
        QVERIFY(fx.analytics.paths.last().contains("/event/"));
    }

    void buildFromCachedAnswer()
    {
        holdSchedule();
        select(3001, Constants::SCHEDULE_TYPE_EVENT);
        {
            auto warm = open();
            QVERIFY(waitForPage(warm.get()));
            QTRY_VERIFY(!Webservice::isCallFromCache);
        }
        // Qt may run this block many times, so the cache is filled once outside it. Each pass
        // creates and disposes its own detail and never returns to the event loop, which keeps
        // network time out of the measurement.
        QBENCHMARK
        {
            ScheduleDetail detail;
            detail.initialize();
            QVERIFY(detail.childPage()); // built from the cache inside the call
            detail.dispose();
        }
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after it, or
// the test does not link.
QTEST_MAIN(TestScheduleDetail)
#include "tst_scheduledetail.moc"
