/*
 * Drives deep links from payload to opened page and compares the requests logged by the sample
 * server and the resulting screen stacks with the expected ones. StartupFixture supplies the
 * server, the app entry and the frame. A route enters through DeepLinkServer, before startApp for
 * a cold start and after it for the running app, while launchPayload goes through Main and
 * PushNotificationService. Requests and page changes are asynchronous, so the log and stacks are
 * read only after settle or a wait. Singletons outlive a row, which is why init resets them each
 * time.
 */
#include "app/Main.h"
#include "common/Alert.h"
#include "common/AppButton.h"
#include "common/LoadingScreen.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "images/AssetManager.h"
#include "managers/DeepLinkServer.h"
#include "managers/RouteManager.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "platform/PlatformInfo.h"
#include "popup/NetIOError.h"
#include "services/PushNotificationService.h"
#include "support/AlertRecorder.h"
#include "support/SampleServer.h"
#include "support/WebTestMain.h"
#include "support/StartupFixture.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "screens/frame/OuterFrame.h"
#include "views/frame/ScreenNavigator.h"
#include "screens/sport/AppEntryInternal.h"
#include "vo/NotificationCenterItemVO.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Deep links against the sample web service: a tapped notification or a
// notification-centre entry, at a cold start and in the running app, up to
// the page the new sport section opens, with the requests the service saw.
class TestDeepLinks : public QObject, StartupFixture
{
    Q_OBJECT
    QString userId;
    // Length of the server's log once init has found its user; entries before it belong to the
    // set-up and are skipped.
    int baseline = 0;

    // Null until the frame stands with a sport section as its active screen. It is looked up on
    // each call because a route served in the running app replaces the section.
    AppEntryInternal *section() const
    {
        return outer() ? qobject_cast<AppEntryInternal *>(outer()->navigator()->activeScreen()) : nullptr;
    }
    QStringList innerStack() const { return section() ? section()->navigator()->stackIDs() : QStringList(); }

    // The app's requests since the test's own set-up.
    QStringList actions()
    {
        // The log is walked in order and repeats are kept, so the lists in the data rows fix both
        // the order of the requests and how often each is sent.
        QStringList names;
        const QJsonArray all = server.requests();
        for (qsizetype i = baseline; i < all.size(); ++i) {
            const QString name = all.at(i)[QStringLiteral("action")].toString();
            // The start-up chain and the deep link's own requests; the pages shown ask for their content too.
            static const QStringList chain{"getSchools", "getAppData", "deviceRegister",
                                           "getList",    "getSport",   "getStudent"};
            if (chain.contains(name))
                names << name;
        }
        return names;
    }
    QJsonObject params(const QString &action, int index = -1)
    {
        // A negative index means the latest request. Other indexes count from the start of the log
        // for this action, not from baseline, so 1 is the second one logged.
        const QJsonArray seen = server.requests(action);
        if (seen.isEmpty())
            return {};
        return seen.at(index < 0 ? seen.size() - 1 : index)[QStringLiteral("params")].toObject();
    }
    // The first getSport is the deep link's own. When a route is dropped, the sports home sends
    // another one later, which params would return as the latest.
    QJsonObject firstParamsSinceStart(const QString &action)
    {
        const QJsonArray all = server.requests();
        for (qsizetype i = baseline; i < all.size(); ++i)
            if (all.at(i)[QStringLiteral("action")].toString() == action)
                return all.at(i)[QStringLiteral("params")].toObject();
        return {};
    }
    // Waits until the requests of the log stop changing for a moment and the
    // shared client has nothing in flight (a page's request may still be on its way).
    void settle()
    {
        // Starting at -1 forces at least one pass. Each pass notes the count, runs the event loop
        // for 150 ms and advances a frame; the loop ends once the count is unchanged and no load
        // is up. If two requests arrive during the first pass, count goes from -1 to 0 to 2 and
        // the loop can end after the second.
        int count = -1;
        while (count != int(actions().size()) || Webservice::isLoaderUp()) {
            count = int(actions().size());
            QTest::qWait(150);
            FrameClock::instance().advance(1);
        }
    }
    bool loadingUp() const { return AppEntry::loadingScreen() && AppEntry::loadingScreen()->isLoadingScreenActive(); }
    // To be called only after startApp, since it uses outer() without a test for null.
    bool drawerOpen() const { return outer()->drawers()->isLeftDrawerOpen(); }

