/*
 * Runs a real OuterFrame and checks how it routes clicks. Most tests call build, which stores the
 * first-run setting and sets up the frame, then send buttonClicked events through the Stage and
 * read the navigator's stack, the drawer, the overlays and the recorded analytics. Much of the
 * state lives in static fields of Constants and in stored settings that outlast a test, so init
 * resets the stage and fills them in before each one. Slides and delays move on a clock that the
 * tests advance by hand; viewers are replaced by recording ones.
 */
#include "screens/sport/AppEntryInternal.h"
#include "screens/favorites/FavoriteSportsMain.h"
#include "screens/notifications/NotificationPromptScreen.h"
#include "screens/notifications/NotificationScreen.h"
#include "screens/welcome/WelcomeMain.h"
#include "screens/sponsors/SponsorDetailScreen.h"
#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "images/AssetManager.h"
#include "models/SportsLevelsModel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/FrameFakes.h"
#include "support/FrameFixture.h"
#include "support/PointerHarness.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "screens/frame/OuterFrame.h"
#include "views/frame/ScreenNavigator.h"
#include "screens/drawer/MenuDrawerView.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// QObject has to stay first in the base list, as moc requires.
class TestOuterFrame : public QObject, FrameFixture
{
    Q_OBJECT

    void build(const QVariant &isFirstTime, bool pendingRoute)
    {
        // Stored before SetupScreen, which picks the first screen by it.
        Shared_Object::updateOther("isFirstTime", isFirstTime);
        frame = new OuterFrame(entry.get());
        frame->setViewerFactory(std::make_unique<RecordingViewers>(&opened));
        // Captured by value, since the check may be called after build has returned. True keeps
        // the drawer closed at the start of a later run, which many tests use to begin with a
        // closed drawer.
        frame->setPendingRouteCheck([pendingRoute] { return pendingRoute; });
        frame->SetupScreen();
    }
    ScreenNavigator *nav() const { return frame->navigator(); }
    bool drawerOpen() const { return frame->drawers()->isLeftDrawerOpen(); }
    static void click(const QString &name, QVariantMap data = {})
    {
        // A null name leaves btnName out of the event altogether, while an empty one is still sent
        // as an empty btnName. The route table has a row for each case.
        if (!name.isNull())
            data.insert("btnName", name);
        Stage::instance().dispatchEvent("buttonClicked", data);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        setUp();
    }

    void init()
    {
        resetStage();
        QVariantMap screens;
        // The view names are built from their keys, so a recorded view_staff proves that the entry
        // for staff was looked up.
        for (const char *key : {"notificationcenter", "sponsors", "livestream", "staff", "about", "favorites", "login"})
            screens.insert(key, QStringLiteral("view_") + key);
        Constants::APP_DATA = {{"screens", screens}};
        // Starts the test signed out; a test that stores true here would otherwise affect the ones
        // after it.
        Shared_Object::updateOther("isLogin", QVariant());
        makeEntry();
    }

    void cleanup() { dropEntry(); }

