/*
 * Builds a real drawer from global state and compares its rows, the commands its picks send and
 * the sign-in panel with expected values. init() puts fresh app data into Constants before a test;
 * the test then changes Constants, the favourites or the shared login values and calls build(),
 * which creates and initializes the view. Changes made after that reach the rows once resetList()
 * runs. The row helpers read the current drawer, so they need build() first. cleanup() destroys
 * the drawer before the next test resets the fixture.
 */
#include "DrawerFixture.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "gadgets/TextGadget.h"
#include "images/AssetManager.h"
#include "screens/drawer/MenuDrawerView.h"
#include "screens/drawer/SchoolLogoSignInPanel.h"
#include "support/ProbeScreen.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"
#include "views/frame/ScreenNavigator.h"
#include "support/PointerHarness.h"

#include <QTextDocumentFragment>
#include <QtTest>

#include <memory>

using Kind = MenuDrawerRows::Kind;

// The drawer's rows, picks and panel, built from the sample web service's
// app data and favourites, without drawing.
class TestMenuDrawer : public QObject
{
    Q_OBJECT
    DrawerFixture fx;
    // Members are destroyed in reverse order, so declaring the cache before drawer lets it outlive
    // a drawer still standing at the end. AppEntry is given a raw pointer to it.
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<MenuDrawerView> drawer;

    // Replaces the previous drawer if a test builds twice. The assignment deletes the old view
    // before initialize() runs on the new one, so pointers taken from the earlier drawer, such as
    // its panel, are dead when this returns.
    MenuDrawerView *build()
    {
        drawer = std::make_unique<MenuDrawerView>();
        drawer->initialize();
        return drawer.get();
    }
    int rowOf(const QString &label) const { return int(drawer->rows()->labels().indexOf(label)); }
    // The label must be one the drawer shows, because the pointer from at() is dereferenced
    // without a check. The reference reaches into the drawer's own rows, so fetch it again after
    // resetList() or build().
    const MenuDrawerRows::Row &row(const QString &label) const { return *drawer->rows()->at(rowOf(label)); }
    // The button rows' labels, strip and list left out.
    QStringList buttonLabels() const
    {
        QStringList out;
        for (const MenuDrawerRows::Row &r : drawer->rows()->rows())
            if (r.kind == Kind::Button)
                out << r.label;
        return out;
    }
    QStringList groupLabels(int group) const
    {
        QStringList out;
        for (const MenuDrawerRows::Row &r : drawer->rows()->rows())
            if (r.kind == Kind::Item && r.group == group)
                out << r.label;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({&AssetManager::instance(), nullptr, logos.get(), nullptr, nullptr});
    }
    void init()
    {
        // The app data is copied anew for each test, so an insert or remove by one test does not
        // reach the next. The sponsor button's name has a global of its own and must be taken from
        // the same data.
        fx.reset();
        Constants::APP_DATA = fx.appData();
        Constants::SPONSOR_BUTTON_NAME = Constants::APP_DATA.value("sponsorButtonName").toString();
    }
    void cleanup() { drawer.reset(); }

    void columnOfASchoolWithLiveStreamAndNoFavourites()
    {
        build();
        QCOMPARE(Constants::MENU_DRAWER_VIEW.data(), static_cast<QQuickItem *>(drawer.get()));
        const QList<MenuDrawerRows::Row> &rows = drawer->rows()->rows();
        QCOMPARE(rows.first().kind, Kind::Strip);
        QCOMPARE(buttonLabels(), (QStringList{"Notifications", "Our Sponsors", "Live Stream", "Add/Edit Favorites"}));
        QCOMPARE(row("Notifications").btnName, QString("notificationCenter"));
        QCOMPARE(row("Our Sponsors").btnName, QString("sponsor"));
        QCOMPARE(row("Live Stream").btnName, QString("liveStream"));
        QCOMPARE(row("Add/Edit Favorites").btnName, QString("favorite"));
        QCOMPARE(row("Add/Edit Favorites").iconTexture, QString("addFavoriteEmptySmall"));
        // The grouped list: the sports in answer order, then the school's pages.
        const int allSports = rowOf("All Sports");
        QCOMPARE(rows.at(allSports).kind, Kind::Header);
        QCOMPARE(allSports, rowOf("Add/Edit Favorites") + 1);
        QStringList sports;
        for (const QVariant &s : Constants::APP_DATA.value("sport_list").toList())
            sports << s.toMap().value("sport_name").toString();
        QCOMPARE(groupLabels(0), sports);
        // The second heading sits one past the last sport: with the first heading at 5 and three
        // sports at 6 to 8, 5 + 1 + 3 gives 9.
        QCOMPARE(rows.at(allSports + 1 + sports.size()).label, QString("Harbor Point High School"));
        QCOMPARE(rows.at(allSports + 1 + sports.size()).kind, Kind::Header);
        QCOMPARE(groupLabels(1), (QStringList{"Staff", "About School", "Zarv"}));
        // The title and the column under the panel.
        QCOMPARE(drawer->title()->text(), QString("Harbor Point High School"));
        QCOMPARE(drawer->panel()->height(), 460 * Constants::SCALE_FACTOR);
        QCOMPARE(drawer->rowColumnTop(), drawer->panel()->height() + drawer->title()->height());
        QCOMPARE(drawer->rowColumnHeight(), 896 - drawer->rowColumnTop());
    }

