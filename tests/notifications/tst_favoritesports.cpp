/*
 * Drives the favourites page against a sample web service and checks what it shows, what it posts
 * and where the user ends up after saving or leaving. The session token, the constants, the
 * notifications model and the renderer's drawer state are shared and outlive a page, so init()
 * puts them back to a known start before a case runs. A test then usually loads a demo user,
 * builds the page through page() and finds rows by sport id. Results are read from the page, the
 * model singleton, the server's request log, and the two probes that stand for the menu drawer.
 * Pages are disposed before they are destroyed.
 */
#include "support/PlatformFakes.h"
#include "support/RecordingFrame.h"
#include "DemoUser.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "core/Stage.h"
#include "screens/favorites/FavoriteSportsMain.h"
#include "screens/favorites/FavoritesDrawerItemRenderer.h"
#include "services/PushNotificationService.h"
#include "support/PointerHarness.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"

#include <QJsonDocument>
#include <QSignalSpy>

// Stands in for the menu drawer: counts the rebuilds the page asks for.
class DrawerProbe : public QQuickItem
{
    Q_OBJECT
public:
    // Leaving the page, by saving or by skipping, is expected to bring this to 1. A refused or
    // failed save must leave it at 0.
    int resets = 0;
    // Invokable, so it can be called by name through the meta-object by code that does not know
    // this class.
    Q_INVOKABLE void resetList() { ++resets; }
};

// The favourites page against the sample web service, without drawing.
class TestFavoriteSports : public QObject
{
    Q_OBJECT
    PageFixture fx;
    // Constants::MENU_DRAWER_VIEW points here for the whole run. As a member it outlives the
    // pages, and init() only has to zero its counter.
    DrawerProbe drawer;
    // Holds the animated flag of each call to open the left drawer. Comparing it with a list
    // holding one true therefore checks both that there was a single opening and that it was
    // animated.
    QList<bool> drawerOpened;
    // Declared before push, because members are destroyed in reverse order and the service holding
    // this plugin's address has to go first.
    FakePushNotificationPlugin plugin;
    // Created once for the run. The pages get only the raw pointer, so ownership stays here.
    std::unique_ptr<PushNotificationService> push;

