/*
 * Builds a whole sport section through a shared fixture, steers it with routes, tab choices and
 * button names, and checks where it ends up: the page stack, the chosen tab, the header and the
 * values left in Constants. A new section is built before each test row and torn down after it, so
 * rows do not depend on each other. Table tests take their rows from the matching _data method,
 * and the longer journeys are lists of steps played in order. Tests about what a section reads
 * while it is built tear the first one down, set up their state and build again.
 */
#include "SectionFixture.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "core/PopUpManager.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/TabBarControl.h"

#include <QTest>

using Steps = QVariantList;

// Qt Test runs the private slots, with init before and cleanup after each row. One fixture serves
// the whole run, while the section changes with each build, so a test that rebuilds must store the
// new section in s before it uses a helper.
class TestSportSection : public QObject
{
    Q_OBJECT
    SectionFixture f;
    // A guarded pointer, since this class does not delete the section itself. It turns null when
    // the section goes, which disposeLetsGo checks at its end.
    QPointer<AppEntryInternal> s;

    // The section's own navigator, which holds the sport pages. The frame has another one, which
    // holds the section itself and is reached through f.frame.
    ScreenNavigator *inner() const { return s->navigator(); }
    // Gives an empty string when the left item is missing or no AppButton, so a wrong header shows
    // up as a failed comparison and not as a crash.
    QString leftName() const
    {
        auto *left = qobject_cast<AppButton *>(s->header()->leftItem());
        return left ? left->name() : QString();
    }
    QString centre() const { return s->header()->getCenterItemText(); }
    // Has no check for a missing button, so the centre item must be an AppButton when this is
    // called. The result is already scaled to the screen.
    double centreSize() const { return qobject_cast<AppButton *>(s->header()->centerItem())->labelRenderer().fontSize; }
    int tab() const { return s->footer()->selectedIndex(); }
    // Reads the property by name from the screen found under sportsHome. A property that does not
    // exist would read as false as well, so only the true case proves that the level is kept.
    bool homeKeepsLevel() const
    {
        return inner()->getScreen("sportsHome")->property("maintainLastLevelSelection").toBool();
    }
    // The student whose name becomes the title of the more content page. The order under
    // pro_sports matters: sport 2 stands second, so a route with sport 2 is expected to store the
    // zero-based position 1.
    static QVariantMap studentData()
    {
        return {{"0", QVariantList{QVariantMap{{"student_id", 501}, {"first_name", "Jordan"}, {"last_name", "Reyes"}}}},
                {"pro_sports", QVariantList{QVariantMap{{"sport_id", 1}}, QVariantMap{{"sport_id", 2}}}}};
    }
    // Plays the steps in order on the live section. The first known key in a map decides what
    // happens: tab, then push, then favourite. A map with none of them counts as a click, with the
    // whole map handed on as its payload, so a misspelt key would click a button with an empty
    // name.
    void run(const Steps &steps)
    {
        for (const QVariant &step : steps) {
            // A step that is not a map turns into an empty one here and would also end up as a
            // click without a name.
            const QVariantMap map = step.toMap();
            if (map.contains("tab"))
                s->footer()->selectDefaultIndex(map.value("tab").toInt());
            else if (map.contains("push"))
                inner()->pushScreen(map.value("push").toString());
            else if (map.contains("favourite")) // what a confirmed favourite toggle leaves behind
                Constants::ADD_FAV_BTN_STATE = map.value("favourite").toBool();
            else
                SectionFixture::click(map.value("btnName").toString(), map);
        }
    }
    // Builds a click step. The extra values are taken as a copy, so a map shared between rows,
    // such as home in router_data, stays unchanged.
    static QVariantMap btn(const char *name, QVariantMap extra = {})
    {
        extra.insert("btnName", QString::fromLatin1(name));
        return extra;
    }

private slots:
    void initTestCase() { f.setUp(); }
    // Resets the shared state before building, since the section picks up Constants and a pending
    // route as it is built. If the build gives no section, the QVERIFY fails and Qt Test skips the
    // test body, which would use s unchecked.
    void init()
    {
        f.reset();
        s = f.build();
        QVERIFY(s);
    }
    void cleanup() { f.tearDown(); }

