// The sport section's command router: the "buttonClicked" names of the
// sport's pages, and route(), which opens the screen a route names.
#include "screens/sport/AppEntryInternal.h"

#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BroltTabBar.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "managers/RouteManager.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "utils/getRosterSelectedSportIndex.h"
#include "views/AppEntry.h"
#include "screens/frame/OuterFrame.h"

#include <QHash>

#include <functional>

namespace {
// Created on first use, so it does not depend on the order in which static objects are
// initialised.
const Logger &log()
{
    static const Logger logger("AppEntryInternal");
    return logger;
}

// For the ASCII literals of this router; characters outside Latin-1 would be misread.
QString text(const char *s)
{
    return QString::fromLatin1(s);
}

using Transition = ScreenNavigator::Transition;

// A route made by the router: the given screen and data, every other field at its default.
RouteVO makeRoute(const QString &screenName, const QVariantMap &data = {}, bool supressTabEvent = false)
{
    RouteVO vo(screenName);
    // Empty data is not stored, so the route keeps its default there instead of an empty map.
    if (!data.isEmpty())
        vo.setData(data);
    vo.setSupressTabEvent(supressTabEvent);
    return vo;
}

// A route without a level leaves the last selected one in force.
void takeRouteLevel(const RouteVO &vo)
{
    if (Toolbelt::integerHasValue(vo.levelId()))
        SportsLevelsModel::getInstance().setLastSelectedLevelID(vo.levelId());
}

// Looks at the same place showStudentTitle() reads, the first entry under "0". The emptiness test
// has to come first, since constFirst() may not be called on an empty list.
bool studentHeld()
{
    const QVariantList students = Constants::STUDENT_DATA.toMap().value(text("0")).toList();
    return !students.isEmpty() && Toolbelt::isObject(students.constFirst());
}
} // namespace

// Puts a back button and the sport's name in the header, then pushes the page, so the header is
// ready when the page comes up. Pages that show another title, such as a student's name, do not go
// through here. The navigator is not tested; OnClickBtn() and route() have done that before a
// handler runs.
void AppEntryInternal::pushWithBack(const QString &screenId, const QString &backName)
{
    showBackButton(backName);
    _prepareHeader();
    m_navigator->pushScreen(screenId);
}

// Flags the home entry so that it keeps its level when it is shown again. Callers do this before
// they pop or replace, while the home page is still to come back.
void AppEntryInternal::maintainLastLevelSelection()
{
    if (ScreenNavigatorItem *home = m_navigator->getScreen(Constants::SPORTS_HOME))
        home->setProperty(text("maintainLastLevelSelection"), true);
}

// The active screen is read after the pop, so the test is about the page that has just come into
// view. The true passed with -1 suppresses the tab event, so clearing the selection does not run
// onTabsChanged().
void AppEntryInternal::popScreen()
{
    m_navigator->popScreen();
    // The sport home belongs to no tab: a tab left selected from the page
    // above it would ignore the next tap on it.
    if (m_footer && m_navigator->activeScreenID() == Constants::SPORTS_HOME)
        m_footer->selectDefaultIndex(-1, true);
}