    static QVariantMap payload(const QString &screen, int sport, int level, const QVariant &school,
                               const QVariantMap &data = {})
    {
        // An invalid school, written {} in the rows, leaves schoolId out of the map altogether,
        // which is not the same as an empty one. The entries of data go in last and replace a
        // route key of the same name.
        QVariantMap route{{"screenName", screen}, {"sportId", sport}, {"levelId", level}};
        if (school.isValid())
            route.insert("schoolId", school);
        for (auto it = data.cbegin(); it != data.cend(); ++it)
            route.insert(it.key(), it.value());
        return PushNotificationService::routeRecord(route);
    }

    // The notification-centre route of the sample service's entry for this screen.
    RouteVO centreRoute(const QString &screen, const QString &albumId = {})
    {
        // getUserMessages is not in the chain list of actions(), so asking for it here does not
        // disturb the comparison of requests.
        const QJsonArray groups = server.getAction("getUserMessages", "user_id=" + userId).json().toArray();
        for (const QJsonValue &group : groups) {
            for (const QJsonValue &entry : group["notifications"].toArray()) {
                const QJsonObject route = entry["route"].toObject();
                // The first entry for school 1 wins. An empty albumId matches whatever album the
                // entry has, and the number in the JSON is turned into text before it is compared.
                if (route["screenName"].toString() == screen && route["schoolId"].toString() == "1"
                    && (albumId.isEmpty() || route["albumId"].toVariant().toString() == albumId))
                    return parseRawRouteData(route.toVariantMap());
            }
        }
        // The caller compares screenName with the screen it asked for, so an entry that was not
        // found shows up there.
        return RouteVO();
    }

    void select(const RouteVO &route)
    {
        NotificationCenterItemVO item;
        item.setRoute(route);
        DeepLinkServer::getInstance().onNotificationCenterItemSelected(QVariant::fromValue(item));
    }

    void startApp()
    {
        // Start only sets the start-up going. The wait covers the first screen and settle the
        // requests that follow, so callers can read the log and the stacks straight after this.
        entry->Start(&AssetManager::instance());
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        settle();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(prepareStartup(), qPrintable(server.errorText()));
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0"));
    }

    void init()
    {
        QVERIFY(resetStartup());
        // These singletons would carry levels, a pending route or a link from one row into the
        // next, so they are dropped before the new entry is made.
        SportsLevelsModel::resetInstance();
        RouteManager::resetInstance();
        DeepLinkServer::resetInstance();
        Constants::DEVICE_ID = "test-device";
        userId = knownUserId(QStringLiteral("deeplinks"));
        // Taken after knownUserId, so requests made while finding the user do not count as the
        // app's.
        baseline = int(server.requests().size());
        // Stored before the entry is made, so that the start finds a known user and does not run
        // as a first launch.
        Shared_Object::updateOther("userId", userId);
        Shared_Object::updateOther("isFirstTime", false);
        makeEntry();
    }

    void cleanup() { dropEntry(); }