    void freshSection()
    {
        QCOMPARE(inner()->stackIDs(), QStringList{"sportsHome"});
        // The list is compared as a whole, so adding, removing or reordering a screen of the
        // section has to be repeated here.
        QCOMPARE(inner()->property("screenIDs").toStringList(),
                 (QStringList{"sportsHome", "scheduleHome", "rosterList", "rosterBasic", "proRoster",
                              "proRosterMoreContent", "scheduleMoreContent", "newsHome", "newsDetail", "sportMediaHome",
                              "mediaAlbumGalleryDetailView", "social_home", "gameManager", "notification",
                              "scheduleDetail"}));
        // Minus one stands for no tab. The section starts on the sports home, which belongs to no
        // tab, and there is no earlier tab to work out a slide direction from.
        QCOMPARE(tab(), -1);
        QCOMPARE(s->property("prevIndex").toInt(), -1);
        QCOMPARE(Constants::INTERNAL_NAVIGATOR.data(), inner());
        QCOMPARE(Constants::INTERNAL_HEADER.data(), s->header());
        QCOMPARE(Constants::INTERNAL_FOOTER.data(), s->footer());
        QCOMPARE(leftName(), QString("menuBtn"));
        QCOMPARE(centre(), QString("Football"));
        QCOMPARE(qobject_cast<AppButton *>(s->header()->centerItem())->name(), QString("sportsHomeBtn"));
        QVERIFY(s->header()->rightItem() == nullptr);
        QVERIFY(AppEntryInternal::overlay);
        QCOMPARE(AppEntryInternal::overlay->parentItem(), s.data());
        // The overlay is as wide as the strip left beside the open drawer: 414 - 331.2 = 82.8.
        QCOMPARE(AppEntryInternal::overlay->width(), 414 - 0.8 * 414);

        // Each footer item carries its label and, as data, the id of the screen it opens. Both
        // lists are compared in order, because routes and steps choose a tab by its index: 0 is
        // Schedule and 4 is Social.
        const QVariantList items = s->footer()->tabBar()->items();
        QStringList labels, screens;
        for (const QVariant &item : items) {
            labels << item.toMap().value("label").toString();
            screens << item.toMap().value("data").toString();
        }
        QCOMPARE(labels, (QStringList{"Schedule", "Roster", "News", "Media", "Social"}));
        QCOMPARE(screens, (QStringList{"scheduleHome", "rosterList", "newsHome", "sportMediaHome", "social_home"}));
        // The footer sits at the bottom, its shadow right above it.
        QCOMPARE(s->footer()->y() + s->footer()->height(), 896.0);
        // The shadow is placed in the same coordinates as the footer, as its sibling, so its lower
        // edge must meet the footer's y.
        QCOMPARE(s->footer()->shadowRef->y() + s->footer()->shadowRef->height(), s->footer()->y());
        // The pages start under the header.
        QCOMPARE(inner()->y(), s->header()->height());
    }

    // The two rows sit on either side of the limit: 23 characters still get the large title, 24
    // the small one. Sizes are in design units, so at a scale of one third 78 would become 26.
    void sportTitleSize_data()
    {
        QTest::addColumn<QString>("sport");
        QTest::addColumn<double>("size");
        QTest::newRow("23 characters") << QString(23, 'a') << 78.0;
        QTest::newRow("24 characters") << QString(24, 'a') << 58.0;
    }
    void sportTitleSize()
    {
        QFETCH(QString, sport);
        QFETCH(double, size);
        // The section is already built with another title, so changing the constant alone is not
        // enough; the tab change below makes the header take it up.
        Constants::SELECTED_SPORT = sport;
        s->footer()->selectDefaultIndex(0); // a tab change puts the sport title back
        QCOMPARE(centre(), sport);
        QCOMPARE(centreSize(), size * Constants::SCALE_FACTOR);
    }

    // The XS Max row sets the notched flag too and still expects 0.9, so the XS Max case has to be
    // decided before the notched one, which would give 0.7.
    void footerIconScale_data()
    {
        QTest::addColumn<bool>("xsMax");
        QTest::addColumn<bool>("likeX");
        QTest::addColumn<bool>("xr");
        QTest::addColumn<double>("scale");
        QTest::newRow("plain screen") << false << false << false << 1.0;
        QTest::newRow("XS Max") << true << true << false << 0.9;
        QTest::newRow("notched") << false << true << false << 0.7;
        QTest::newRow("XR") << false << false << true << 0.7;
    }
    // The section from init was built without these flags, so it is torn down and a new one is
    // built once they are set. They come after the reset, which prepares the state for the new
    // build.
    void footerIconScale()
    {
        QFETCH(bool, xsMax);
        QFETCH(bool, likeX);
        QFETCH(bool, xr);
        QFETCH(double, scale);
        f.tearDown();
        f.reset();
        Constants::IS_IPHONEXS_MAX = xsMax;
        Constants::IS_LIKE_IPHONEX = likeX;
        Constants::IS_IPHONEXR = xr;
        s = f.build();
        int icons = 0;
        for (AppButton *tab : s->footer()->tabBar()->tabs()) {
            for (AssetImage *icon : {tab->icon(), tab->selectedIcon()}) {
                QVERIFY(icon);
                QCOMPARE(icon->scale(), scale);
                ++icons;
            }
        }
        // Five tabs with a plain and a selected icon each make 10. Without this count the loops
        // would also pass on a footer that has no tabs.
        QCOMPARE(icons, 10);
    }

    // Each route name on a new section: the tab chosen, the pages pushed, the header and what it stores.
    void route_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<bool>("supress");
        QTest::addColumn<int>("sportId");
        QTest::addColumn<int>("levelId");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QVariantMap>("stored");
        // Fills both id columns in rows whose route names no sport and no level.
        const int none = -9001009;
        // Serves as a route without data and, in the last column, as no stored values to check.
        const QVariantMap nothing;