    void firstScreenRule_data()
    {
        QTest::addColumn<QVariant>("isFirstTime");
        QTest::addColumn<bool>("pendingRoute");
        QTest::addColumn<QString>("root");
        QTest::addColumn<bool>("drawerOpen");
        // A missing setting counts as a first run just like a stored true. The drawer opens at the
        // start in one case, a later run with no pending route; the welcome screen keeps it closed
        // either way.
        QTest::newRow("first run") << QVariant() << false << "welcomeScreen" << false;
        QTest::newRow("first run, stored true") << QVariant(true) << false << "welcomeScreen" << false;
        QTest::newRow("first run with a route") << QVariant() << true << "welcomeScreen" << false;
        QTest::newRow("later run") << QVariant(false) << false << "appEntryInternal" << true;
        QTest::newRow("later run with a route") << QVariant(false) << true << "appEntryInternal" << false;
    }
    void firstScreenRule()
    {
        QFETCH(QVariant, isFirstTime);
        QFETCH(bool, pendingRoute);
        QFETCH(QString, root);
        QFETCH(bool, drawerOpen);
        build(isFirstTime, pendingRoute);
        QCOMPARE(nav()->stackIDs(), QStringList{root});
        // The fetched column hides the method of the same name, so the method needs this-> in
        // front.
        QCOMPARE(this->drawerOpen(), drawerOpen);
        QVERIFY(AppEntry::overlay);
        QCOMPARE(AppEntry::overlay->isVisible(), drawerOpen);
        // The inner overlay belongs to the school's section and is checked just when that section
        // is the root.
        if (root == Constants::APP_ENTRY_INTERNAL)
            QCOMPARE(AppEntryInternal::overlay->isVisible(), drawerOpen);
        // Setup also publishes the navigator and the frame through static pointers, by which other
        // code reaches them.
        QCOMPARE(Constants::EXTERNAL_NAVIGATOR.data(), nav());
        QCOMPARE(Constants::APP_ENTRY_EXTERNAL_INSTANCE.data(), frame.data());
        QVERIFY(Constants::MENU_DRAWER_VIEW);
        // The number of registered screens. Adding or removing a registration means changing it
        // here and in the test that rebuilds the frame.
        QCOMPARE(nav()->property("screenIDs").toStringList().size(), 17);
        // The overlay covers the strip beside the open drawer.
        QCOMPARE(AppEntry::overlay->x(), 0.8 * 414);
        // On a stage 414 wide the drawer takes 331.2, and the overlay covers the remaining 82.8.
        QCOMPARE(AppEntry::overlay->width(), 414 - 0.8 * 414);
    }

    // A first screen that does not show the drawer is drawn without waiting
    // for it: the drawer is built once that screen has been drawn, or when it
    // opens, whichever comes first.
    void drawerBuiltWhenFirstNeeded_data()
    {
        QTest::addColumn<bool>("openedFirst");
        QTest::newRow("screen drawn first") << false;
        QTest::newRow("drawer opened first") << true;
    }
    void drawerBuiltWhenFirstNeeded()
    {
        QFETCH(bool, openedFirst);
        // The drawer may wait until the first screen has been drawn, and that needs a real window.
        QQuickWindow window;
        window.resize(414, 896);
        entry->setParentItem(window.contentItem());
        build(QVariant(), false);
        QCOMPARE(nav()->stackIDs(), QStringList{"welcomeScreen"});
        auto *drawer = PointerHarness::itemIn<MenuDrawerView>(frame->drawers(), "leftDrawer");
        QVERIFY(drawer);
        // Built means that the drawer has published itself and that its content exists; the bare
        // drawer item is there from the start.
        const auto built = [drawer] {
            return Constants::MENU_DRAWER_VIEW.data() == drawer && drawer->findChild<QQuickItem *>("schoolTitle");
        };
        QVERIFY(!built());
        if (openedFirst) {
            // The window is not shown on this path, so drawing cannot be what built the drawer. It
            // must be complete as soon as the call returns.
            frame->OpenLeftDrawer(true);
            QVERIFY(built());
        } else {
            window.show();
            // Drawing happens in the event loop, so this keeps it running until the drawer is
            // there or the time is up.
            QTRY_VERIFY(built());
        }
        // The window is local and the entry outlives it, so the entry leaves the window's item
        // tree first.
        entry->setParentItem(nullptr);
    }

    // The overlays beside the open drawer follow the drawer, whatever opened
    // it and whenever the section was made: a tap there must not reach the page.
    void overlaysFollowTheDrawer()
    {
        build(QVariant(false), false);
        QVERIFY(drawerOpen());
        // Both overlays must agree with the drawer. The inner one is tested for null as well,
        // because it disappears together with its section.
        auto inStep = [this] {
            return AppEntry::overlay->isVisible() == drawerOpen() && AppEntryInternal::overlay
                   && AppEntryInternal::overlay->isVisible() == drawerOpen();
        };
        QVERIFY(inStep());
        // A second call to open must leave the drawer open and not toggle it.
        frame->OpenLeftDrawer(false); // already open
        QVERIFY(drawerOpen());
        QVERIFY(inStep());
        // A new section under the open drawer, as the school's start page hook does.
        nav()->showRootScreen(Constants::APP_ENTRY_INTERNAL);
        // Lets the old section slide out, so the check also covers the time after it has gone.
        FrameClock::instance().advance(1);
        QVERIFY(drawerOpen());
        QVERIFY(inStep());
        click("menuBtn");
        FrameClock::instance().advance(1);
        QVERIFY(!drawerOpen());
        QVERIFY(inStep());
    }