    // The flag can arrive as text, number or boolean, so the table pairs these forms with the
    // visible result. The null row and the missing row differ: null is a valid QVariant holding a
    // null pointer, while QVariant() is invalid and stands for a key that is not there.
    void liveStreamRow_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("shown");
        QTest::newRow("text 1") << QVariant("1") << true;
        QTest::newRow("number 1") << QVariant(1) << true;
        QTest::newRow("double 1") << QVariant(1.0) << true;
        QTest::newRow("text true") << QVariant("true") << true;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("text 0") << QVariant("0") << false;
        QTest::newRow("text false") << QVariant("false") << false;
        QTest::newRow("number 0") << QVariant(0) << false;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << false;
        QTest::newRow("missing") << QVariant() << false;
    }
    void liveStreamRow()
    {
        QFETCH(QVariant, flag);
        QFETCH(bool, shown);
        // An invalid flag removes the key instead of storing an empty value, so the drawer meets
        // app data without has_livestream. This has to happen before build().
        if (flag.isValid())
            Constants::APP_DATA.insert("has_livestream", flag);
        else
            Constants::APP_DATA.remove("has_livestream");
        build();
        QCOMPARE(rowOf("Live Stream") >= 0, shown);
        // Without it, the favourites editor follows the sponsors row.
        if (!shown)
            QCOMPARE(rowOf("Add/Edit Favorites"), rowOf("Our Sponsors") + 1);
    }

    void favouriteRowsAndTheirPicks()
    {
        QVERIFY(fx.loadFavourites());
        build();
        QCOMPARE(buttonLabels(), (QStringList{"Notifications", "Our Sponsors", "Live Stream", "Football (Varsity)",
                                              "Girls Volleyball (Varsity)", "Add/Edit Favorites"}));
        // The row's label carries the level in brackets, but the command sends the bare sport name
        // with the level's id beside it. The number sent as btnId is also kept in BUTTON_ID.
        drawer->pickRow(rowOf("Girls Volleyball (Varsity)"));
        QCOMPARE(fx.clicks.size(), 1);
        QCOMPARE(fx.clicks.first(),
                 (QVariantMap{{"btnName", "favSportBtn"},
                              {"btnId", 3},
                              {"obj", QVariantMap{{"sport_name", "Girls Volleyball"}, {"levelId", 31}}}}));
        QCOMPARE(Constants::BUTTON_ID, QVariant(3));
        // A fixed row sends its name alone.
        drawer->pickRow(rowOf("Notifications"));
        QCOMPARE(fx.clicks.last(), (QVariantMap{{"btnName", "notificationCenter"}}));
        // The strip, a header and no row send nothing.
        for (int index : {0, rowOf("All Sports"), -1, 999})
            drawer->pickRow(index);
        // Index 0 is the strip, and -1 and 999 lie outside the rows, so pickRow() has to accept an
        // index with no row behind it. The count stays at 2 from the favourite and the fixed row
        // above.
        QCOMPARE(fx.clicks.size(), 2);
    }

    void twoLevelsOfOneSportAndAnUnknownSport()
    {
        // Sport 1 is a favourite at two levels, which must give two rows. Sport 77 has no entry in
        // sport_list, so its label falls back to a text built from the id.
        const QVariantList list{
            QVariantMap{
                {"sport_id", 1},
                {"levels", QVariantList{QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}, {"is_favorite", 1}},
                                        QVariantMap{{"level_id", 12}, {"level_name", "JV"}, {"is_favorite", 1}}}}},
            QVariantMap{{"sport_id", 77},
                        {"levels",
                         QVariantList{QVariantMap{{"level_id", 70}, {"level_name", "Varsity"}, {"is_favorite", 1}}}}}};
        QVERIFY(NotificationsModel::getInstance().setNotificationSettingsList(list));
        build();
        QCOMPARE(buttonLabels().mid(3, 3),
                 (QStringList{"Football (Varsity)", "Football (JV)", "unknown sport, ID:77 (Varsity)"}));
        // Without any sport list the favourite is named the same way, and the drawer stands.
        Constants::APP_DATA.remove("sport_list");
        // The favourites stay in their model while the sport names go, so sport 1 now takes the
        // fallback label too. Group 0 is then empty, and the school's pages keep group number 1
        // instead of moving up.
        drawer->resetList();
        QVERIFY(buttonLabels().contains("unknown sport, ID:1 (Varsity)"));
        QCOMPARE(groupLabels(0), QStringList());
        QCOMPARE(groupLabels(1).size(), 3);
    }

    void resetListFollowsTheFavourites()
    {
        build();
        QVERIFY(!buttonLabels().contains("Football (Varsity)"));
        QVERIFY(fx.loadFavourites());
        drawer->resetList();
        QVERIFY(buttonLabels().contains("Football (Varsity)"));
        QCOMPARE(drawer->rows()->rows().first().kind, Kind::Strip);
    }

    void schoolPickerBuildHasSwitchSchoolsLast()
    {
        Constants::SHOW_SCHOOL_SELECTION = true;
        build();
        QCOMPARE(groupLabels(1), (QStringList{"Staff", "About School", "Zarv", "Switch Schools"}));
        QCOMPARE(drawer->rows()->rows().constLast().iconTexture, QString("switchSchools"));
    }

    void sportPick()
    {
        build();
        // Starting from level 12 makes the change visible: the pick must bring the remembered
        // level back to 11, the first in the list.
        SportsLevelsModel::getInstance().setRawData(
            QVariantList{QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}},
                         QVariantMap{{"level_id", 12}, {"level_name", "JV"}}});
        SportsLevelsModel::getInstance().setLastSelectedLevelID(12);
        drawer->onRowsScrolled(300);
        const QVariantMap sport = Constants::APP_DATA.value("sport_list").toList().at(1).toMap();
        const QString name = sport.value("sport_name").toString();
        for (int i = 0; i < 2; ++i) // the same sport twice: two events
            drawer->pickRow(rowOf(name));
        QCOMPARE(fx.clicks.size(), 2);
        QCOMPARE(fx.clicks.last(), (QVariantMap{{"screenToLoad", "sportsHome"}, {"itemSelected", name}}));
        QCOMPARE(Constants::SELECTED_SPORT, name);
        QCOMPARE(Constants::SELECTED_SPORT_ID, sport.value("sport_id"));
        // No level chosen: the first level stands.
        QCOMPARE(SportsLevelsModel::getInstance().lastSelectedLevelID(), 11);
        // The column scrolls back to its top in 0.3 s.
        QSignalSpy scrolled(drawer.get(), &MenuDrawerView::scrollRequested);
        drawer->onRowsScrolled(300);
        drawer->ResetScrollPositionToTop();
        // The clock is moved by hand, so nothing waits in real time. At 0.15 s the scroll is
        // halfway in time and must lie strictly between 300 and 0, whatever its curve. Another
        // 0.16 s makes 0.31 s, past the end, so the last position sent is exactly 0.
        FrameClock::instance().advance(0.15);
        QVERIFY(drawer->scrollY() > 0 && drawer->scrollY() < 300);
        FrameClock::instance().advance(0.16);
        QCOMPARE(scrolled.last().at(0).toDouble(), 0.0);
    }

    void schoolGroupPick_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("staff") << "Staff";
        QTest::newRow("about") << "About School";
        QTest::newRow("maker") << "Zarv";
        QTest::newRow("switch") << "Switch Schools";
    }
    void schoolGroupPick()
    {
        QFETCH(QString, label);
        Constants::SHOW_SCHOOL_SELECTION = true;
        Constants::SELECTED_SPORT_ID = 1;
        build();
        drawer->pickRow(rowOf(label));
        QCOMPARE(fx.clicks, (QList<QVariantMap>{{{"btnName", label}}}));
        QCOMPARE(Constants::SELECTED_SPORT, label);
        QVERIFY(!Constants::SELECTED_SPORT_ID.isValid());
    }

    void sportIconsUseTheLogoCacheByAnHttpKey()
    {
        // A cached icon: the key reads "https" as "http", past a leading "\t\r\n".
        AssetManager::instance().addTexture("cached-icon", QImage(4, 4, QImage::Format_ARGB32));
        // Three sports cover three outcomes: a path whose texture is already in the asset manager,
        // no path, and a path not fetched yet. The texture name is the file name without its
        // extension, so cached-icon.png finds cached-icon.
        Constants::APP_DATA.insert(
            "sport_list", QVariantList{QVariantMap{{"sport_id", 1},
                                                   {"sport_name", "Football"},
                                                   {"path", "\t\r\nhttps://127.0.0.1:1/img/icon/cached-icon.png"}},
                                       QVariantMap{{"sport_id", 2}, {"sport_name", "Golf"}},
                                       QVariantMap{{"sport_id", 3},
                                                   {"sport_name", "Tennis"},
                                                   {"path", fx.server.rootUrl() + "/img/icon/tennis.png"}}});
        build();
        const MenuDrawerRows::Row &cached = row("Football");
        QCOMPARE(cached.iconTexture, QString("cached-icon"));
        QVERIFY(!cached.record.value("texture").value<QImage>().isNull());
        QVERIFY(cached.iconAddress.isEmpty());
        // No path: no icon, the label stays.
        QVERIFY(row("Golf").iconTexture.isEmpty() && row("Golf").iconAddress.isEmpty());
        // Not cached yet: the picture at the path as sent, and the cache fetches it for later.
        QCOMPARE(row("Tennis").iconAddress, fx.server.rootUrl() + "/img/icon/tennis.png");
        QSignalSpy cachedLater(logos.get(), &CacheableTexture::logoCached);
        // A logo of an earlier build may arrive first.
        QTRY_VERIFY_WITH_TIMEOUT(std::any_of(cachedLater.cbegin(), cachedLater.cend(),
                                             [](const QList<QVariant> &emitted) {
                                                 return emitted.at(0).toString().endsWith("/img/icon/tennis.png");
                                             }),
                                 10000);
        drawer->resetList();
        QCOMPARE(row("Tennis").iconTexture, QString("tennis"));
        // The asset manager is one shared instance that outlives the test, so both textures are
        // taken out. A tennis icon left behind could spoil the case that needs it uncached.
        AssetManager::instance().removeTexture("cached-icon");
        AssetManager::instance().removeTexture("tennis");
    }

    // The shown name is the first name, a space and the last name in capitals. The space stays
    // when the last name is absent or empty, hence the trailing space in the expected text. In the
    // last row a missing first name and a blank last name add nothing, which leaves just the
    // separator.
    void panelStates_data()
    {
        QTest::addColumn<QVariant>("first");
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both") << QVariant("Sam") << QVariant("Rivera") << "SAM RIVERA";
        QTest::newRow("no last") << QVariant("Sam") << QVariant() << "SAM ";
        QTest::newRow("empty last") << QVariant("Sam") << QVariant("") << "SAM ";
        QTest::newRow("neither") << QVariant() << QVariant(" ") << " ";
    }
    void panelStates()
    {
        QFETCH(QVariant, first);
        QFETCH(QVariant, last);
        QFETCH(QString, shown);
        build();
        SchoolLogoSignInPanel *panel = drawer->panel();
        QCOMPARE(Constants::signInPanel_ref.data(), static_cast<QQuickItem *>(panel));
        // The button and the name gadget exclude each other, and updateLogedInPanel() swaps them,
        // so look both up again after that call.
        QVERIFY(panel->signInButton() && !PointerHarness::itemIn<TextGadget>(panel, "userName"));
        QCOMPARE(panel->signInButton()->name(), QString("signInBtn"));
        QCOMPARE(panel->signInButton()->label(), QString("Sign In"));

        Shared_Object::updateOther("isLogin", true);
        Shared_Object::updateOther("firstName", first);
        Shared_Object::updateOther("lastName", last);
        // Called by name through the meta-object, so the method must stay a slot or be marked
        // invokable under this spelling, and must accept a call with no argument.
        QMetaObject::invokeMethod(panel, "updateLogedInPanel");
        QVERIFY(!panel->signInButton());
        QVERIFY(PointerHarness::itemIn<TextGadget>(panel, "userName"));
        QCOMPARE(PointerHarness::itemIn<TextGadget>(panel, "userName")->labelText()->text(), shown);

        Shared_Object::updateOther("firstName", "Alex");
        Shared_Object::updateOther("lastName", "Kim");
        panel->updateLogedInPanelAfterEdit();
        QCOMPARE(PointerHarness::itemIn<TextGadget>(panel, "userName")->labelText()->text(), QString("ALEX KIM"));

        Shared_Object::updateOther("isLogin", QVariant());
        panel->updateLogedInPanel(false);
        QVERIFY(!PointerHarness::itemIn<TextGadget>(panel, "userName"));
        QVERIFY(panel->signInButton());
        // A signed-in drawer starts with the name.
        Shared_Object::updateOther("isLogin", true);
        build();
        QVERIFY(PointerHarness::itemIn<TextGadget>(drawer->panel(), "userName") && !drawer->panel()->signInButton());
    }

    // Names are drawn as they are, markup characters and all.
    void panelNameIsPlainText()
    {
        Shared_Object::updateOther("isLogin", true);
        Shared_Object::updateOther("firstName", "<b>Bold</b>");
        Shared_Object::updateOther("lastName", "O'Neil & <i>Co");
        build();
        AppLabel *label = PointerHarness::itemIn<TextGadget>(drawer->panel(), "userName")->labelText();
        // styledText() is markup, so it is parsed back to what a reader would see. If the name
        // went in unescaped, its tags would be swallowed and the result would read BOLD O'NEIL &
        // CO; the expected text still has the angle brackets.
        QCOMPARE(QTextDocumentFragment::fromHtml(label->styledText()).toPlainText(),
                 QString("<B>BOLD</B> O'NEIL & <I>CO"));
        drawer->panel()->updateLogedInPanelAfterEdit();
        QCOMPARE(QTextDocumentFragment::fromHtml(label->styledText()).toPlainText(),
                 QString("<B>BOLD</B> O'NEIL & <I>CO"));
    }

    void touchingTheNameOpensTheProfileDirectly_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("screen");
        QTest::newRow("signed in") << true << "editProfile";
        // Signed out at the moment of the touch (the panel was not told yet).
        QTest::newRow("signed out") << false << "signinsignup";
    }
    void touchingTheNameOpensTheProfileDirectly()
    {
        QFETCH(bool, signedIn);
        QFETCH(QString, screen);
        Shared_Object::updateOther("isLogin", true);
        build();
        ScreenNavigator navigator;
        for (const QString &id : {QStringLiteral("editProfile"), QStringLiteral("signinsignup")})
            navigator.addScreen(id, ScreenNavigatorItem([] { return new ProbeScreen; }));
        Constants::EXTERNAL_NAVIGATOR = &navigator;
        QList<bool> toggled;
        Constants::openLeftDrawer_ref = [&toggled](bool animated) { toggled << animated; };
        // The login is withdrawn after build(), so the panel still shows the name gadget and there
        // is something to touch.
        if (!signedIn)
            Shared_Object::updateOther("isLogin", QVariant());

        QQuickItem *name = PointerHarness::itemIn<TextGadget>(drawer->panel(), "userName");
        auto *touch = name->findChild<QQuickItem *>("touchBeginArea");
        QVERIFY(touch);
        QCOMPARE(touch->size(), name->size());
        QMetaObject::invokeMethod(touch, "began");
        QCOMPARE(navigator.activeScreenID(), screen);
        QCOMPARE(toggled, QList<bool>{true});
        QVERIFY(fx.clicks.isEmpty());
        // The lambda writes to the local list by reference, so it must be gone before this
        // function returns.
        Constants::openLeftDrawer_ref = {};
    }

    // The drawer of the demo school with two favourites, from the cached app data.
    void benchmarkBuild()
    {
        QVERIFY(fx.loadFavourites());
        // The favourites are loaded outside the measured block. A pass covers creating the view,
        // filling it, making the rows again through resetList() and destroying it, since the view
        // is local to the block.
        QBENCHMARK
        {
            MenuDrawerView view;
            view.initialize();
            view.resetList();
        }
    }
};

// The include below must come after the class and carry this file's base name, because a Q_OBJECT
// class in a .cpp file needs its generated code compiled along with it.
QTEST_MAIN(TestMenuDrawer)
#include "tst_menudrawer.moc"
