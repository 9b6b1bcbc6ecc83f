/*
 * Runs the staff screens against a live sample server under Qt Test, while recorders replace the
 * app frame, the analytics plugin and the URL opener so that each outward effect can be compared
 * afterwards. Answers arrive through the event loop, so the tests poll with the QTRY macros until
 * a screen's "listening" or a page's "reloading" property turns false. The list screen fills
 * Constants::STAFF_LIST and the pager takes its pages from it, so a pager test must load or assign
 * that value before opening one. Constants, the stage and the service singletons are shared by the
 * whole run, and init() clears the recorders before each test function.
 */
#include "screens_sponsors/PageFixture.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/Units.h"
#include "core/FrameClock.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "screens/staff/ExtendedStaffDetailRenderer.h"
#include "screens/staff/StaffDetails.h"
#include "screens/staff/StaffHome.h"
#include "screens/staff/StaffList.h"
#include "services/GoogleAnalyticsService.h"
#include "support/AnalyticsRecorders.h"
#include "support/PointerHarness.h"
#include "support/RecordingFrame.h"
#include "images/CacheableImageLoader.h"
#include "views/AppEntry.h"
#include "views/frame/ScreenNavigator.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

// The staff directory, list and profile pager against the sample web service, without drawing.
class TestStaff : public QObject
{
    Q_OBJECT
    PageFixture fx;
    // Installed as the app's external instance by init(), so the messages and media popups that
    // pages ask for end up in its lists.
    RecordingFrame frame;
    // Keeps the reported screen paths in order, which lets a test compare a whole sequence and so
    // notice a missing, repeated or misplaced report.
    RecordingGoogleAnalyticsPlugin analytics;
    QList<QUrl> opened;
    // Holds the data of each "buttonClicked" stage event since init(), including events that a
    // test dispatches itself.
    QVariantList sent;
    QObject listener;
    QJsonArray staff; // the service's staff_list
    // A second service whose staff list is shorter, reordered and holds hostile contact values.
    QTemporaryDir altData;
    // Declared after altData because members are destroyed in reverse order: the server goes
    // before the temporary directory it was started on.
    std::unique_ptr<SampleServer> alt;

    // The result ends in "action=", leaving the action name to be appended. Assigning it to
    // Constants::BASE_URL sends later requests to that server.
    static QString altBase(const SampleServer &server)
    {
        return server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
    }

    // The callback edits the root object of people.json and replaces only its "staff" entry. The
    // result must be checked before the second server is started on this directory.
    bool writeAltData()
    {
        return SampleServer::writeFixtureData(altData.path(), "people.json", [](QJsonObject &root) {
            // Member 703 comes first here but third in the main list, so a reload from this
            // service has to move the pager from page 2 to page 0.
            const QJsonObject moved{{"staff_id", 703},
                                    {"sport_id", 1},
                                    {"staff_name", "Coach \"Em\" Foster"},
                                    {"staff_email", "em@harbor.example?bcc=all@evil.example&body=hi#x"},
                                    {"staff_phone", "555 0703?call=1"}};
            // The empty e-mail and the null phone are two different ways for a record to carry no
            // contact value.
            const QJsonObject other{{"staff_id", 701},
                                    {"sport_id", 1},
                                    {"staff_name", "Coach Parker Patel"},
                                    {"staff_email", ""},
                                    {"staff_phone", QJsonValue::Null}};
            root.insert("staff", QJsonArray{moved, other});
        });
    }

    // Stands in for the pager's view: an animated scroll settles on the next turn of the loop.
    static void settleScrolls(StaffDetails &pager)
    {
        // Only animated requests are answered; a pager opened with a plain jump is expected to be
        // on its page at once. The zero timer lets pageRequested finish before onScrollComplete
        // runs, and using the pager as context drops the call if the pager is destroyed first.
        connect(&pager, &StaffDetails::pageRequested, &pager, [&pager](int page, bool animated) {
            if (animated)
                QTimer::singleShot(0, &pager, [&pager, page] { pager.onScrollComplete(page); });
        });
    }

    std::unique_ptr<StaffDetails> openPager(const QVariant &staffId)
    {
        auto pager = std::make_unique<StaffDetails>();
        settleScrolls(*pager);
        pager->setStaffDetail({{"btnName", "staffDetail"}, {"staffId", staffId}});
        pager->initialize();
        return pager;
    }

