// The sport section's command router: the "buttonClicked" names of the
// sport's pages, and route(), which opens the screen a route names.
#include "screens/sport/AppEntryInternal.h"

#include "common/LoadingScreen.h"
#include "constants/Constants.h"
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
const Logger &log()
{
    static const Logger logger("AppEntryInternal");
    return logger;
}

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

using Transition = ScreenNavigator::Transition;

// A route made by the router: the given screen and data, every other field at its default.
RouteVO makeRoute(const QString &screenName, const QVariantMap &data = {}, bool supressTabEvent = false)
{
    RouteVO vo(screenName);
    if (!data.isEmpty())
        vo.setData(data);
    vo.setSupressTabEvent(supressTabEvent);
    return vo;
}

void takeRouteLevel(const RouteVO &vo)
{
    if (Toolbelt::integerHasValue(vo.levelId()))
        SportsLevelsModel::getInstance().setLastSelectedLevelID(vo.levelId());
}

bool studentHeld()
{
    const QVariantList students = Constants::STUDENT_DATA.toMap().value(text("0")).toList();
    return !students.isEmpty() && Toolbelt::isObject(students.constFirst());
}
} // namespace

void AppEntryInternal::pushWithBack(const QString &screenId, const QString &backName)
{
    showBackButton(backName);
    _prepareHeader();
    m_navigator->pushScreen(screenId);
}

void AppEntryInternal::maintainLastLevelSelection()
{
    if (ScreenNavigatorItem *home = m_navigator->getScreen(Constants::SPORTS_HOME))
        home->setProperty(text("maintainLastLevelSelection"), true);
}

void AppEntryInternal::popScreen()
{
    m_navigator->popScreen();
    // The sport home belongs to no tab: a tab left selected from the page
    // above it would ignore the next tap on it.
    if (m_footer && m_navigator->activeScreenID() == Constants::SPORTS_HOME)
        m_footer->selectDefaultIndex(-1, true);
}

