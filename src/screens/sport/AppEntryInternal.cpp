/*
 * Builds the sport section, lays it out, switches its tabs and takes it down again. initialize()
 * first copies a pending route's sport and season into Constants, because the title and the pages
 * built next read them from there, and hands the route to route() once header, navigator and
 * footer exist. After that the section is driven by two events: the footer's TabChanged replaces
 * the page through onTabsChanged(), and the Stage's button event goes to OnClickBtn(). Header,
 * navigator and footer are also published in Constants for the pages; dispose() withdraws each one
 * if it is still this section's own.
 */
#include "screens/sport/AppEntryInternal.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/PopUpManager.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/TabBarControl.h"
#include "managers/RouteManager.h"
#include "services/AmplitudeAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "views/AppEntry.h"
#include "screens/frame/OuterFrame.h"

#include "screens/scoring/GameManager.h"
#include "screens/media/MediaAlbumGalleryDetailView.h"
#include "screens/media/MediaHomeContentView.h"
#include "screens/news/NewsDetailScreen.h"
#include "screens/news/NewsHomeContentView.h"
#include "screens/notifications/NotificationScreen.h"
#include "screens/roster/ProRoster.h"
#include "screens/roster/ProRosterMoreContent.h"
#include "screens/roster/RosterBasicScreen.h"
#include "screens/roster/RosterHomeContentView.h"
#include "screens/scheduledetail/ScheduleDetail.h"
#include "screens/schedule/ScheduleHomeContentView.h"
#include "screens/gamealbum/ScheduleMoreContent.h"
#include "screens/social/SocialHome.h"
#include "screens/home/SportsHomeContentView.h"

namespace {
constexpr int kRouteClearingMs = 1000;

// A loading screen that does not exist counts as not up, so tab changes go through.
bool loadingScreenUp()
{
    LoadingScreen *loading = AppEntry::loadingScreen();
    return loading && loading->isLoadingScreenActive();
}
} // namespace

// The order is the footer order, and the position is the index used everywhere: tabIndexOf()
// returns it, and onTabsChanged() gets it back as tabId. Moving an entry therefore moves its
// button, its slide direction and its logged view together. Media and Social carry an empty key,
// so no view is logged for them.
const QList<AppEntryInternal::Tab> &AppEntryInternal::tabs()
{
    static const QList<Tab> list{
        {QStringLiteral("Schedule"), QStringLiteral("scheduleIcon"), Constants::SCHEDULE_HOME,
         QStringLiteral("schedule")},
        {QStringLiteral("Roster"), QStringLiteral("rosterIcon"), Constants::ROSTER_HOME, QStringLiteral("roster")},
        {QStringLiteral("News"), QStringLiteral("newsIcon"), Constants::NEWS_HOME, QStringLiteral("news")},
        {QStringLiteral("Media"), QStringLiteral("mediaIcon"), Constants::SPORT_MEDIA_HOME, {}},
        {QStringLiteral("Social"), QStringLiteral("socialIcon"), Constants::SOCIAL_HOME, {}},
    };
    return list;
}

// A linear search over tabs(): NEWS_HOME gives 2, being the third entry. The -1 can be passed
// straight to the footer, where it means that no tab is selected.
int AppEntryInternal::tabIndexOf(const QString &screenId)
{
    const QList<Tab> &list = tabs();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).screenId == screenId)
            return int(i);
    }
    return -1;
}

AppEntryInternal::AppEntryInternal(QQuickItem *parent)
    : NavigatorScreen(parent)
{}

// Covers a section destroyed without having been disposed. Inside a destructor the call resolves
// to this class's own dispose(), which still finds all its members alive.
AppEntryInternal::~AppEntryInternal()
{
    if (!isDisposed())
        dispose();
}

// The mask keeps the low 24 bits, so 0xFF102030 becomes 0x102030; fromRgb() then gives an opaque
// colour.
QColor AppEntryInternal::backgroundColor() const
{
    return QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR & 0xFFFFFF);
}

// The group starts below the status bar. layoutChildren() takes the same amount off the group's
// height, so the two must stay in step.
double AppEntryInternal::groupTop() const
{
    return Constants::STATUS_BAR_HEIGHT;
}