const QHash<QString, AppEntryInternal::Command> &AppEntryInternal::commands()
{
    using Data = const QVariantMap &;
    using Name = const QString &;
    // Shared by the four kinds of schedule row. The route carries no eventId, so the detail page
    // opens for the game already held in SELECTED_GAME_ID.
    const Command scheduleRow = [](AppEntryInternal &s, Name, Data data) {
        s.route(makeRoute(Constants::SCHEDULE_DETAIL, {}, data.value(text("supressTabEvent")).toBool()));
    };
    // The three section buttons differ in the label alone: PRO_ROSTER_NEWS gives "News", which the
    // route's handler stores in MORE_CONTENT_TAB_BAR_LABEL for the page to open on.
    const Command proRosterSection = [](AppEntryInternal &s, Name name, Data) {
        static const QHash<QString, QString> labels{{Commands::PRO_ROSTER_PHOTOS, text("Photos")},
                                                    {Commands::PRO_ROSTER_NEWS, text("News")},
                                                    {Commands::PRO_ROSTER_VIDEOS, text("Videos")}};
        s.route(makeRoute(Constants::PRO_ROSTER_MORE_CONTENT, {{text("tabBarLabel"), labels.value(name)}}));
    };
    // The page beneath, a schedule detail or a player, was itself pushed, so it needs a back
    // button and not the menu. Both were opened by pushWithBack() with the sport's name as title,
    // which the article kept, so the title is left alone.
    const Command backToNewsSource = [](AppEntryInternal &s, Name, Data) {
        s.showBackButton();
        s.popScreen();
    };
    // Built once, on the first call. The lambdas capture nothing and so convert to plain function
    // pointers; the section they act on comes in as an argument. Being written inside a member
    // function, they may use the section's private methods.
    static const QHash<QString, Command> table{
        {Commands::PRE_GAME, scheduleRow},
        {Commands::POST_GAME, scheduleRow},
        {Commands::PRACTICE, scheduleRow},
        {Commands::EVENT, scheduleRow},
        {Commands::ADD_FAVORITE,
         [](AppEntryInternal &, Name, Data) {
             // Called by name, because HOME_PAGE is held as a plain QObject; the method has to
             // stay invokable under this name. With no home page the tap does nothing.
             if (QObject *home = Constants::HOME_PAGE)
                 QMetaObject::invokeMethod(home, "favButtonHandler");
         }},
        {Commands::ROSTER_BASIC, [](AppEntryInternal &s, Name, Data) { s.pushWithBack(Constants::ROSTER_BASIC); }},
        {Commands::PRO_ROSTER, [](AppEntryInternal &s, Name, Data) { s.route(makeRoute(Constants::PRO_ROSTER)); }},
        {Commands::BACK,
         [](AppEntryInternal &s, Name, Data) {
             // The plain way back to a page that shows the menu button. The level flag is set
             // before the pop, which may bring the sports home into view.
             s.showMenuButton();
             s.maintainLastLevelSelection();
             s._prepareHeader();
             s.popScreen();
         }},
        {Commands::BACK_FROM_MORE_CONTENT,
         [](AppEntryInternal &s, Name, Data) {
             // The stack is counted before the pop. With root and page it holds 2, so the root
             // comes back and gets the menu button; with 3 or more another pushed page comes back
             // and needs a back button. Counting after the pop would shift the test by one.
             s._prepareHeader();
             // Two screens: the page sits right on the section's first screen.
             if (s.m_navigator->stackIDs().size() == 2)
                 s.showMenuButton();
             else
                 s.showBackButton();
             s.popScreen();
         }},
        {Commands::BACK_FROM_SPORT_HOME_NEWS,
         [](AppEntryInternal &s, Name, Data) {
             // As for BACK, but without a new title: the article was opened by pushWithBack(), so
             // the sport's name is already there.
             s.showMenuButton();
             s.maintainLastLevelSelection();
             s.popScreen();
         }},
        {Commands::BACK_FROM_SCHEDULE_PRO_NEWS, backToNewsSource},
        {Commands::BACK_FROM_ROSTER_PRO_NEWS, backToNewsSource},
        {Commands::BACK_FROM_ALBUM,
         [](AppEntryInternal &s, Name, Data) {
             s.showMenuButton();
             s._prepareHeader();
             // A new media tab goes on top; the album stays beneath.
             s.m_navigator->pushScreen(Constants::SPORT_MEDIA_HOME, Transition::SlideRight);
         }},
        {Commands::BACK_INTERNAL,
         [](AppEntryInternal &s, Name, Data) {
             // Leaves an article that was opened from a player's news list. The page coming back
             // is the player's section page, so its header is restored: the student's name and a
             // back button that sends BACK_FROM_MORE_CONTENT.
             s.popScreen();
             s.showStudentTitle();
             s.showBackButton(Commands::BACK_FROM_MORE_CONTENT);
         }},
        {Commands::BACK_FROM_GAME_MANAGER,
         [](AppEntryInternal &s, Name, Data) {
             // A popup belongs to the page being left, so it is closed before that page is popped.
             closeActivePopup();
             s.popScreen();
             s.showBackButton();
         }},
        {Commands::SPORTS_HOME_TITLE,
         [](AppEntryInternal &s, Name, Data) {
             // On the sports home a tap on the title scrolls to the top. Elsewhere it leads home,
             // but just when the title is the sport's name; a student's name or "Notifications"
             // does not react.
             if (s.m_navigator->activeScreenID() == Constants::SPORTS_HOME) {
                 if (QObject *home = Constants::HOME_PAGE)
                     QMetaObject::invokeMethod(home, "scrollTop");
             } else if (s.m_header->getCenterItemText() == Constants::SELECTED_SPORT) {
                 s._prepareHeader();
                 s.showMenuButton();
                 // A fresh footer starts with no tab selected, which is right for the home page
                 // shown next.
                 s.createFooterTabBar();
                 s.maintainLastLevelSelection();
                 s.m_navigator->replaceScreen(Constants::SPORTS_HOME, Transition::SlideRight);
             }
         }},
        {Commands::ALBUM,
         [](AppEntryInternal &s, Name, Data data) {
             logAmplitudeView(data.value(text("obj")).toMap().value(text("screen")));
             // The album page reads its id from BUTTON_ID, which the tap has set.
             s.showBackButton(Commands::BACK_FROM_ALBUM);
             s.m_navigator->pushScreen(Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW);
         }},
        {Commands::ALBUM_FROM_GAME,
         [](AppEntryInternal &s, Name, Data data) {
             s.showBackButton(Commands::BACK_FROM_MORE_CONTENT);
             // Stored before the push, so the page finds the album it is to show. An album opened
             // from a game has its own variable here and does not use BUTTON_ID.
             Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID = Toolbelt::toInt(data.value(text("btnId")));
             s.m_navigator->pushScreen(Constants::SCHEDULE_MORE_CONTENT);
         }},
        {Commands::ALBUM_PHOTOS,
         [](AppEntryInternal &s, Name, Data data) {
             // Unlike ALBUM, this goes through route(), which stores the album id in BUTTON_ID and
             // selects the media tab. Suppression stays off, so a changed tab puts the media page
             // beneath the album.
             logAmplitudeView(data.value(text("obj")).toMap().value(text("screen")));
             s.route(
                 makeRoute(Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW, {{text("albumId"), data.value(text("btnId"))}}));
         }},
        {Commands::PRO_ROSTER_PHOTOS, proRosterSection},
        {Commands::PRO_ROSTER_NEWS, proRosterSection},
        {Commands::PRO_ROSTER_VIDEOS, proRosterSection},
        {Commands::NEWS_DETAIL,
         [](AppEntryInternal &s, Name, Data data) {
             // The sender decides through supressTabEvent whether the news tab may replace the
             // page below the article.
             s.route(makeRoute(Constants::NEWS_DETAIL, {{text("newsId"), data.value(text("newsId"))}},
                               data.value(text("supressTabEvent")).toBool()));
         }},
        {Commands::NEWS_DETAIL_FROM_ROSTER,
         [](AppEntryInternal &s, Name, Data data) {
             // Suppressed, because the player's page must stay beneath the article: BACK_INTERNAL
             // pops back to it. The originator selects the matching header in the route's handler.
             s.route(makeRoute(Constants::NEWS_DETAIL, {{text("newsId"), data.value(text("newsId"))}}, true),
                     text("roster"));
         }},
        {Commands::NOTIFICATION_SETTINGS,
         [](AppEntryInternal &s, Name, Data) {
             // The tap has no effect while ADD_FAV_BTN_STATE is false.
             if (!Constants::ADD_FAV_BTN_STATE)
                 return;
             Constants::NotificationOpenFrom = text("internal");
             // Set by hand and not through pushWithBack(), which would put the sport's name in
             // place of "Notifications".
             s.showBackButton();
             s.showNotificationsTitle();
             // The page gets its level and settings from its navigator entry, so they are set
             // before the push. The settings are looked up by the sport's id as a number.
             if (ScreenNavigatorItem *item = s.m_navigator->getScreen(Constants::NOTIFICATION)) {
                 item->setProperty(text("currentLevel"), SportsLevelsModel::getInstance().lastSelectedLevelID());
                 item->setProperty(text("currentSettings"),
                                   QVariant::fromValue(NotificationsModel::getInstance().getSettingsForSport(
                                       Toolbelt::toInt(Constants::SELECTED_SPORT_ID))));
             }
             s.m_navigator->pushScreen(Constants::NOTIFICATION);
         }},
    };
    return table;
}