    // Sets the mode and the push service before initialize(), so that both are in place when the
    // page starts up. With prompt true the left button reads "Skip" and leaving raises a screen
    // event; with false it reads "Cancel" and leaving opens the menu drawer. The caller owns the
    // page and has to dispose it.
    std::unique_ptr<FavoriteSportsMain> page(bool prompt)
    {
        auto made = std::make_unique<FavoriteSportsMain>();
        made->setIsPrompt(prompt);
        made->setPushService(push.get());
        made->initialize();
        return made;
    }
    // A sport with a starred level appears twice under the same sport id, once as a favourite row
    // and once as a plain sport row. Testing isInFavorites picks the second, the one whose drawer
    // opens. The result is null when no row matches, and callers use it without a check, so they
    // must pass a sport of the demo school.
    static FavoritesDrawerItemRenderer *sportRow(FavoriteSportsMain &p, qint32 sportId)
    {
        for (FavoritesDrawerItemRenderer *row : p.rows())
            if (row->entry() && !row->entry()->isInFavorites && row->entry()->sportId == sportId)
                return row;
        return nullptr;
    }
    // The row's level list as it stands: the drawer that shows it, and the list.
    static double drawerHeight(FavoritesDrawerItemRenderer *row)
    {
        return PointerHarness::itemIn(row, "drawer")->height();
    }
    static QQuickItem *levelList(FavoritesDrawerItemRenderer *row) { return PointerHarness::itemIn(row, "levelList"); }
    // Returns the labels in row order. The text is sport, level in brackets and a trailing space,
    // for example "Boys Soccer (JV) ", and the expected strings have to keep that space.
    static QStringList favouriteLabels(FavoriteSportsMain &p)
    {
        QStringList out;
        for (FavoritesDrawerItemRenderer *row : p.rows())
            if (row->entry()->isInFavorites)
                out << row->label()->text();
        return out;
    }
    // Runs the frame clock until every drawer animation has ended.
    static void settle()
    {
        // Twenty steps of 0.02 move the clock by 0.4 without any real waiting. One step of 0.1
        // leaves a drawer half way, so the total has to stay well above that.
        for (int i = 0; i < 20; ++i)
            FrameClock::instance().advance(0.02);
    }
    static QStringList headers(const QList<FavoriteGroup> &groups)
    {
        QStringList out;
        for (const FavoriteGroup &g : groups)
            out << g.header;
        return out;
    }

private slots:
    // Qt Test runs this once, before the first case. If the server does not start, the check fails
    // here and no test function is run.
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        push = std::make_unique<PushNotificationService>(&plugin);
    }
    // Called by Qt Test before each test function and again for each data row, so rows of the same
    // test do not see each other's changes either.
    void init()
    {
        fx.reset();
        // The demo fan's favourites change only with the session the service gave that account.
        const SampleServer::Reply signIn = fx.server.getAction(
            "signIn",
            "user_id=undefined&email=fan%40harborpoint.example&paswd=herons-fan&device_id=d1&device_id_old=123");
        // Without a token the cases that save would fail later for a reason hard to trace, so a
        // failed sign-in ends the case here.
        QVERIFY(!signIn.sessionToken.isEmpty());
        // Requests take their session from this store. Putting another user's token here is how
        // the refused-save test gets its refusal.
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QString::fromLatin1(signIn.sessionToken));
        // Open drawers are remembered outside the page and carry over to the next one. A drawer
        // left open by one case would otherwise start open in the following case.
        FavoritesDrawerItemRenderer::resetDrawersState();
        Constants::MENU_DRAWER_VIEW = &drawer;
        drawer.resets = 0;
        drawerOpened.clear();
        Constants::openLeftDrawer_ref = [this](bool animated) { drawerOpened << animated; };
        // The test that expects a permission request switches the status to NOT_DETERMINED itself
        // and counts from this zero.
        plugin.requestCount = 0;
        plugin.status = PushNotificationPlugin::DENIED;
    }

    void groupsFollowTheFavourites_data()
    {
        QTest::addColumn<qint64>("user");
        QTest::addColumn<double>("bottomBar");
        QTest::addColumn<QStringList>("headers");
        QTest::addColumn<int>("favourites");
        // The casts are needed because Qt Test matches each value against the type its column was
        // declared with. A plain int in the qint64 column would abort the run.
        QTest::newRow("no favourites") << qint64(0) << 0.0 << QStringList{"All Sports"} << 0;
        QTest::newRow("two favourites") << qint64(9002) << 0.0 << QStringList{"Favorite", "All Sports"} << 2;
        QTest::newRow("bottom bar") << qint64(9003) << 20.0 << QStringList{"Favorite", "All Sports"} << 1;
    }
    void groupsFollowTheFavourites()
    {
        QFETCH(qint64, user);
        QFETCH(double, bottomBar);
        QFETCH(QStringList, headers);
        QFETCH(int, favourites);
        DemoUser::load(fx, user);
        // Has to be set before the page is built, since the groups get their footer flag from it:
        // 20 gives the last group a footer, 0 gives none.
        Constants::BOTTOM_BAR_HEIGHT = bottomBar;
        auto p = page(true);
        // Qualified with the class name because the fetched local variable headers hides the
        // helper function.
        QCOMPARE(TestFavoriteSports::headers(p->groups()), headers);
        // "All Sports" comes last, and it is the only group when nothing is starred. The count
        // stays at 8 for the users with favourites too, so starring a level does not take its
        // sport out of this group.
        QCOMPARE(p->groups().constLast().entries.size(), 8); // every sport of the demo school
        QCOMPARE(p->groups().constLast().hasFooter, bottomBar > 0);
        QCOMPARE(favouriteLabels(*p).size(), favourites);
        QCOMPARE(PointerHarness::itemIn<AppButton>(&*p, "leftButton")->label(), QStringLiteral("Skip"));
        p->dispose();
    }

    // The model is reset and only the user id is stored, so the page has no sports to show. Saving
    // must still post, with an empty array as the list, rather than skip the request.
    void noSportsGiveOneEmptyAllSportsGroupAndPostAnEmptyList()
    {
        NotificationsModel::resetInstance();
        Shared_Object::updateOther("userId", "9002");
        const QList<FavoriteGroup> groups = FavoritesList::build({}, -1);
        QCOMPARE(headers(groups), QStringList{"All Sports"});
        QVERIFY(groups.at(0).entries.isEmpty());
        auto p = page(false);
        QCOMPARE(PointerHarness::itemIn<AppButton>(&*p, "leftButton")->label(), QStringLiteral("Cancel"));
        p->save();
        // Runs the event loop while it polls, by default for up to five seconds, which lets the
        // asynchronous answer arrive.
        QTRY_VERIFY(!p->property("saving").toBool());
        QCOMPARE(fx.server.requests("updateFavouriteList").last()["form"]["favorites_json"].toString(),
                 QStringLiteral("[]"));
        p->dispose();
    }

    void favouriteRowsCarryTheirLevelAndEdit()
    {
        DemoUser::load(fx, 9002);
        auto p = page(false);
        QCOMPARE(favouriteLabels(*p), (QStringList{"Football (Varsity) ", "Girls Volleyball (Varsity) "}));
        FavoritesDrawerItemRenderer *row = p->rows().at(0);
        QVERIFY(row->star()->isVisible() && PointerHarness::itemIn<AppButton>(row, "edit")->isVisible());
        QVariantList sent;
        QObject listener;
        Stage::instance().addEventListener("buttonClicked", &listener, [&](const StageEvent &e) { sent << e.data; });
        PointerHarness::itemIn<AppButton>(row, "edit")->tap();
        QCOMPARE(sent.size(), 1);
        // The tap puts a map on the bus: btnName says which button it was, and obj carries the
        // level and its settings. Football is sport 1 and its Varsity level is 11.
        const QVariantMap data = sent.at(0).toMap();
        QCOMPARE(data.value("btnName").toString(), QStringLiteral("drawerItemFavoriteEditButton"));
        QCOMPARE(data.value("obj").toMap().value("levelId").toInt(), 11);
        // The two are compared as pointers, so the event has to carry the model's own settings
        // object and not an equal copy.
        QCOMPARE(data.value("obj").toMap().value("settings").value<NotificationSportSettingsVOPtr>(),
                 NotificationsModel::getInstance().getSettingsForSport(1));
        // A sport row has neither.
        FavoritesDrawerItemRenderer *sport = sportRow(*p, 2);
        // The same renderer draws both kinds of row, so the favourite parts must be hidden
        // explicitly on a sport row.
        QVERIFY(!sport->star()->isVisible() && !PointerHarness::itemIn<AppButton>(sport, "edit")->isVisible());
        QCOMPARE(sport->label()->text(), QStringLiteral("Boys Soccer"));
        // Tapping a favourite row's panel does nothing.
        row->tapPanel();
        QVERIFY(!row->isOpen());
        p->dispose();
    }

    void oneDrawerOpensAtATime()
    {
        DemoUser::load(fx);
        auto p = page(true);
        FavoritesDrawerItemRenderer *football = sportRow(*p, 1);
        FavoritesDrawerItemRenderer *soccer = sportRow(*p, 2);
        QCOMPARE(drawerHeight(football), 0.0);
        QVERIFY(!levelList(football)->isVisible());
        // Measured while the drawer is closed, so that the open row can be checked as exactly this
        // height plus the height of the level list.
        const double rowHeight = football->height();
        football->tapPanel();
        QCOMPARE(p->lastExpandedSportId(), 1);
        QVERIFY(levelList(football)->isVisible());
        // The list becomes visible at the tap but starts fully transparent; the animation brings
        // opacity and drawer height up together.
        QCOMPARE(levelList(football)->opacity(), 0.0);
        // Stops the animation part way. A drawer that jumped straight to its full height would
        // pass the later checks but not the one below.
        FrameClock::instance().advance(0.1);
        QVERIFY(drawerHeight(football) > 0 && drawerHeight(football) < levelList(football)->height());
        settle();
        QCOMPARE(drawerHeight(football), levelList(football)->height());
        QCOMPARE(levelList(football)->opacity(), 1.0);
        QCOMPARE(football->height(), rowHeight + levelList(football)->height());
        QCOMPARE(football->levels().size(), 3);
        QVERIFY(FavoritesDrawerItemRenderer::drawerOpen(1));

        // Opening one drawer closes the other. The football list is checked as hidden only after
        // settle(), when its closing animation has ended.
        soccer->tapPanel();
        settle();
        QVERIFY(!football->isOpen());
        QCOMPARE(drawerHeight(football), 0.0);
        QVERIFY(!levelList(football)->isVisible());
        QVERIFY(!FavoritesDrawerItemRenderer::drawerOpen(1));
        QVERIFY(soccer->isOpen());
        QCOMPARE(p->lastExpandedSportId(), 2);
        // The list below moved with the drawers.
        QCOMPARE(p->listContentHeight(), p->listColumn()->height());
        soccer->tapPanel(); // closes again
        settle();
        QCOMPARE(drawerHeight(soccer), 0.0);
        p->dispose();
    }

    void pickingALevelMovesItAndRedrawsTheLastDrawerOpen()
    {
        DemoUser::load(fx);
        plugin.status = PushNotificationPlugin::NOT_DETERMINED;
        auto p = page(true);
        sportRow(*p, 2)->tapPanel();
        settle();
        // The argument is the position in the level list, not an id: position 1 of sport 2 is the
        // JV level with id 22.
        sportRow(*p, 2)->tapLevel(1);
        // The token is not known to the server: the service is asked first.
        QCOMPARE(plugin.requestCount, 1);
        QVERIFY(NotificationsModel::getInstance().sportLevelIsFavorite(2, 22));
        QCOMPARE(favouriteLabels(*p), QStringList{"Boys Soccer (JV) "});
        // The row is looked up again because the change of favourites redraws the list, and a
        // pointer taken before the tap may no longer be valid.
        FavoritesDrawerItemRenderer *soccer = sportRow(*p, 2);
        QVERIFY(soccer->isOpen()); // toggled last on this page
        // No frame time has passed since the tap, so the redrawn drawer must stand at full height
        // at once instead of animating open again.
        QCOMPARE(drawerHeight(soccer), levelList(soccer)->height());
        QCOMPARE(soccer->levels().at(1).toMap().value("thumbnail").toString(), QStringLiteral("starYellow"));
        // The row is open because the page remembers the sport toggled last. The state shared
        // between pages is a separate record and already says closed.
        QVERIFY(!FavoritesDrawerItemRenderer::drawerOpen(2));

        // The same level again stops being a favourite.
        sportRow(*p, 2)->tapLevel(1);
        QVERIFY(!NotificationsModel::getInstance().sportLevelIsFavorite(2, 22));
        QVERIFY(favouriteLabels(*p).isEmpty());
        QCOMPARE(sportRow(*p, 2)->levels().at(1).toMap().value("thumbnail").toString(), QStringLiteral("starWhite"));
        p->dispose();
    }

    void starOfAFavouriteRowRemovesIt()
    {
        DemoUser::load(fx, 9002);
        auto p = page(false);
        // Favourite rows come first, so row 0 is Football (Varsity), which is sport 1 and level
        // 11.
        p->rows().at(0)->star()->tap();
        QVERIFY(!NotificationsModel::getInstance().sportLevelIsFavorite(1, 11));
        QCOMPARE(favouriteLabels(*p), QStringList{"Girls Volleyball (Varsity) "});
        p->dispose();
    }

    void drawerLeftOpenStaysOpenOnTheNextPage()
    {
        DemoUser::load(fx, 9002);
        auto p = page(false);
        sportRow(*p, 4)->tapPanel(); // no favourites in golf
        settle();
        p->dispose();
        // The first page is destroyed before the second is built, so only state kept outside the
        // pages can make the golf drawer start open.
        p.reset();
        auto next = page(false);
        QVERIFY(sportRow(*next, 4)->isOpen());
        // The new page has toggled nothing itself, which shows that the open drawer did not come
        // from its own memory.
        QCOMPARE(next->lastExpandedSportId(), ToolbeltConstants::INTEGER_INVALID_VALUE);
        // Football has a favourite row: opening its drawer closes that row's again.
        sportRow(*next, 1)->tapPanel();
        settle();
        // The state is looked up by sport id. Golf is cleared because another drawer opened, and
        // id 1 ends up closed because football's favourite row shares it.
        QVERIFY(!FavoritesDrawerItemRenderer::drawerOpen(4));
        QVERIFY(!FavoritesDrawerItemRenderer::drawerOpen(1));
        next->dispose();
    }

    void saveLeaves_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("first run") << true;
        QTest::newRow("from the drawer") << false;
    }
    void saveLeaves()
    {
        QFETCH(bool, prompt);
        DemoUser::load(fx, 9002);
        auto p = page(prompt);
        QSignalSpy events(p.get(), &NavigatorScreen::screenEvent);
        sportRow(*p, 4)->tapPanel();
        sportRow(*p, 4)->tapLevel(0);
        // Taken before save(), so the request can be compared with the state the user saw when
        // pressing the button.
        const QString expected = NotificationsModel::getInstance().sportLevelFavoriteStatesToJSONString();
        p->save();
        // Both calls run before the event loop can deliver an answer, so the second meets the
        // saving flag. The log must then hold a single post.
        p->save(); // the button does nothing while the post is out
        QVERIFY(p->property("saving").toBool());
        QTRY_VERIFY(!p->property("saving").toBool());
        const QJsonArray posts = fx.server.requests("updateFavouriteList");
        QCOMPARE(posts.size(), 1);
        const QJsonObject form = posts.at(0)["form"].toObject();
        QCOMPARE(form.value("user_id").toString(), QStringLiteral("9002"));
        QCOMPARE(form.value("action").toString(), QStringLiteral("updateFavouriteList"));
        // The request log keeps long values as their length; the server's favourites show the content.
        QCOMPARE(form.value("favorites_json").toString(), QStringLiteral("<%1 characters>").arg(expected.size()));
        // Every level of every sport, favourite or not.
        const QJsonArray sent = QJsonDocument::fromJson(expected.toUtf8()).array();
        QCOMPARE(sent.size(), 8);
        QCOMPARE(sent.at(3)["levels"][0]["is_favorite"].toInt(), 1);
        QCOMPARE(sent.at(1)["levels"][0]["is_favorite"].toInt(), 0);
        QCOMPARE(drawer.resets, 1);
        // On the first run the page hands over to the next screen through a screen event and
        // leaves the drawer shut. Opened from the drawer, it goes back there and raises no event.
        if (prompt) {
            QCOMPARE(events.count(), 1);
            QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("appEntryInternal"));
            QVERIFY(drawerOpened.isEmpty());
        } else {
            QCOMPARE(events.count(), 0);
            QCOMPARE(drawerOpened, QList<bool>{true});
        }
        // The server keeps the new favourite.
        DemoUser::load(fx, 9002);
        // The load replaces the model's contents with the server's answer, so the star found here
        // is the stored one and not the page's own edit.
        QVERIFY(NotificationsModel::getInstance().sportLevelIsFavorite(4, 41));
        p->dispose();
    }

    // A refused post keeps the page and its stars, and says why; an ended
    // session has been told by the session's own notice.
    void refusedSaveKeepsThePageAndSaysSo_data()
    {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("told");
        QTest::newRow("another user's session") << "403"
                                                << "This is another user's account";
        QTest::newRow("server error") << "500"
                                      << "Internal error";
        QTest::newRow("ended session") << "401"
                                       << "";
    }
    void refusedSaveKeepsThePageAndSaysSo()
    {
        QFETCH(QString, refusal);
        QFETCH(QString, told);
        DemoUser::load(fx, 9002);
        // The refusals are produced in different ways. For 403 the post for user 9002 goes out
        // with the session of user 9003, for 401 the token is taken away, and 500 is a fault set
        // on the server. The token changes after the load, which still runs with the fan's own
        // session.
        if (refusal == QLatin1String("403"))
            Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY,
                                       QString::fromLatin1(fx.server.demoSession(9003)));
        else if (refusal == QLatin1String("401"))
            Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QString());
        else
            QVERIFY(fx.server.failNext("updateFavouriteList", "http500"));
        RecordingFrame frame;
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        auto p = page(false);
        p->save();
        QTRY_VERIFY(!p->property("saving").toBool());
        // One request only: a refused post is not sent again by itself.
        QCOMPARE(fx.requestCount("updateFavouriteList"), 1);
        QCOMPARE(drawer.resets, 0);
        QVERIFY(drawerOpened.isEmpty());
        QCOMPARE(frame.errorMesgs.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
            QCOMPARE(frame.errorMesgs.first().mesg, told);
        QVERIFY(NotificationsModel::getInstance().sportLevelIsFavorite(1, 11));
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = nullptr;
        p->dispose();
    }

    void failedSaveKeepsThePageForAnotherTry()
    {
        DemoUser::load(fx, 9002);
        // The answer is held back for 1500 ms, so the failure event below reaches the page while
        // the post is still out.
        fx.server.failNext("updateFavouriteList", "delay", 1, 1500);
        auto p = page(false);
        p->save();
        // The client gives up on the post (a transfer error it does not retry).
        Stage::instance().dispatchEvent(Webservice::FAILURE_EVENT, {},
                                        {{"action", "updateFavouriteList"}, {"method", "POST"}});
        QVERIFY(!p->property("saving").toBool());
        QCOMPARE(drawer.resets, 0);
        QVERIFY(drawerOpened.isEmpty());
        QTest::qWait(1700); // the late answer of the abandoned post changes nothing
        QVERIFY(drawerOpened.isEmpty());
        // Works only if the failure cleared the saving flag. The drawer must then have opened
        // once, for this second post alone.
        p->save();
        QTRY_VERIFY(!p->property("saving").toBool());
        QCOMPARE(drawerOpened, QList<bool>{true});
        p->dispose();
    }

    void skipAndCancelPostNothing_data()
    {
        QTest::addColumn<bool>("prompt");
        QTest::newRow("skip") << true;
        QTest::newRow("cancel") << false;
    }
    void skipAndCancelPostNothing()
    {
        QFETCH(bool, prompt);
        DemoUser::load(fx);
        auto p = page(prompt);
        QSignalSpy events(p.get(), &NavigatorScreen::screenEvent);
        // Stars a level first, so there is a change that a wrong post could carry.
        sportRow(*p, 1)->tapLevel(0);
        PointerHarness::itemIn<AppButton>(&*p, "leftButton")->tap();
        QCOMPARE(drawer.resets, 1);
        QCOMPARE(events.count(), prompt ? 1 : 0);
        QCOMPARE(drawerOpened.size(), prompt ? 0 : 1);
        // Gives a post sent by mistake time to reach the server; a count read straight away would
        // be 0 either way.
        QTest::qWait(100);
        QCOMPARE(fx.requestCount("updateFavouriteList"), 0);
        // The model keeps the star until the next "getList".
        QVERIFY(NotificationsModel::getInstance().sportLevelIsFavorite(1, 11));
        p->dispose();
    }

    void sportNamesNeverThrow()
    {
        // Replaces the shared data with one sport. Id 7 is missing from the list, and after the
        // data is emptied there is no list at all; both give a text naming the id.
        Constants::APP_DATA = {{"sport_list", QVariantList{QVariantMap{{"sport_id", 1}, {"sport_name", "Football"}}}}};
        QCOMPARE(FavoritesList::sportName(1), QStringLiteral("Football"));
        QCOMPARE(FavoritesList::sportName(7), QStringLiteral("unknown sport, ID:7"));
        Constants::APP_DATA = {};
        QCOMPARE(FavoritesList::sportName(1), QStringLiteral("unknown sport, ID:1"));
    }

    void schoolLogoComesFromTheStoreOrGetSchool()
    {
        DemoUser::load(fx);
        Constants::SCHOOL_LOGO_URL.clear();
        auto p = page(true);
        // Read before the logo arrives. The address and then the image come in later, hence the
        // two separate waits, and the list top must move down by exactly the logo's height.
        const double listTop = p->listTop();
        QVERIFY(!p->logo()->isVisible());
        QTRY_VERIFY(Constants::SCHOOL_LOGO_URL.endsWith("harbor-point.png"));
        QTRY_VERIFY(p->logo()->isVisible());
        QCOMPARE(p->listTop(), listTop + p->logo()->height()); // the list shrinks under it
        p->dispose();
        // The count is compared with its own earlier value, so it does not matter how many
        // requests the first page made.
        const int asked = fx.requestCount("getSchool");
        auto again = page(true);
        QTest::qWait(100);
        QCOMPARE(fx.requestCount("getSchool"), asked); // the address is known
        again->dispose();
    }
};

// Supplies main() for this test program. The moc output is included after the classes because they
// are declared in a source file and not in a header.
QTEST_MAIN(TestFavoriteSports)
#include "tst_favoritesports.moc"