// Null when the outer instance is gone or is not an OuterFrame, so callers test the result before
// using it.
OuterFrame *AppEntryInternal::frame()
{
    return qobject_cast<OuterFrame *>(Constants::APP_ENTRY_EXTERNAL_INSTANCE.data());
}

// The order matters throughout: shared values first, then header, navigator, first page, footer
// and overlay, and the route last.
void AppEntryInternal::initialize()
{
    RouteManager &routes = RouteManager::getInstance();
    if (const std::optional<RouteVO> pending = routes.getPendingRoute()) {
        // Only a route that names a sport and a level was fetched, and so
        // carries the sport's name; any other keeps the sport shown.
        if (routeNamesSportAndLevel(*pending)) {
            Constants::SELECTED_SPORT_ID = pending->sportId();
            if (Toolbelt::hasValue(pending->screenLabel(), true))
                Constants::SELECTED_SPORT = pending->screenLabel();
        }
        // The season is taken on its own, even from a route that names no sport and level.
        if (routeSeasonHasValue(pending->seasonId()))
            Constants::SEASON_ID = pending->seasonId();
    }

    auto *group = new QQuickItem(this);
    group->setObjectName(QStringLiteral("vlGroup"));
    // Cuts the pages off at the group's edges, so a sliding page cannot be drawn over the status
    // bar area.
    group->setClip(true);
    m_vlGroup = group;

    BroltInternalHeader *header = BroltInternalHeader::create(group);
    m_header = header;
    Constants::INTERNAL_HEADER = header;
    // The navigator starts where the header ends, so a header that changes height has to move and
    // resize it.
    connect(header, &QQuickItem::heightChanged, this, &AppEntryInternal::layoutChildren);
    AppButton *menu = AppButtonFactory::getInstance().generateMainMenuButton();
    menu->setObjectName(QStringLiteral("sectionMenuButton"));
    // Owned by the section, not the header, so that it survives while a back button stands in its
    // place.
    menu->setParent(this);
    m_menuBtn = menu;
    header->UpdateLeftItem(menu);
    // Reads SELECTED_SPORT, so it has to come after the route's sport was stored above.
    _prepareHeader();

    auto *nav = new ScreenNavigator;
    nav->setParent(group);
    nav->setParentItem(group);
    nav->setObjectName(QStringLiteral("internalNavigator"));
    m_navigator = nav;
    Constants::INTERNAL_NAVIGATOR = nav;
    // The navigator finds pages by id, so they are registered before the first one is shown. The
    // layout pass after it gives the navigator its size; footer, shadow and overlay are still null
    // then and are skipped.
    registerScreens();
    layoutChildren();
    // The sports home is built at once: it finds the new header and the pending route.
    nav->showRootScreen(Constants::SPORTS_HOME);

    // Has to come before route() below, which returns at once while there is no footer.
    createFooterTabBar();

    Stage::instance().addEventListener(CommonFunctions::BUTTON_CLICKED, this,
                                       [this](const StageEvent &event) { OnClickBtn(event); });
    // Remembers that there is a listener to remove, so dispose() leaves the Stage alone when
    // initialize() never got this far.
    m_listening = true;

    // The section may not have been given a size yet; the stage size stands in, as it does in
    // layoutChildren().
    const double w = width() > 0 ? width() : Constants::STAGE_WIDTH;
    const double h = height() > 0 ? height() : Constants::STAGE_HEIGHT;
    // At the section's left edge: while the section is slid aside it covers the strip beside the drawer.
    AppButton *made = OuterFrame::makeOverlay(w - Constants::MENU_DRAWER_WIDTH * w, h);
    made->setParent(this);
    made->setParentItem(this);
    // Above the footer (10) and its shadow (11), so the overlay covers them too.
    made->setZ(1000);
    made->setPosition({0, 0});
    m_overlay = made;
    // The static pointer moves on to the newest section, while m_overlay keeps this section's own.
    // dispose() compares the two to see whether the static one is still its to clear.
    overlay = made;
    if (OuterFrame *outer = frame())
        outer->syncOverlays();

    // Applied last, since route() needs navigator, header and footer, and a page it pushes goes on
    // top of the sports home shown above.
    if (const std::optional<RouteVO> pending = routes.getPendingRoute())
        route(*pending);
    // Asked for after the home page and the routed page were set up, so both could still find the
    // pending route.
    routes.clearPendingRoute(kRouteClearingMs);
}