// Looks up the button's name and runs its handler. The name is recorded in lastClickedBtn even
// when the tap is then dropped because the loading screen is up.
void AppEntryInternal::OnClickBtn(const StageEvent &event)
{
    const QVariantMap data = event.data.toMap();
    const QString name = data.value(text("btnName")).toString();
    Constants::lastClickedBtn = name;
    if (LoadingScreen *loading = AppEntry::loadingScreen(); loading && loading->isLoadingScreenActive())
        return;
    // The handlers use navigator and header without testing them, so this check stands in for all
    // of them.
    if (!m_navigator || !m_header)
        return;
    log().debug(QStringLiteral("Button Clicked: {0}"), name);
    // value() gives a null pointer for a name that is not in the table, and the tap is ignored.
    if (const Command command = commands().value(name))
        command(*this, name, data);
}

// Reports the first thing missing, checked in the order name, sport and level, id, videoType. It
// reads nothing but the route, so it can be asked before any section exists.
QString AppEntryInternal::routeProblem(const RouteVO &vo)
{
    // What each route of route() below needs: a sport and level of its own
    // (the section would otherwise show it for the sport in view) and the id
    // its page is opened with.
    struct Needs
    {
        // True when both ids must be greater than zero.
        bool sportAndLevel;
        const char *id; // in the route's data; none when null
    };
    static const QHash<QString, Needs> table{
        {Constants::SPORTS_HOME, {true, nullptr}},
        {Constants::SCHEDULE_HOME, {true, nullptr}},
        {Constants::ROSTER_HOME, {true, nullptr}},
        {Constants::NEWS_HOME, {true, nullptr}},
        {Constants::NEWS_DETAIL, {true, "newsId"}},
        {Constants::SCHEDULE_DETAIL, {true, "eventId"}},
        {Constants::PRO_ROSTER, {true, "studentId"}},
        {Constants::PRO_ROSTER_MORE_CONTENT, {true, "studentId"}},
        {Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW, {true, "albumId"}},
        // The viewers open over the frame, whatever sport is in view.
        {Constants::PHOTO_ROUTE, {false, "photo_large"}},
        {Constants::VIDEO_ROUTE, {false, "url"}},
    };
    const QString name = vo.screenName();
    const auto needs = table.constFind(name);
    // The name comes from the route and may be of any length, so the message quotes at most 80
    // characters.
    if (needs == table.cend())
        return QStringLiteral("no page is named \"%1\"").arg(name.left(80));
    // One missing id is enough: sport 5 with level 0 is refused, and the message ends in "(5, 0)".
    if (needs->sportAndLevel && (vo.sportId() <= 0 || vo.levelId() <= 0))
        return QStringLiteral("the route to %1 names no sport and level (%2, %3)")
            .arg(name)
            .arg(vo.sportId())
            .arg(vo.levelId());
    const QVariantMap data = vo.data().toMap();
    if (needs->id) {
        const QVariant id = data.value(QLatin1String(needs->id));
        // The viewers are opened with a text, which must not be empty; the other pages with a
        // number, which must be above zero. An albumId of 0 is therefore refused just like a
        // missing one.
        const bool isText = name == Constants::PHOTO_ROUTE || name == Constants::VIDEO_ROUTE;
        if (isText ? !Toolbelt::hasValue(id, true) : Toolbelt::toInt(id) <= 0)
            return QStringLiteral("the route to %1 has no %2").arg(name, QLatin1String(needs->id));
    }
    // A video needs a second field beside its url, and the table has room for one, so it is tested
    // here.
    if (name == Constants::VIDEO_ROUTE && !Toolbelt::hasValue(data.value(text("videoType")), true))
        return QStringLiteral("the route to %1 has no videoType").arg(name);
    return {};
}

