/*
 * Creates the welcome screen, its logo panels and the school pickers as plain items, then reads
 * back their positions, texts and reactions to taps. init() resets the fixture and the app data; a
 * test sets Constants first and then constructs or initializes an item, because layout and text
 * are worked out at that point. Child items are looked up by name through PointerHarness. A tap
 * ends in one of the lists the fixture records (opened addresses, commands, school picks) or in
 * the screen's own signal, and the tests check what arrived as well as what stayed empty.
 */
#include "DrawerFixture.h"
#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "gadgets/logos/LiveStreamCenterPanel.h"
#include "gadgets/logos/PoweredByCompanyLogo.h"
#include "gadgets/logos/SchoolLogo_AboutSchoolAndLiveStream.h"
#include "gadgets/logos/SchoolLogo_WelcomeScreen.h"
#include "gadgets/logos/TouchBeginArea.h"
#include "screens/schools/SchoolListContentView.h"
#include "screens/schools/SchoolListItemRenderer.h"
#include "screens/schools/SchoolListView.h"
#include "screens/welcome/WelcomeMain.h"
#include "support/PointerHarness.h"

#include <QtTest>

#include <memory>

// The welcome screen, the logo panels and the two school pickers, from the
// sample web service's answers, without drawing.
class TestWelcomePickers : public QObject
{
    Q_OBJECT
    DrawerFixture fx;