// Ties each screen id to a page type and its QML file. An id passed to pushScreen(),
// replaceScreen() or getScreen() has to be listed here, the five tab ids included, since
// onTabsChanged() hands them to replaceScreen(). The router also uses getScreen() to set
// properties on an entry before it pushes that page.
void AppEntryInternal::registerScreens()
{
    ScreenNavigator &nav = *m_navigator;
    nav.addScreen(Constants::SPORTS_HOME, ScreenNavigatorItem::of<SportsHomeContentView>(
                                              QStringLiteral("screens/home/SportsHomeContentViewView.qml")));
    nav.addScreen(Constants::SCHEDULE_HOME, ScreenNavigatorItem::of<ScheduleHomeContentView>(
                                                QStringLiteral("screens/schedule/ScheduleHomeContentViewView.qml")));
    nav.addScreen(Constants::ROSTER_HOME, ScreenNavigatorItem::of<RosterHomeContentView>(
                                              QStringLiteral("screens/roster/RosterHomeContentViewView.qml")));
    nav.addScreen(Constants::ROSTER_BASIC, ScreenNavigatorItem::of<RosterBasicScreen>(
                                               QStringLiteral("screens/roster/RosterBasicScreenView.qml")));
    nav.addScreen(Constants::PRO_ROSTER,
                  ScreenNavigatorItem::of<ProRoster>(QStringLiteral("screens/roster/ProRosterView.qml")));
    nav.addScreen(Constants::PRO_ROSTER_MORE_CONTENT, ScreenNavigatorItem::of<ProRosterMoreContent>(QStringLiteral(
                                                          "screens/roster/ProRosterMoreContentView.qml")));
    nav.addScreen(Constants::SCHEDULE_MORE_CONTENT, ScreenNavigatorItem::of<ScheduleMoreContent>(QStringLiteral(
                                                        "screens/gamealbum/ScheduleMoreContentView.qml")));
    nav.addScreen(Constants::NEWS_HOME, ScreenNavigatorItem::of<NewsHomeContentView>(
                                            QStringLiteral("screens/news/NewsHomeContentViewView.qml")));
    nav.addScreen(Constants::NEWS_DETAIL,
                  ScreenNavigatorItem::of<NewsDetailScreen>(QStringLiteral("screens/news/NewsDetailScreenView.qml")));
    nav.addScreen(Constants::SPORT_MEDIA_HOME, ScreenNavigatorItem::of<MediaHomeContentView>(
                                                   QStringLiteral("screens/media/MediaHomeContentViewView.qml")));
    nav.addScreen(Constants::MEDIA_ALBUM_GALLERY_DETAIL_VIEW,
                  ScreenNavigatorItem::of<MediaAlbumGalleryDetailView>(
                      QStringLiteral("screens/media/MediaAlbumGalleryDetailViewView.qml")));
    nav.addScreen(Constants::SOCIAL_HOME,
                  ScreenNavigatorItem::of<SocialHome>(QStringLiteral("screens/social/SocialHomeView.qml")));
    nav.addScreen(Constants::GAME_MANAGER,
                  ScreenNavigatorItem::of<GameManager>(QStringLiteral("screens/scoring/GameManagerView.qml")));
    nav.addScreen(Constants::NOTIFICATION, ScreenNavigatorItem::of<NotificationScreen>(
                                               QStringLiteral("screens/notifications/NotificationScreenView.qml")));
    nav.addScreen(Constants::SCHEDULE_DETAIL, ScreenNavigatorItem::of<ScheduleDetail>(
                                                  QStringLiteral("screens/scheduledetail/ScheduleDetailView.qml")));
}