// With suppression the footer merely marks the tab and the page in view stays. Callers do this
// before they push, since a replacement afterwards would hit the page just pushed.
void AppEntryInternal::selectRouteTab(const RouteVO &vo, const QString &screenId)
{
    // Without suppression a changed tab replaces the section's screen
    // (onTabsChanged) before the route goes on.
    m_footer->selectDefaultIndex(tabIndexOf(screenId), vo.supressTabEvent());
}

const QHash<QString, AppEntryInternal::Route> &AppEntryInternal::routes()
{
    using Vo = const RouteVO &;
    using Originator = const QString &;
    // A tab's home page is opened by selecting the tab: onTabsChanged() then shows it. A
    // suppressed route therefore changes the footer alone.
    const Route tab = [](AppEntryInternal &s, Vo vo, Originator) { s.selectRouteTab(vo, vo.screenName()); };
    static const QHash<QString, Route> table{
        {Constants::SCHEDULE_HOME, tab},
        {Constants::ROSTER_HOME, tab},
        {Constants::NEWS_HOME, tab},
        {Constants::PHOTO_ROUTE,
         [](AppEntryInternal &, Vo vo, Originator) {
             // The photo popup takes a list, so the single photo goes in as a list of one, opened
             // at index 0.
             if (Toolbelt::hasValue(vo.data())) {
                 if (OuterFrame *f = frame())
                     f->displayMediaPopupFromList(QVariantList{vo.data()}, 0);
             }
         }},
        {Constants::VIDEO_ROUTE,
         [](AppEntryInternal &, Vo vo, Originator) {
             const QVariantMap data = vo.data().toMap();
             const QVariant url = data.value(text("url"));
             const QVariant type = data.value(text("videoType"));
             // Without url or type there is nothing to play and the route is dropped; caption and
             // date may be missing.
             if (Toolbelt::hasValue(vo.data()) && Toolbelt::hasValue(url) && Toolbelt::hasValue(type)) {
                 if (OuterFrame *f = frame())
                     f->displayVideo(url.toString(), type.toString(), Toolbelt::textForm(data.value(text("caption"))),
                                     Toolbelt::textForm(data.value(text("date"))));
             }
         }},
        {Constants::NEWS_DETAIL,
         [](AppEntryInternal &s, Vo vo, Originator originator) {
             s.selectRouteTab(vo, Constants::NEWS_HOME);
             // Set on the entry before the push, as text even when the route carries a number.
             if (ScreenNavigatorItem *item = s.m_navigator->getScreen(Constants::NEWS_DETAIL))
                 item->setProperty(text("newsId"), Toolbelt::textForm(vo.data().toMap().value(text("newsId"))));
             if (originator == text("roster")) {
                 // The student title of the player's page beneath stays.
                 s.showBackButton(Commands::BACK_INTERNAL);
                 s.m_navigator->pushScreen(Constants::NEWS_DETAIL);
                 return;
             }
             // The way back depends on the page beneath, so the active screen is read after the
             // tab was selected. From the sports home with suppression it is still SPORTS_HOME,
             // and the button sends BACK_FROM_SPORT_HOME_NEWS. If the tab change has put the news
             // list there, the table has no entry, and the empty name gives the ordinary back
             // button.
             static const QHash<QString, QString> backNames{
                 {Constants::SPORTS_HOME, Commands::BACK_FROM_SPORT_HOME_NEWS},
                 {Constants::SCHEDULE_DETAIL, Commands::BACK_FROM_SCHEDULE_PRO_NEWS},
                 {Constants::PRO_ROSTER, Commands::BACK_FROM_ROSTER_PRO_NEWS},
             };
             s.pushWithBack(Constants::NEWS_DETAIL, backNames.value(s.m_navigator->activeScreenID()));
         }},
        {Constants::SCHEDULE_DETAIL,
         [](AppEntryInternal &s, Vo vo, Originator) {
             const QVariantMap data = vo.data().toMap();
             s.selectRouteTab(vo, Constants::SCHEDULE_HOME);
             // A route without an eventId keeps the game already selected; taps on schedule rows
             // rely on this. Game, level and schedule type are all stored before the page is
             // pushed.
             if (Toolbelt::hasValue(vo.data()) && Toolbelt::hasValue(data.value(text("eventId"))))
                 Constants::SELECTED_GAME_ID = data.value(text("eventId"));
             takeRouteLevel(vo);
             if (Toolbelt::hasValue(data.value(text("scheduleType")), true))
                 Constants::SELECTED_SCHEDULE_TYPE = data.value(text("scheduleType")).toString();
             s.pushWithBack(Constants::SCHEDULE_DETAIL);
         }},
        {Constants::PRO_ROSTER,
         [](AppEntryInternal &s, Vo vo, Originator) {
             // Stored before the tab is selected, since a tab change may build the roster page and
             // the level has to be in place by then.
             takeRouteLevel(vo);
             s.selectRouteTab(vo, Constants::ROSTER_HOME);
             s.pushWithBack(Constants::PRO_ROSTER);
         }},
        {Constants::PRO_ROSTER_MORE_CONTENT,
         [](AppEntryInternal &s, Vo vo, Originator) {
             const QVariantMap data = vo.data().toMap();
             takeRouteLevel(vo);
             s.selectRouteTab(vo, Constants::ROSTER_HOME);
             // Page and title both need the student held in STUDENT_DATA, which this route does
             // not fill. Without one the push is left out, after the roster tab has been selected.
             if (!studentHeld()) {
                 log().warn(QStringLiteral("A route to {0} came without a student; the roster is shown instead"),
                            vo.screenName());
                 return;
             }
             if (Toolbelt::hasValue(data.value(text("tabBarLabel")), true))
                 Constants::MORE_CONTENT_TAB_BAR_LABEL = data.value(text("tabBarLabel")).toString();
             // The page works with a position in the student's pro_sports list, so the route's
             // sport id is translated into one. Without a sport id the earlier choice stays.
             if (routeIdHasValue(vo.sportId())) {
                 Constants::ROSTER_SELECTED_SPORT = getRosterSelectedSportIndex(
                     Constants::STUDENT_DATA.toMap().value(text("pro_sports")), vo.sportId());
             }
             // pushWithBack() is not used, because it would show the sport's name where the
             // student's belongs.
             s.showBackButton(Commands::BACK_FROM_MORE_CONTENT);
             s.showStudentTitle();
             s.m_navigator->pushScreen(Constants::PRO_ROSTER_MORE_CONTENT);
         }},
        {Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW,
         [](AppEntryInternal &s, Vo vo, Originator) {
             const QVariantMap data = vo.data().toMap();
             s.selectRouteTab(vo, Constants::SPORT_MEDIA_HOME);
             const QVariant albumId = data.value(text("albumId"));
             if (!Toolbelt::hasValue(albumId, true)) {
                 // The album page would send a stale BUTTON_ID as its album.
                 log().warn(QStringLiteral("A route to {0} came without an album id; the media tab is shown instead"),
                            vo.screenName());
                 return;
             }
             // Album and season are stored before the push for the page to read. A route without a
             // season keeps the one in use.
             Constants::BUTTON_ID = albumId;
             if (routeSeasonHasValue(data.value(text("seasonId"))))
                 Constants::SEASON_ID = Toolbelt::textForm(data.value(text("seasonId")));
             s.showBackButton(Commands::BACK_FROM_ALBUM);
             s.m_navigator->pushScreen(Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW);
         }},
    };
    return table;
}

// The footer is tested as well, because selectRouteTab() uses it without a check. A route that
// arrives before initialize() has built all three is dropped without a message.
void AppEntryInternal::route(const RouteVO &vo, const QString &originator)
{
    if (!m_navigator || !m_header || !m_footer)
        return;
    const QString name = vo.screenName();
    // An unlisted name gives a null pointer and ends in the error log, leaving page and header
    // untouched.
    if (const Route open = routes().value(name))
        open(*this, vo, originator);
    else
        log().error(QStringLiteral("A route was requested but the value was unknown. route type: {0}"), name);
}