    // Makes one school with the given store addresses and returns its list entry. entries() puts
    // the state's heading at index 0, so the school is at 1. An invalid QVariant stands for a
    // school without that address.
    static QVariantMap school(const QVariant &apple, const QVariant &google)
    {
        return SchoolListItemRenderer::entries(QList<StateVO>{[&] {
                   StateVO state("Ohio");
                   state.schools() << SchoolVO("7", "North", "Owls", "Akron", "Ohio", apple, google, "");
                   return state;
               }()})
            .at(1)
            .toMap();
    }

private slots:
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.server.errorText())); }
    void init()
    {
        fx.reset();
        Constants::APP_DATA = fx.appData();
    }

    void welcomePlacementByPhone_data()
    {
        QTest::addColumn<bool>("likeX");
        QTest::addColumn<bool>("xr");
        QTest::addColumn<bool>("xsMax");
        QTest::addColumn<QList<double>>("expected"); // logo top, button bottom, strip bottom, font, scale, pressed
        QTest::newRow("plain") << false << false << false << QList<double>{230, 540, 120, 80, 1, 0.9};
        QTest::newRow("notched") << true << false << false << QList<double>{430, 840, 420, 80, 0.75, 0.75};
        QTest::newRow("XR") << false << true << false << QList<double>{430, 840, 420, 80, 0.75, 0.75};
        // This phone also counts as notched, so it takes the notched positions, but xsMax changes
        // the font to 73 and the holder's scale to 1. logoScale() does not follow that change:
        // likeX alone still gives 0.75.
        QTest::newRow("XS Max") << true << false << true << QList<double>{430, 840, 420, 73, 1, 0.9};
    }
    void welcomePlacementByPhone()
    {
        QFETCH(bool, likeX);
        QFETCH(bool, xr);
        QFETCH(bool, xsMax);
        QFETCH(QList<double>, expected);
        Constants::IS_LIKE_IPHONEX = likeX;
        Constants::IS_IPHONEXR = xr;
        Constants::IS_IPHONEXS_MAX = xsMax;
        WelcomeMain screen;
        screen.setSize({414, 896});
        screen.initialize();
        const double u = Constants::SCALE_FACTOR;
        QCOMPARE(PointerHarness::itemIn<SchoolLogo_WelcomeScreen>(&screen, "logoPanel")->y(), expected[0] * u);
        QCOMPARE(PointerHarness::itemIn<SchoolLogo_WelcomeScreen>(&screen, "logoPanel")->width(), 414.0);
        QQuickItem *holder = PointerHarness::itemIn(&screen, "getStartedHolder");
        QCOMPARE(896 - (holder->y() + holder->height()), expected[1] * u);
        QCOMPARE(PointerHarness::itemIn<PoweredByCompanyLogo>(&screen, "poweredBy")->x(), 0.0);
        QCOMPARE(PointerHarness::itemIn<PoweredByCompanyLogo>(&screen, "poweredBy")->width(), 414.0);
        QCOMPARE(896
                     - (PointerHarness::itemIn<PoweredByCompanyLogo>(&screen, "poweredBy")->y()
                        + PointerHarness::itemIn<PoweredByCompanyLogo>(&screen, "poweredBy")->height()),
                 expected[2] * u);
        QCOMPARE(PointerHarness::itemIn<AppButton>(&screen, WelcomeMain::GET_STARTED)->labelRenderer().fontSize,
                 expected[3] * u);
        QCOMPARE(holder->scale(), expected[4]);
        // The pressed size is the holder's scale times the button's own. On a plain phone 1 times
        // 0.9 gives 0.9; on a notched one 0.75 times 1 gives 0.75, so there the button must not
        // shrink any further when pressed.
        QCOMPARE(holder->scale()
                     * PointerHarness::itemIn<AppButton>(&screen, WelcomeMain::GET_STARTED)->scaleWhenDown(),
                 expected[5]);
        QCOMPARE(PoweredByCompanyLogo::logoScale(), (likeX || xr) ? 0.75 : 1.0);
    }

    void getStartedAndTheMakersSite()
    {
        WelcomeMain screen;
        screen.initialize();
        AppButton *button = PointerHarness::itemIn<AppButton>(&screen, WelcomeMain::GET_STARTED);
        QCOMPARE(button->name(), QString("getStartedBtn"));
        QCOMPARE(button->label(), QString("GET STARTED"));
        auto *skin = qobject_cast<AssetImage *>(button->skin());
        QCOMPARE(skin->textureName(), QString("getStartButtonWelcome"));
        QCOMPARE(skin->tint(), QColor(0x1583C1)); // the school colour of the demo school
        QSignalSpy events(&screen, &NavigatorScreen::screenEvent);
        button->tap();
        QCOMPARE(events.size(), 1);
        QCOMPARE(events.first().at(0).toString(), QString("notificationsPrompt"));
        QVERIFY(fx.clicks.isEmpty()); // nothing on the command bus

        // A touch that begins on the strip opens the configured site, once per touch.
        Constants::MAKER_SITE_URL = QUrl(Constants::BASE_URL_FOR_POST).resolved(QUrl("/page/maker")).toString();
        // MAKER_SITE_URL was changed after initialize(), so the strip has to read it when touched.
        // The address is the sample server's host with its path replaced, which lets the GET below
        // prove that the opened page exists.
        auto *touch = PointerHarness::itemIn<PoweredByCompanyLogo>(&screen, "poweredBy")->findChild<TouchBeginArea *>();
        QVERIFY(touch);
        QCOMPARE(touch->size(), PointerHarness::itemIn<PoweredByCompanyLogo>(&screen, "poweredBy")->size());
        emit touch->began();
        emit touch->began();
        const QUrl site(Constants::MAKER_SITE_URL);
        QCOMPARE(fx.opened, (QList<QUrl>{site, site}));
        QCOMPARE(fx.opened.first().scheme(), QString("http"));
        QCOMPARE(fx.server.get(fx.opened.first().toString()).httpStatus, 200);
    }

    void welcomeButtonWithoutSchoolColourIsRed()
    {
        Constants::APP_DATA.remove("school_color");
        WelcomeMain screen;
        screen.initialize();
        // The key is removed before initialize(), which then falls back to 0xFF0000. QColor
        // ignores the alpha part of such a number, so this is opaque red.
        QCOMPARE(
            qobject_cast<AssetImage *>(PointerHarness::itemIn<AppButton>(&screen, WelcomeMain::GET_STARTED)->skin())
                ->tint(),
            QColor(0xFF0000));
    }

    // The rows sit on both sides of the limits: up to 7 characters give 145, 8 to 12 give 100, and
    // 13 give 70.
    void welcomeNameSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("size");
        QTest::newRow("7") << "Herons!" << 145.0;
        QTest::newRow("8") << "Herons!!" << 100.0;
        QTest::newRow("12") << "Herons Sport" << 100.0;
        QTest::newRow("13") << "Herons Sports" << 70.0;
    }
    void welcomeNameSize()
    {
        QFETCH(QString, name);
        QFETCH(double, size);
        QCOMPARE(SchoolLogo_WelcomeScreen::nameFontSize(name), size);
        // The added tag counts towards the size, but its escaping does not. A name of 7 characters
        // becomes 10 and gets 100, not the 145 of the bare name, nor the 70 that its escaped form
        // of 16 would get.
        Constants::APP_DATA.insert("app_name", name + "<b>");
        QQuickItem parent;
        SchoolLogo_WelcomeScreen panel;
        // The panel builds its content when it gets a parent, not in the constructor. The parent
        // is declared first, so the panel is destroyed before it.
        QVERIFY(!panel.isBuilt());
        panel.setParentItem(&parent);
        QVERIFY(panel.isBuilt());
        // Plain text: markup in a name is shown, not applied.
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&panel, "appName")->text(), (name + "<b>").toHtmlEscaped());
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&panel, "appName")->renderer().fontSize,
                 SchoolLogo_WelcomeScreen::nameFontSize(name + "<b>") * Constants::SCALE_FACTOR);
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&panel, "appName")->width(), 414.0);
        QVERIFY(PointerHarness::itemIn<AppLabel>(&panel, "appName")->wordWrap());
        QCOMPARE(panel.logo()->y(),
                 PointerHarness::itemIn<AppLabel>(&panel, "appName")->height() + 20 * Constants::SCALE_FACTOR);
        QCOMPARE(panel.logo()->size(), QSizeF(414, 400 * Constants::SCALE_FACTOR));
    }

    void welcomeNameFallsBackToTheSchool()
    {
        Constants::APP_DATA.remove("app_name");
        QCOMPARE(SchoolLogo_WelcomeScreen::appName(), QString("Harbor Point High School"));
    }

    void headerLogoPanel_data()
    {
        QTest::addColumn<QVariant>("logo");
        QTest::addColumn<QString>("name");
        QTest::newRow("both") << QVariant("about") << "Harbor Point";
        QTest::newRow("name only") << QVariant() << "Harbor Point";
        QTest::newRow("logo only") << QVariant("about") << "";
    }
    void headerLogoPanel()
    {
        QFETCH(QVariant, logo);
        QFETCH(QString, name);
        const double u = Constants::SCALE_FACTOR;
        // The last two sizes are ignored.
        SchoolLogo_AboutSchoolAndLiveStream panel(logo, 400 * u, 1 * u, name, 10, 10);
        QCOMPARE(panel.size(), QSizeF(414, 400 * u));
        QCOMPARE(bool(panel.logo()), logo.isValid());
        QCOMPARE(bool(PointerHarness::itemIn<AppLabel>(&panel, "schoolName")), !name.isEmpty());
        if (panel.logo()) {
            // The panel is 400 units high and the logo takes 380 of them. The name starts at the
            // logo's lower edge plus the gap passed in, 380 + 1 = 381 units. Where it stands
            // without a logo is not checked here.
            QCOMPARE(panel.logo()->size(), QSizeF(414, 380 * u));
            QCOMPARE(panel.logo()->y(), 0.0);
        }
        if (panel.logo() && PointerHarness::itemIn<AppLabel>(&panel, "schoolName"))
            QCOMPARE(PointerHarness::itemIn<AppLabel>(&panel, "schoolName")->y(), 380 * u + 1 * u);
    }

    void liveStreamPlayButton()
    {
        LiveStreamCenterPanel panel;
        QCOMPARE(
            PointerHarness::itemIn<AppButton>(&panel, PointerHarness::button("playBtn_liveStream"))->scaleWhenDown(),
            0.95);
        QCOMPARE(panel.label()->text(), QString("Play Stream"));
        QCOMPARE(panel.background()->textureName(), QString("centerOverlay_liveStream"));
        // Unlike the get-started button, which emits screenEvent and leaves the command bus empty,
        // this one sends its name over the bus.
        PointerHarness::itemIn<AppButton>(&panel, PointerHarness::button("playBtn_liveStream"))->tap();
        QCOMPARE(fx.clicks, (QList<QVariantMap>{{{"btnName", "playBtn_liveStream"}}}));
    }

    void pickersGroupByState()
    {
        fx.loadSchools();
        const QVariantList entries = SchoolListItemRenderer::entries(Constants::SCHOOL_LIST_DATA);
        QStringList seen;
        // One renderer takes every entry in turn, so setItem() must switch the texture and the
        // logo's visibility both ways and leave nothing of the previous entry behind.
        SchoolListItemRenderer row;
        for (const QVariant &entry : entries) {
            row.setItem(entry.toMap());
            seen << (row.isState() ? "# " + row.stateLabel() : row.schoolName() + " | " + row.secondLine());
            QCOMPARE(row.backgroundTexture(), row.isState() ? QString("schoollistback1") : QString("schoollistback2"));
            QCOMPARE(row.logo()->isVisible(), !row.isState());
        }
        QCOMPARE(seen,
                 (QStringList{"# ARIZONA", "Mesa Verde High | Hawks - Red Rock", "# CALIFORNIA",
                              "Harbor Point High School | Herons - Bayview", "Cedar Ridge Academy | Foxes - Pine Falls",
                              "# OREGON", "Lakeshore Prep | Otters - Millbrook",
                              "Granite Valley High | Rams - Stonebridge"}));
        // Both pickers show the same list.
        SchoolListView before;
        QCOMPARE(before.schools(), entries);
        SchoolListContentView inside;
        inside.initialize();
        QCOMPARE(inside.schools(), entries);
        QCOMPARE(Constants::currentScreenName, QString("school-list"));
        // Nothing to list: the head box and an empty list.
        Constants::SCHOOL_LIST_DATA = QList<StateVO>{};
        SchoolListView empty;
        QVERIFY(empty.schools().isEmpty());
        QVERIFY(empty.head());
    }

    void secondLineWithMissingParts()
    {
        SchoolListItemRenderer row;
        // An empty mascot and a missing city count alike: the dash is written when both parts are
        // there, as in Hawks - Red Rock. The second setItem() has no city, so Akron from the first
        // must not remain.
        row.setItem(QVariantMap{{"kind", "school"}, {"name", "A"}, {"mascot", ""}, {"city", "Akron"}});
        QCOMPARE(row.secondLine(), QString("Akron"));
        row.setItem(QVariantMap{{"kind", "school"}, {"name", "A"}, {"mascot", "Owls"}});
        QCOMPARE(row.secondLine(), QString("Owls"));
    }

    // Android looks at the google address and the other platforms at the apple one. The other
    // store's address is not used as a substitute, so android with apple only is chosen in the
    // app. A blank address counts as none.
    void tapRules_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QVariant>("apple");
        QTest::addColumn<QVariant>("google");
        QTest::addColumn<QString>("opened"); // "" when chosen in the app
        const QString ios = "https://store.example/ios/north", android = "https://store.example/android/north";
        QTest::newRow("android, both") << "ANDROID" << QVariant(ios) << QVariant(android) << android;
        QTest::newRow("android, apple only") << "ANDROID" << QVariant(ios) << QVariant() << "";
        QTest::newRow("ios, apple only") << "IOS" << QVariant(ios) << QVariant() << ios;
        QTest::newRow("ios, google only") << "IOS" << QVariant() << QVariant(android) << "";
        QTest::newRow("desktop, both") << "DESKTOP" << QVariant(ios) << QVariant(android) << ios;
        QTest::newRow("blank address") << "IOS" << QVariant(" ") << QVariant() << "";
        // Only a web address goes outside; anything else is chosen in the app.
        QTest::newRow("not a web address") << "IOS" << QVariant("file:///etc/passwd") << QVariant() << "";
        QTest::newRow("script") << "ANDROID" << QVariant() << QVariant("javascript:alert(1)") << "";
    }
    void tapRules()
    {
        QFETCH(QString, platform);
        QFETCH(QVariant, apple);
        QFETCH(QVariant, google);
        QFETCH(QString, opened);
        // IS_ANDROID is the one platform flag set here, so the IOS and DESKTOP rows run the same
        // way. This is why a desktop with both addresses opens the apple one.
        Constants::IS_ANDROID = platform == "ANDROID";
        const QVariantMap entry = school(apple, google);
        SchoolListItemRenderer row;
        row.setItem(entry);
        row.tap();
        if (opened.isEmpty()) {
            QVERIFY(fx.opened.isEmpty());
            QCOMPARE(fx.schoolPicks.size(), 1);
            QCOMPARE(fx.schoolPicks.first().value("id").toString(), QString("7"));
        } else {
            QCOMPARE(fx.opened, QList<QUrl>{QUrl(opened)});
            QVERIFY(fx.schoolPicks.isEmpty());
        }
        // A state heading does nothing.
        row.setItem(SchoolListItemRenderer::entries(QList<StateVO>{StateVO("Ohio")}).first().toMap());
        // A state without schools still yields its heading, so first() has an entry to return. The
        // two lists are cleared because they hold the result of the tap before.
        QVERIFY(row.isState());
        fx.opened.clear();
        fx.schoolPicks.clear();
        row.tap();
        QVERIFY(fx.opened.isEmpty() && fx.schoolPicks.isEmpty());
    }

    void sampleSchoolWithStorePages()
    {
        // The sample's second school names store pages on its host.
        fx.loadSchools();
        Constants::IS_ANDROID = false;
        for (const QVariant &e : SchoolListItemRenderer::entries(Constants::SCHOOL_LIST_DATA)) {
            if (e.toMap().value("name") == "Cedar Ridge Academy")
                SchoolListItemRenderer::pick(e.toMap());
        }
        // pick() is static and needs no row. A count of 1 also proves that the name was found in
        // the list; with no match the loop would open nothing.
        QCOMPARE(fx.opened.size(), 1);
        QCOMPARE(fx.server.get(fx.opened.first().toString()).httpStatus, 200);
    }

    void switchSchoolsScreen()
    {
        Constants::STATUS_BAR_HEIGHT = 20;
        fx.loadSchools();
        SchoolListContentView screen;
        screen.initialize();
        QVERIFY(PointerHarness::itemIn(&screen, "statusStrip"));
        QCOMPARE(screen.header()->y(), 20.0);
        QCOMPARE(screen.line()->height(), 1.0);
        QCOMPARE(screen.listTop(), screen.line()->y() + 1);
        QVERIFY(screen.header()->leftItem());
        QCOMPARE(qobject_cast<AppButton *>(screen.header()->leftItem())->name(), QString("menuBtn"));
        Constants::currentScreenNameTextureNameArr = {"x"};
        screen.dispose();
        screen.dispose(); // released once
        SchoolListView before;
        // This picker is given a size and no initialize() call. Its list starts below the status
        // bar and the head box, at 20 + 411 times SCALE_FACTOR.
        before.setSize({414, 896});
        QVERIFY(PointerHarness::itemIn(&before, "statusStrip"));
        QCOMPARE(before.head()->y(), 20.0);
        QCOMPARE(before.listTop(), 20 + 411 * Constants::SCALE_FACTOR);
    }
};

// Qt Test runs init() again before each row of a _data table, so a row starts from fresh app data
// and not from what the row before it changed.
QTEST_MAIN(TestWelcomePickers)
#include "tst_welcome_pickers.moc"