    // A tapped notification before the frame stands: the start runs for the
    // route's school, fetches what the route needs and opens its page.
    void coldStart_data()
    {
        QTest::addColumn<QVariantMap>("route");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("failSport");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<bool>("drawer");
        QTest::addColumn<QVariantMap>("sportParams");
        const QVariantMap game{{"eventId", 1006}, {"scheduleType", "scheduleTypeGame"}};
        // What a fixed build asks for when it starts without a route; a usable route adds getSport
        // behind these.
        const QStringList chain{"getAppData", "getList"};
        const QVariantMap football{{"sport_id", "1"}, {"level_id", "11"}};

        QTest::newRow("a game") << payload("scheduleDetail", 1, 11, "1", game) << false << ""
                                << chain + QStringList{"getSport"} << QStringList{"scheduleHome", "scheduleDetail"}
                                << false << football;
        QTest::newRow("a route without school")
            << payload("scheduleDetail", 1, 11, {}, game) << false << "" << chain + QStringList{"getSport"}
            << QStringList{"scheduleHome", "scheduleDetail"} << false << football;
        // The route names school 4, yet the chain runs once and getSport still asks for sport 1
        // and level 11: a fixed build does not change its school.
        QTest::newRow("another school, fixed build: served on the configured one")
            << payload("newsDetail", 1, 11, "4", {{"newsId", 801}}) << false << "" << chain + QStringList{"getSport"}
            << QStringList{"newsHome", "newsDetail"} << false << football;
        // getAppData and getList come twice, once for the school the start begins with and again
        // for school 4, before getSport can ask for sport 101 there.
        QTest::newRow("another school, picker build")
            << payload("scheduleHome", 101, 1011, "4") << true << ""
            << QStringList{"getSchools", "getAppData", "getList", "getAppData", "getList", "getSport"}
            << QStringList{"scheduleHome"} << false << QVariantMap{{"sport_id", "101"}, {"level_id", "1011"}};
        // With school 99 missing from the list, neither a second getAppData nor a getSport for the
        // route follows.
        QTest::newRow("a school the list does not hold: dropped")
            << payload("scheduleHome", 1, 11, "99") << true << "" << QStringList{"getSchools", "getAppData", "getList"}
            << QStringList{"sportsHome"} << true << QVariantMap();
        QTest::newRow("an athlete: getStudent with NotUsed")
            << payload("proRoster", 1, 11, "1", {{"studentId", 501}}) << false << ""
            << chain + QStringList{"getSport", "getStudent"} << QStringList{"rosterList", "proRoster"} << false
            << football;
        // Sport 0 and level 0 count as no ids, so no getSport is expected for the route. The empty
        // sportParams also skips the checks on the sport in the test.
        QTest::newRow("a payload without ids: as without a route")
            << payload("newsHome", 0, 0, "1") << false << "" << chain << QStringList{"sportsHome"} << true
            << QVariantMap();
        // The request is still expected with its parameters. Only the outcome changes, from the
        // game page to the sports home with the drawer open.
        QTest::newRow("getSport without data: as without a route")
            << payload("scheduleDetail", 1, 11, "1", game) << false << "null" << chain + QStringList{"getSport"}
            << QStringList{"sportsHome"} << true << football;
        QTest::newRow("getSport refused: as without a route")
            << payload("scheduleDetail", 1, 11, "1", game) << false << "http500" << chain + QStringList{"getSport"}
            << QStringList{"sportsHome"} << true << football;
    }
    void coldStart()
    {
        QFETCH(QVariantMap, route);
        QFETCH(bool, picker);
        QFETCH(QString, failSport);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, stack);
        QFETCH(bool, drawer);
        QFETCH(QVariantMap, sportParams);
        if (picker) {
            // A picker build has no fixed school, so the flag goes together with the base address
            // without one. Both are set before the start.
            Constants::SHOW_SCHOOL_SELECTION = true;
            Constants::BASE_URL = ConfigReader::baseUrlWithoutSchool();
        }
        // Armed before the start, so that the first getSport, the deep link's own, fails and not
        // the later one of the sports home.
        if (!failSport.isEmpty())
            QVERIFY(server.failNext("getSport", failSport));
        // Handed over before startApp, when there is no frame yet, so the route has to wait until
        // the start can serve it.
        DeepLinkServer::getInstance().onPushPayload(route);
        startApp();

