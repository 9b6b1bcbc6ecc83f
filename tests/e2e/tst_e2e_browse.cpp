#include "RunningApp.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Reading the school's pages through the running app's window, tap by tap:
// what the service is asked and what the window shows next.
class TestE2eBrowse : public QObject
{
    Q_OBJECT
    RunningApp app;

    PointerHarness &finger() { return *app.finger; }

    // The sport/level pairs the service keeps as the device user's favourites.
    QStringList favouritesKept()
    {
        const QString user = Shared_Object::getFromOther("userId").toString();
        const QJsonObject list =
            app.server.getAction("getList", "notification_groups=true&user_id=" + user).json().toObject();
        QStringList kept;
        for (const QJsonValue &sport : list["notification_list"].toArray()) {
            for (const QJsonValue &level : sport["levels"].toArray()) {
                if (level["is_favorite"].toInt() == 1)
                    kept << QStringLiteral("%1/%2").arg(sport["sport_id"].toInt()).arg(level["level_id"].toInt());
            }
        }
        return kept;
    }

    // A later run with the drawer closed on the football home.
    bool startOnSportHome(int input) { return app.start(PointerHarness::Input(input)) && app.closeDrawer(); }

private slots:
    void initTestCase() { QVERIFY2(app.prepare(), qPrintable(app.server.errorText())); }
    void cleanup() { app.stop(); }

    // Welcome, the notification prompt, a favourite picked and saved, the drawer.
    void firstLaunch_data() { RunningApp::inputKinds(); }
    void firstLaunch()
    {
        QFETCH(int, input);
        QVERIFY(app.start(PointerHarness::Input(input), true));
        QVERIFY2(finger().tap("getStartedBtn"), finger().why());
        QVERIFY2(finger().tap("nextButton"), finger().why());
        QVERIFY2(finger().tap(PointerHarness::text("Football")), finger().why());
        QVERIFY2(finger().tap(PointerHarness::inside("levelRow", PointerHarness::text("Varsity"))), finger().why());
        QVERIFY2(finger().tap("saveButton"), finger().why());
        QVERIFY2(app.waitForRequest("updateFavouriteList"), "Save sent no favourites");
        QCOMPARE(favouritesKept(), QStringList{"1/11"});
        // The drawer, open on the new favourite.
        QVERIFY2(finger().waitFor(PointerHarness::text("Football (Varsity)")), finger().why());
        QVERIFY2(finger().waitFor("signInBtn"), finger().why());
        app.shoot(QStringLiteral("first-launch-drawer"));
    }

    // Each footer tab: its request goes out, its page shows, the tab is selected.
    void footerTabs_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("shown");
        const QList<std::tuple<QString, QString, QString>> tabs{{"Schedule", "getEventList", "Lakeshore Prep"},
                                                                {"Roster", "getRoster", "QB"},
                                                                {"News", "getNewsList", "Herons Roll Past Rivals"},
                                                                {"Media", "getMedia", "Home Opener"},
                                                                {"Social", "getSocial", "FACEBOOK"}};
        for (const int input : {int(PointerHarness::Mouse), int(PointerHarness::Touch)}) {
            for (const auto &[tab, action, shown] : tabs)
                QTest::addRow("%s, %s", input == PointerHarness::Mouse ? "mouse" : "touch", qPrintable(tab))
                    << input << tab << action << shown;
        }
    }
    void footerTabs()
    {
        QFETCH(int, input);
        QFETCH(QString, tab);
        QFETCH(QString, action);
        QFETCH(QString, shown);
        QVERIFY(startOnSportHome(input));
        const int before = app.received(action).size();
        QVERIFY2(finger().tap(PointerHarness::button(tab)), finger().why());
        QVERIFY2(app.waitForRequest(action, before + 1), qPrintable(action + " was not asked for"));
        QVERIFY2(finger().waitShown(PointerHarness::text(shown)) || finger().waitShown(PointerHarness::button(shown)),
                 finger().why());
        QTRY_VERIFY(finger().find(PointerHarness::button(tab))->property("selected").toBool());
    }

    // Back from the sport home's next game, the Schedule tab still opens the schedule.
    void scheduleTabAfterGameFromHome_data() { RunningApp::inputKinds(); }
    void scheduleTabAfterGameFromHome()
    {
        QFETCH(int, input);
        QVERIFY(startOnSportHome(input));
        QVERIFY2(finger().tap("nextGame"), finger().why());
        QVERIFY2(finger().tap(PointerHarness::button("backBtn")), finger().why());
        QVERIFY2(finger().waitShown("nextGame"), finger().why());
        QVERIFY2(finger().tap(PointerHarness::button("Schedule")), finger().why());
        QVERIFY2(finger().waitShown(PointerHarness::text("Lakeshore Prep")), finger().why());
    }

    // A schedule row opens its game; FOLLOW GAME asks to follow it.
    void scheduleRowToFollowGame_data() { RunningApp::inputKinds(); }
    void scheduleRowToFollowGame()
    {
        QFETCH(int, input);
        QVERIFY(startOnSportHome(input));
        QVERIFY2(finger().tap(PointerHarness::button("Schedule")), finger().why());
        QVERIFY2(finger().tap(PointerHarness::text("Eagles")), finger().why());
        QVERIFY2(app.waitForRequest("getEvent"), "the row opened no game");
        QCOMPARE(app.lastParams("getEvent")["event_id"].toString(), QString("1006"));
        QVERIFY2(finger().tap("followBtn"), finger().why());
        QVERIFY2(app.waitForRequest("followGame"), "FOLLOW GAME sent nothing");
        QCOMPARE(app.lastParams("followGame")["game_id"].toString(), QString("1006"));
        QCOMPARE(app.lastParams("followGame")["follow"].toString(), QString("1"));
        // The notice about following, closed with its OK.
        QVERIFY2(finger().tap("alertOption0"), finger().why());
        QVERIFY2(finger().waitShown(PointerHarness::button("UNFOLLOW")), finger().why());
    }

    // The notification centre from the drawer; an entry's "View" opens what it names.
    void notificationCentreView_data() { RunningApp::inputKinds(); }
    void notificationCentreView()
    {
        QFETCH(int, input);
        QVERIFY(app.start(PointerHarness::Input(input)));
        QVERIFY2(finger().tap(PointerHarness::text("Notifications")), finger().why());
        QVERIFY2(finger().waitFor(PointerHarness::textWith("Game Day")), finger().why());
        // The first entry's "View": the game day of today's football game.
        QVERIFY2(finger().waitFor(PointerHarness::text("View")), finger().why());
        QVERIFY2(finger().tap(finger().findAll(PointerHarness::text("View")).first()), finger().why());
        QVERIFY2(app.waitForRequest("getEvent"), "View opened no game");
        QCOMPARE(app.lastParams("getEvent")["event_id"].toString(), QString("1006"));
        QVERIFY2(finger().waitFor("followBtn"), finger().why());
    }
};

RUNNING_APP_MAIN(TestE2eBrowse)
#include "tst_e2e_browse.moc"
