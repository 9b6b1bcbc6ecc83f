/*
 * Gives the app entry and the deep-link server the functions they call to build screens, watch the
 * session and check routes. The frame builder also fills the hooks through which the entry steers
 * the frame. Those hooks hold a plain pointer to the frame, so they may be called only while it
 * lives.
 */
#include "screens/frame/EntryScreens.h"

#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "managers/DeepLinkServer.h"
#include "screens/accounts/AccountSession.h"
#include "screens/frame/OuterFrame.h"
#include "screens/schools/SchoolListView.h"
#include "screens/sport/AppEntryInternal.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "views/frame/ScreenNavigator.h"

namespace {

QQuickItem *buildFrame(AppEntry &entry, AppEntry::FrameHooks &hooks)
{
    auto *frame = new OuterFrame(&entry);
    frame->SetupScreen();
    // The hooks are filled by position, so their order must match the members of FrameHooks. They
    // ask the frame for its drawers and navigator on each call, and so keep working after
    // SetupScreen has replaced them.
    hooks = {
        [frame] { return frame->drawers() && frame->drawers()->isLeftDrawerOpen(); },
        [frame] { frame->CloseLeftDrawer(); },
        [frame] { return frame->navigator() ? frame->navigator()->activeScreenID() : QString(); },
        [frame] {
            auto *section =
                frame->navigator() ? qobject_cast<AppEntryInternal *>(frame->navigator()->activeScreen()) : nullptr;
            // Only the sport section names its own back button; with another screen, or none, the
            // plain back command is used.
            return section ? section->backButtonName() : Commands::BACK;
        },
        [frame] {
            frame->OpenLeftDrawer(true);
            if (frame->navigator())
                frame->navigator()->showRootScreen(Constants::APP_ENTRY_INTERNAL);
            if (Constants::MENU_DRAWER_VIEW)
                QMetaObject::invokeMethod(Constants::MENU_DRAWER_VIEW.data(), "ResetScrollPositionToTop");
        },
        [frame] { frame->OpenLeftDrawer(true); },
        [frame] {
            if (frame->navigator())
                frame->navigator()->showRootScreen(Constants::APP_ENTRY_INTERNAL);
        },
    };
    return frame;
}

} // namespace

void EntryScreens::install()
{
    AppEntry::setScreens({
        &buildFrame,
        [](AppEntry &entry) -> QQuickItem * {
            return ViewFactory::create<SchoolListView>(SchoolListView::VIEW, &entry);
        },
        &AccountSession::listenForSessionEnd,
        &AccountSession::stopListening,
    });
    DeepLinkServer::setRouteCheck(&AppEntryInternal::routeProblem);
}