void AppEntryInternal::OnClickBtn(const StageEvent &event)
{
    const QVariantMap data = event.data.toMap();
    const QString name = data.value(text("btnName")).toString();
    Constants::lastClickedBtn = name;
    if (LoadingScreen *loading = AppEntry::loadingScreen(); loading && loading->isLoadingScreenActive())
        return;
    if (!m_navigator || !m_header)
        return;
    log().debug(QStringLiteral("Button Clicked: {0}"), name);

    const bool supress = data.value(text("supressTabEvent")).toBool();
    const QVariant btnId = data.value(text("btnId"));

    static const QStringList scheduleRows{text("preGame"), text("postGame"), text("practice"), text("event")};
    if (scheduleRows.contains(name)) {
        route(makeRoute(Constants::SCHEDULE_DETAIL, {}, supress));
    } else if (name == text("addFavBtn")) {
        if (QObject *home = Constants::HOME_PAGE)
            QMetaObject::invokeMethod(home, "favButtonHandler");
    } else if (name == text("rosterBasic")) {
        pushWithBack(Constants::ROSTER_BASIC);
    } else if (name == text("proRoster")) {
        route(makeRoute(Constants::PRO_ROSTER));
    } else if (name == text("backBtn")) {
        showMenuButton();
        maintainLastLevelSelection();
        _prepareHeader();
        popScreen();
    } else if (name == text("backBtnFromMoreContent")) {
        _prepareHeader();
        // Two screens: the page sits right on the section's first screen.
        if (m_navigator->stackIDs().size() == 2)
            showMenuButton();
        else
            showBackButton();
        popScreen();
    } else if (name == text("backBtnFromSportHomeNews")) {
        showMenuButton();
        maintainLastLevelSelection();
        popScreen();
    } else if (name == text("backBtnFromScheduleProNews") || name == text("backBtnFromRosterProNews")) {
        showBackButton();
        popScreen();
    } else if (name == text("backBtnFromAlbum")) {
        showMenuButton();
        _prepareHeader();
        // A new media tab goes on top; the album stays beneath.
        m_navigator->pushScreen(Constants::SPORT_MEDIA_HOME, Transition::SlideRight);
    } else if (name == text("backBtnInternal")) {
        popScreen();
        showStudentTitle();
        showBackButton(text("backBtnFromMoreContent"));
    } else if (name == text("backFromGameManager")) {
        closeActivePopup();
        popScreen();
        showBackButton();
    } else if (name == SPORTS_HOME_BUTTON) {
        if (m_navigator->activeScreenID() == Constants::SPORTS_HOME) {
            if (QObject *home = Constants::HOME_PAGE)
                QMetaObject::invokeMethod(home, "scrollTop");
        } else if (m_header->getCenterItemText() == Constants::SELECTED_SPORT) {
            _prepareHeader();
            showMenuButton();
            createFooterTabBar();
            maintainLastLevelSelection();
            m_navigator->replaceScreen(Constants::SPORTS_HOME, Transition::SlideRight);
        }
    } else if (name == text("albumNameBtn")) {
        logAmplitudeView(data.value(text("obj")).toMap().value(text("screen")));
        // The album page reads its id from BUTTON_ID, which the tap has set.
        showBackButton(text("backBtnFromAlbum"));
        m_navigator->pushScreen(Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW);
    } else if (name == text("albumNameBtnFromPreAndPostGame")) {
        showBackButton(text("backBtnFromMoreContent"));
        Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID = Toolbelt::toInt(btnId);
        m_navigator->pushScreen(Constants::SCHEDULE_MORE_CONTENT);
    } else if (name == text("albumNameBtnPhotos")) {
        logAmplitudeView(data.value(text("obj")).toMap().value(text("screen")));
        route(makeRoute(Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW, {{text("albumId"), btnId}}));
    } else if (name == text("photosBtnProRoster") || name == text("newsBtnProRoster")
               || name == text("videoBtnProRoster")) {
        static const QHash<QString, QString> labels{{text("photosBtnProRoster"), text("Photos")},
                                                    {text("newsBtnProRoster"), text("News")},
                                                    {text("videoBtnProRoster"), text("Videos")}};
        route(makeRoute(Constants::PRO_ROSTER_MORE_CONTENT, {{text("tabBarLabel"), labels.value(name)}}));
    } else if (name == text("newsDetail")) {
        route(makeRoute(Constants::NEWS_DETAIL, {{text("newsId"), data.value(text("newsId"))}}, supress));
    } else if (name == text("newsDetailFromRoste")) {
        route(makeRoute(Constants::NEWS_DETAIL, {{text("newsId"), data.value(text("newsId"))}}, true), text("roster"));
    } else if (name == text("settingBtn")) {
        if (!Constants::ADD_FAV_BTN_STATE)
            return;
        Constants::NotificationOpenFrom = text("internal");
        showBackButton();
        showNotificationsTitle();
        if (ScreenNavigatorItem *item = m_navigator->getScreen(Constants::NOTIFICATION)) {
            item->setProperty(text("currentLevel"), SportsLevelsModel::getInstance().lastSelectedLevelID());
            item->setProperty(text("currentSettings"),
                              QVariant::fromValue(NotificationsModel::getInstance().getSettingsForSport(
                                  Toolbelt::toInt(Constants::SELECTED_SPORT_ID))));
        }
        m_navigator->pushScreen(Constants::NOTIFICATION);
    }
}