    void firstRunGoesThroughPromptAndFavourites()
    {
        build(QVariant(), false);
        auto *welcome = qobject_cast<WelcomeMain *>(nav()->activeScreen());
        QVERIFY(welcome);
        // The real button is tapped, so the path from the welcome screen through its own event to
        // the navigator is covered as well.
        PointerHarness::itemIn<AppButton>(welcome, WelcomeMain::GET_STARTED)->tap();
        QCOMPARE(nav()->activeScreenID(), QString("notificationsPrompt"));
        qobject_cast<NotificationPromptScreen *>(nav()->activeScreen())->onNext();
        // The favourites screen may come after onNext has returned, so the event loop gets time to
        // bring it.
        QTRY_VERIFY(qobject_cast<FavoriteSportsMain *>(nav()->activeScreen()));
        auto *favourites = qobject_cast<FavoriteSportsMain *>(nav()->activeScreen());
        QCOMPARE(favourites->property("isPrompt").toBool(), true);
        QCOMPARE(analytics.amplitudeScreens, QStringList{"view_favorites"});
        favourites->skip();
        // The first run pushes its screens one over the other, and the section lands on top with
        // the earlier ones still below it.
        QCOMPARE(nav()->stackIDs(),
                 (QStringList{"welcomeScreen", "notificationsPrompt", "favoriteSports", "appEntryInternal"}));
    }

    void routes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<bool>("drawerBefore");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<bool>("drawerAfter");
        QTest::addColumn<QStringList>("views");
        // The test sets the scroll position to 5 before the click. A 0 here means that the route
        // resets it, a 5 that the route leaves it alone.
        QTest::addColumn<double>("scrollAfter");
        const QString section = "appEntryInternal";
        const QVariantMap none;
        // Two outcomes recur in the table: a replaced root leaves one id on the stack, a pushed
        // screen leaves the section below it.
        auto replaced = [](const char *id) { return QStringList{QString::fromLatin1(id)}; };
        auto pushed = [&](const char *id) { return QStringList{section, QString::fromLatin1(id)}; };