// Also run later by the router to get a footer with no tab selected, so it first removes the bar
// and shadow of an earlier run.
void AppEntryInternal::createFooterTabBar()
{
    if (m_footer) {
        // Cut off before the bar is disposed, so nothing it emits while going down can switch the
        // page.
        disconnect(m_footer, &BroltTabBar::TabChanged, this, nullptr);
        m_footer->dispose();
        m_footer = nullptr;
    }
    if (m_shadow) {
        // Taking it out of the scene hides it at once; deleteLater() frees it when control is back
        // in the event loop.
        m_shadow->setParentItem(nullptr);
        m_shadow->deleteLater();
        m_shadow = nullptr;
    }

    QVariantList items;
    // The screen id travels in "data" and comes back inside the tabItem of TabChanged, where
    // onTabsChanged() reads it.
    for (const Tab &tab : tabs()) {
        items.append(QVariantMap{{QStringLiteral("label"), tab.label},
                                 {QStringLiteral("defaultIcon"), tab.icon},
                                 {QStringLiteral("data"), tab.screenId}});
    }
    // The bar reaches down through the bottom bar area, so its height is the sum of both. The same
    // bottom height is passed on to the bar as well.
    const double footerHeight = Constants::INTERNAL_FOOTER_HEIGHT + Constants::BOTTOM_BAR_HEIGHT;
    // The -1 starts the bar with no tab selected, because the section opens on the sports home,
    // which is no tab.
    BroltTabBar *bar = BroltTabBar::create(
        items, -1, Constants::STAGE_WIDTH, footerHeight, Constants::CONFIG_FOOTER_BG_COLOR, units(10), 0, 0, 0,
        Constants::BOTTOM_BAR_HEIGHT, QStringLiteral("top"), QStringLiteral("HelveticaNeue"), units(36),
        Constants::CONFIG_FOOTER_LABEL_COLOR, QStringLiteral("left"), 1, 0x095F9C, {}, false, true);
    // The first match wins: a device for which both IS_IPHONEXS_MAX and IS_LIKE_IPHONEX hold gets
    // 0.9, not 0.7.
    double iconScale = 1;
    if (Constants::IS_IPHONEXS_MAX)
        iconScale = 0.9;
    else if (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR)
        iconScale = 0.7;
    for (AppButton *tab : bar->tabBar()->tabs()) {
        if (!tab)
            continue;
        // Both states get the same scale, so an icon does not change size when its tab is
        // selected.
        for (AssetImage *icon : {tab->icon(), tab->selectedIcon()}) {
            if (icon)
                icon->setScale(iconScale);
        }
    }
    bar->setParent(this);
    bar->setParentItem(this);
    // Over the page group, which keeps the default 0, and under the shadow at 11 and the overlay
    // at 1000.
    bar->setZ(10);
    connect(bar, &BroltTabBar::TabChanged, this, [this](const QVariantMap &data) { onTabsChanged(data); });
    m_footer = bar;
    Constants::INTERNAL_FOOTER = bar;
    // Laid out again now that the icons have their final scale.
    bar->tabBar()->layoutTabs();

    AssetImage *shadow = CommonFunctions().GetIconAsImage(QStringLiteral("footerShadow"));
    // The height follows from the image's aspect; layoutChildren() needs it to set the shadow on
    // top of the bar.
    shadow->setWidthKeepingAspect(Constants::STAGE_WIDTH);
    shadow->setParent(this);
    shadow->setParentItem(this);
    shadow->setZ(11);
    m_shadow = shadow;
    bar->shadowRef = shadow;
    // Places the new bar and shadow, which did not exist at the last layout pass.
    layoutChildren();
}

// A pure move, such as the section sliding aside, needs no layout, because the children's
// positions are relative to the section.
void AppEntryInternal::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    NavigatorScreen::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        layoutChildren();
}

// Safe to call at any stage of building, as each part is tested first. Example: with a height of
// 800, a status bar of 20, a header of 60 and a footer of 70, the group is 780 high at y 20, the
// navigator 720 high at y 60 inside the group, and the footer sits at y 730 of the section. The
// qMax() calls keep a very small section from giving negative heights.
void AppEntryInternal::layoutChildren()
{
    const double w = width() > 0 ? width() : Constants::STAGE_WIDTH;
    const double h = height() > 0 ? height() : Constants::STAGE_HEIGHT;
    if (m_vlGroup) {
        m_vlGroup->setPosition({0, groupTop()});
        m_vlGroup->setSize({w, qMax(0.0, h - groupTop())});
    }
    const double headerHeight = m_header ? m_header->height() : 0;
    if (m_header)
        m_header->setPosition({0, 0});
    if (m_navigator && m_vlGroup) {
        // It runs on under the footer; the screens leave room for it themselves.
        m_navigator->setPosition({0, headerHeight});
        m_navigator->setSize({w, qMax(0.0, m_vlGroup->height() - headerHeight)});
    }
    // Stays at the bottom edge when there is no footer, so the shadow still has a place.
    double footerTop = h;
    if (m_footer) {
        footerTop = h - m_footer->height();
        m_footer->setPosition({0, footerTop});
    }
    if (m_shadow)
        m_shadow->setPosition({0, footerTop - m_shadow->height()});
    // The drawer width is a fraction of the section's width: at 0.8 and a width of 1000 the
    // overlay is 200 wide.
    if (m_overlay)
        m_overlay->setSize({w - Constants::MENU_DRAWER_WIDTH * w, h});
}

