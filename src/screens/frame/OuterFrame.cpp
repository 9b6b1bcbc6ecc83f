/*
 * Holds the app's main frame: a drawers container with the menu on the left and the screen
 * navigator as its content, with media viewers laid over them. SetupScreen builds these parts,
 * publishes them through Constants and chooses the first screen, so it has to run before the
 * navigator or drawer can be used. Two static overlays, one of the app entry and one of the sport
 * section, are kept in step with the drawer by syncOverlays. Media requests are reduced to a data
 * type, its data and a first item, then passed to the viewer factory.
 */
#include "screens/frame/OuterFrame.h"

#include "screens/sport/AppEntryInternal.h"
#include "screens/drawer/MenuDrawerView.h"
#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "common/MediaHolder.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/FrameClock.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "images/AssetManager.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "managers/RouteManager.h"
#include "models/SportsLevelsModel.h"
#include "views/media/MediaViewers.h"
#include "services/GoogleAnalyticsService.h"
#include "core/Logger.h"
#include "utils/PathNames.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "utils/getSportLevelNameFromID.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "views/frame/ScreenNavigator.h"

#include <QQuickWindow>

#include "screens/about/AboutCompanyScreen.h"
#include "screens/about/AboutSchoolHomeContentView.h"
#include "screens/accounts/EditProfile.h"
#include "screens/favorites/FavoriteSportsMain.h"
#include "screens/livestream/LiveStreamHomeContentView.h"
#include "screens/accounts/Login.h"
#include "screens/notifications/NotificationPromptScreen.h"
#include "screens/notifications/NotificationScreen.h"
#include "screens/notifications/NotificationsCenter.h"
#include "screens/schools/SchoolListContentView.h"
#include "screens/accounts/SigninSignup.h"
#include "screens/accounts/Signup.h"
#include "screens/sponsors/SponsorDetailScreen.h"
#include "screens/sponsors/SponsorHomeContentView.h"
#include "screens/staff/StaffHome.h"
#include "screens/welcome/WelcomeMain.h"

namespace {
const Logger &log()
{
    static const Logger logger("OuterFrame");
    return logger;
}

const QString kIsFirstTime = QStringLiteral("isFirstTime");
// The outer router hears "buttonClicked" before the sport section's.
constexpr int kRouterPriority = 1;
} // namespace

OuterFrame::OuterFrame(QQuickItem *parent)
    : QQuickItem(parent)
    , m_viewers(std::make_unique<MediaViewers>())
    , m_pendingRoute([] { return RouteManager::getInstance().hasPendingRoute(); })
{
    if (parent) {
        connect(parent, &QQuickItem::widthChanged, this, &OuterFrame::fitToParent);
        connect(parent, &QQuickItem::heightChanged, this, &OuterFrame::fitToParent);
    }
    fitToParent();
    Stage::instance().addEventListener(
        CommonFunctions::BUTTON_CLICKED, this, [this](const StageEvent &event) { OnClickBtn(event); }, kRouterPriority);
}

OuterFrame::~OuterFrame()
{
    // A newer frame may already have put its own function there, so only the frame that is still
    // current clears it.
    if (Constants::APP_ENTRY_EXTERNAL_INSTANCE == this)
        Constants::openLeftDrawer_ref = {};
}

ScreenNavigator *OuterFrame::navigator() const
{
    return m_navigator;
}

DrawersContainer *OuterFrame::drawers() const
{
    return m_drawers;
}

void OuterFrame::fitToParent()
{
    // A parent that has not been laid out yet has no width. The stage size serves until the
    // parent's size signals bring the frame back here.
    if (QQuickItem *parent = parentItem(); parent && parent->width() > 0)
        setSize(parent->size());
    else
        setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
}

void OuterFrame::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    UncaughtErrors::guard(QStringLiteral("OuterFrame::geometryChange"), [&] {
        // The constructor's fitToParent can already lead here, before SetupScreen has made the
        // drawers.
        if (m_drawers)
            m_drawers->setSize(newGeometry.size());
    });
}

