// The outer command router: the "buttonClicked" names of the outer screens,
// the menu drawer and the account chooser.
#include "screens/frame/OuterFrame.h"

#include "screens/sport/AppEntryInternal.h"
#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/PopUpManager.h"
#include "models/SportsLevelsModel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "views/frame/ScreenNavigator.h"

#include <QHash>

namespace {
QString text(const char *s)
{
    return QString::fromLatin1(s);
}
} // namespace

// A drawer row that replaces the outer screen unless it is already shown.
struct OuterFrame::DrawerDestination
{
    QString screen;
    QString amplitudeKey; // empty: no screen view
    // Applied even when the screen is already shown; the other two extras below happen just when
    // the screen really changes.
    bool resetsScrollPosition;
    bool rowsToTop;
};

// Also false while there is no navigator, so a false answer does not prove that one exists.
// openDrawerDestination() uses the navigator straight after this test and relies on OnClickBtn()
// having checked it.
bool OuterFrame::isActive(const QString &screenId) const
{
    return m_navigator && m_navigator->activeScreenID() == screenId;
}

void OuterFrame::toggleDrawer()
{
    if (m_drawers)
        m_drawers->toggleLeftDrawer(true);
}

void OuterFrame::hideOverlay()
{
    if (AppEntry::overlay)
        AppEntry::overlay->setVisible(false);
}

// The method is called by its name through the meta-object system, so renaming it in the drawer
// view still compiles and shows up only as a failed call at run time. Without a drawer view
// nothing happens.
void OuterFrame::drawerRowsToTop()
{
    if (Constants::MENU_DRAWER_VIEW)
        QMetaObject::invokeMethod(Constants::MENU_DRAWER_VIEW.data(), "ResetScrollPositionToTop");
}

// Looks the key up in the "screens" map of the app data and logs the view name found there, so the
// key itself is never sent. For the staff row, the value stored under "staff" goes out.
void OuterFrame::logAmplitudeView(const QString &key)
{
    const QVariant screens = Constants::APP_DATA.value(text("screens"));
    if (screens.typeId() != QMetaType::QVariantMap)
        return;
    // A school whose app data names no view for this screen sends none.
    const QVariant name = screens.toMap().value(key);
    if (!Toolbelt::hasValue(name, true))
        return;
    AmplitudeAnalyticsService::getInstance().logScreenView(name.toString());
}

// Tapping the row of the screen already shown skips the replacement, the row reset and the screen
// view, but still hides the overlay and toggles the drawer. For the staff row that means: scroll
// position set to 0, no new screen, no second view logged.
void OuterFrame::openDrawerDestination(const DrawerDestination &destination)
{
    if (destination.resetsScrollPosition)
        Constants::lastScrollPosition = 0;
    if (!isActive(destination.screen)) {
        m_navigator->replaceScreen(destination.screen);
        if (destination.rowsToTop)
            drawerRowsToTop();
        if (!destination.amplitudeKey.isEmpty())
            logAmplitudeView(destination.amplitudeKey);
    }
    hideOverlay();
    toggleDrawer();
}

// Leaves the drawer as it is; a caller that comes from the open drawer has to toggle it itself, as
// the FAVORITES command does.
void OuterFrame::_navigateToFavoritesScreen(bool isPrompt)
{
    if (!m_navigator)
        return;
    // Set before the push, so the screen already has the flag when it is brought up.
    m_navigator->getScreen(Constants::FAVORITE_SPORTS_HOME)->setProperty(text("isPrompt"), isPrompt);
    m_navigator->pushScreen(Constants::FAVORITE_SPORTS_HOME);
    drawerRowsToTop();
    hideOverlay();
    logAmplitudeView(text("favorites"));
}

// The table is built on the first call and holds what differs between the rows. A name must be
// here and in commands(): the router finds the function there first, and a name missing here then
// does nothing.
void OuterFrame::openDrawerRow(const QString &name)
{
    static const QHash<QString, DrawerDestination> destinations{
        {Commands::DRAWER_NOTIFICATIONS, {Constants::NOTIFICATION_CENTER, text("notificationcenter"), true, true}},
        {Commands::DRAWER_SPONSORS, {Constants::SPONSER_HOME, text("sponsors"), true, true}},
        {Commands::DRAWER_LIVE_STREAM, {Constants::LIVE_STREAM_HOME, text("livestream"), false, true}},
        {Commands::DRAWER_STAFF, {Constants::STAFF_HOME, text("staff"), true, false}},
        {Commands::DRAWER_ABOUT_SCHOOL, {Constants::ABOUT_SCHOOL_HOME, text("about"), false, false}},
        {Commands::DRAWER_ABOUT_COMPANY, {Constants::ABOUT_COMPANY_HOME, {}, false, false}},
        {Commands::DRAWER_SWITCH_SCHOOLS, {Constants::SCHOOLS_LIST, {}, false, false}},
    };
    if (const auto it = destinations.constFind(name); it != destinations.constEnd())
        openDrawerDestination(*it);
}

// The overlays are synced after the toggle because they follow the drawer's new state. The rows go
// back to the top just when the toggle has left the drawer open, not when it closes.
void OuterFrame::toggleMenu()
{
    toggleDrawer();
    syncOverlays();
    if (m_drawers && m_drawers->isLeftDrawerOpen())
        drawerRowsToTop();
}