// Replaces the current page with the tapped tab's page and returns the header to menu button and
// sport title. It runs for taps and also for tabs selected by route() without suppression.
void AppEntryInternal::onTabsChanged(const QVariantMap &data)
{
    if (loadingScreenUp())
        return;
    const int tabId = data.value(QStringLiteral("tabId")).toInt();
    const QVariant screen = data.value(QStringLiteral("tabItem")).toMap().value(QStringLiteral("data"));
    Constants::lastClickedBtn = screen.toString();
    if (!screen.isValid() || screen.isNull() || !m_navigator)
        return;
    // Cleared before the replacement, so the new page does not start from the tab or scroll
    // position left by the old one.
    Constants::MEDIA_LAST_TAB_SELECTED = QString();
    Constants::lastScrollPosition = 0;
    // Slides in the direction of the footer order: from tab 3 to tab 1 it slides right, from 1 to
    // 3 left. With the initial -1 the first tab chosen slides left. m_prevIndex is updated
    // afterwards, as the comparison needs the old value.
    m_navigator->replaceScreen(screen.toString(), tabId >= m_prevIndex ? ScreenNavigator::Transition::SlideLeft
                                                                       : ScreenNavigator::Transition::SlideRight);
    m_prevIndex = tabId;
    showMenuButton();
    closeActivePopup();
    // The range test protects at(), and tabs with an empty key are passed over. Without loaded
    // sport data there is no view name to look up, so nothing is logged.
    if (tabId >= 0 && tabId < tabs().size() && !tabs().at(tabId).amplitudeKey.isEmpty()) {
        const QVariant screens = Constants::SPORT_HOME_DATA.toMap().value(QStringLiteral("screens"));
        if (Toolbelt::isObject(screens) && !screens.toMap().isEmpty())
            logAmplitudeView(screens.toMap().value(tabs().at(tabId).amplitudeKey));
    }
    // Brings the sport's name back in case a student's name or "Notifications" stood there.
    _prepareHeader();
}

// May be called more than once; later calls return here. Event sources are cut off first, so that
// no click or tab change reaches a half-dismantled section.
void AppEntryInternal::dispose()
{
    if (isDisposed())
        return;
    if (m_listening) {
        Stage::instance().removeEventListener(CommonFunctions::BUTTON_CLICKED, this);
        m_listening = false;
    }
    if (m_footer)
        disconnect(m_footer, &BroltTabBar::TabChanged, this, nullptr);
    // The pages go now, with their listeners; the section itself may still slide out.
    if (m_navigator)
        m_navigator->clearScreen();
    if (m_header)
        m_header->dispose();
    if (m_overlay) {
        // A section sliding out has no overlay any more: the routers flip only the newest one.
        if (overlay == m_overlay)
            overlay = nullptr;
        m_overlay->deleteLater();
        m_overlay = nullptr;
    }
    // Compared first, because a newer section may already have published its own objects; clearing
    // without the test would take them away from it.
    if (Constants::INTERNAL_NAVIGATOR == m_navigator.data())
        Constants::INTERNAL_NAVIGATOR = nullptr;
    if (Constants::INTERNAL_FOOTER == m_footer.data())
        Constants::INTERNAL_FOOTER = nullptr;
    if (Constants::INTERNAL_HEADER == m_header.data())
        Constants::INTERNAL_HEADER = nullptr;
    NavigatorScreen::dispose();
}

// ------------------------------------------------------------------ header

AppButton *AppEntryInternal::makeTitle(const QString &label, double designSize)
{
    // The title is a button that sends SPORTS_HOME_TITLE, so a tap on it reaches the router like
    // any other. designSize is in design units and is converted by units().
    AppButton *title = CommonFunctions().GenerateBtn(
        {}, 1, nullptr, 0, label, QStringLiteral("left"), QStringLiteral("OpenSans"), units(designSize),
        Constants::CONFIG_MAIN_HEADING_COLOR, QStringLiteral("left"), 1, 0, Commands::SPORTS_HOME_TITLE);
    return title;
}