        QTest::newRow("notificationCenter") << "notificationCenter" << none << true << replaced("notificationCenter")
                                            << false << QStringList{"view_notificationcenter"} << 0.0;
        QTest::newRow("sponsor") << "sponsor" << none << true << replaced("sponserList") << false
                                 << QStringList{"view_sponsors"} << 0.0;
        QTest::newRow("liveStream") << "liveStream" << none << true << replaced("liveStreamHome") << false
                                    << QStringList{"view_livestream"} << 5.0;
        QTest::newRow("Staff") << "Staff" << none << true << replaced("staffList") << false << QStringList{"view_staff"}
                               << 0.0;
        QTest::newRow("About School") << "About School" << none << true << replaced("aboutSchool") << false
                                      << QStringList{"view_about"} << 5.0;
        QTest::newRow("Zarv") << "Zarv" << none << true << replaced("aboutCompany") << false << QStringList{} << 5.0;
        QTest::newRow("Switch Schools") << "Switch Schools" << none << true << replaced("schoolsList") << false
                                        << QStringList{} << 5.0;
        QTest::newRow("favorite") << "favorite" << none << true << pushed("favoriteSports") << false
                                  << QStringList{"view_favorites"} << 5.0;
        // The favourite sport opens a second section over the first, so the same id stands on the
        // stack twice.
        QTest::newRow("favSportBtn") << "favSportBtn"
                                     << QVariantMap{{"btnId", 5},
                                                    {"obj", QVariantMap{{"sport_name", "Football"}, {"levelId", 2}}}}
                                     << true << pushed("appEntryInternal") << false << QStringList{} << 5.0;
        QTest::newRow("sponsorDetail") << "sponsorDetail" << QVariantMap{{"sponsorId", "9"}} << false
                                       << pushed("sponsorDetail") << false << QStringList{} << 5.0;
        QTest::newRow("signInBtn") << "signInBtn" << none << true << pushed("signinsignup") << false
                                   << QStringList{"view_login"} << 5.0;
        QTest::newRow("emailSignup") << "emailSignup" << none << false << pushed("signup") << false << QStringList{}
                                     << 5.0;
        QTest::newRow("loginButton") << "loginButton" << none << false << pushed("login") << false << QStringList{}
                                     << 5.0;
        // The settings come as a plain map here; the test of what the screens receive passes a
        // shared record instead. The route has to take both.
        QTest::newRow("drawerItemFavoriteEditButton")
            << "drawerItemFavoriteEditButton"
            << QVariantMap{{"obj", QVariantMap{{"levelId", "3"}, {"settings", QVariantMap{{"level", 3}}}}}} << false
            << pushed("notificationExternal") << false << QStringList{} << 5.0;
        // The menu button toggles, so one name needs two rows, told apart by the drawer's state
        // before the click.
        QTest::newRow("menuBtn opens") << "menuBtn" << none << false << replaced("appEntryInternal") << true
                                       << QStringList{} << 5.0;
        QTest::newRow("menuBtn closes") << "menuBtn" << none << true << replaced("appEntryInternal") << false
                                        << QStringList{} << 5.0;
        // No button name is sent; screenToLoad alone picks the route. The stack reads the same
        // before and after, so the test compares the screens themselves to see that a new section
        // was made.
        QTest::newRow("drawer sport pick")
            << QString() << QVariantMap{{"screenToLoad", "sportsHome"}, {"itemSelected", "Football"}} << true
            << replaced("appEntryInternal") << false << QStringList{} << 5.0;
        QTest::newRow("unknown name") << "shareBtn" << none << false << replaced("appEntryInternal") << false
                                      << QStringList{} << 5.0;
        // An empty name does nothing at all: even the open drawer stays open.
        QTest::newRow("empty name") << "" << none << true << replaced("appEntryInternal") << true << QStringList{}
                                    << 5.0;
    }
    void routes()
    {
        QFETCH(QString, name);
        QFETCH(QVariantMap, data);
        QFETCH(bool, drawerBefore);
        QFETCH(QStringList, stack);
        QFETCH(bool, drawerAfter);
        QFETCH(QStringList, views);
        QFETCH(double, scrollAfter);
        // With a route pending the drawer starts closed, and the menu button then opens it for the
        // rows that need that.
        build(QVariant(false), true);
        if (drawerBefore)
            click("menuBtn");
        QCOMPARE(drawerOpen(), drawerBefore);
        QCOMPARE(AppEntry::overlay->isVisible(), drawerBefore);
        QPointer<NavigatorScreen> before = nav()->activeScreen();
        Constants::lastScrollPosition = 5;
        // Drops the views logged during setup and by the menu click, so that just the tested click
        // is left.
        analytics.amplitudeScreens.clear();

        click(name, data);
        // The name is recorded even when no route knows it. For the row without a name this holds
        // too, since a null text equals an empty one.
        QCOMPARE(Constants::lastClickedBtn, name);
        QCOMPARE(nav()->stackIDs(), stack);
        QCOMPARE(drawerOpen(), drawerAfter);
        // The overlay beside the drawer shows exactly while the drawer is open.
        QCOMPARE(AppEntry::overlay->isVisible(), drawerAfter);
        QCOMPARE(analytics.amplitudeScreens, views);
        QCOMPARE(Constants::lastScrollPosition, scrollAfter);
        if (data.contains("screenToLoad"))
            QVERIFY(nav()->activeScreen() != before.data()); // a new sport section
    }

    void routerSetsWhatTheScreensReceive()
    {
        build(QVariant(false), true);
        click("sponsorDetail", {{"sponsorId", "9"}});
        QCOMPARE(qobject_cast<SponsorDetailScreen *>(nav()->activeScreen())->property("sponsorId").toString(),
                 QString("9"));
        const auto sport = std::make_shared<NotificationSportSettingsVO>(4);
        click("drawerItemFavoriteEditButton",
              {{"obj", QVariantMap{{"levelId", "3"}, {"settings", QVariant::fromValue(sport)}}}});
        auto *settings = qobject_cast<NotificationScreen *>(nav()->activeScreen());
        QCOMPARE(settings->property("currentLevel").toInt(), 3);
        // Compares the pointers: the screen must get this very record and not a copy, so that its
        // changes reach the owner.
        QCOMPARE(settings->settings(), sport);
        QCOMPARE(Constants::NotificationOpenFrom, QString("external"));
        // Going back makes the sponsor screen a second time, since the first was disposed when it
        // was covered.
        click("notificationsBackButton");
        QCOMPARE(nav()->activeScreenID(), QString("sponsorDetail"));
        // The stored property reaches the screen made anew by the pop.
        QCOMPARE(nav()->activeScreen()->property("sponsorId").toString(), QString("9"));

        click("favSportBtn", {{"btnId", 5}, {"obj", QVariantMap{{"sport_name", "Football"}, {"levelId", 2}}}});
        // The choice reaches the new section through shared state and not through screen
        // properties: name and id in Constants, level 2 in the model.
        QCOMPARE(Constants::SELECTED_SPORT, QString("Football"));
        QCOMPARE(Constants::SELECTED_SPORT_ID.toInt(), 5);
        QCOMPARE(SportsLevelsModel::getInstance().pendingLevelID(), 2);
    }

    void ignoredWhileLoadingOrWithoutSchool_data()
    {
        QTest::addColumn<bool>("loadingUp");
        QTest::addColumn<QString>("school");
        QTest::newRow("loading screen up") << true << "1";
        QTest::newRow("no school") << false << "";
    }
    void ignoredWhileLoadingOrWithoutSchool()
    {
        QFETCH(bool, loadingUp);
        QFETCH(QString, school);
        build(QVariant(false), true);
        // Emptied after build, so that just the clicks meet a missing school and the setup does
        // not.
        Constants::SCHOOL_ID = school;
        if (loadingUp)
            loading.AddLoader(entry.get());
        // The names stand for different routes: toggle the drawer, replace the root, push a
        // screen.
        for (const char *name : {"menuBtn", "sponsor", "favorite", "signInBtn"}) {
            click(name);
            // The name is noted before the click is refused, so a recorded name does not mean that
            // a route ran.
            QCOMPARE(Constants::lastClickedBtn, QString(name));
        }
        QCOMPARE(nav()->stackIDs(), QStringList{"appEntryInternal"});
        QVERIFY(!drawerOpen());
        QVERIFY(analytics.amplitudeScreens.isEmpty());
    }

    void sameDrawerRowAgainOnlyClosesTheDrawer()
    {
        build(QVariant(false), true);
        click("menuBtn");
        click("Staff");
        QVERIFY(!AppEntryInternal::overlay); // went with its section, while it still slides out
        // Kept to tell the same screen from a new one with the same id; the second click must not
        // build another.
        QPointer<NavigatorScreen> staff = nav()->activeScreen();
        click("menuBtn");
        QVERIFY(drawerOpen());
        QVERIFY(AppEntry::overlay->isVisible());
        analytics.amplitudeScreens.clear();
        click("Staff");
        QCOMPARE(nav()->activeScreen(), staff.data());
        QVERIFY(!drawerOpen());
        QVERIFY(!AppEntry::overlay->isVisible());
        QVERIFY(analytics.amplitudeScreens.isEmpty());
    }

    void signInOnlyWhileSignedOut()
    {
        build(QVariant(false), true);
        // Stored after the frame is up, so the route has to read it at the time of the click.
        Shared_Object::updateOther("isLogin", true);
        click("signInBtn");
        QCOMPARE(nav()->stackIDs(), QStringList{"appEntryInternal"});
    }

    void backClosesTheActivePopupAndPops()
    {
        QQuickItem layer;
        PopUpManager::instance().setLayer(&layer, nullptr);
        build(QVariant(false), true);
        // Puts a screen over the section, so that going back has something to pop.
        click("loginButton");
        auto *popup = new QQuickItem;
        PopUpManager::instance().addPopUp(popup);
        Constants::ACTIVE_POPUP = popup;
        click("backBtnExt");
        // One click does both: the popup is closed and forgotten, and the screen below it is
        // popped.
        QVERIFY(!Constants::ACTIVE_POPUP);
        QVERIFY(!PopUpManager::instance().isPopUp(popup));
        QCOMPARE(nav()->stackIDs(), QStringList{"appEntryInternal"});
        // The layer is a local item. The queued deletes run and the manager lets go of the layer
        // before it is destroyed.
        flushDeletes();
        PopUpManager::instance().setLayer(nullptr, nullptr);
    }

    void overlayTapTogglesAndSurvivesARebuild()
    {
        build(QVariant(false), false);
        QVERIFY(drawerOpen());
        // A QPointer turns null when its item is destroyed, so the comparison after the rebuild
        // shows whether the overlay lived on.
        QPointer<QQuickItem> overlay = AppEntry::overlay;
        qobject_cast<AppButton *>(overlay.data())->tap();
        QCOMPARE(Constants::lastClickedBtn, QString("menuBtn"));
        QVERIFY(!drawerOpen());
        QVERIFY(!overlay->isVisible());

        // A school change destroys the frame; the new one keeps the overlay.
        delete frame.data();
        flushDeletes();
        // The second build must take over the existing overlay and register its screens afresh,
        // giving 17 again and not a doubled count.
        build(QVariant(false), false);
        QCOMPARE(AppEntry::overlay.data(), overlay.data());
        QCOMPARE(nav()->property("screenIDs").toStringList().size(), 17);
        QVERIFY(drawerOpen());
    }

    void delayedDrawerOpensOnTheCurrentFrame()
    {
        build(QVariant(false), true);
        frame->CallOpenLeftDrawer(false);
        FrameClock::instance().advance(0.5);
        // The delay is longer than 0.5 and ends by 0.7. The frame is replaced in between, so the
        // pending call must find the current frame and not hold on to the deleted one.
        QVERIFY(!drawerOpen());
        delete frame.data();
        build(QVariant(false), true);
        FrameClock::instance().advance(0.2);
        QVERIFY(drawerOpen());
    }

    void mediaPopup()
    {
        build(QVariant(false), true);
        FakeMediaHolder gallery;
        QVariantList photos;
        for (int i = 0; i < 5; ++i) {
            // Record i and the image named i belong together; the name of the tapped image tells
            // which photo to show first.
            photos << QVariantMap{{"photo_large", QString("http://x/%1.jpg").arg(i)}, {"id", i}};
            auto *image = new QQuickItem(&gallery);
            image->setObjectName(QString::number(i));
        }
        gallery.records = photos;
        frame->displayMediaPopup(QVariant::fromValue<QObject *>(gallery.childItems().at(3)));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened[0].kind, QString("photo"));
        QCOMPARE(opened[0].photos, photos);
        // The position comes from the image's object name and is therefore text, while
        // displayMediaPopupFromList passes on the number it was given.
        QCOMPARE(opened[0].first.toString(), QString("3"));
        QVERIFY(PointerHarness::itemIn(frame, "photoViewer"));

        // Unusable first photos open nothing.
        for (const QVariant &large : {QVariant("undefined"), QVariant(), QVariant::fromValue(nullptr)}) {
            // The loop tries the word "undefined", no photo_large key at all, and a key that holds
            // null. The invalid variant stands for the absent key; the null one is valid and is
            // stored.
            QVariantMap photo{{"id", 0}};
            if (large.isValid())
                photo.insert("photo_large", large);
            frame->displayMediaPopup(
                QVariantMap{{"isCustom", true}, {"dataType", "photo"}, {"data", QVariantList{photo}}});
        }
        frame->displayMediaPopup(QVariantMap{{"dataType", "photo"}, {"data", photos}}); // not custom
        frame->displayMediaPopup();
        // Still the one viewer from before: none of the five calls above opened another.
        QCOMPARE(opened.size(), 1);

        // The same kind of map with a usable photo does open, so the refusals above came from the
        // photo and not from the shape of the map.
        frame->displayMediaPopup(QVariantMap{{"isCustom", true},
                                             {"dataType", "photo"},
                                             {"data", QVariantList{QVariantMap{{"photo_large", "p"}, {"id", 0}}}}});
        QCOMPARE(opened.size(), 2);

        Constants::GOOGLE_ANALYTICS_PREFIX = "school";
        Constants::SELECTED_SPORT = "Football";
        gallery.type = "video";
        gallery.records = {
            QVariantMap{{"url", "https://v/1"}, {"video_type", "youtube"}, {"caption", "Goal"}, {"date", "May 1"}}};
        frame->displayMediaPopup(QVariant::fromValue<QObject *>(gallery.childItems().at(0)));
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened[2].url, QString("https://v/1"));
        QCOMPARE(opened[2].videoType, QString("youtube"));
        // The path joins the prefix, the sport, the caption and the date in lower case: Football,
        // Goal and May 1 become football/video/goal/may 1. No level is given, hence the unknown
        // part. The text after id: is left unchecked.
        QVERIFY(analytics.paths.last().startsWith("school/sports/football/video/goal/may 1/unknown levelid, id:"));

        frame->displayMediaPopupFromList(photos, 2);
        QCOMPARE(opened.last().first.toInt(), 2);
    }

    void newsShortcuts()
    {
        build(QVariant(false), true);
        QVariantMap heard;
        // Records the last click event, because the news calls are checked by the event they send
        // and not by a screen.
        Stage::instance().addEventListener("buttonClicked", this, [&](const StageEvent &e) { heard = e.data.toMap(); });
        frame->displayNewsDetail(12);
        QCOMPARE(heard.value("btnName").toString(), QString("newsDetail"));
        QCOMPARE(heard.value("newsId").toInt(), 12);
        QCOMPARE(heard.value("supressTabEvent").toBool(), true);
        frame->displayNewsDetailFromRoster(13);
        QCOMPARE(heard.value("btnName").toString(), QString("newsDetailFromRoste"));
        // The roster variant also sets the label of the tab bar, besides sending a different
        // button name.
        QCOMPARE(Constants::MORE_CONTENT_TAB_BAR_LABEL, QString("News"));
        // The listener writes to a local map by reference, so it has to be gone before this method
        // returns.
        Stage::instance().removeEventListener("buttonClicked", this);
    }

    void removeTextureSparesTheUsersAndSessionPictures()
    {
        build(QVariant(false), true);
        const QString folder = "downloadedPhotos_Football_3";
        QVERIFY(QDir(dir.path()).mkpath(folder));
        // The files stay empty because just their names matter: a.jpg in the folder stands for the
        // texture a.
        for (const char *name : {"a.jpg", "b.jpg", "me.jpg", "logo.png"})
            QFile(dir.path() + "/" + folder + "/" + name).open(QIODevice::WriteOnly);
        QImage picture(2, 2, QImage::Format_ARGB32);
        for (const char *name : {"a", "b", "me", "logo", "other"})
            assets.addTexture(name, picture);
        // me and logo have files in the folder as well, and are spared because the user's picture
        // and the session list name them.
        Constants::userImageTexture = "me";
        Constants::textureRepositorySessionImages = {"logo"};
        frame->removeTexture(folder);
        QVERIFY(!assets.hasTexture("a"));
        QVERIFY(!assets.hasTexture("b"));
        QVERIFY(assets.hasTexture("me"));
        QVERIFY(assets.hasTexture("logo"));
        // This texture has no file in the folder, so it has to stay.
        QVERIFY(assets.hasTexture("other"));
        frame->removeTexture("../outside"); // nothing outside the storage folder is listed
        QVERIFY(assets.hasTexture("other"));
    }
};

QTEST_MAIN(TestOuterFrame)
#include "tst_outerframe.moc"