void OuterFrame::setViewerFactory(std::unique_ptr<MediaViewerFactory> factory)
{
    // A null factory leaves the present one in place, so m_viewers always has something to call.
    if (factory)
        m_viewers = std::move(factory);
}

void OuterFrame::setPendingRouteCheck(std::function<bool()> check)
{
    // An empty function brings back the default check. m_pendingRoute is therefore never empty,
    // and SetupScreen calls it without testing it.
    m_pendingRoute = check ? std::move(check) : [] { return RouteManager::getInstance().hasPendingRoute(); };
}

// Builds the drawers, menu and navigator, registers the screens, publishes the frame and then
// shows the first screen. It may be called again on the same frame, which replaces the drawers.
void OuterFrame::SetupScreen()
{
    if (LoadingScreen *loading = AppEntry::loadingScreen())
        loading->RemoveLoader(parentItem());
    BannerAdsRotatorManager::getInstance().init().hideView();

    // A rebuild on the same frame starts from nothing.
    delete m_drawers.data();

    m_drawers = new DrawersContainer(this);
    m_drawers->setSize(size());
    // Connected before anything can open the drawer, so the overlays follow the first opening too.
    connect(m_drawers, &DrawersContainer::leftDrawerOpenChanged, this, &OuterFrame::syncOverlays);
    m_navigator = new ScreenNavigator;
    m_drawers->setContent(m_navigator);
    auto *menu = new MenuDrawerView;
    m_drawers->setLeftDrawer(menu);
    // The drawer is built when it first opens, or once the first screen has
    // been drawn: a first screen that does not show it is not held up by it.
    connect(m_drawers, &DrawersContainer::leftDrawerOpening, menu, &MenuDrawerView::initialize);
    // The frame has a window only once it is part of a scene; without one there is no frameSwapped
    // to wait for and the menu is built at once. That signal can come from the render thread, so
    // the queued connection moves the call to the menu's own thread, and the single-shot flag
    // drops it after the first frame.
    if (QQuickWindow *shown = window())
        connect(shown, &QQuickWindow::frameSwapped, menu, &MenuDrawerView::initialize,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    else
        menu->initialize();
    Constants::EXTERNAL_NAVIGATOR = m_navigator.data();
    // The screen ids must be registered before showRootScreen below asks for one of them.
    registerScreens();

    makeOverlayOnce();
    Constants::APP_ENTRY_EXTERNAL_INSTANCE = this;
    // The weak pointer turns the function into a no-op if it is called after the frame has gone.
    Constants::openLeftDrawer_ref = [frame = QPointer<OuterFrame>(this)](bool withAnimation) {
        if (frame)
            frame->OpenLeftDrawer(withAnimation);
    };

    const QVariant firstTime = Shared_Object::getFromOther(kIsFirstTime);
    // A missing or null value counts as a first run, just like true. With nothing stored the
    // welcome screen is shown and the drawer stays shut; only a stored false goes on to the sport
    // section.
    if (!firstTime.isValid() || firstTime.isNull() || firstTime.toBool()) {
        m_navigator->showRootScreen(Constants::WELCOME_HOME);
        return;
    }
    m_navigator->showRootScreen(Constants::APP_ENTRY_INTERNAL);
    // A waiting route will bring up its own screen, so the drawer is not opened over it.
    if (!m_pendingRoute())
        OpenLeftDrawer(false);
}

// Ties each screen id to its class and its QML view. The on handlers link the first-run screens:
// welcome leads to the notification prompt, the prompt to the favourites, and the favourites to
// the sport section. They read m_navigator when they run instead of capturing the local reference.
void OuterFrame::registerScreens()
{
    ScreenNavigator &nav = *m_navigator;
    nav.addScreen(Constants::WELCOME_HOME,
                  ScreenNavigatorItem::of<WelcomeMain>(QStringLiteral("screens/welcome/WelcomeMainView.qml")))
        .on(Constants::NOTIFICATIONS_PROMPT,
            [this](const QVariantMap &) { m_navigator->pushScreen(Constants::NOTIFICATIONS_PROMPT); });
    nav.addScreen(Constants::NOTIFICATIONS_PROMPT, ScreenNavigatorItem::of<NotificationPromptScreen>(QStringLiteral(
                                                       "screens/notifications/NotificationPromptScreenView.qml")))
        .on(Constants::FAVORITE_SPORTS_HOME, [this](const QVariantMap &data) {
            // Data without isPrompt reads as false.
            _navigateToFavoritesScreen(data.value(QStringLiteral("isPrompt")).toBool());
        });
    nav.addScreen(Constants::ABOUT_SCHOOL_HOME, ScreenNavigatorItem::of<AboutSchoolHomeContentView>(QStringLiteral(
                                                    "screens/about/AboutSchoolHomeContentViewView.qml")));
    nav.addScreen(Constants::ABOUT_COMPANY_HOME, ScreenNavigatorItem::of<AboutCompanyScreen>(
                                                     QStringLiteral("screens/about/AboutCompanyScreenView.qml")));
    nav.addScreen(Constants::APP_ENTRY_INTERNAL, ScreenNavigatorItem::of<AppEntryInternal>(AppEntryInternal::VIEW));
    nav.addScreen(Constants::NOTIFICATION_CENTER, ScreenNavigatorItem::of<NotificationsCenter>(QStringLiteral(
                                                      "screens/notifications/NotificationsCenterView.qml")));
    nav.addScreen(Constants::SPONSER_HOME, ScreenNavigatorItem::of<SponsorHomeContentView>(
                                               QStringLiteral("screens/sponsors/SponsorHomeContentViewView.qml")));
    nav.addScreen(Constants::SPONSER_DETAIL, ScreenNavigatorItem::of<SponsorDetailScreen>(
                                                 QStringLiteral("screens/sponsors/SponsorDetailScreenView.qml")));
    nav.addScreen(Constants::STAFF_HOME,
                  ScreenNavigatorItem::of<StaffHome>(QStringLiteral("screens/staff/StaffHomeView.qml")));
    nav.addScreen(Constants::LIVE_STREAM_HOME, ScreenNavigatorItem::of<LiveStreamHomeContentView>(QStringLiteral(
                                                   "screens/livestream/LiveStreamHomeContentViewView.qml")));
    nav.addScreen(Constants::LOGIN, ScreenNavigatorItem::of<Login>(QStringLiteral("screens/accounts/LoginView.qml")));
    nav.addScreen(Constants::SIGNUP,
                  ScreenNavigatorItem::of<Signup>(QStringLiteral("screens/accounts/SignupView.qml")));
    nav.addScreen(Constants::SIGNIN_SIGNUP,
                  ScreenNavigatorItem::of<SigninSignup>(QStringLiteral("screens/accounts/SigninSignupView.qml")));
    nav.addScreen(Constants::EDIT_PROFILE,
                  ScreenNavigatorItem::of<EditProfile>(QStringLiteral("screens/accounts/EditProfileView.qml")));
    nav.addScreen(Constants::FAVORITE_SPORTS_HOME, ScreenNavigatorItem::of<FavoriteSportsMain>(
                                                       QStringLiteral("screens/favorites/FavoriteSportsMainView.qml")))
        .on(Constants::APP_ENTRY_INTERNAL,
            [this](const QVariantMap &) { m_navigator->pushScreen(Constants::APP_ENTRY_INTERNAL); });
    nav.addScreen(Constants::NOTIFICATION_EXTERNAL, ScreenNavigatorItem::of<NotificationScreen>(QStringLiteral(
                                                        "screens/notifications/NotificationScreenView.qml")));
    nav.addScreen(Constants::SCHOOLS_LIST, ScreenNavigatorItem::of<SchoolListContentView>(
                                               QStringLiteral("screens/schools/SchoolListContentViewView.qml")));
}

// Makes the hidden button that catches taps beside the open drawer. The click handler is tied to
// the button and not to a frame, so it goes on working after the frame that made it is gone.
AppButton *OuterFrame::makeOverlay(double width, double height)
{
    CommonFunctions functions;
    AppButton *button = functions.GenerateBtn({}, 0, BroltBackground::make(width, height, 0, 0));
    button->setObjectName(QStringLiteral("drawerOverlay"));
    button->setVisible(false);
    QObject::connect(button, &AppButton::triggered, button, &OuterFrame::onOverlayClick);
    return button;
}

void OuterFrame::makeOverlayOnce()
{
    // The overlay is shared by successive frames, so a rebuild keeps the existing one.
    if (AppEntry::overlay)
        return;
    const double w = width() > 0 ? width() : Constants::STAGE_WIDTH;
    const double h = height() > 0 ? height() : Constants::STAGE_HEIGHT;
    // MENU_DRAWER_WIDTH is a fraction of the width, and the overlay covers the rest. For a width
    // of 1000 and a fraction of 0.8 it is 200 wide and starts at x 800.
    AppButton *overlay = makeOverlay(w - Constants::MENU_DRAWER_WIDTH * w, h);
    // It outlives this frame: the app entry owns it, above the frames it holds.
    QQuickItem *host = parentItem() ? parentItem() : this;
    overlay->setParent(host);
    overlay->setParentItem(host);
    overlay->setZ(1000);
    overlay->setPosition({Constants::MENU_DRAWER_WIDTH * w, 0});
    AppEntry::overlay = overlay;
}

void OuterFrame::onOverlayClick()
{
    // Reports the tap as a press of the menu button, because the handler has no frame to act on.
    Stage::instance().dispatchEvent(Commands::BUTTON_CLICKED, QVariantMap{{QStringLiteral("btnName"), Commands::MENU}});
}

void OuterFrame::OpenLeftDrawer(bool withAnimation)
{
    if (!m_drawers)
        return;
    // The two branches differ in more than the animation: with it the drawer is toggled, so a call
    // while it is open closes it; without it the drawer is only opened.
    if (withAnimation)
        m_drawers->toggleLeftDrawer(true);
    else
        m_drawers->openLeftDrawer(false);
    syncOverlays();
}

void OuterFrame::CallOpenLeftDrawer(bool withAnimation)
{
    // Acts on the frame current when it fires, also after a rebuild.
    FrameClock::instance().delayedCall(0.6, nullptr, [withAnimation] {
        // Empty before the first SetupScreen and after the current frame has been destroyed.
        if (Constants::openLeftDrawer_ref)
            Constants::openLeftDrawer_ref(withAnimation);
    });
}

// Hides both overlays directly, even when there are no drawers, and then closes the drawer without
// animation.
void OuterFrame::CloseLeftDrawer()
{
    if (AppEntryInternal::overlay)
        AppEntryInternal::overlay->setVisible(false);
    if (AppEntry::overlay)
        AppEntry::overlay->setVisible(false);
    if (m_drawers)
        m_drawers->closeLeftDrawer(false);
}

void OuterFrame::syncOverlays()
{
    // Follows the drawer itself: an overlay made or flipped out of step would
    // let a tap beside the open drawer reach the page under it.
    const bool open = m_drawers && m_drawers->isLeftDrawerOpen();
    // Either overlay may not have been made yet. A frame without drawers counts as closed, so
    // existing overlays are hidden.
    if (AppEntryInternal::overlay)
        AppEntryInternal::overlay->setVisible(open);
    if (AppEntry::overlay)
        AppEntry::overlay->setVisible(open);
}

// ------------------------------------------------------------------ viewers

void OuterFrame::addViewer(QQuickItem *viewer)
{
    // The object parent makes the frame delete the viewer with itself, and the parent item places
    // it in the scene; one does not imply the other.
    viewer->setParent(this);
    viewer->setParentItem(this);
    // Keeps the viewer above siblings left at the default z of 0, also those added later.
    viewer->setZ(100);
    viewer->setSize(size());
}

// Records a screen view and then opens the player; openVideoViewer does the second part alone. For
// the sport Soccer, the caption Final and the level Varsity, the tracked path is the prefix,
// /sports/Soccer/video/Final/, the date and /Varsity/.
void OuterFrame::displayVideo(const QString &url, const QString &videoType, const QString &caption, const QString &date)
{
    const QString level = getSportLevelNameFromID(SportsLevelsModel::getInstance().lastSelectedLevelID());
    GoogleAnalyticsService::getInstance().trackScreenView(
        Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
        + QStringLiteral("/video/") + caption + QLatin1Char('/') + date + QLatin1Char('/') + level + QLatin1Char('/'));
    openVideoViewer(url, videoType);
}

void OuterFrame::openVideoViewer(const QString &url, const QString &videoType)
{
    // The factory may return null. Nothing is shown then, and m_videoView keeps its earlier value.
    if (QQuickItem *viewer = m_viewers->makeVideoView(this, url, videoType)) {
        addViewer(viewer);
        m_videoView = viewer;
    }
}

namespace {
// Tells whether the record has a photo_large worth opening. A missing key, a null, an empty text
// and the literal text "undefined" all fail, and so does a value that is not a map, since it
// converts to an empty one.
bool usablePhoto(const QVariant &photo)
{
    const QVariant large = photo.toMap().value(QStringLiteral("photo_large"));
    if (!large.isValid() || large.isNull())
        return false;
    const QString text = large.toString();
    return !text.isEmpty() && text != QStringLiteral("undefined");
}

// The video record of a holder's data: the record itself or the first of a list.
QVariantMap videoRecord(const QVariant &data)
{
    // An empty list gives an empty record, whose fields then read as empty strings.
    if (data.typeId() == QMetaType::QVariantList)
        return data.toList().value(0).toMap();
    return data.toMap();
}
} // namespace

// Accepts three kinds of source: a media holder, a picture inside a holder, or a map marked
// isCustom. Each is reduced to a data type, the data and the first item to show, and the type then
// picks the photo or video viewer. Other sources, and other data types, are ignored.
void OuterFrame::displayMediaPopup(const QVariant &source)
{
    QString dataType;
    QVariant data;
    QVariant firstId;
    // Tested before the plain item case, because a holder can be an item itself and would
    // otherwise be taken for a tapped picture.
    if (auto *direct = qobject_cast<MediaHolder *>(source.value<QObject *>())) {
        // A holder that names its first picture itself (the media card).
        dataType = direct->holderDataType();
        data = direct->holderData();
        firstId = direct->showFirstItemId();
    } else if (auto *image = qobject_cast<QQuickItem *>(source.value<QObject *>())) {
        MediaHolder *holder = nullptr;
        // Climbs from the picture's parent upwards, so the nearest holder wins when holders are
        // nested.
        for (QQuickItem *item = image->parentItem(); item && !holder; item = item->parentItem())
            holder = qobject_cast<MediaHolder *>(item);
        if (!holder) {
            log().warn(QStringLiteral("displayMediaPopup: the tapped picture has no media holder"));
            return;
        }
        // Gallery pictures are named by their index; a card's picture has no name.
        const QString name = image->objectName();
        // A picture named "3" passes on the text "3", while an unnamed one passes the number 0.
        // The holder stores the choice, and it is read back from there below.
        holder->setShowFirstItemId(name.isEmpty() ? QVariant(0) : QVariant(name));
        dataType = holder->holderDataType();
        data = holder->holderData();
        firstId = holder->showFirstItemId();
    } else if (source.typeId() == QMetaType::QVariantMap && source.toMap().value(QStringLiteral("isCustom")).toBool()) {
        const QVariantMap record = source.toMap();
        dataType = record.value(QStringLiteral("dataType")).toString();
        data = record.value(QStringLiteral("data"));
        firstId = record.value(QStringLiteral("showFirstItemId"));
    } else {
        return;
    }

    if (dataType == QStringLiteral("photo")) {
        const QVariantList photos = data.toList();
        // Only the first photo is tested; the whole list then goes to the viewer.
        if (photos.isEmpty() || !usablePhoto(photos.first())) {
            log().warn(QStringLiteral("displayMediaPopup: the first photo has no usable photo_large"));
            return;
        }
        openPhotos(photos, firstId);
    } else if (dataType == QStringLiteral("video")) {
        const QVariantMap video = videoRecord(data);
        displayVideo(video.value(QStringLiteral("url")).toString(),
                     video.value(QStringLiteral("video_type")).toString(),
                     video.value(QStringLiteral("caption")).toString(), video.value(QStringLiteral("date")).toString());
    }
}

void OuterFrame::displayMediaPopupFromList(const QVariantList &photos, int showItemIndex)
{
    // The list goes to the viewer as given, without the photo_large test that displayMediaPopup
    // makes.
    openPhotos(photos, showItemIndex);
}

void OuterFrame::openPhotos(const QVariantList &photos, const QVariant &showFirstItemId)
{
    // A null viewer means there is nothing to show, and the frame stays as it is.
    if (QQuickItem *viewer = m_viewers->makePhotoView(this, photos, showFirstItemId)) {
        viewer->setObjectName(QStringLiteral("photoViewer"));
        addViewer(viewer);
    }
}

void OuterFrame::displayNewsDetail(const QVariant &id)
{
    // Sent as a button event instead of opening a screen here, so it reaches OnClickBtn through
    // the listener set in the constructor, as a tap would.
    Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED,
                                    QVariantMap{{QStringLiteral("btnName"), Commands::NEWS_DETAIL},
                                                {QStringLiteral("newsId"), id},
                                                {QStringLiteral("supressTabEvent"), true}});
}