// Swaps the header's left item, takes ownership of the new one and frees the old one. A null item,
// such as a menu button already destroyed, leaves the header as it is.
void AppEntryInternal::setLeft(QQuickItem *item)
{
    if (!m_header || !item)
        return;
    item->setParent(this);
    QQuickItem *old = m_header->leftItem();
    // Without this return, setting the same back button again would delete the very item the
    // header shows.
    if (old == item)
        return;
    m_header->UpdateLeftItem(item);
    // The menu button is kept for its return; every other item was made for its page.
    if (old && old != m_menuBtn.data())
        old->deleteLater();
}

// Like setLeft(), except that nothing is kept for later: each replaced title is freed. Deletion is
// deferred because the tap being handled may have come from that very title.
void AppEntryInternal::setCenter(QQuickItem *item)
{
    if (!m_header || !item)
        return;
    item->setParent(this);
    QQuickItem *old = m_header->centerItem();
    m_header->UpdateCenterItem(item);
    if (old && old != item)
        old->deleteLater();
}

// A name exactly at the limit still gets 78; one character more gets the small size.
void AppEntryInternal::_prepareHeader()
{
    const QString sport = Constants::SELECTED_SPORT;
    setCenter(makeTitle(sport, sport.size() > Constants::SPORTS_HEADER_FONT_SIZE_LIMIT
                                   ? Constants::SPORTS_HEADER_FONT_SIZE_SMALL
                                   : 78));
}

// An absent item, one that is not an AppButton, and a button without a name all count as plain
// BACK too.
QString AppEntryInternal::backButtonName() const
{
    const auto *button = qobject_cast<const AppButton *>(m_header ? m_header->leftItem() : nullptr);
    if (!button || button == m_menuBtn.data() || button->name().isEmpty())
        return Commands::BACK;
    return button->name();
}

void AppEntryInternal::showMenuButton()
{
    setLeft(m_menuBtn);
}

// Makes a new button on each call; setLeft() frees the one it replaces, even when that one sent
// the tap being handled.
void AppEntryInternal::showBackButton(const QString &btnName)
{
    setLeft(AppButtonFactory::getInstance().generateMainMenuBackButton(QString(), btnName));
}

// Without a published header the loop body never runs and the result is false.
bool AppEntryInternal::showBackButtonInHeader(const QString &btnName)
{
    // The header sits in the section's own group, so its ancestors lead to the section.
    for (QObject *o = Constants::INTERNAL_HEADER.data(); o; o = o->parent()) {
        if (auto *section = qobject_cast<AppEntryInternal *>(o)) {
            section->showBackButton(btnName);
            return true;
        }
    }
    return false;
}

void AppEntryInternal::showStudentTitle()
{
    // The student is the first entry of the list under "0". Each missing level turns into an empty
    // map or list, so absent data cannot crash the lookup. A record with "Ann" and "Lee" gives the
    // title "Ann Lee", and the font size is chosen from that text.
    const QVariantMap student = Constants::STUDENT_DATA.toMap().value(QStringLiteral("0")).toList().value(0).toMap();
    const QString label = Toolbelt::textForm(student.value(QStringLiteral("first_name"))) + QLatin1Char(' ')
                          + Toolbelt::textForm(student.value(QStringLiteral("last_name")));
    setCenter(makeTitle(label, CommonFunctions().CheckHeaderTextLengthAndSuggestFontSize(label)));
}

void AppEntryInternal::showNotificationsTitle()
{
    setCenter(makeTitle(QStringLiteral("Notifications"), 78));
}

void AppEntryInternal::closeActivePopup()
{
    if (QQuickItem *popup = Constants::ACTIVE_POPUP) {
        PopUpManager::instance().removePopUp(popup);
        Constants::ACTIVE_POPUP = nullptr;
    }
}

// An empty value is ignored, so callers pass on whatever their lookup gave without testing it.
void AppEntryInternal::logAmplitudeView(const QVariant &screen)
{
    if (Toolbelt::hasValue(screen, true))
        AmplitudeAnalyticsService::getInstance().logScreenView(screen.toString());
}