        // The sports home shown at the end asks for its sport itself, after these.
        QCOMPARE(actions().mid(0, requests.size()), requests);
        // Only the keys named in the row are compared, and as text, because an id may be a number
        // or a string in the JSON.
        for (auto it = sportParams.cbegin(); it != sportParams.cend(); ++it)
            QCOMPARE(firstParamsSinceStart("getSport").value(it.key()).toVariant().toString(), it.value().toString());
        QVERIFY(!loadingUp());
        // The outer navigator holds a single entry whatever the route; the pages of a deep link
        // are stacked inside the sport section.
        QCOMPARE(outer()->navigator()->stackIDs(), QStringList{"appEntryInternal"});
        // A detail page is expected with its home below it, such as scheduleHome under
        // scheduleDetail, so that going back has somewhere to lead.
        QCOMPARE(innerStack(), stack);
        QCOMPARE(drawerOpen(), drawer);
        if (stack.contains("scheduleDetail")) {
            QCOMPARE(Constants::SELECTED_GAME_ID.toInt(), 1006);
            QCOMPARE(Constants::SELECTED_SCHEDULE_TYPE, QString("scheduleTypeGame"));
        }
        // Skipped when getSport was made to fail, since there is then no sport answer these values
        // could come from.
        if (!sportParams.isEmpty() && failSport.isEmpty()) {
            // The season of the sport answer, not the route's "NotUsed".
            QCOMPARE(Constants::SEASON_ID, QString("12"));
            QCOMPARE(Constants::SELECTED_SPORT_ID.toString(), sportParams.value("sport_id").toString());
            QCOMPARE(section()->header()->getCenterItemText(), Constants::SELECTED_SPORT);
        }
        if (requests.contains("getStudent")) {
            const QJsonObject student = params("getStudent");
            QCOMPARE(student.value("season_id").toString(), QString("NotUsed"));
            QCOMPARE(student.value("student_id").toVariant().toString(), QString("501"));
            QCOMPARE(student.value("sport_id").toVariant().toString(), QString("1"));
            // STUDENT_DATA is a map whose key "0" holds a list with the student as its first
            // entry. Each value() gives an empty result for a missing part, so a gap ends as 0 and
            // fails the comparison with 501.
            QCOMPARE(Constants::STUDENT_DATA.toMap().value("0").toList().value(0).toMap().value("student_id").toInt(),
                     501);
        }
        if (picker && stack == QStringList{"scheduleHome"}) {
            // Index 1 is the second getAppData, sent for the route's school; index 0 is the one
            // the start began with.
            QCOMPARE(params("getAppData", 1).value("school_id").toVariant().toString(), QString("4"));
            QCOMPARE(Constants::SELECTED_SPORT, QString("Girls Basketball"));
        }
        // The event loop runs for more than a second first, so a route that is cleared late, or
        // set again, is judged by its final state.
        QTest::qWait(1100);
        QVERIFY(!RouteManager::getInstance().hasPendingRoute());
    }

    // A route while the app runs: the same school is served at once, another
    // school's is a school change first.
    void runningApp_data()
    {
        // "push" sends the route column. "centre:", a screen and optionally ":" and an album look
        // the route up in the sample service's messages. Other text selects the plain newsHome
        // route the test sets up.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QVariantMap>("route");
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("failSport");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<QStringList>("stack");
        QTest::addColumn<QVariantMap>("sportParams");
        QTest::newRow("a news item of this school")
            << "push" << payload("newsDetail", 3, 31, "1", {{"newsId", 808}}) << false << "" << QStringList{"getSport"}
            << QStringList{"newsHome", "newsDetail"} << QVariantMap{{"sport_id", "3"}, {"level_id", "31"}};
        // Only requests made after the start are listed, so getSchools, which a picker build asks
        // for while starting, is not among them.
        QTest::newRow("another school, picker build")
            << "push" << payload("newsHome", 101, 1011, "4") << true << ""
            << QStringList{"getAppData", "getList", "getSport"} << QStringList{"newsHome"}
            << QVariantMap{{"sport_id", "101"}, {"level_id", "1011"}};
        QTest::newRow("centre: an album of last season")
            << "centre:mediaAlbumGalleryDetailView:921" << QVariantMap() << false << "" << QStringList{"getSport"}
            << QStringList{"sportMediaHome", "mediaAlbumGalleryDetailView"}
            << QVariantMap{{"sport_id", "1"}, {"level_id", "11"}};
        QTest::newRow("centre: an athlete's videos")
            << "centre:proRosterMoreContent" << QVariantMap() << false << "" << QStringList{"getSport", "getStudent"}
            << QStringList{"rosterList", "proRosterMoreContent"} << QVariantMap{{"sport_id", "1"}, {"level_id", "11"}};
        // This source does not begin with "centre:", so the test keeps its default route, a
        // newsHome without sport or level.
        QTest::newRow("centre: a route without ids is dropped")
            << "centre without ids" << QVariantMap() << false << "" << QStringList{} << QStringList{"sportsHome"}
            << QVariantMap();
        // The route asks for sport 3, but an answer without data has to leave the old section and
        // its sports home in place.
        QTest::newRow("getSport fails: the app stays where it is")
            << "push" << payload("newsDetail", 3, 31, "1", {{"newsId", 808}}) << false << "null"
            << QStringList{"getSport"} << QStringList{"sportsHome"} << QVariantMap{{"sport_id", "3"}};
    }
    void runningApp()
    {
        QFETCH(QString, source);
        QFETCH(QVariantMap, route);
        QFETCH(bool, picker);
        QFETCH(QString, failSport);
        QFETCH(QStringList, requests);
        QFETCH(QStringList, stack);
        QFETCH(QVariantMap, sportParams);
        if (picker) {
            Constants::SHOW_SCHOOL_SELECTION = true;
            Constants::BASE_URL = ConfigReader::baseUrlWithoutSchool();
        }
        // Started without a route, so the app stands on the sports home with its drawer open
        // before the link arrives.
        startApp();
        QVERIFY(drawerOpen());
        // A QPointer turns null when the old section is deleted, so a new section that happens to
        // get the same address is not taken for the old one.
        QPointer<AppEntryInternal> before = section();
        QVERIFY(before);
        RouteVO entryRoute = parseRawRouteData(QVariantMap{{"screenName", "newsHome"}});
        if (source.startsWith("centre:")) {
            // mid(7) cuts off "centre:". "centre:mediaAlbumGalleryDetailView:921" gives the screen
            // and album 921, while "centre:proRosterMoreContent" has no second part, so value(1)
            // is empty and the album is not compared.
            const QStringList parts = source.mid(7).split(':');
            entryRoute = centreRoute(parts.first(), parts.value(1));
            QCOMPARE(entryRoute.screenName(), parts.first());
        }
        // actions() already leaves out the set-up; this count also cuts off the start's requests,
        // so that the link's own remain.
        const int seen = int(actions().size());
        if (!failSport.isEmpty())
            QVERIFY(server.failNext("getSport", failSport));

        if (source == "push")
            DeepLinkServer::getInstance().onPushPayload(route);
        else
            select(entryRoute);
        settle();
        // A quiet log does not mean that the page change is over, so the event loop and one more
        // frame run before the stacks are compared.
        QTest::qWait(100);
        FrameClock::instance().advance(1);

        QCOMPARE(actions().mid(seen, requests.size()), requests);
        // The latest getSport is read here, not the first since baseline, because the sports home
        // may have sent its own during the start.
        for (auto it = sportParams.cbegin(); it != sportParams.cend(); ++it)
            QCOMPARE(params("getSport").value(it.key()).toVariant().toString(), it.value().toString());
        QCOMPARE(outer()->navigator()->stackIDs(), QStringList{"appEntryInternal"});
        QCOMPARE(innerStack(), stack);
        QVERIFY(!loadingUp());
        if (stack != QStringList{"sportsHome"}) {
            QVERIFY(section() != before.data()); // a new sport section
            QVERIFY(!drawerOpen());
        } else {
            // A dropped or failed route must leave the very same section object in place, and
            // nothing pending that could open later.
            QCOMPARE(section(), before.data());
            QVERIFY(!RouteManager::getInstance().hasPendingRoute());
        }
        if (stack.contains("mediaAlbumGalleryDetailView")) {
            QCOMPARE(Constants::BUTTON_ID.toInt(), 921);
            // For sport 1 the sport answer gives season 12, as coldStart checks, so 11 shows that
            // the older season of the album is the one in force.
            QCOMPARE(Constants::SEASON_ID, QString("11"));
        }
        if (stack.contains("proRosterMoreContent")) {
            QCOMPARE(Constants::MORE_CONTENT_TAB_BAR_LABEL, QString("Videos"));
            QCOMPARE(params("getStudent").value("season_id").toString(), QString("NotUsed"));
            // Here the header carries the student's first and last name, where the pages in
            // coldStart are checked for the sport's name.
            QCOMPARE(
                section()->header()->getCenterItemText(),
                QString("%1 %2").arg(
                    Constants::STUDENT_DATA.toMap().value("0").toList().value(0).toMap().value("first_name").toString(),
                    Constants::STUDENT_DATA.toMap()
                        .value("0")
                        .toList()
                        .value(0)
                        .toMap()
                        .value("last_name")
                        .toString()));
        }
        // The latest getAppData is the one sent for the school change, so it has to carry the
        // route's school 4.
        if (picker)
            QCOMPARE(params("getAppData").value("school_id").toVariant().toString(), QString("4"));
    }

    // Routes that the sport section could not apply are dropped before they
    // are made pending: the start goes on as without a route, and the sports
    // home fetches its own sport.
    void unusableRoutesAreDropped_data()
    {
        QTest::addColumn<QVariantMap>("route");
        QTest::addColumn<bool>("fetched"); // the route's sport was asked for before it was dropped
        const QVariantMap game{{"eventId", 1025}, {"scheduleType", "scheduleTypeGame"}};
        QTest::newRow("a page the section does not open") << payload("gameManager", 2, 21, "1", game) << false;
        QTest::newRow("a path") << payload("../../scheduleDetail", 2, 21, "1", game) << false;
        QTest::newRow("script") << payload("<script>alert(1)</script>", 2, 21, "1", game) << false;
        // Built without payload, whose screen parameter is a QString, because screenName has to
        // stay the number 42.
        QTest::newRow("a number") << PushNotificationService::routeRecord(
            {{"screenName", 42}, {"sportId", 2}, {"levelId", 21}, {"schoolId", "1"}})
                                  << false;
        QTest::newRow("no level") << payload("scheduleDetail", 2, 0, "1", game) << false;
        QTest::newRow("negative ids") << payload("scheduleHome", -2, -21, "1") << false;
        // Whether the sport has level 999 can only be told from the sport's answer, so this is the
        // one row where getSport for sport 2 goes out before the route is dropped.
        QTest::newRow("a level the sport does not have") << payload("scheduleDetail", 2, 999, "1", game) << true;
        // Sport and level are the same as in the first row; what is missing is the eventId and
        // scheduleType in game.
        QTest::newRow("a game page without its game") << payload("scheduleDetail", 2, 21, "1") << false;
        QTest::newRow("an article without its id") << payload("newsDetail", 2, 21, "1") << false;
        QTest::newRow("a video without its address") << payload("video", 2, 21, "1", {{"videoType", "vimeo"}}) << false;
    }
    void unusableRoutesAreDropped()
    {
        QFETCH(QVariantMap, route);
        QFETCH(bool, fetched);
        DeepLinkServer::getInstance().onPushPayload(route);
        startApp();
        QVERIFY(!RouteManager::getInstance().hasPendingRoute());
        QCOMPARE(innerStack(), QStringList{"sportsHome"});
        QVERIFY(drawerOpen());
        // The sports home asked for the first sport itself.
        QVERIFY(waitFor([&] { return !server.requests("getSport").isEmpty(); }));
        // Lists the sport of each getSport in order. A route dropped before its request gives 1
        // both first and last; the row with level 999 gives 2 first and 1 last.
        QStringList sports;
        for (const QJsonValue &request : server.requests("getSport"))
            sports << request["params"]["sport_id"].toVariant().toString();
        QCOMPARE(sports.first(), fetched ? QString("2") : QString("1"));
        QCOMPARE(sports.last(), QString("1"));
        // Events may not be asked for with a level of 0 or below, such as the -21 of a dropped
        // route.
        for (const QJsonValue &request : server.requests("getEventList"))
            QVERIFY(request["params"]["level_id"].toVariant().toInt() > 0);
    }

    // The platform's back key on the sport section is the back button its
    // header shows, wherever the pages below were opened from.
    void backKeyIsTheHeadersBackButton()
    {
        // The platform is a global setting, so it is changed for this case and put back at the
        // end.
        PlatformInfo::setPlatform(PlatformInfo::ANDROID);
        DeepLinkServer::getInstance().onPushPayload(payload("proRoster", 1, 11, "1", {{"studentId", 501}}));
        startApp();
        QCOMPARE(innerStack(), (QStringList{"rosterList", "proRoster"}));
        // The menu button is known by its object name and a back button by the name it carries, so
        // a single string tells which one the header shows.
        auto leftName = [&] {
            auto *button = qobject_cast<AppButton *>(section()->header()->leftItem());
            return !button                                                      ? QString()
                   : button->objectName() == QLatin1String("sectionMenuButton") ? QString("menu")
                                                                                : button->name();
        };
        auto backKey = [&] {
            // sendEvent hands the key to the root item at once, but the change of page can take
            // longer. Waiting until leavingScreen is null keeps the next key or check from landing
            // in the middle of it.
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
            QVERIFY(QCoreApplication::sendEvent(&root, &back));
            QVERIFY(
                waitFor([&] { return !section()->navigator()->property("leavingScreen").value<NavigatorScreen *>(); }));
        };
        auto click = [](const QVariantMap &data) { Stage::instance().dispatchEvent("buttonClicked", data); };

        click({{"btnName", "videoBtnProRoster"}});
        // The stack is polled, as the new page need not be there yet when dispatchEvent returns.
        QTRY_COMPARE(innerStack(), (QStringList{"rosterList", "proRoster", "proRosterMoreContent"}));
        const QString student = section()->header()->getCenterItemText();
        // Were the title still the sport's name, the comparison with student after the first back
        // key would not prove that the student's name came back.
        QVERIFY(student != Constants::SELECTED_SPORT);
        click({{"btnName", "newsDetailFromRoste"}, {"newsId", 808}});
        QTRY_COMPARE(innerStack(), (QStringList{"rosterList", "proRoster", "proRosterMoreContent", "newsDetail"}));
        QCOMPARE(leftName(), QString("backBtnInternal"));

        // The player's article: back to the more-content page, under the student's name.
        backKey();
        QCOMPARE(innerStack(), (QStringList{"rosterList", "proRoster", "proRosterMoreContent"}));
        QCOMPARE(leftName(), QString("backBtnFromMoreContent"));
        QCOMPARE(section()->header()->getCenterItemText(), student);
        // The more-content page: back to the profile, which keeps its back button.
        backKey();
        QCOMPARE(innerStack(), (QStringList{"rosterList", "proRoster"}));
        QCOMPARE(leftName(), QString("backBtn"));
        backKey();
        QCOMPARE(innerStack(), QStringList{"rosterList"});
        // With the roster list alone on the stack there is no page to go back to, so the header
        // shows its menu button again.
        QCOMPARE(leftName(), QString("menu"));
        PlatformInfo::setPlatform({});
    }

    // The whole road of a tapped notification given at launch, as --push-payload delivers it.
    void launchPayload_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("page");
        // The route sits under the key "zarv" in raw JSON text, so reading it out of the payload
        // is part of what this case covers, unlike the rows built with payload.
        QTest::newRow("a game") << R"({"zarv": {"screenName": "scheduleDetail", "sportId": 1, "levelId": 11,
                                   "schoolId": "1", "eventId": 1006, "scheduleType": "scheduleTypeGame"}})"
                                << "scheduleDetail";
        QTest::newRow("a news item") << R"({"zarv": {"screenName": "newsDetail", "sportId": 3, "levelId": 31,
                                         "schoolId": "1", "newsId": 808}})"
                                     << "newsDetail";
        QTest::newRow("an athlete") << R"({"zarv": {"screenName": "proRoster", "sportId": 1, "levelId": 11,
                                        "schoolId": "1", "studentId": 501}})"
                                    << "proRoster";
    }
    void launchPayload()
    {
        QFETCH(QString, json);
        QFETCH(QString, page);
        // Main has its own app entry, so the fixture's is removed first. The pointer is cleared
        // because cleanup still calls dropEntry after this case.
        delete entry;
        entry = nullptr;
        // Declared before main so that the folder outlives it; locals are destroyed in reverse
        // order.
        QTemporaryDir dir;
        const LaunchOptions options = demoLaunch(dir, userId);
        QVERIFY(!options.configFile.isEmpty());
        Main main(options);
        QVERIFY(!main.failed());
        PushNotificationService::deliverLaunchPayload(json);
        // The frame and its sport section come up during the wait, so each poll starts again from
        // appEntry and treats a missing one as not ready yet.
        QVERIFY(waitFor([&] {
            auto *frame = qobject_cast<OuterFrame *>(main.appEntry()->frame());
            auto *sport = frame ? qobject_cast<AppEntryInternal *>(frame->navigator()->activeScreen()) : nullptr;
            return sport && sport->navigator()->activeScreenID() == page;
        }));
        // The single getSport is the link's own; a second one would mean that the sports home had
        // loaded its sport as well.
        QCOMPARE(server.requests("getSport").size(), 1);
        // These settings are global and outlast this case, so app storage is pointed back at the
        // fixture's folder and the shared object's own folder is cleared for the next row.
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir({});
    }
};

APP_WEB_TEST_MAIN(TestDeepLinks)
#include "tst_deeplinks.moc"