void OuterFrame::displayNewsDetailFromRoster(const QVariant &id)
{
    // Set before the event goes out, so its listeners find the label in place.
    Constants::MORE_CONTENT_TAB_BAR_LABEL = QStringLiteral("News");
    Stage::instance().dispatchEvent(
        CommonFunctions::BUTTON_CLICKED,
        QVariantMap{{QStringLiteral("btnName"), Commands::NEWS_DETAIL_FROM_ROSTER}, {QStringLiteral("newsId"), id}});
}

// Drops the textures whose files lie in one cache folder and then clears the texture repository.
// The files themselves are only listed here, not deleted.
void OuterFrame::removeTexture(const QString &folderName)
{
    // The picture caches write their folders under the escaped name.
    const QString folder = PathNames::safeSegment(folderName);
    TextFileManager *files = AppEntry::textFileManager();
    AssetManager *assets = AppEntry::assets();
    if (files && assets && files->IfFolderExist(folder)) {
        const QStringList names = files->GetFileNamesInAFolder(folder);
        for (const QString &segment : names) {
            // File names are stored escaped, while the asset manager and the list of names to keep
            // use the plain form, so each is turned back before it is compared.
            const QString name = PathNames::fromSegment(segment);
            // The user's own picture and the images noted for this session stay loaded.
            if (name == Constants::userImageTexture || Constants::textureRepositorySessionImages.contains(name))
                continue;
            assets->removeTexture(name);
        }
    }
    // Runs even when the folder does not exist or nothing was removed from it.
    if (CommonFunctions *functions = AppEntry::commonFunctions())
        functions->textureRepositoryClear();
}

void OuterFrame::showMesg(const QString &heading, const QString &mesg, const QString &btnName)
{
    // The app entry shows the message. If the frame's parent is something else, or there is none,
    // the call does nothing.
    if (auto *entry = qobject_cast<AppEntry *>(parentItem()))
        entry->showMesg(heading, mesg, btnName);
}

void OuterFrame::showErrorMesg(const QString &heading, const QString &mesg, const QString &btnName)
{
    // Depends on the parent in the same way as showMesg.
    if (auto *entry = qobject_cast<AppEntry *>(parentItem()))
        entry->showErrorMesg(heading, mesg, btnName);
}