// The lambdas capture nothing, which lets them convert to plain function pointers; whatever they
// need comes through the frame and the event data. They use m_navigator without a test, so a
// caller other than OnClickBtn() has to check it first.
const QHash<QString, OuterFrame::Command> &OuterFrame::commands()
{
    using Data = const QVariantMap &;
    using Name = const QString &;
    // One function serves all the drawer rows, because the name passed along picks the
    // destination.
    const Command drawerRow = [](OuterFrame &f, Name name, Data) { f.openDrawerRow(name); };
    static const QHash<QString, Command> table{
        {Commands::DRAWER_NOTIFICATIONS, drawerRow},
        {Commands::DRAWER_SPONSORS, drawerRow},
        {Commands::DRAWER_LIVE_STREAM, drawerRow},
        {Commands::DRAWER_STAFF, drawerRow},
        {Commands::DRAWER_ABOUT_SCHOOL, drawerRow},
        {Commands::DRAWER_ABOUT_COMPANY, drawerRow},
        {Commands::DRAWER_SWITCH_SCHOOLS, drawerRow},
        {Commands::FAVORITE_EDIT,
         [](OuterFrame &f, Name, Data data) {
             // A missing "obj" gives an empty map, and the level then becomes 0 rather than
             // stopping the command.
             const QVariantMap obj = data.value(text("obj")).toMap();
             Constants::NotificationOpenFrom = text("external");
             ScreenNavigatorItem *item = f.m_navigator->getScreen(Constants::NOTIFICATION_EXTERNAL);
             item->setProperty(text("currentLevel"), obj.value(text("levelId")).toInt());
             item->setProperty(text("currentSettings"), obj.value(text("settings")));
             f.m_navigator->pushScreen(Constants::NOTIFICATION_EXTERNAL);
         }},
        {Commands::FAVORITE_SPORT,
         [](OuterFrame &f, Name, Data data) {
             const QVariantMap obj = data.value(text("obj")).toMap();
             // The sport and its level are stored in shared state before the push, so the pushed
             // screen can read the new choice from the start.
             Constants::SELECTED_SPORT_ID = data.value(text("btnId"));
             Constants::SELECTED_SPORT = obj.value(text("sport_name")).toString();
             const qint32 level = obj.value(text("levelId")).toInt();
             SportsLevelsModel::getInstance().setPendingLevelID(level);
             SportsLevelsModel::getInstance().setLastSelectedLevelID(level);
             f.m_navigator->pushScreen(Constants::APP_ENTRY_INTERNAL);
             f.toggleDrawer();
             drawerRowsToTop();
             f.hideOverlay();
         }},
        {Commands::NOTIFICATIONS_BACK, [](OuterFrame &f, Name, Data) { f.m_navigator->popScreen(); }},
        {Commands::BACK_EXTERNAL,
         [](OuterFrame &f, Name, Data) {
             // The popup goes before the screen beneath it is popped. The shared pointer is then
             // cleared, so that the next back tap does not try to remove the same popup again.
             if (QQuickItem *popup = Constants::ACTIVE_POPUP) {
                 PopUpManager::instance().removePopUp(popup);
                 Constants::ACTIVE_POPUP = nullptr;
             }
             f.m_navigator->popScreen();
         }},
        {Commands::MENU, [](OuterFrame &f, Name, Data) { f.toggleMenu(); }},
        {Commands::FAVORITES,
         [](OuterFrame &f, Name, Data) {
             f._navigateToFavoritesScreen(false);
             f.toggleDrawer();
         }},
        {Commands::SPONSOR_DETAIL,
         [](OuterFrame &f, Name, Data data) {
             f.m_navigator->getScreen(Constants::SPONSER_DETAIL)
                 ->setProperty(text("sponsorId"), data.value(text("sponsorId")));
             f.m_navigator->pushScreen(Constants::SPONSER_DETAIL);
             f.hideOverlay();
         }},
        {Commands::SIGN_IN,
         [](OuterFrame &f, Name, Data) {
             // What counts is that a value is stored, not whether it is true: a valid variant
             // holding false would end the command here too.
             if (Shared_Object::getFromOther(text("isLogin")).isValid())
                 return;
             f.OpenLeftDrawer(true);
             f.m_navigator->pushScreen(Constants::SIGNIN_SIGNUP);
             logAmplitudeView(text("login"));
         }},
        {Commands::EMAIL_SIGNUP, [](OuterFrame &f, Name, Data) { f.m_navigator->pushScreen(Constants::SIGNUP); }},
        {Commands::LOGIN, [](OuterFrame &f, Name, Data) { f.m_navigator->pushScreen(Constants::LOGIN); }},
    };
    return table;
}

// The button name is recorded before the checks, so even a tap that is then ignored changes
// lastClickedBtn. The checks drop the tap while no school is set, while the loading screen is
// active or before the navigator exists; the commands depend on the last of these.
void OuterFrame::OnClickBtn(const StageEvent &event)
{
    const QVariantMap data = event.data.toMap();
    Constants::lastClickedBtn = data.value(text("btnName")).toString();
    if (!Toolbelt::hasValue(Constants::SCHOOL_ID, true))
        return;
    if (LoadingScreen *loading = AppEntry::loadingScreen(); loading && loading->isLoadingScreenActive())
        return;
    if (!m_navigator)
        return;

    // The presence of the key decides, its value is not read. This path wins over any button name
    // in the same event and replaces the screen without asking whether it is already active.
    if (data.contains(text("screenToLoad"))) {
        // The drawer has set the sport already.
        hideOverlay();
        toggleDrawer();
        m_navigator->replaceScreen(Constants::APP_ENTRY_INTERNAL);
        return;
    }

    // A copy of its own, so the name handed to the command stays the same even if another click
    // changes the shared one meanwhile.
    const QString name = Constants::lastClickedBtn;
    // For an unknown name value() returns a null function pointer, which is how such names are
    // ignored.
    if (const Command command = commands().value(name))
        command(*this, name, data);
}