        QTest::newRow("scheduleHome") << "scheduleHome" << nothing << false << none << none << 0
                                      << QStringList{"scheduleHome"} << "menuBtn"
                                      << "Football" << nothing;
        QTest::newRow("rosterList") << "rosterList" << nothing << false << none << none << 1
                                    << QStringList{"rosterList"} << "menuBtn"
                                    << "Football" << nothing;
        QTest::newRow("newsHome") << "newsHome" << nothing << false << none << none << 2 << QStringList{"newsHome"}
                                  << "menuBtn"
                                  << "Football" << nothing;
        // Tab events are not suppressed here, so choosing tab 2 first opens the news home and the
        // article goes on top of it. The id goes in as the number 808 and is compared as text.
        QTest::newRow("newsDetail, deep link") << "newsDetail" << QVariantMap{{"newsId", 808}} << false << 3 << 31 << 2
                                               << QStringList{"newsHome", "newsDetail"} << "backBtn"
                                               << "Football" << QVariantMap{{"newsId", "808"}};
        // With the tab event suppressed the footer still moves to tab 2, but the news home is not
        // opened. The article lies right on the sports home, and the back button gets another name
        // so that it can lead there.
        QTest::newRow("newsDetail over the sports home")
            << "newsDetail" << QVariantMap{{"newsId", 7}} << true << none << none << 2
            << QStringList{"sportsHome", "newsDetail"} << "backBtnFromSportHomeNews"
            << "Football" << QVariantMap{{"newsId", "7"}};
        QTest::newRow("scheduleDetail, deep link")
            << "scheduleDetail" << QVariantMap{{"eventId", 1006}, {"scheduleType", "scheduleTypeGame"}} << false << 1
            << 12 << 0 << QStringList{"scheduleHome", "scheduleDetail"} << "backBtn"
            << "Football" << QVariantMap{{"game", 1006}, {"type", "scheduleTypeGame"}, {"level", 12}};
        // The expected values are those that route() sets beforehand: game 55, a practice, level
        // 11. A route without data must not clear them.
        QTest::newRow("scheduleDetail without data keeps the game")
            << "scheduleDetail" << nothing << true << none << none << 0 << QStringList{"sportsHome", "scheduleDetail"}
            << "backBtn"
            << "Football" << QVariantMap{{"game", 55}, {"type", "scheduleTypePractice"}, {"level", 11}};
        QTest::newRow("proRoster") << "proRoster" << nothing << false << 1 << 12 << 1
                                   << QStringList{"rosterList", "proRoster"} << "backBtn"
                                   << "Football" << QVariantMap{{"level", 12}};
        // The route names sport 2 and level 21. Sport 2 is the second entry in the student's
        // sports, so position 1 is stored, and the title changes from the sport to the student's
        // name.
        QTest::newRow("proRosterMoreContent")
            << "proRosterMoreContent" << QVariantMap{{"tabBarLabel", "Videos"}, {"studentId", 501}} << false << 2 << 21
            << 1 << QStringList{"rosterList", "proRosterMoreContent"} << "backBtnFromMoreContent"
            << "Jordan Reyes" << QVariantMap{{"label", "Videos"}, {"rosterSport", 1}, {"level", 21}};
        QTest::newRow("mediaAlbumGalleryDetailView")
            << "mediaAlbumGalleryDetailView" << QVariantMap{{"albumId", 921}, {"seasonId", "11"}} << false << 1 << 11
            << 3 << QStringList{"sportMediaHome", "mediaAlbumGalleryDetailView"} << "backBtnFromAlbum"
            << "Football" << QVariantMap{{"album", 921}, {"season", "11"}};
        // The route stops after the tab change, and none of its data is stored: the album stays 5
        // and the season stays 1, although the route brings season 11.
        QTest::newRow("album without an album id opens the media tab only")
            << "mediaAlbumGalleryDetailView" << QVariantMap{{"seasonId", "11"}} << false << 1 << 11 << 3
            << QStringList{"sportMediaHome"} << "menuBtn"
            << "Football" << QVariantMap{{"album", 5}, {"season", "1"}};
        // These are screens the section does have, yet they are not accepted as route names. The
        // section stays on its home with no tab chosen, even though the ids are given.
        for (const char *unknown : {"social_home", "sportMediaHome", "sportsHome", "rosterBasic"}) {
            QTest::newRow(unknown) << unknown << nothing << false << 1 << 11 << -1 << QStringList{"sportsHome"}
                                   << "menuBtn"
                                   << "Football" << nothing;
        }
    }
    void route()
    {
        QFETCH(QString, screen);
        QFETCH(QVariantMap, data);
        QFETCH(bool, supress);
        QFETCH(int, sportId);
        QFETCH(int, levelId);
        QFETCH(int, tab);
        QFETCH(QStringList, stack);
        QFETCH(QString, left);
        QFETCH(QString, title);
        QFETCH(QVariantMap, stored);
        // Lists the levels that the rows route to, 11, 12 and 21.
        QVERIFY(SportsLevelsModel::getInstance().setRawData(
            QVariantList{QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}},
                         QVariantMap{{"level_id", 12}, {"level_name", "JV"}},
                         QVariantMap{{"level_id", 21}, {"level_name", "Freshman"}}}));
        // The starting level, so that a row expecting 12 or 21 shows that the route changed it.
        // The game, schedule type and album below likewise start with values that differ from
        // those the routes bring.
        SportsLevelsModel::getInstance().setLastSelectedLevelID(11);
        Constants::STUDENT_DATA = studentData();
        Constants::SELECTED_GAME_ID = 55;
        Constants::SELECTED_SCHEDULE_TYPE = "scheduleTypePractice";
        Constants::BUTTON_ID = 5;

        RouteVO vo(screen, {}, sportId, levelId);
        vo.setData(data);
        vo.setSupressTabEvent(supress);
        s->route(vo);

        // The fetched column tab hides the method of the same name, so the method needs this->.
        QCOMPARE(this->tab(), tab);
        QCOMPARE(inner()->stackIDs(), stack);
        QCOMPARE(leftName(), left);
        QCOMPARE(centre(), title);
        // Gathers each place where a route may leave a value. A row checks only the keys it lists
        // in stored, and a roster sport that was never set is passed on as an empty value.
        const QVariantMap actual{
            {"newsId", inner()->getScreen("newsDetail")->property("newsId")},
            {"game", Constants::SELECTED_GAME_ID},
            {"type", Constants::SELECTED_SCHEDULE_TYPE},
            {"level", SportsLevelsModel::getInstance().lastSelectedLevelID()},
            {"label", Constants::MORE_CONTENT_TAB_BAR_LABEL},
            {"rosterSport",
             Constants::ROSTER_SELECTED_SPORT ? QVariant(*Constants::ROSTER_SELECTED_SPORT) : QVariant()},
            {"album", Constants::BUTTON_ID},
            {"season", Constants::SEASON_ID},
        };
        // Compares as text, because the same id may be kept as a number in one place and as a
        // string in another.
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(actual.value(it.key()).toString(), it.value().toString());
        // Only the rows with unknown names match this: the other rows choose tab 0 or higher. For
        // them the section must also have logged the name it refused.
        if (tab < 0 && stack == QStringList{"sportsHome"}) {
            QVERIFY(EmailableTraceTarget::getLogOutput().contains(
                "A route was requested but the value was unknown. route type: " + screen));
        }
    }

    // The student list is there but empty. The route then ends on the roster list, keeps the sport
    // as title and leaves the label at Photos, so nothing of the unfinished profile page is
    // stored.
    void routeWithoutStudentFallsBackToRoster()
    {
        Constants::STUDENT_DATA = QVariantMap{{"0", QVariantList{}}};
        Constants::MORE_CONTENT_TAB_BAR_LABEL = "Photos";
        RouteVO vo("proRosterMoreContent", {}, 1, 11);
        vo.setData(QVariantMap{{"tabBarLabel", "Videos"}});
        s->route(vo);
        QCOMPARE(inner()->stackIDs(), QStringList{"rosterList"});
        QCOMPARE(centre(), QString("Football"));
        QCOMPARE(Constants::MORE_CONTENT_TAB_BAR_LABEL, QString("Photos"));
        QVERIFY(EmailableTraceTarget::getLogOutput().contains("came without a student"));
    }

    // An empty string under opened means that no viewer may open: a photo needs its data, and a
    // video needs its type beside the url.
    void viewerRoutes_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QString>("opened");
        const QVariantMap photo{{"photo_id", 9010}, {"photo_large", "http://127.0.0.1/img/photo/a.jpg"}};
        QTest::newRow("photo") << "photo" << photo << "photo";
        QTest::newRow("photo without data") << "photo" << QVariantMap() << "";
        QTest::newRow("video") << "video"
                               << QVariantMap{{"url", "https://vimeo.com/76979871"},
                                              {"videoType", "vimeo"},
                                              {"caption", "Highlights"},
                                              {"date", "2024-01-01"}}
                               << "video";
        QTest::newRow("video without type") << "video" << QVariantMap{{"url", "https://vimeo.com/1"}} << "";
    }
    void viewerRoutes()
    {
        QFETCH(QString, screen);
        QFETCH(QVariantMap, data);
        QFETCH(QString, opened);
        RouteVO vo(screen);
        // For an empty map setData is not called at all, so the route is tested with no data set
        // rather than with an empty map put in.
        if (!data.isEmpty())
            vo.setData(data);
        s->route(vo);
        // Photos and videos open outside the section's page stack, so neither the stack nor the
        // chosen tab may change.
        QCOMPARE(inner()->stackIDs(), QStringList{"sportsHome"});
        QCOMPARE(tab(), -1);
        QCOMPARE(f.opened.size(), opened.isEmpty() ? 0 : 1);
        if (opened == "photo") {
            // The viewer expects a list, so the single photo arrives as a list of one, with 0 as
            // the position to start from.
            QCOMPARE(f.opened.first().photos, QVariantList{data});
            QCOMPARE(f.opened.first().first.toInt(), 0);
        } else if (opened == "video") {
            QCOMPARE(f.opened.first().url, QString("https://vimeo.com/76979871"));
            QCOMPARE(f.opened.first().videoType, QString("vimeo"));
        }
    }

    // The router's names, step by step, and where they leave the section.
    void router_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("title");
        const QString sport = "Football";
        // Marks a click made on the sports home. The tab is then chosen without opening its list
        // page, so the sports home stays below: postGame leaves sportsHome and scheduleDetail,
        // where a visit through tab 0 leaves scheduleHome and scheduleDetail.
        const QVariantMap home{{"supressTabEvent", true}};

        QTest::newRow("last game from the sports home")
            << Steps{btn("postGame", home)} << QStringList{"sportsHome", "scheduleDetail"} << 0 << "backBtn" << sport;
        // Back on the sports home no tab is selected, so that the next tap on any tab acts.
        QTest::newRow("and back") << Steps{btn("postGame", home), btn("backBtn")} << QStringList{"sportsHome"} << -1
                                  << "menuBtn" << sport;
        QTest::newRow("game from the schedule list")
            << Steps{QVariantMap{{"tab", 0}}, btn("preGame")} << QStringList{"scheduleHome", "scheduleDetail"} << 0
            << "backBtn" << sport;
        QTest::newRow("practice and event rows")
            << Steps{QVariantMap{{"tab", 0}}, btn("practice"), btn("backBtn"), btn("event")}
            << QStringList{"scheduleHome", "scheduleDetail"} << 0 << "backBtn" << sport;
        QTest::newRow("article from the sports home, back")
            << Steps{btn("newsDetail", {{"newsId", 1}, {"supressTabEvent", true}}), btn("backBtnFromSportHomeNews")}
            << QStringList{"sportsHome"} << -1 << "menuBtn" << sport;
        // The article moves the footer to News, while its back button is named after the page it
        // came from. That name is what later tells the section where to return.
        QTest::newRow("article from a game page")
            << Steps{btn("postGame", home), btn("newsDetail", {{"newsId", 1}, {"supressTabEvent", true}})}
            << QStringList{"sportsHome", "scheduleDetail", "newsDetail"} << 2 << "backBtnFromScheduleProNews" << sport;
        // Going back removes the article but does not restore the tab: the game page shows again
        // with News, tab 2, still chosen. The pro profile row below behaves the same way.
        QTest::newRow("article from a game page, back")
            << Steps{btn("postGame", home), btn("newsDetail", {{"newsId", 1}, {"supressTabEvent", true}}),
                     btn("backBtnFromScheduleProNews")}
            << QStringList{"sportsHome", "scheduleDetail"} << 2 << "backBtn" << sport;
        QTest::newRow("article from a pro profile, back")
            << Steps{QVariantMap{{"tab", 1}}, btn("proRoster"),
                     btn("newsDetail", {{"newsId", 1}, {"supressTabEvent", true}}), btn("backBtnFromRosterProNews")}
            << QStringList{"rosterList", "proRoster"} << 2 << "backBtn" << sport;
        QTest::newRow("basic profile") << Steps{QVariantMap{{"tab", 1}}, btn("rosterBasic")}
                                       << QStringList{"rosterList", "rosterBasic"} << 1 << "backBtn" << sport;
        QTest::newRow("article from a player's news list")
            << Steps{QVariantMap{{"tab", 1}}, btn("proRoster"), btn("newsBtnProRoster"),
                     btn("newsDetailFromRoste", {{"newsId", 4}})}
            << QStringList{"rosterList", "proRoster", "proRosterMoreContent", "newsDetail"} << 2 << "backBtnInternal"
            << "Jordan Reyes";
        // One step back from the article must give the list its own back name again, not the plain
        // backBtn, or the next step back would be handled as another case.
        QTest::newRow("player's news list again")
            << Steps{QVariantMap{{"tab", 1}}, btn("proRoster"), btn("newsBtnProRoster"),
                     btn("newsDetailFromRoste", {{"newsId", 4}}), btn("backBtnInternal")}
            << QStringList{"rosterList", "proRoster", "proRosterMoreContent"} << 2 << "backBtnFromMoreContent"
            << "Jordan Reyes";
        QTest::newRow("more content over three screens, back")
            << Steps{QVariantMap{{"tab", 1}}, btn("proRoster"), btn("photosBtnProRoster"),
                     btn("backBtnFromMoreContent")}
            << QStringList{"rosterList", "proRoster"} << 1 << "backBtn" << sport;
        // Without a visit to the roster first, going back still ends on the roster list with its
        // menu button, and not on the sports home.
        QTest::newRow("more content right on the first screen, back")
            << Steps{btn("videoBtnProRoster"), btn("backBtnFromMoreContent")} << QStringList{"rosterList"} << 1
            << "menuBtn" << sport;
        QTest::newRow("game album") << Steps{btn("postGame", home),
                                             btn("albumNameBtnFromPreAndPostGame", {{"btnId", 901}})}
                                    << QStringList{"sportsHome", "scheduleDetail", "scheduleMoreContent"} << 0
                                    << "backBtnFromMoreContent" << sport;
        QTest::newRow("media album") << Steps{QVariantMap{{"tab", 3}},
                                              btn("albumNameBtn",
                                                  {{"btnId", 901}, {"obj", QVariantMap{{"screen", "album"}}}})}
                                     << QStringList{"sportMediaHome", "mediaAlbumGalleryDetailView"} << 3
                                     << "backBtnFromAlbum" << sport;
        // This way back does not remove pages: a new media home is put on top of the album, so the
        // stack grows to three. The other back rows here make the stack shorter.
        QTest::newRow("media album, back to a new media tab")
            << Steps{QVariantMap{{"tab", 3}}, btn("albumNameBtn", {{"btnId", 901}}), btn("backBtnFromAlbum")}
            << QStringList{"sportMediaHome", "mediaAlbumGalleryDetailView", "sportMediaHome"} << 3 << "menuBtn"
            << sport;
        QTest::newRow("photo list album")
            << Steps{btn("albumNameBtnPhotos", {{"btnId", 902}, {"obj", QVariantMap{{"screen", "photos"}}}})}
            << QStringList{"sportMediaHome", "mediaAlbumGalleryDetailView"} << 3 << "backBtnFromAlbum" << sport;
        // The title replaces the album page only. The media home stays below the sports home, and
        // the footer loses its selection.
        QTest::newRow("title on the album page")
            << Steps{QVariantMap{{"tab", 3}}, btn("albumNameBtn", {{"btnId", 901}}), btn("sportsHomeBtn")}
            << QStringList{"sportMediaHome", "sportsHome"} << -1 << "menuBtn" << sport;
        QTest::newRow("title on the sports home")
            << Steps{btn("sportsHomeBtn")} << QStringList{"sportsHome"} << -1 << "menuBtn" << sport;
        QTest::newRow("settings of a favourite") << Steps{QVariantMap{{"favourite", true}}, btn("settingBtn")}
                                                 << QStringList{"sportsHome", "notification"} << -1 << "backBtn"
                                                 << "Notifications";
        // The header keeps the button name sportsHomeBtn in use, but while the notifications page
        // is open a click under that name must not leave it.
        QTest::newRow("title under the notifications title does nothing")
            << Steps{QVariantMap{{"favourite", true}}, btn("settingBtn"), btn("sportsHomeBtn")}
            << QStringList{"sportsHome", "notification"} << -1 << "backBtn"
            << "Notifications";
        QTest::newRow("settings, back") << Steps{QVariantMap{{"favourite", true}}, btn("settingBtn"), btn("backBtn")}
                                        << QStringList{"sportsHome"} << -1 << "menuBtn" << sport;
        // The settings open only for a favourite sport; without the favourite step the same click
        // changes nothing.
        QTest::newRow("settings of no favourite")
            << Steps{btn("settingBtn")} << QStringList{"sportsHome"} << -1 << "menuBtn" << sport;
        // The push step goes straight to the navigator and past the button names, so this row
        // tests only the way back from the score sheet.
        QTest::newRow("score sheet, back")
            << Steps{btn("postGame", home), QVariantMap{{"push", "gameManager"}}, btn("backFromGameManager")}
            << QStringList{"sportsHome", "scheduleDetail"} << 0 << "backBtn" << sport;
        QTest::newRow("outer names do nothing here") << Steps{btn("shareBtn"), btn("playBtn_liveStream")}
                                                     << QStringList{"sportsHome"} << -1 << "menuBtn" << sport;
    }
    void router()
    {
        QFETCH(Steps, steps);
        QFETCH(QStringList, stack);
        QFETCH(int, tab);
        QFETCH(QString, left);
        QFETCH(QString, title);
        // Has to be in place before the steps run, as the more content pages take their title from
        // it.
        Constants::STUDENT_DATA = studentData();
        run(steps);
        QCOMPARE(inner()->stackIDs(), stack);
        QCOMPARE(this->tab(), tab);
        QCOMPARE(leftName(), left);
        QCOMPARE(centre(), title);
    }

    // The checks share one section and build on each other, so their order matters: each click
    // list starts from the page where the one before it ended.
    void routerHandsOver()
    {
        Constants::STUDENT_DATA = studentData();
        // Back to the sports home: the new one keeps the level chosen.
        QVERIFY(!homeKeepsLevel());
        run({btn("postGame", {{"supressTabEvent", true}}), btn("backBtn")});
        QVERIFY(homeKeepsLevel());
        QCOMPARE(inner()->activeScreen()->property("maintainLastLevelSelection").toBool(), true);

        // The id is sent as text here and must still be stored as the number 901.
        run({btn("postGame", {{"supressTabEvent", true}}), btn("albumNameBtnFromPreAndPostGame", {{"btnId", "901"}})});
        QCOMPARE(Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID, 901);

        run({btn("albumNameBtnPhotos", {{"btnId", 902}, {"obj", QVariantMap{{"screen", "photos_view"}}}})});
        QCOMPARE(Constants::BUTTON_ID.toInt(), 902);
        // The list holds exactly one name, so the clicks before this one must not have reported a
        // screen.
        QCOMPARE(f.analytics.amplitudeScreens, QStringList{"photos_view"});

        // The second pro sport chosen on the profile stays for its photos page.
        Constants::ROSTER_SELECTED_SPORT = 1;
        run({btn("photosBtnProRoster")});
        QCOMPARE(Constants::MORE_CONTENT_TAB_BAR_LABEL, QString("Photos"));
        QCOMPARE(*Constants::ROSTER_SELECTED_SPORT, 1);

        // The notification settings of the level in view.
        QVERIFY(SportsLevelsModel::getInstance().setRawData(
            QVariantList{QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}}}));
        Constants::ADD_FAV_BTN_STATE = true;
        run({btn("settingBtn")});
        QCOMPARE(Constants::NotificationOpenFrom, QString("internal"));
        // The page receives the level from the levels set just above, where 11 is the only one.
        QCOMPARE(inner()->activeScreen()->property("currentLevel").toInt(), 11);
    }

    // The direction follows the tab order. From Media to Roster, 3 to 1, the page comes from the
    // left; from Roster to Media it comes from the right. The first tab counts up from -1, so it
    // comes from the right. In the last row the title clears the selection but not the memory of
    // tab 3, so Roster still comes from the left.
    void tabSlides_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("lastTab");
        QTest::addColumn<bool>("fromRight");
        QTest::newRow("first tab") << Steps{} << 1 << true;
        QTest::newRow("Media then Roster") << Steps{QVariantMap{{"tab", 3}}} << 1 << false;
        QTest::newRow("Roster then Media") << Steps{QVariantMap{{"tab", 1}}} << 3 << true;
        QTest::newRow("home through the title from Media, then Roster")
            << Steps{QVariantMap{{"tab", 3}}, btn("albumNameBtn", {{"btnId", 1}}), btn("sportsHomeBtn")} << 1 << false;
    }
    void tabSlides()
    {
        QFETCH(Steps, steps);
        QFETCH(int, lastTab);
        QFETCH(bool, fromRight);
        run(steps);
        // Moves the clock on after the steps, so that the position read below belongs to the slide
        // of the last tab and not to an earlier one.
        FrameClock::instance().advance(1);
        s->footer()->selectDefaultIndex(lastTab);
        QCOMPARE(inner()->activeScreenID(), AppEntryInternal::tabs().at(lastTab).screenId);
        // A push-like slide brings the new screen in from the right.
        QCOMPARE(inner()->activeScreen()->x() > 0, fromRight);
        // The tab just opened becomes the starting point for the direction of the next slide.
        QCOMPARE(s->property("prevIndex").toInt(), lastTab);
        QCOMPARE(leftName(), QString("menuBtn"));
        QCOMPARE(Constants::lastClickedBtn, AppEntryInternal::tabs().at(lastTab).screenId);
    }

    void tabChangeResets()
    {
        Constants::MEDIA_LAST_TAB_SELECTED = "videos";
        Constants::lastScrollPosition = 40;
        auto *layer = new QQuickItem;
        // Gives the manager a layer of the test's own to put the popups on. It has to be set
        // before the first popup is added.
        PopUpManager::instance().setLayer(layer, nullptr);
        auto *popup = new QQuickItem;
        PopUpManager::instance().addPopUp(popup, false);
        Constants::ACTIVE_POPUP = popup;
        s->footer()->selectDefaultIndex(4);
        // Checks for a null string, not just an empty one: the remembered media tab must be unset.
        QVERIFY(Constants::MEDIA_LAST_TAB_SELECTED.isNull());
        QCOMPARE(Constants::lastScrollPosition, 0.0);
        QVERIFY(!Constants::ACTIVE_POPUP);
        // Clearing ACTIVE_POPUP is not enough; the manager must have let go of the popup as well.
        QVERIFY(!PopUpManager::instance().isPopUp(popup));

        // The score sheet's back button closes its start layer too.
        run({btn("postGame", {{"supressTabEvent", true}}), QVariantMap{{"push", "gameManager"}}});
        popup = new QQuickItem;
        PopUpManager::instance().addPopUp(popup, false);
        Constants::ACTIVE_POPUP = popup;
        run({btn("backFromGameManager")});
        QVERIFY(!Constants::ACTIVE_POPUP);
        // Runs the deletes still waiting while the layer exists, and only then removes the layer.
        SectionFixture::flushDeletes();
        delete layer;
    }

    void tabViews_data()
    {
        QTest::addColumn<bool>("withScreens");
        QTest::addColumn<QStringList>("views");
        // Five tabs are opened but three names are expected: Schedule, Roster and News report
        // their view. Media reports none, although the sport data gives it the name m, and neither
        // does Social.
        QTest::newRow("sport data names its views") << true << QStringList{"sched", "rost", "nws"};
        QTest::newRow("no screens in the sport data") << false << QStringList{};
    }
    void tabViews()
    {
        QFETCH(bool, withScreens);
        QFETCH(QStringList, views);
        if (withScreens)
            Constants::SPORT_HOME_DATA = QVariantMap{
                {"screens", QVariantMap{{"schedule", "sched"}, {"roster", "rost"}, {"news", "nws"}, {"media", "m"}}}};
        for (int i : {0, 1, 2, 3, 4})
            s->footer()->selectDefaultIndex(i);
        // The names must come in the order of the tabs, once each. Without screens in the sport
        // data the list stays empty.
        QCOMPARE(f.analytics.amplitudeScreens, views);
    }

    // While a loader is up, neither the button nor the tab may open a page. The name postGame is
    // still remembered as the last click, and the tab change does not overwrite it. Once the
    // loader is removed, the next tab works at once.
    void ignoredWhileLoading()
    {
        f.loading.AddLoader(f.entry.get());
        run({btn("postGame", {{"supressTabEvent", true}}), QVariantMap{{"tab", 2}}});
        QCOMPARE(inner()->stackIDs(), QStringList{"sportsHome"});
        QCOMPARE(Constants::lastClickedBtn, QString("postGame"));
        f.loading.RemoveLoader(f.entry.get());
        run({QVariantMap{{"tab", 1}}});
        QCOMPARE(inner()->stackIDs(), QStringList{"rosterList"});
    }

    // Goes from an album to the sports home twice, through the title each time. The shadow is a
    // child of the section and not of the footer, so a new footer does not take the old shadow
    // away with it; a leftover would be counted here.
    void footerRebuildKeepsOneShadow()
    {
        run({QVariantMap{{"tab", 3}}, btn("albumNameBtn", {{"btnId", 1}}), btn("sportsHomeBtn"),
             btn("albumNameBtnPhotos", {{"btnId", 2}}), btn("sportsHomeBtn")});
        // Old items may still be waiting for deletion, and without this they would be counted
        // among the children.
        SectionFixture::flushDeletes();
        int shadows = 0;
        for (QQuickItem *child : s->childItems()) {
            if (auto *image = qobject_cast<AssetImage *>(child); image && image->textureName() == "footerShadow")
                ++shadows;
        }
        QCOMPARE(shadows, 1);
        QVERIFY(s->footer()->shadowRef);
        QCOMPARE(s->footer()->shadowRef->parentItem(), s.data());
        QCOMPARE(Constants::INTERNAL_FOOTER.data(), s->footer());
        // Rebuilding leaves the slide memory as it was.
        QCOMPARE(s->property("prevIndex").toInt(), 3);
    }

    // A section built for a pending route: the tab replaces the sports home,
    // and the route is forgotten one second later unless a newer one came.
    void pendingRouteAtBuild_data()
    {
        QTest::addColumn<bool>("newerRoute");
        QTest::newRow("cleared a second later") << false;
        QTest::newRow("a newer route survives") << true;
    }
    void pendingRouteAtBuild()
    {
        QFETCH(bool, newerRoute);
        // The route must be pending before the section is built, so the one from init has to go
        // first.
        f.tearDown();
        f.reset();
        RouteVO vo("rosterList", "Boys Soccer", 2, 21);
        vo.setSeasonId("11");
        RouteManager::getInstance().setPendingRoute(vo);
        s = f.build();
        // The route names both a sport and a level, so its sport, name and season replace the
        // Football values before the header is filled.
        QCOMPARE(Constants::SELECTED_SPORT_ID.toInt(), 2);
        QCOMPARE(Constants::SELECTED_SPORT, QString("Boys Soccer"));
        QCOMPARE(Constants::SEASON_ID, QString("11"));
        QCOMPARE(centre(), QString("Boys Soccer"));
        QCOMPARE(tab(), 1);
        QCOMPARE(inner()->stackIDs(), QStringList{"rosterList"});
        QVERIFY(inner()->activeScreen()->x() > 0); // slides in to the left
        QVERIFY(!f.frame->drawers()->isLeftDrawerOpen());
        if (newerRoute)
            RouteManager::getInstance().setPendingRoute(RouteVO("newsHome"));
        // Checked before the wait, so that the result after it shows the timer at work and not a
        // route that was dropped during the build.
        QVERIFY(RouteManager::getInstance().hasPendingRoute());
        // Waits a little over a second in real time with the event loop running. Advancing the
        // frame clock would not stand in for this.
        QTest::qWait(1100);
        QCOMPARE(RouteManager::getInstance().hasPendingRoute(), newerRoute);
    }

    // A route changes the sport only when both ids count. In the last row sport 7 comes with level
    // 0, so Football, id 1 and season 1 all stay, yet the page the route names still opens.
    void routeThatDoesNotCountKeepsTheSport_data()
    {
        QTest::addColumn<int>("sportId");
        QTest::addColumn<int>("levelId");
        QTest::addColumn<QString>("season");
        QTest::newRow("push payload without ids") << 0 << 0 << "NotUsed";
        QTest::newRow("centre entry without ids") << -9001009 << -9001009 << "NotUsed";
        QTest::newRow("sport without level") << 7 << 0 << "";
    }
    void routeThatDoesNotCountKeepsTheSport()
    {
        QFETCH(int, sportId);
        QFETCH(int, levelId);
        QFETCH(QString, season);
        f.tearDown();
        f.reset();
        RouteVO vo("newsHome", {}, sportId, levelId, season);
        RouteManager::getInstance().setPendingRoute(vo);
        s = f.build();
        QCOMPARE(Constants::SELECTED_SPORT_ID.toInt(), 1);
        QCOMPARE(Constants::SELECTED_SPORT, QString("Football"));
        QCOMPARE(Constants::SEASON_ID, QString("1"));
        QCOMPARE(inner()->stackIDs(), QStringList{"newsHome"});
    }

    void disposeLetsGo()
    {
        // Both pointers are taken before the change, because the shared overlay pointer is cleared
        // by it and the old home could no longer be reached afterwards.
        QPointer<QQuickItem> overlay = AppEntryInternal::overlay;
        QPointer<NavigatorScreen> home = inner()->activeScreen();
        // Replaces the section in the frame's navigator, which makes it let go of the shared
        // pointers at once, before it is deleted.
        f.frame->navigator()->replaceScreen("sponserList");
        QVERIFY(!AppEntryInternal::overlay);
        QVERIFY(!Constants::INTERNAL_NAVIGATOR);
        QVERIFY(!Constants::INTERNAL_FOOTER);
        // The old home may be deleted already or still waiting for that, but then it must be
        // disposed.
        QVERIFY(home.isNull() || home->isDisposed());
        // The old section hears no more names.
        SectionFixture::click("postGame", {{"supressTabEvent", true}});
        // Lets the change of screens move on, then runs the waiting deletes; only after both are
        // the section and its overlay expected to be gone.
        FrameClock::instance().advance(1);
        SectionFixture::flushDeletes();
        QVERIFY(s.isNull());
        QVERIFY(overlay.isNull());
    }
};

// The class with Q_OBJECT lives in this source file, so its generated moc code has to be included
// below it, or the program would not link.
QTEST_MAIN(TestSportSection)
#include "tst_sportsection.moc"