QString AppEntryInternal::routeProblem(const RouteVO &vo)
{
    // What each route of route() below needs: a sport and level of its own
    // (the section would otherwise show it for the sport in view) and the id
    // its page is opened with.
    struct Needs
    {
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
    if (needs == table.cend())
        return QStringLiteral("no page is named \"%1\"").arg(name.left(80));
    if (needs->sportAndLevel && (vo.sportId() <= 0 || vo.levelId() <= 0))
        return QStringLiteral("the route to %1 names no sport and level (%2, %3)")
            .arg(name)
            .arg(vo.sportId())
            .arg(vo.levelId());
    const QVariantMap data = vo.data().toMap();
    if (needs->id) {
        const QVariant id = data.value(QLatin1String(needs->id));
        const bool isText = name == Constants::PHOTO_ROUTE || name == Constants::VIDEO_ROUTE;
        if (isText ? !Toolbelt::hasValue(id, true) : Toolbelt::toInt(id) <= 0)
            return QStringLiteral("the route to %1 has no %2").arg(name, QLatin1String(needs->id));
    }
    if (name == Constants::VIDEO_ROUTE && !Toolbelt::hasValue(data.value(text("videoType")), true))
        return QStringLiteral("the route to %1 has no videoType").arg(name);
    return {};
}

void AppEntryInternal::route(const RouteVO &vo, const QString &originator)
{
    if (!m_navigator || !m_header || !m_footer)
        return;
    const QString name = vo.screenName();
    const QVariantMap data = vo.data().toMap();
    const bool hasData = Toolbelt::hasValue(vo.data());
    const auto selectTab = [this, &vo](const QString &screenId) {
        // Without suppression a changed tab replaces the section's screen
        // (onTabsChanged) before the route goes on.
        m_footer->selectDefaultIndex(tabIndexOf(screenId), vo.supressTabEvent());
    };

    if (name == Constants::SCHEDULE_HOME || name == Constants::ROSTER_HOME || name == Constants::NEWS_HOME) {
        selectTab(name);
    } else if (name == Constants::PHOTO_ROUTE) {
        if (hasData) {
            if (OuterFrame *f = frame())
                f->displayMediaPopupFromList(QVariantList{vo.data()}, 0);
        }
    } else if (name == Constants::VIDEO_ROUTE) {
        const QVariant url = data.value(text("url"));
        const QVariant type = data.value(text("videoType"));
        if (hasData && Toolbelt::hasValue(url) && Toolbelt::hasValue(type)) {
            if (OuterFrame *f = frame())
                f->displayVideo(url.toString(), type.toString(), Toolbelt::textForm(data.value(text("caption"))),
                                Toolbelt::textForm(data.value(text("date"))));
        }
    } else if (name == Constants::NEWS_DETAIL) {
        selectTab(Constants::NEWS_HOME);
        if (ScreenNavigatorItem *item = m_navigator->getScreen(Constants::NEWS_DETAIL))
            item->setProperty(text("newsId"), Toolbelt::textForm(data.value(text("newsId"))));
        if (originator == text("roster")) {
            // The student title of the player's page beneath stays.
            showBackButton(text("backBtnInternal"));
            m_navigator->pushScreen(Constants::NEWS_DETAIL);
            return;
        }
        static const QHash<QString, QString> backNames{
            {Constants::SPORTS_HOME, text("backBtnFromSportHomeNews")},
            {Constants::SCHEDULE_DETAIL, text("backBtnFromScheduleProNews")},
            {Constants::PRO_ROSTER, text("backBtnFromRosterProNews")},
        };
        pushWithBack(Constants::NEWS_DETAIL, backNames.value(m_navigator->activeScreenID()));
    } else if (name == Constants::SCHEDULE_DETAIL) {
        selectTab(Constants::SCHEDULE_HOME);
        if (hasData && Toolbelt::hasValue(data.value(text("eventId"))))
            Constants::SELECTED_GAME_ID = data.value(text("eventId"));
        takeRouteLevel(vo);
        if (Toolbelt::hasValue(data.value(text("scheduleType")), true))
            Constants::SELECTED_SCHEDULE_TYPE = data.value(text("scheduleType")).toString();
        pushWithBack(Constants::SCHEDULE_DETAIL);
    } else if (name == Constants::PRO_ROSTER) {
        takeRouteLevel(vo);
        selectTab(Constants::ROSTER_HOME);
        pushWithBack(Constants::PRO_ROSTER);
    } else if (name == Constants::PRO_ROSTER_MORE_CONTENT) {
        takeRouteLevel(vo);
        selectTab(Constants::ROSTER_HOME);
        if (!studentHeld()) {
            log().warn(QStringLiteral("A route to {0} came without a student; the roster is shown instead"), name);
            return;
        }
        if (Toolbelt::hasValue(data.value(text("tabBarLabel")), true))
            Constants::MORE_CONTENT_TAB_BAR_LABEL = data.value(text("tabBarLabel")).toString();
        if (routeIdHasValue(vo.sportId())) {
            Constants::ROSTER_SELECTED_SPORT =
                getRosterSelectedSportIndex(Constants::STUDENT_DATA.toMap().value(text("pro_sports")), vo.sportId());
        }
        showBackButton(text("backBtnFromMoreContent"));
        showStudentTitle();
        m_navigator->pushScreen(Constants::PRO_ROSTER_MORE_CONTENT);
    } else if (name == Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW) {
        selectTab(Constants::SPORT_MEDIA_HOME);
        const QVariant albumId = data.value(text("albumId"));
        if (!Toolbelt::hasValue(albumId, true)) {
            // The album page would send a stale BUTTON_ID as its album.
            log().warn(QStringLiteral("A route to {0} came without an album id; the media tab is shown instead"), name);
            return;
        }
        Constants::BUTTON_ID = albumId;
        if (routeSeasonHasValue(data.value(text("seasonId"))))
            Constants::SEASON_ID = Toolbelt::textForm(data.value(text("seasonId")));
        showBackButton(text("backBtnFromAlbum"));
        m_navigator->pushScreen(Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW);
    } else {
        log().error(QStringLiteral("A route was requested but the value was unknown. route type: {0}"), name);
    }
}
