#include "RunningApp.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// The school's other pages through the running app's window: the drawer's
// pages, a player, an album's photo, the level selector, the schedule's
// filters, pull to refresh and the ways back.
class TestE2ePages : public QObject
{
    Q_OBJECT
    RunningApp app;

    PointerHarness &finger() { return *app.finger; }

    bool startOnSportHome(int input) { return app.start(PointerHarness::Input(input)) && app.closeDrawer(); }

    // The drawer's lower rows come into reach by a swipe up its list.
    bool swipeDrawerUp() { return finger().drag(PointerHarness::text("Baseball"), {0, -300}); }

    bool openSchedule()
    {
        return finger().tap(PointerHarness::button("Schedule"))
               && finger().waitShown(PointerHarness::text("Lakeshore Prep"));
    }

private slots:
    void initTestCase() { QVERIFY2(app.prepare(), qPrintable(app.server.errorText())); }
    void cleanup()
    {
        app.stop();
        PlatformInfo::setPlatform({});
    }

    // A drawer row opens its page, and a row of that page its own.
    void drawerPages_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("row");    // the drawer's row
        QTest::addColumn<bool>("swipe");     // below the first screenful
        QTest::addColumn<QString>("action"); // what the page asks for
        QTest::addColumn<QString>("entry");  // a part of the text of an entry of the page, "" for none
        QTest::addColumn<QString>("detail"); // what the entry asks for
        QTest::addColumn<QString>("shown");  // a part of a text its page then shows
        for (const int input : {int(PointerHarness::Mouse), int(PointerHarness::Touch)}) {
            const char *kind = input == PointerHarness::Mouse ? "mouse" : "touch";
            QTest::addRow("%s, sponsors", kind) << input << "Our Sponsors" << false << "getSponsorList"
                                                << "Harbor Pizza"
                                                << "getSponsor"
                                                << "Slices after every home game";
            QTest::addRow("%s, about school", kind) << input << "About School" << true << "getSchool"
                                                    << ""
                                                    << ""
                                                    << "Home of the Herons";
            QTest::addRow("%s, staff", kind) << input << "Staff" << true << "getStaffList"
                                             << "Coach Parker Patel"
                                             << ""
                                             << "ppatel@harborpoint.example";
        }
    }
    void drawerPages()
    {
        QFETCH(int, input);
        QFETCH(QString, row);
        QFETCH(bool, swipe);
        QFETCH(QString, action);
        QFETCH(QString, entry);
        QFETCH(QString, detail);
        QFETCH(QString, shown);
        QVERIFY(app.start(PointerHarness::Input(input)));
        if (swipe)
            QVERIFY2(swipeDrawerUp(), finger().why());
        QVERIFY2(finger().tap(PointerHarness::text(row)), finger().why());
        QVERIFY2(app.waitForRequest(action), qPrintable(action + " was not asked for"));
        if (!entry.isEmpty()) {
            QVERIFY2(finger().tap(PointerHarness::textWith(entry)), finger().why());
            if (!detail.isEmpty())
                QVERIFY2(app.waitForRequest(detail), qPrintable(detail + " was not asked for"));
        }
        QVERIFY2(finger().waitShown(PointerHarness::textWith(shown)), finger().why());
    }

    // Roster row to the athlete's profile.
    void rosterToAthlete_data() { RunningApp::inputKinds(); }
    void rosterToAthlete()
    {
        QFETCH(int, input);
        QVERIFY(startOnSportHome(input));
        QVERIFY2(finger().tap(PointerHarness::button("Roster")), finger().why());
        QVERIFY2(finger().tap(PointerHarness::text("QB")), finger().why());
        QVERIFY2(app.waitForRequest("getStudent"), "the row opened no athlete");
        QCOMPARE(app.lastParams("getStudent")["student_id"].toString(), QString("501"));
        QVERIFY2(finger().waitShown(PointerHarness::text("1 Logan Jensen")), finger().why());
    }

    // An album from the media tab, one of its photos in the viewer, the viewer closed.
    void albumPhotoViewer_data() { RunningApp::inputKinds(); }
    void albumPhotoViewer()
    {
        QFETCH(int, input);
        QVERIFY(startOnSportHome(input));
        QVERIFY2(finger().tap(PointerHarness::button("Media")), finger().why());
        QVERIFY2(finger().tap("MEDIA_TYPE_ALBUM"), finger().why());
        QVERIFY2(finger().tap(PointerHarness::button("Home Opener")), finger().why());
        QVERIFY2(app.waitForRequest("getAlbum"), "the album was not asked for");
        QCOMPARE(app.lastParams("getAlbum")["album_id"].toString(), QString("901"));
        QVERIFY2(finger().tap(PointerHarness::inside("grid", "0")), finger().why());
        QVERIFY2(finger().tap("closeBtn"), finger().why());
        QTRY_VERIFY(!finger().find("closeBtn"));
        QVERIFY2(finger().waitFor(PointerHarness::inside("grid", "0")), finger().why());
    }

    // A pull to refresh, the schedule's filters and the level selector.
    void scheduleControls_data() { RunningApp::inputKinds(); }
    void scheduleControls()
    {
        QFETCH(int, input);
        QVERIFY(startOnSportHome(input));
        QVERIFY2(openSchedule(), finger().why());
        // A pull below the top asks again.
        const int asked = app.received("getEventList").size();
        QVERIFY2(finger().drag(PointerHarness::text("Knights"), {0, 300}), finger().why());
        QVERIFY2(app.waitForRequest("getEventList", asked + 1), "the pull asked for nothing");

        // Practices join the games, and leave again.
        QVERIFY(!finger().find(PointerHarness::textWith("Varsity Practice")));
        QVERIFY2(finger().tap("filter1"), finger().why());
        QVERIFY2(finger().waitShown(PointerHarness::textWith("Varsity Practice")), finger().why());
        QVERIFY2(finger().tap("filter1"), finger().why());
        QTRY_VERIFY(!finger().find(PointerHarness::textWith("Varsity Practice")));

        // Another level: its schedule.
        QVERIFY2(finger().tap(PointerHarness::button("JV")), finger().why());
        QTRY_COMPARE_WITH_TIMEOUT(app.lastParams("getEventList")["level_id"].toString(), QString("12"), 10000);
        QTRY_VERIFY(finger().find(PointerHarness::button("JV"))->property("selected").toBool());
    }

    // Back from each page to the one that opened it: the header's back
    // button, and the back key where the platform has one.
    void backFromEachPage_data()
    {
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("backKey");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("back");   // the header's back button
        QTest::addColumn<QString>("before"); // a text of the page it returns to
        // The staff directory leaves the back key to the shell: only its own
        // back button leads from a profile to its list.
        const QList<std::tuple<QString, QString, QString, bool>> pages{
            {"game", "backBtn", "Lakeshore Prep", true},
            {"athlete", "backBtn", "QB", true},
            {"album", "backBtnFromAlbum", "Senior Night", true},
            {"sponsor", "backBtnExt", "Tide Sporting Goods", true},
            {"staff member", "staffList", "Coach Riley Kim", false}};
        for (const auto &[page, back, before, hasKey] : pages) {
            QTest::addRow("%s, back button", qPrintable(page))
                << int(PointerHarness::Mouse) << false << page << back << before;
            if (hasKey)
                QTest::addRow("%s, back key", qPrintable(page))
                    << int(PointerHarness::Touch) << true << page << back << before;
        }
    }
    void backFromEachPage()
    {
        QFETCH(int, input);
        QFETCH(bool, backKey);
        QFETCH(QString, page);
        QFETCH(QString, back);
        QFETCH(QString, before);
        if (backKey)
            PlatformInfo::setPlatform(PlatformInfo::ANDROID);
        QVERIFY(app.start(PointerHarness::Input(input)));
        PointerHarness &f = finger();
        QString shown; // a text of the page opened
        if (page == "sponsor") {
            QVERIFY2(f.tap(PointerHarness::text("Our Sponsors")) && f.tap(PointerHarness::text("Harbor Pizza")),
                     f.why());
            shown = "Slices after every home game";
        } else if (page == "staff member") {
            QVERIFY2(swipeDrawerUp() && f.tap(PointerHarness::text("Staff"))
                         && f.tap(PointerHarness::textWith("Coach Parker Patel")),
                     f.why());
            shown = "ppatel@harborpoint.example";
        } else {
            QVERIFY2(app.closeDrawer(), f.why());
            if (page == "game") {
                QVERIFY2(openSchedule() && f.tap(PointerHarness::text("Eagles")), f.why());
                shown = "FOLLOW GAME";
            } else if (page == "athlete") {
                QVERIFY2(f.tap(PointerHarness::button("Roster")) && f.tap(PointerHarness::text("QB")), f.why());
                shown = "1 Logan Jensen";
            } else {
                QVERIFY2(f.tap(PointerHarness::button("Media")) && f.tap("MEDIA_TYPE_ALBUM")
                             && f.tap(PointerHarness::button("Home Opener")),
                         f.why());
                // The demo album is dated five days before the service's today.
                shown = "Home Opener - " + QLocale::c().toString(QDate::currentDate().addDays(-5), "MMMM d, yyyy");
            }
        }
        QVERIFY2(f.waitShown(PointerHarness::text(shown)) || f.waitShown(PointerHarness::button(shown)), f.why());
        if (backKey)
            QVERIFY2(f.key(Qt::Key_Back), f.why());
        else
            QVERIFY2(f.tap(PointerHarness::button(back)), f.why());
        QVERIFY2(f.waitShown(PointerHarness::textWith(before)), f.why());
        QTRY_VERIFY(!f.showing(PointerHarness::text(shown)) && !f.showing(PointerHarness::button(shown)));
    }
};

RUNNING_APP_MAIN(TestE2ePages)
#include "tst_e2e_pages.moc"