    // Fills Constants::STAFF_LIST the way the app does, by running a list screen until its answer
    // is in. This costs one getStaffList request, which request counts must include. The list's
    // own "/harbor/staff/" report is cleared at the end so that later comparisons start empty.
    void loadStaffList()
    {
        StaffList list;
        list.initialize();
        QTRY_VERIFY(!list.property("listening").toBool());
        list.dispose();
        analytics.screens.clear();
    }

    // Recorded screens are in lower case although StaffDetails::analyticsPath() keeps the case of
    // the name, so the expected value is lowered here. Quotes inside a name are not escaped, so
    // such a name needs its path written out by hand, as the reload test does.
    static QString path(const QString &name) { return "/harbor/staff/\"" + name.toLower() + "\"/"; }
    QString name(int i) const { return staff.at(i).toObject().value("staff_name").toString(); }

private slots:
    // Runs once before the first test. The replacements made here stay in place for the whole run;
    // init() only empties what they recorded.
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        QVERIFY(altData.isValid() && writeAltData());
        alt = std::make_unique<SampleServer>(QStringList{"--data", altData.path()});
        QVERIFY2(alt->isRunning(), qPrintable(alt->errorText()));
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
        // Reports success without launching anything, so a page behaves as if the link had opened.
        PlatformInfo::setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
        Stage::instance().addEventListener("buttonClicked", &listener, [this](const StageEvent &e) { sent << e.data; });
        // Read straight from the server rather than through a screen, so the expected values do
        // not depend on the code being tested.
        staff = fx.server.getAction("getStaffList").json().toObject().value("staff_list").toArray();
        // The tests use fixed member indexes up to 2 without checking the size again.
        QVERIFY(staff.size() >= 3);
    }
    // Runs before every test function. The prefix set here is the "/harbor" that all expected
    // analytics paths begin with.
    void init()
    {
        fx.reset();
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("/harbor");
        frame.mesgs.clear();
        frame.mediaPopups.clear();
        analytics.screens.clear();
        opened.clear();
        sent.clear();
    }

    // ---- list page

    void listShowsOneRowPerMemberAndSendsTheTappedOne()
    {
        StaffList list;
        list.initialize();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("staff-home"));
        QCOMPARE(BannerAdsRotatorManager::getInstance().property("currentScreen").toString(),
                 QStringLiteral("staff-home"));
        QCOMPARE(analytics.screens, QStringList{"/harbor/staff/"}); // before any answer
        QTRY_COMPARE(list.rows()->count(), int(staff.size()));
        const QVariantMap row = list.rows()->itemAt(0);
        const QJsonObject first = staff.at(0).toObject();
        QCOMPARE(row.value("id").toInt(), first.value("staff_id").toInt());
        QCOMPARE(row.value("type").toString(), QStringLiteral("LIST_TYPE_STAFF_LIST"));
        QCOMPARE(row.value("tn").toString(), first.value("staff_photo").toString());
        QCOMPARE(row.value("pName").toString(), first.value("staff_name").toString());
        QCOMPARE(row.value("pDetail").toString(), first.value("staff_title").toString());
        // The whole answer object is kept, not only its array.
        QCOMPARE(Constants::STAFF_LIST.toMap().value("staff_list").toList().size(), staff.size());

        list.rows()->select(2);
        list.rows()->select(2); // the same row again changes nothing
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).toMap().value("btnName").toString(), QStringLiteral("staffDetail"));
        QCOMPARE(sent.at(0).toMap().value("staffId").toInt(), staff.at(2).toObject().value("staff_id").toInt());
        // A value other than zero is needed here, otherwise the reset done by dispose() could not
        // be seen.
        Constants::lastScrollPosition = 40;
        list.dispose();
        QCOMPARE(Constants::lastScrollPosition, 0.0);
    }

    void listDrawsFromTheCacheThenTheFreshAnswerAtTheKeptPosition()
    {
        loadStaffList();
        StaffList list;
        // Attached before initialize() so that the count covers the cached drawing too. The single
        // jump to 120 shows that only the refill asked for a scroll, since that position was not
        // known earlier.
        QSignalSpy jumps(&list, &ContentScreen::scrollRequested);
        list.initialize();
        // Compared without waiting: the rows must come from Constants::STAFF_LIST inside
        // initialize(), before the event loop can deliver an answer.
        QCOMPARE(list.rows()->count(), int(staff.size())); // cached, at once
        list.rows()->select(1);
        list.onListScroll(120); // the user scrolls down before the fresh answer
        QTRY_VERIFY(!list.property("listening").toBool());
        // The refill clears the selection and sends no second command.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(list.rows()->selectedIndex(), -1);
        QCOMPARE(jumps.count(), 1);
        QCOMPARE(jumps.at(0).at(0).toDouble(), 120.0);
    }

    void listKeepsItsRowsOnAnEmptyAnswerOrAPullWithoutStaff()
    {
        loadStaffList();
        StaffList list;
        list.initialize();
        QTRY_VERIFY(!list.property("listening").toBool());
        // The "null" answer is queued only after the list's own load has ended, so it is the
        // pull's request that receives it.
        QVERIFY(fx.server.failNext("getStaffList", "null"));
        QCOMPARE(list.listTop(), 0.0);
        list.onListScroll(-60);
        QVERIFY(Constants::IS_PULL_TO_REFRESH);
        // The list moves below the indicator while it shows, 2 units apart.
        PullToRefreshLayout *loader = list.pullToRefreshLoader();
        QVERIFY(loader->isVisible() && loader->implicitHeight() > 0);
        // The list top is the indicator's top plus its height plus the gap. For example, an
        // indicator at 10 with height 30 puts the list at 40 + units(2).
        QCOMPARE(list.listTop(), loader->y() + loader->implicitHeight() + units(2));
        QTRY_VERIFY(!list.property("listening").toBool());
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QVERIFY(!list.isLoadingAdded());
        // Moves the frame clock by hand instead of waiting for the fade in real time; the list
        // returns to the top once the indicator is gone.
        FrameClock::instance().advance(2); // the indicator fades out
        QTRY_COMPARE(list.listTop(), 0.0);
        QCOMPARE(list.rows()->count(), int(staff.size()));
        // One request from loadStaffList(), one from this list's initialize() and one from the
        // pull make three.
        QCOMPARE(fx.requestCount("getStaffList"), 3);
    }

    // ---- directory

    void directoryOpensTheProfileAndComesBackToANewList()
    {
        QQuickItem overlay;
        overlay.setVisible(true);
        // The global points at a local item, so it is set back to null before the function ends.
        AppEntry::overlay = &overlay;
        // A height other than zero makes the status strip's share visible in the layout: the
        // navigator starts 20 below the header's height and loses the same amount from the stage
        // height.
        Constants::STATUS_BAR_HEIGHT = 20;
        StaffHome home;
        home.initialize();
        QCOMPARE(Constants::INTERNAL_HEADER.data(), home.header());
        QVERIFY(PointerHarness::itemIn(&home, "statusStrip"));
        // Looks up the left item on every call, because navigation changes what the header shows
        // there.
        auto leftName = [&] { return qobject_cast<AppButton *>(home.header()->leftItem())->name(); };
        QCOMPARE(leftName(), QStringLiteral("menuBtn"));
        QCOMPARE(qobject_cast<AppLabel *>(home.header()->centerItem())->text(), QStringLiteral("Staff"));
        ScreenNavigator *nav = home.navigator();
        QCOMPARE(nav->activeScreenID(), QStringLiteral("staffList"));
        QCOMPARE(nav->y(), 20 + home.header()->height());
        QCOMPARE(nav->height(), Constants::STAGE_HEIGHT - 20 - home.header()->height());
        // Lets the first list finish loading before leaving it, so its late answer cannot mix with
        // the navigation below.
        QTRY_VERIFY(!qobject_cast<StaffList *>(nav->activeScreen())->property("listening").toBool());

        // Has the same two keys as the command a tapped list row sends. The pager must receive it
        // unchanged, and index 1 is then the page expected in view.
        const QVariantMap tap{{"btnName", "staffDetail"},
                              {"staffId", staff.at(1).toObject().value("staff_id").toVariant()}};
        Stage::instance().dispatchEvent("buttonClicked", tap);
        QCOMPARE(nav->activeScreenID(), QStringLiteral("staffDetails"));
        auto *pager = qobject_cast<StaffDetails *>(nav->activeScreen());
        QCOMPARE(pager->staffDetail(), tap);
        QCOMPARE(pager->pageInView(), 1);
        QVERIFY(!overlay.isVisible());
        // The button's name doubles as the command it sends: on the profile it is "staffList", the
        // same command dispatched below to go back.
        QCOMPARE(leftName(), QStringLiteral("staffList"));
        QCOMPARE(qobject_cast<AppButton *>(home.header()->leftItem())->icon()->textureName(),
                 QStringLiteral("backBtn"));

        overlay.setVisible(true);
        // Again a non-zero value, so that the reset on the way back to the list can be observed.
        Constants::lastScrollPosition = 300;
        Stage::instance().dispatchEvent("buttonClicked", QVariantMap{{"btnName", "staffList"}});
        QCOMPARE(nav->activeScreenID(), QStringLiteral("staffList"));
        // The pager sat above the first list. Going back puts a new list in its place, which
        // leaves two lists on the stack instead of returning to the first one.
        QCOMPARE(nav->stackIDs(), (QStringList{"staffList", "staffList"})); // replaced, not popped
        QCOMPARE(Constants::lastScrollPosition, 0.0);
        QVERIFY(!overlay.isVisible());
        QCOMPARE(leftName(), QStringLiteral("menuBtn"));

        // On the list already: only the header's button is reset.
        NavigatorScreen *list = nav->activeScreen();
        overlay.setVisible(true);
        Stage::instance().dispatchEvent("buttonClicked", QVariantMap{{"btnName", "staffList"}});
        QCOMPARE(nav->activeScreen(), list);
        // The overlay is hidden by navigation, as checked twice above. That it stays visible here,
        // with the same screen object active, shows that no navigation took place.
        QVERIFY(overlay.isVisible());

        home.dispose();
        // After dispose() the same command must leave the navigator alone, so the home screen may
        // no longer react to stage events.
        Stage::instance().dispatchEvent("buttonClicked", tap);
        QCOMPARE(nav->activeScreenID(), QStringLiteral("staffList"));
        AppEntry::overlay = nullptr;
    }

    // ---- pager

    void startPageIsTheLastRecordWithTheId_data()
    {
        // Ids match across types, so the text "2" finds the number 2. With {7, 8, 7, 9} and 7 both
        // index 0 and index 2 match and the later one wins. No match, no id and an empty list all
        // give 0, so a result of 0 does not prove that the member or even a page exists.
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<QVariant>("wanted");
        QTest::addColumn<int>("position");
        QTest::newRow("third") << QVariantList{1, 2, 3} << QVariant(3) << 2;
        QTest::newRow("text id") << QVariantList{1, 2, 3} << QVariant("2") << 1;
        QTest::newRow("twice") << QVariantList{7, 8, 7, 9} << QVariant(7) << 2;
        QTest::newRow("unknown") << QVariantList{1, 2} << QVariant(5) << 0;
        QTest::newRow("none") << QVariantList{1, 2} << QVariant() << 0;
        QTest::newRow("empty list") << QVariantList{} << QVariant(1) << 0;
    }
    void startPageIsTheLastRecordWithTheId()
    {
        QFETCH(QVariantList, ids);
        QFETCH(QVariant, wanted);
        QFETCH(int, position);
        QVariantList records;
        for (const QVariant &id : ids)
            records << QVariantMap{{"staff_id", id}};
        QCOMPARE(StaffDetails::positionOf(records, wanted), position);
    }

    void analyticsPathWritesTheNameAsAJsonLiteral_data()
    {
        // The name is written with its quotes and with JSON escapes: A "B" \C becomes "A \"B\"
        // \\C". An invalid variant and a null one, which is what Qt makes of a JSON null, both
        // give an empty literal instead of the word null.
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << QVariant("Coach Kim") << QStringLiteral("/harbor/staff/\"Coach Kim\"/");
        QTest::newRow("quotes") << QVariant("A \"B\" \\C") << QStringLiteral("/harbor/staff/\"A \\\"B\\\" \\\\C\"/");
        QTest::newRow("missing") << QVariant() << QStringLiteral("/harbor/staff/\"\"/");
        QTest::newRow("null") << QVariant::fromValue(nullptr) << QStringLiteral("/harbor/staff/\"\"/");
    }
    void analyticsPathWritesTheNameAsAJsonLiteral()
    {
        QFETCH(QVariant, name);
        QFETCH(QString, path);
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("/harbor");
        QCOMPARE(StaffDetails::analyticsPath(name), path);
    }

    void pagerOpensOnTheTappedMemberAfterReportingTheFirst()
    {
        loadStaffList();
        const int last = int(staff.size()) - 1;
        auto pager = openPager(staff.at(2).toObject().value("staff_id").toVariant());
        QCOMPARE(Constants::currentScreenName, QStringLiteral("staff-details"));
        QCOMPARE(BannerAdsRotatorManager::getInstance().property("currentScreen").toString(),
                 QStringLiteral("staff-details"));
        QCOMPARE(pager->pages()->count(), int(staff.size()));
        QCOMPARE(pager->pageInView(), 2);
        // Opening reports page 0 first and then the jump to page 2. Both are there without
        // waiting, since the opening jump is not animated.
        QCOMPARE(analytics.screens, (QStringList{path(name(0)), path(name(2))}));
        const QVariantMap item = pager->pages()->itemAt(2);
        QCOMPARE(item.value("playerName").toString(), name(2));
        QCOMPARE(item.value("playerEmail").toString(), staff.at(2).toObject().value("staff_email").toString());
        QVERIFY(PointerHarness::itemIn<AppButton>(&*pager, "leftArrow")->isVisible()
                && PointerHarness::itemIn<AppButton>(&*pager, "rightArrow")->isVisible());

        // Arrows and swipes; the arrows hide at the ends.
        analytics.screens.clear();
        pager->tapLeftArrow();
        // The arrow asks for an animated scroll, which settleScrolls() completes on a later turn
        // of the loop, hence the polling.
        QTRY_COMPARE(pager->pageInView(), 1);
        pager->onScrollComplete(0); // a swipe to the first page
        QVERIFY(!PointerHarness::itemIn<AppButton>(&*pager, "leftArrow")->isVisible());
        QVERIFY(PointerHarness::itemIn<AppButton>(&*pager, "rightArrow")->isVisible());
        // Attached only after the first arrow tap has settled, so it counts just the taps at the
        // two ends, where no page may be requested.
        QSignalSpy requests(pager.get(), &StaffDetails::pageRequested);
        pager->tapLeftArrow();
        QCOMPARE(requests.count(), 0);
        pager->onScrollComplete(last);
        QVERIFY(PointerHarness::itemIn<AppButton>(&*pager, "leftArrow")->isVisible());
        QVERIFY(!PointerHarness::itemIn<AppButton>(&*pager, "rightArrow")->isVisible());
        pager->tapRightArrow();
        QCOMPARE(requests.count(), 0);
        // One report for each page that settled: the arrow to 1, the swipe to 0 and the swipe to
        // the end. The taps on hidden arrows add none.
        QCOMPARE(analytics.screens, (QStringList{path(name(1)), path(name(0)), path(name(last))}));

        auto first = openPager(staff.at(0).toObject().value("staff_id").toVariant());
        // Skips the three reports checked above. When the wanted member is already the first,
        // opening adds one report, not the pair seen for page 2.
        QCOMPARE(analytics.screens.mid(3), QStringList{path(name(0))}); // once
    }

    void pagerWithOneMemberShowsNoArrow()
    {
        // Assigned directly in the shape of the service's answer, so no request is needed. The
        // record has no name, which is why the reported path below holds an empty literal.
        Constants::STAFF_LIST = QVariantMap{{"staff_list", QVariantList{QVariantMap{{"staff_id", 5}}}}};
        auto pager = openPager(5);
        QCOMPARE(pager->pages()->count(), 1);
        QVERIFY(!PointerHarness::itemIn<AppButton>(&*pager, "leftArrow")->isVisible());
        QVERIFY(!PointerHarness::itemIn<AppButton>(&*pager, "rightArrow")->isVisible());
        QCOMPARE(analytics.screens, QStringList{"/harbor/staff/\"\"/"});
    }

    // ---- staff page

    void pageSetsEveryFieldForEachMember()
    {
        ExtendedStaffDetailRenderer page;
        // pageItem() turns a service record into the item the page displays, renaming fields on
        // the way, such as staff_name to playerName.
        page.setData(StaffDetails::pageItem(staff.at(0).toObject().toVariantMap()));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&page, "name")->text(), name(0));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&page, "title")->text(),
                 staff.at(0).toObject().value("staff_title").toString());
        QVERIFY(PointerHarness::itemIn<AppLabel>(&page, "bio")->text().contains("has coached"));
        // The biography is wrapped in font markup. The check on the cleared page therefore looks
        // for leftover words instead of expecting an empty text.
        QVERIFY(PointerHarness::itemIn<AppLabel>(&page, "bio")->text().startsWith("<font face="));
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "staffEmailBtn")->skin()->property("text").toString(),
                 staff.at(0).toObject().value("staff_email").toString());
        QCOMPARE(page.photo()->address(), staff.at(0).toObject().value("staff_photo").toString());
        // Each block must start at or below the bottom edge of the one before it, so a long text
        // pushes the later blocks down instead of covering them.
        const QList<QQuickItem *> blocks = page.blocks();
        for (int i = 1; i < blocks.size(); ++i)
            QVERIFY(blocks.at(i)->y() >= blocks.at(i - 1)->y() + blocks.at(i - 1)->height());
        // The biography keeps a minimum height of units(200); the 0.01 absorbs floating-point
        // rounding.
        QVERIFY(PointerHarness::itemIn<AppLabel>(&page, "bio")->height() >= units(200) - 0.01);

        // The same page given a member without those fields shows nothing of the last one.
        page.setData(StaffDetails::pageItem(
            {{"staff_id", 9}, {"staff_name", "Only Name"}, {"staff_bio", QVariant::fromValue(nullptr)}}));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&page, "name")->text(), QStringLiteral("Only Name"));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&page, "title")->text(), QString());
        QVERIFY(!PointerHarness::itemIn<AppLabel>(&page, "bio")->text().contains("has coached"));
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "staffEmailBtn")->skin()->property("text").toString(),
                 QString());
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "staffPhoneBtn")->skin()->property("text").toString(),
                 QString());
        QVERIFY(!page.photo()->hasPicture());

        // Tapping the photo, e-mail or number of a member without them does nothing.
        page.tapPhoto();
        page.tapEmail();
        page.tapPhone();
        QVERIFY(frame.mediaPopups.isEmpty());
        QVERIFY(opened.isEmpty());
        QVERIFY(frame.mesgs.isEmpty());
    }

    void pageOpensPhotoMailAndCallSafely()
    {
        ExtendedStaffDetailRenderer page;
        page.setData(StaffDetails::pageItem({{"staff_id", 3},
                                             {"staff_photo", "http://127.0.0.1:1/p.jpg"},
                                             {"staff_email", "a@b.example?bcc=c@d.example&body=x#y"},
                                             {"staff_phone", " 555 0100?x=1 "}}));
        page.tapPhoto();
        QCOMPARE(frame.mediaPopups.size(), 1);
        const QVariantMap request = frame.mediaPopups.at(0).toMap();
        QCOMPARE(request.value("isCustom").toBool(), true);
        QCOMPARE(request.value("dataType").toString(), QStringLiteral("photo"));
        // The popup takes a list of photos even for a single picture, so the member's photo is
        // sent as one entry with id 0.
        const QVariantList photos = request.value("data").toList();
        QCOMPARE(photos.size(), 1);
        QCOMPARE(photos.at(0).toMap().value("photo_large").toString(), QStringLiteral("http://127.0.0.1:1/p.jpg"));
        QCOMPARE(photos.at(0).toMap().value("id").toInt(), 0);

        page.tapEmail();
        QCOMPARE(opened.size(), 1);
        const QUrl mail = opened.at(0);
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QVERIFY(!mail.hasQuery() && !mail.hasFragment()); // no header or body from the answer
        QCOMPARE(mail.path(), QStringLiteral("a@b.example?bcc=c@d.example&body=x#y"));

        page.tapPhone();
        QCOMPARE(frame.mesgs.size(), 1);
        QCOMPARE(frame.mesgs.at(0).heading, QString());
        // The blanks around the number are trimmed: " 555 0100?x=1 " becomes "555 0100?x=1". The
        // rest is shown as it came, in a message whose button reads "Call".
        QCOMPARE(frame.mesgs.at(0).mesg, QStringLiteral("555 0100?x=1"));
        QCOMPARE(frame.mesgs.at(0).btnName, QStringLiteral("Call"));
    }

    void pagesGoBackToTheirTopWhenThePagerSettles()
    {
        Constants::STAFF_LIST =
            QVariantMap{{"staff_list", QVariantList{QVariantMap{{"staff_id", 1}}, QVariantMap{{"staff_id", 2}}}}};
        auto pager = openPager(1);
        ExtendedStaffDetailRenderer a, b;
        // Neither page is given any data: setPager() alone is enough for a page to follow the
        // pager's settling.
        a.setPager(pager.get());
        b.setPager(pager.get());
        QSignalSpy toTopA(&a, &ExtendedStaffDetailRenderer::scrollToTopRequested);
        QSignalSpy toTopB(&b, &ExtendedStaffDetailRenderer::scrollToTopRequested);
        pager->onScrollComplete(1);
        QCOMPARE(toTopA.count(), 1);
        // Both pages are asked to scroll up, not just the one that came into view.
        QCOMPARE(toTopB.count(), 1);
    }

    void pullOnAPageReloadsAndThePagerFollowsTheShorterList()
    {
        loadStaffList();
        // The third member (703), shown on page 2 of the long list, is first in the short one.
        auto pager = openPager(703);
        QCOMPARE(pager->pageInView(), 2);
        ExtendedStaffDetailRenderer page;
        page.setPager(pager.get());
        page.setData(pager->pages()->itemAt(2));
        analytics.screens.clear();

        // Switched only after the long list was loaded and the pager opened on it, so that the
        // reload alone reaches the second service.
        Constants::BASE_URL = altBase(*alt);
        page.onContentScroll(-30); // not far enough
        QVERIFY(!page.property("reloading").toBool());
        page.onContentScroll(-60);
        QVERIFY(page.property("reloading").toBool());
        QVERIFY(Constants::IS_PULL_TO_REFRESH);
        page.onContentScroll(-80); // no second reload meanwhile
        QTRY_VERIFY(!page.property("reloading").toBool());
        // A single request for the pulls at -30, -60 and -80: the first is too short and the last
        // arrives while the reload is still running.
        QCOMPARE(alt->requests("getStaffList").size(), 1);
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QVERIFY(!page.loader()->isLoading());

        // Pages beyond the new end are dropped; the scroll goes to the member's new place.
        QCOMPARE(Constants::STAFF_LIST.toMap().value("staff_list").toList().size(), 2);
        QCOMPARE(pager->pages()->count(), 2);
        // Page 2 no longer exists in a list of two, so the pager first settles on page 1, Coach
        // Parker Patel. It then finds 703 at index 0 and scrolls there with animation, which
        // explains the polling here and the two reports in that order below.
        QTRY_COMPARE(pager->pageInView(), 0);
        QCOMPARE(pager->pages()->itemAt(0).value("playerName").toString(), QStringLiteral("Coach \"Em\" Foster"));
        QVERIFY(!PointerHarness::itemIn<AppButton>(&*pager, "leftArrow")->isVisible());
        QVERIFY(PointerHarness::itemIn<AppButton>(&*pager, "rightArrow")->isVisible());
        // The page still in view (clamped to the new end) settles first, then the member's page.
        QCOMPARE(analytics.screens,
                 (QStringList{path("Coach Parker Patel"), "/harbor/staff/\"coach \\\"em\\\" foster\"/"}));

        // An empty answer only takes the indicator down.
        QVERIFY(alt->failNext("getStaffList", "null"));
        // A new pull is accepted because "reloading" went back to false after the last one; every
        // outcome of a reload has to clear it.
        page.onContentScroll(-60);
        QTRY_VERIFY(!page.property("reloading").toBool());
        QCOMPARE(pager->pages()->count(), 2);
        // So does a failed transfer.
        QVERIFY(alt->failNext("getStaffList", "http500"));
        page.onContentScroll(-60);
        QTRY_VERIFY(!page.property("reloading").toBool());
        // The shared flag must be cleared on the failure path as well, not only when an answer
        // arrives.
        QVERIFY(!Constants::IS_PULL_TO_REFRESH);
        QCOMPARE(pager->pages()->count(), 2);
    }
};

// Supplies main() with an application object, whose event loop the timers and network answers
// need. The moc output is included after it because the Q_OBJECT class is declared in a source
// file, not in a header.
QTEST_MAIN(TestStaff)
#include "tst_staff.moc"
