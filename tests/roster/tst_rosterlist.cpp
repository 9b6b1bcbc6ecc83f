/*
 * Drives the roster page against a local sample service and checks the requests it sends, the rows
 * it builds, the Constants it writes and the profile a tap leads to. Page tests start from open()
 * or openLoaded(), act through the page's own calls and signals, and watch its "listening"
 * property to know when a load has ended. rowItems() and positionsAreCutAndScaled() need no page
 * and work on the row item and the row renderer directly. init() resets the fixture before each
 * test; a test that needs another sport or other levels calls fx.reset() again before it opens its
 * page, and each page gets dispose() before it is destroyed.
 */
#include "RosterFixture.h"

#include "gadgets/BroltBackground.h"
#include "gadgets/rows/ListRowCells.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "renderers/ExtendedListRenderer.h"
#include "screens/roster/RosterHomeContentView.h"
#include "common/Units.h"
#include "screens/roster/StudentData.h"
#include "support/PointerHarness.h"

#include <QSignalSpy>

// The Roster tab against the sample web service, without drawing.
class TestRosterList : public QObject
{
    Q_OBJECT
    RosterFixture fx;

    // Returns while the load may still be running. The page is made without its QML view, and the
    // caller has to dispose() it.
    std::unique_ptr<RosterHomeContentView> open()
    {
        auto page = std::make_unique<RosterHomeContentView>();
        page->initialize();
        return page;
    }
    // Gives null when the load has not ended within ten seconds, so callers check the pointer
    // before they use it.
    std::unique_ptr<RosterHomeContentView> openLoaded()
    {
        auto page = open();
        if (!QTest::qWaitFor([&] { return !page->property("listening").toBool(); }, 10000))
            return nullptr;
        return page;
    }
    // Looks a row up by student id, so tests don't depend on the order of the list; -1 means no
    // such row.
    static int rowOf(RosterHomeContentView &page, int studentId)
    {
        for (int i = 0; i < page.rows()->count(); ++i)
            if (page.rows()->itemAt(i).value("id").toInt() == studentId)
                return i;
        return -1;
    }

private slots:
    // When this fails, QtTest skips the test functions, so none of them runs without the service.
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText())); }
    void init() { fx.reset(); }

    void listsTheLevelsAthletesWithTheirRows()
    {
        auto page = openLoaded();
        QVERIFY(page);
        QCOMPARE(fx.params("getRoster").size(), 1);
        // QJsonValue::toString() gives an empty string for a number, so these checks also require
        // the ids to be held as strings.
        const QJsonObject sent = fx.params("getRoster").at(0);
        QCOMPARE(sent.value("sport_id").toString(), QStringLiteral("1"));
        QCOMPARE(sent.value("level_id").toString(), QStringLiteral("11"));
        QCOMPARE(sent.value("season_id").toString(), QStringLiteral("12"));

        QCOMPARE(page->rows()->count(), 8);
        const QVariantMap first = page->rows()->itemAt(0);
        QCOMPARE(first.value("type").toString(), ExtendedListRenderer::LIST_TYPE_ROSTER_LIST);
        QCOMPARE(first.value("serial").toString(), QStringLiteral("1"));
        QCOMPARE(first.value("pName").toString(), QStringLiteral("Logan Jensen"));
        QCOMPARE(first.value("pDetail").toString(), QStringLiteral("5'0\" 140 lbs"));
        QCOMPARE(first.value("pPosition").toString(), QStringLiteral("QB"));
        QCOMPARE(first.value("pLevel").toString(), QStringLiteral("V"));
        QCOMPARE(first.value("id").toInt(), 501);
        QCOMPARE(first.value("screen").toString(), QStringLiteral("Athlete: Logan"));
        // Only the end is compared, which leaves out the host part of the address.
        QVERIFY(first.value("tn").toString().endsWith("/img/portrait/logan-jensen.jpg"));

        QCOMPARE(Constants::currentScreenName, QStringLiteral("roster-home"));
        // The two lists run in parallel: the index list holds level ids, and the data list holds
        // each level's roster at the same position. Here level 11 sits at 0 with its 8 students.
        QCOMPARE(Constants::ROSTER_LIST_DATA_INDEX, QVariantList{11});
        QCOMPARE(Constants::ROSTER_LIST_DATA.at(0).toList().size(), 8);
        // The analytics path has sport and level in lower case, while the banner below keeps them
        // as written.
        QCOMPARE(fx.analytics.paths, QStringList{"/harbor/sports/football/roster/varsity/"});
        QCOMPARE(fx.banner(), QStringLiteral("Football/roster-home/Varsity/"));
        // Three levels: the selector stands, and the list is the selector's height shorter.
        QVERIFY(page->levelSelector());
        QCOMPARE(PointerHarness::itemIn(&*page, "topLine"), nullptr);
        QCOMPARE(page->listTop(), page->levelSelector()->height());
        page->dispose();
    }

    void rowItems_data()
    {
        QTest::addColumn<QVariantMap>("student");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("position");
        QTest::addColumn<bool>("hasPicture");
        // A complete student; each data row below changes at most two of its fields and lists the
        // texts expected from it.
        const QVariantMap base{{"student_id", 9},
                               {"student_number", "7"},
                               {"student_photo", "http://x/p.jpg"},
                               {"student_name", "Ann Lee"},
                               {"student_height", "6-2"},
                               {"student_weight", "185"},
                               {"student_position", "C"},
                               {"pLevel", "V"}};
        // Copies the base record and applies the changes. An invalid QVariant() removes the key,
        // while QVariant::fromValue(nullptr) is valid and is stored as a null, so "absent" and
        // "null" are separate cases.
        const auto with = [&](std::initializer_list<std::pair<const char *, QVariant>> changes) {
            QVariantMap s = base;
            for (const auto &[key, value] : changes) {
                if (value.isValid())
                    s.insert(key, value);
                else
                    s.remove(key);
            }
            return s;
        };
        QTest::newRow("height and weight") << base << "6-2 185 lbs"
                                           << "7"
                                           << "C" << true;
        QTest::newRow("no weight") << with({{"student_weight", QVariant()}}) << "6-2"
                                   << "7"
                                   << "C" << true;
        QTest::newRow("null weight") << with({{"student_weight", QVariant::fromValue(nullptr)}}) << "6-2"
                                     << "7"
                                     << "C" << true;
        QTest::newRow("empty weight") << with({{"student_weight", ""}}) << "6-2"
                                      << "7"
                                      << "C" << true;
        // A numeric 0 counts as no weight, so the detail is the height alone and not "6-2 0 lbs".
        QTest::newRow("weight 0") << with({{"student_weight", 0}}) << "6-2"
                                  << "7"
                                  << "C" << true;
        // The text "null" counts as an empty height. The space before the weight stays, hence the
        // leading blank in " 185 lbs".
        QTest::newRow("no height, a weight") << with({{"student_height", "null"}}) << " 185 lbs"
                                             << "7"
                                             << "C" << true;
        // A number of only blanks comes out as an empty text, and so does a null position.
        QTest::newRow("blank number, null position")
            << with({{"student_number", " "}, {"student_position", QVariant::fromValue(nullptr)}}) << "6-2 185 lbs"
            << ""
            << "" << true;
        QTest::newRow("no photo") << with({{"student_photo", QVariant()}}) << "6-2 185 lbs"
                                  << "7"
                                  << "C" << false;
        QTest::newRow("null photo") << with({{"student_photo", QVariant::fromValue(nullptr)}}) << "6-2 185 lbs"
                                    << "7"
                                    << "C" << false;
    }
    void rowItems()
    {
        QFETCH(QVariantMap, student);
        QFETCH(QString, detail);
        QFETCH(QString, serial);
        QFETCH(QString, position);
        QFETCH(bool, hasPicture);
        // rowItem() is static, so the mapping is checked without a page or a request.
        const QVariantMap item = RosterHomeContentView::rowItem(student);
        QCOMPARE(item.value("pDetail").toString(), detail);
        QCOMPARE(item.value("serial").toString(), serial);
        QCOMPARE(item.value("pPosition").toString(), position);
        // The row itself draws the picture cell only for a photo.
        ExtendedListModel model;
        // Stands in for the list: the row gets its owner, index and data by hand, and its cells
        // are looked up only after commitData().
        model.setItems({item});
        ExtendedListRenderer row;
        RosterHomeContentView::configureRow(&row);
        row.setOwner(&model);
        row.setRowIndex(0);
        row.setData(item);
        row.commitData();
        QCOMPARE(PointerHarness::itemIn<ThumbnailGadget>(&row, "thumbnail") != nullptr, hasPicture);
    }

    void positionsAreCutAndScaled_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("size");
        const QString p32 = QString(32, QLatin1Char('x'));
        // 32 characters are cut to the first 31 plus three dots, which makes a text of 34
        // characters, shown at the small size.
        QTest::newRow("32 characters") << p32 << p32.left(31) + "..." << 35.0;
        // The size changes between 8 and 9 characters: "Midfield" keeps 45, "Defenders" drops to
        // 35, and neither is cut.
        QTest::newRow("8 characters") << "Midfield"
                                      << "Midfield" << 45.0;
        QTest::newRow("9 characters") << "Defenders"
                                      << "Defenders" << 35.0;
    }
    void positionsAreCutAndScaled()
    {
        QFETCH(QString, position);
        QFETCH(QString, shown);
        QFETCH(double, size);
        ExtendedListRenderer row;
        RosterHomeContentView::configureRow(&row);
        const QString text = row.positionText(position);
        QCOMPARE(text, shown);
        // The size is asked for the text already cut, as positionText() returned it. units()
        // scales the expected value the same way as the row's.
        QCOMPARE(row.positionFontSize(text), units(size));
    }

    // Compares three setups in turn: one level, the fixture's default three and none. Each reset
    // comes before its page is opened, because the page takes its levels from that state.
    void oneLevelShowsALineAndNoLevelsSendTheNoValueId()
    {
        fx.reset(4, QStringLiteral("Girls Golf"), {QVariantMap{{"level_id", 41}, {"level_name", "Varsity"}}});
        auto page = openLoaded();
        QVERIFY(page);
        QCOMPARE(page->levelSelector(), nullptr);
        QVERIFY(PointerHarness::itemIn(&*page, "topLine"));
        QCOMPARE(PointerHarness::itemIn(&*page, "topLine")->height(), 1.0);
        QCOMPARE(qobject_cast<BroltBackground *>(PointerHarness::itemIn(&*page, "topLine"))->color(), QColor(0x5E5E5E));
        QCOMPARE(page->rows()->count(), 8);
        QCOMPARE(page->rows()->itemAt(0).value("serial").toString(), QString()); // "" number
        QCOMPARE(page->rows()->itemAt(0).value("pDetail").toString(), QStringLiteral("5'0\""));
        // Read before dispose() and kept, since the page it is compared with is opened only later.
        const double oneLevelHeight = page->listHeight();
        page->dispose();

        fx.reset();
        auto threeLevels = openLoaded();
        QVERIFY(threeLevels);
        // With one level the list is units(143) taller than with three, where it has to start
        // below the selector.
        QCOMPARE(oneLevelHeight - threeLevels->listHeight(), units(143));
        threeLevels->dispose();

        fx.reset(4, QStringLiteral("Girls Golf"), {});
        auto none = open();
        QTRY_VERIFY(!none->property("listening").toBool());
        // Without a level the request still goes out, carrying the no-value id. The level's name
        // is then empty, which leaves the double slash in the analytics path and in the banner.
        QCOMPARE(fx.params("getRoster").last().value("level_id").toString(), QStringLiteral("-9001009"));
        QCOMPARE(fx.analytics.paths.last(), QStringLiteral("/harbor/sports/girls golf/roster//"));
        QCOMPARE(fx.banner(), QStringLiteral("Girls Golf/roster-home//"));
        none->dispose();
    }

    void aCachedRosterDrawsAtOnceAndAgainAtTheKeptPosition()
    {
        // Fills the cache with a first page and closes it, so that the page below finds the roster
        // already there.
        openLoaded()->dispose();
        Constants::lastScrollPosition = 120;
        RosterHomeContentView page;
        // The spy has to exist before initialize(), because the first jump is already sent inside
        // that call.
        QSignalSpy jumps(&page, &ContentScreen::scrollRequested);
        page.initialize();
        QCOMPARE(page.rows()->count(), 8); // from the cache, inside the call
        QCOMPARE(jumps.count(), 1);
        // The second jump needs the event loop, which QTRY_COMPARE runs while it waits. This is
        // the one checked for the kept position, 120.
        QTRY_COMPARE(jumps.count(), 2);
        QCOMPARE(jumps.at(1).at(0).toDouble(), 120.0);
        // Ordinary scrolling writes the position back, which is what a later page would start
        // from.
        page.onListScroll(300);
        QCOMPARE(Constants::lastScrollPosition, 300.0);
        page.dispose();
    }

    void aLevelPickLoadsThatLevelIntoItsOwnSlot()
    {
        auto page = openLoaded();
        QVERIFY(page);
        // Any value but 0 would do: it shows below that the pick itself moves the list back to the
        // top.
        Constants::lastScrollPosition = 80;
        SpinnerGadget *spinner = page->levelSelector()->spinnerGadget();
        // Makes the pick by hand: first the spinner's index, then the signal with the chosen
        // level's id. Index 1 is level 12, shown as JV in the banner.
        spinner->setSelectedIndex(1);
        emit page->levelSelector()->SPINNER_GADGET_PICK({{"id", 12}});
        // Checked before any waiting, so the position is cleared by the pick and not by the
        // answer.
        QCOMPARE(Constants::lastScrollPosition, 0.0);
        QTRY_VERIFY(!page->property("listening").toBool());
        QCOMPARE(fx.params("getRoster").last().value("level_id").toString(), QStringLiteral("12"));
        QCOMPARE(SportsLevelsModel::getInstance().lastSelectedLevelID(), 12);
        QCOMPARE(page->rows()->count(), 5);
        // The new level is added behind the first, so both rosters stay stored: 8 students for
        // level 11 and 5 for level 12.
        QCOMPARE(Constants::ROSTER_LIST_DATA_INDEX, (QVariantList{11, 12}));
        QCOMPARE(Constants::ROSTER_LIST_DATA.at(1).toList().size(), 5);
        QCOMPARE(Constants::ROSTER_LIST_DATA.at(0).toList().size(), 8); // the first level's slot stays
        // Loading the new level must not throw the selector back to its first entry.
        QCOMPARE(spinner->selectedIndex(), 1);
        QCOMPARE(fx.banner(), QStringLiteral("Football/roster-home/JV/"));
        page->dispose();
    }

    void aTapOpensTheProfileTheAnswerNames_data()
    {
        QTest::addColumn<int>("student");
        QTest::addColumn<QString>("sent");
        QTest::newRow("pro") << 501 << "proRoster";
        QTest::newRow("basic") << 503 << "rosterBasic";
    }
    void aTapOpensTheProfileTheAnswerNames()
    {
        QFETCH(int, student);
        QFETCH(QString, sent);
        auto page = openLoaded();
        QVERIFY(page);
        page->rows()->select(rowOf(*page, student));
        // Taps are off as soon as a row is selected, before the answer is there, so a quick second
        // tap cannot start another request.
        QVERIFY(!page->tapsEnabled());
        QCOMPARE(fx.analytics.amplitudeScreens.size(), 1);
        // The profile opens only after the answer, since the answer decides which of the two it
        // is.
        QTRY_COMPARE(fx.clicked, QStringList{sent});
        QCOMPARE(StudentData::record(Constants::STUDENT_DATA).value("student_id").toInt(), student);
        const QJsonObject request = fx.params("getStudent").last();
        QCOMPARE(request.value("student_id").toString(), QString::number(student));
        QCOMPARE(request.value("level_id").toString(), QStringLiteral("11"));
        // A second tap, a pull and scrolls are ignored until the page is built again.
        page->rows()->select(0);
        page->onListScroll(-80);
        // Gives a request or a page change wrongly started by the calls above time to show up in
        // the counts.
        QTest::qWait(200);
        QCOMPARE(fx.clicked.size(), 1);
        QCOMPARE(fx.params("getStudent").size(), 1);
        QVERIFY(!page->property("listening").toBool());
        page->dispose();
    }

    void theFlagDecidesTheProfile_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QStringList>("sent");
        // Builds an answer in the service's shape, a map whose "0" holds a list with the student's
        // record. An invalid flag leaves "pro_flag" out altogether; a null flag is stored as null.
        const auto student = [](const QVariant &flag) {
            QVariantMap record{{"student_id", 503}};
            if (flag.isValid())
                record.insert("pro_flag", flag);
            return QVariant(QVariantMap{{"0", QVariantList{record}}});
        };
        QTest::newRow("1") << student(1) << QStringList{"proRoster"};
        QTest::newRow("\"1\"") << student("1") << QStringList{"proRoster"};
        QTest::newRow("true") << student(true) << QStringList{"proRoster"};
        QTest::newRow("0") << student(0) << QStringList{"rosterBasic"};
        QTest::newRow("\"0\"") << student("0") << QStringList{"rosterBasic"};
        QTest::newRow("null") << student(QVariant::fromValue(nullptr)) << QStringList{"rosterBasic"};
        QTest::newRow("absent") << student(QVariant()) << QStringList{"rosterBasic"};
        // An empty list has no record to read a flag from, so no profile may open; the same goes
        // for a null answer.
        QTest::newRow("no record") << QVariant(QVariantMap{{"0", QVariantList{}}}) << QStringList{};
        QTest::newRow("null answer") << QVariant::fromValue(nullptr) << QStringList{};
    }
    void theFlagDecidesTheProfile()
    {
        QFETCH(QVariant, answer);
        QFETCH(QStringList, sent);
        auto page = openLoaded();
        QVERIFY(page);
        // Kept so that the cases without a profile can show that the stored student was not
        // overwritten.
        const QVariant before = Constants::STUDENT_DATA;
        // The delivery overtakes the network's: the page takes the first one.
        fx.page.server.failNext("getStudent", "delay", 1, 500);
        page->rows()->select(rowOf(*page, 503));
        // The parameters come from the same function as the page's own request, because a delivery
        // with other parameters would be ignored.
        RosterFixture::deliver("getStudent", StudentData::requestParams("503").toString(), answer);
        // Compared without waiting: the page handles the delivery inside the call.
        QCOMPARE(fx.clicked, sent);
        QCOMPARE(page->property("loadingStudent").toBool(), false);
        if (fx.clicked.isEmpty()) {
            // No profile: the list takes taps again and STUDENT_DATA is kept.
            QVERIFY(page->tapsEnabled());
            QCOMPARE(Constants::STUDENT_DATA, before);
        } else {
            QCOMPARE(Constants::STUDENT_DATA, answer);
        }
        // Outlasts the 500 ms delay set above, so the service's own answer has arrived by the time
        // the list is compared again.
        QTest::qWait(700);
        QCOMPARE(fx.clicked, sent); // the fresh answer is not taken
        page->dispose();
    }

    void aFailedStudentRequestGivesTheTapsBack()
    {
        auto page = openLoaded();
        QVERIFY(page);
        // Only the next request fails, so the second tap further down gets a normal answer.
        QVERIFY(fx.page.server.failNext("getStudent", "http500"));
        page->rows()->select(rowOf(*page, 503));
        QTRY_VERIFY(page->tapsEnabled());
        QVERIFY(fx.clicked.isEmpty());
        fx.page.alerts.alerts.clear();
        page->rows()->select(rowOf(*page, 503)); // the same row again
        QTRY_COMPARE(fx.clicked, QStringList{"rosterBasic"});
        page->dispose();
    }

    void aPullReloadsPastTheCacheOnce()
    {
        auto page = openLoaded();
        QVERIFY(page);
        // Opening the page may already have sent a request, so the checks below count from here.
        const int before = fx.page.requestCount("getRoster");
        // A negative offset means the list is pulled down past its top. The indicator and the flag
        // must be set inside this call.
        page->onListScroll(-60);
        QVERIFY(page->isLoadingAdded());
        QVERIFY(Constants::IS_PULL_TO_REFRESH);
        page->onListScroll(-90); // a reload runs: nothing more
        QTRY_VERIFY(!page->isLoadingAdded());
        QCOMPARE(fx.page.requestCount("getRoster"), before + 1);
        // The flag has to fall with the end of the reload; left set, it would mark later loads as
        // pulls too.
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        // The indicator is still fading out: no new pull yet.
        page->onListScroll(-60);
        QCOMPARE(fx.page.requestCount("getRoster"), before + 1);
        page->dispose();
    }

    void aDeliveryOfAnotherRequestIsIgnored()
    {
        auto page = openLoaded();
        QVERIFY(page);
        // Right request name, but another sport and level. Had the page taken it, the empty list
        // would leave no rows.
        RosterFixture::deliver("getRoster", "sport_id=2&level_id=21&season_id=12",
                               QVariantMap{{"student_list", QVariantList{}}});
        // The reverse case: the page's own parameters under another request name. Both have to
        // match.
        RosterFixture::deliver("getNewsList", "sport_id=1&level_id=11&season_id=12", QVariantMap{{"news_list", 1}});
        QCOMPARE(page->rows()->count(), 8);
        page->dispose();
    }
};

QTEST_MAIN(TestRosterList)
#include "tst_rosterlist.moc"
