#include "screens/favorites/FavoriteSportsMain.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "common/Refusal.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "images/AssetManager.h"
#include "models/NotificationsModel.h"
#include "screens/favorites/FavoritesDrawerItemRenderer.h"
#include "services/PushNotificationService.h"
#include "images/CacheableImageLoader.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"
#include "views/AppEntry.h"
#include "screens/notifications/ItemTree.h"

namespace {
using ItemTree::adopt;
constexpr double ROW_GAP = 2;
} // namespace

FavoriteSportsMain::FavoriteSportsMain(QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_channel(new FavoritesDrawerChannel(this))
    , m_listColumn(new QQuickItem(this))
{
    m_listColumn->setObjectName(QStringLiteral("listColumn"));
}

FavoriteSportsMain::~FavoriteSportsMain() = default;

PushNotificationService &FavoriteSportsMain::push() const
{
    return m_push ? *m_push : PushNotificationService::getInstance();
}

void FavoriteSportsMain::setIsPrompt(bool prompt)
{
    if (prompt == m_isPrompt)
        return;
    m_isPrompt = prompt;
    emit isPromptChanged();
}

void FavoriteSportsMain::initialize()
{
    NavigatorScreen::initialize();
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    buildFrame();
    buildList();
    loadLogo();
}

void FavoriteSportsMain::buildFrame()
{
    const CommonFunctions common;
    m_background = common.GetMainBg();
    adopt(this, m_background);
    m_background->setZ(-1);

    m_left = FavoritesList::plainButton(m_isPrompt ? QStringLiteral("Skip") : QStringLiteral("Cancel"),
                                        FontNames::OPEN_SANS_LIGHT, units(50), 0xB6B6B6);
    m_left->setObjectName(QStringLiteral("leftButton"));
    m_left->setMinTouchSize({units(200), units(100)});
    connect(m_left, &AppButton::triggered, this, &FavoriteSportsMain::skip);
    m_save = FavoritesList::plainButton(QStringLiteral("Save"), FontNames::OPEN_SANS_SEMIBOLD, units(50), 0xFFFFFF);
    m_save->setObjectName(QStringLiteral("saveButton"));
    m_save->setMinTouchSize({units(200), units(100)});
    connect(m_save, &AppButton::triggered, this, &FavoriteSportsMain::save);

    m_header = BroltExternalHeader::create(this, Constants::STAGE_WIDTH, units(150), Constants::CONFIG_BG_COLOR, false,
                                           {}, m_left, nullptr, m_save, units(150), 0, units(56), 0, units(56));
    adopt(this, m_header);
    connect(m_header, &QQuickItem::heightChanged, this, &FavoriteSportsMain::layout);
    // The banner keeps the name the previous page left.
    m_header->showBanner(Constants::currentScreenName);

    m_logo = new CacheableImageLoader(&AssetManager::instance(), true, false);
    m_logo->setObjectName(QStringLiteral("logo"));
    m_logo->setFillMode(ImageLoader::PreserveAspectFit);
    m_logo->setSize({Constants::STAGE_WIDTH, units(133)});
    m_logo->setVisible(false);
    adopt(this, m_logo);
    connect(m_logo, &ImageLoader::pictureChanged, this, [this] {
        m_logo->setVisible(m_logo->hasPicture());
        layout();
    });
    connect(m_logo, &ImageLoader::ioError, this, [this] {
        m_logo->setVisible(false);
        layout();
    });

    m_title = common.GenerateLabel(QStringLiteral("Select Your Favorite Sports"), FontNames::OPEN_SANS_LIGHT, units(60),
                                   0xFFFFFF, QStringLiteral("center"));
    m_title->setObjectName(QStringLiteral("title"));
    m_title->setWidth(Constants::STAGE_WIDTH);
    m_title->setHeight(m_title->measure().height());
    adopt(this, m_title);
}

void FavoriteSportsMain::loadLogo()
{
    if (Toolbelt::hasValue(Constants::SCHOOL_LOGO_URL, true)) {
        m_logo->loadSource(Constants::SCHOOL_LOGO_URL);
        return;
    }
    // Listen first: a stored answer arrives inside the call.
    listen(Webservice::RESPONSE_EVENT, [this](const StageEvent &event) {
        const QVariant action = event.detail.value(QStringLiteral("action"));
        if (action.isValid() && action.toString() != SCHOOL_ACTION)
            return;
        unlisten(Webservice::RESPONSE_EVENT);
        if (!Toolbelt::isObject(event.data))
            return;
        const QVariant logo = event.data.toMap().value(QStringLiteral("school_logo"));
        if (!Toolbelt::hasValue(logo, true))
            return;
        Constants::SCHOOL_LOGO_URL = logo.toString();
        m_logo->loadSource(logo);
    });
    Webservice::CallWebService(SCHOOL_ACTION);
}

void FavoriteSportsMain::layout()
{
    double y = Constants::STATUS_BAR_HEIGHT;
    if (m_header) {
        m_header->setPosition({0, y});
        y += m_header->height();
    }
    if (m_logo && m_logo->isVisible()) {
        m_logo->setPosition({0, y});
        y += m_logo->height();
    }
    if (m_title) {
        m_title->setPosition({0, y});
        y += m_title->height();
    }
    m_listTop = y;
    m_listHeight = qMax(0.0, Constants::STAGE_HEIGHT - y);
    // The view moves the column into its scrolling area; until then it stands here.
    if (m_listColumn->parentItem() == this)
        m_listColumn->setPosition({0, m_listTop});
    emit layoutChanged();
}

QList<FavoritesDrawerItemRenderer *> FavoriteSportsMain::rows() const
{
    QList<FavoritesDrawerItemRenderer *> out;
    for (const auto &item : m_listItems) {
        if (auto *row = qobject_cast<FavoritesDrawerItemRenderer *>(item.data()))
            out.append(row);
    }
    return out;
}

void FavoriteSportsMain::clearList()
{
    for (const auto &item : std::as_const(m_listItems)) {
        if (!item)
            continue;
        // A row may be inside its own signal: it goes once that has returned.
        item->setParentItem(nullptr);
        item->setVisible(false);
        item->deleteLater();
    }
    m_listItems.clear();
}

void FavoriteSportsMain::buildList()
{
    clearList();
    m_groups =
        FavoritesList::build(NotificationsModel::getInstance().notificationSportSettings(), m_lastExpandedSportId);
    const CommonFunctions common;
    const double width = Constants::STAGE_WIDTH;
    for (const FavoriteGroup &group : std::as_const(m_groups)) {
        AppLabel *label = common.GenerateLabel(group.header, FontNames::OPEN_SANS_LIGHT, units(50), 0xFEFEFF);
        label->setObjectName(QStringLiteral("groupHeaderLabel"));
        label->setPadding({units(68), units(90), 0, 0});
        label->setWidth(width);
        const double labelHeight = label->measure().height();
        label->setHeight(labelHeight);
        BroltBackground *heading =
            BroltBackground::plain(width, labelHeight, QColor::fromRgb(Constants::CONFIG_BG_COLOR));
        heading->setObjectName(QStringLiteral("groupHeader"));
        adopt(heading, label);
        adopt(m_listColumn, heading);
        m_listItems.append(heading);

        for (const FavoriteEntry &entry : group.entries) {
            auto *row = new FavoritesDrawerItemRenderer(m_channel);
            row->setEntry(entry);
            adopt(m_listColumn, row);
            connect(row, &FavoritesDrawerItemRenderer::change, this, &FavoriteSportsMain::onChange);
            connect(row, &FavoritesDrawerItemRenderer::open, this, [this](const QVariantMap &data) {
                m_lastExpandedSportId = data.value(QStringLiteral("sportId")).toInt();
            });
            connect(row, &QQuickItem::heightChanged, this, &FavoriteSportsMain::layoutList);
            m_listItems.append(row);
        }
        if (group.hasFooter) {
            BroltBackground *footer = BroltBackground::plain(width, Constants::BOTTOM_BAR_HEIGHT,
                                                             QColor::fromRgb(Constants::CONFIG_BG_COLOR));
            footer->setObjectName(QStringLiteral("groupFooter"));
            adopt(m_listColumn, footer);
            m_listItems.append(footer);
        }
    }
    layoutList();
    layout();
}

void FavoriteSportsMain::layoutList()
{
    double y = 0;
    bool first = true;
    for (const auto &item : std::as_const(m_listItems)) {
        if (!item)
            continue;
        if (!first)
            y += ROW_GAP;
        first = false;
        item->setPosition({0, y});
        y += item->height();
    }
    m_listContentHeight = y;
    m_listColumn->setSize({Constants::STAGE_WIDTH, y});
    emit layoutChanged();
}

void FavoriteSportsMain::onChange(const QVariantMap &data)
{
    if (isDisposed())
        return;
    // A token the server does not know yet goes there (or is asked for) first.
    if (!push().backendHasToken())
        push().updateDeviceToken();
    if (!data.isEmpty()) {
        const qint32 sportId = data.value(QStringLiteral("sportId")).toInt();
        const qint32 levelId = data.value(QStringLiteral("levelId")).toInt();
        NotificationsModel &model = NotificationsModel::getInstance();
        if (data.value(QStringLiteral("isInFavorites")).toBool())
            model.setAsFavorite(sportId, levelId);
        else
            model.setAsUnFavorite(sportId, levelId);
    }
    buildList();
}

void FavoriteSportsMain::save()
{
    UncaughtErrors::guard(QStringLiteral("FavoriteSportsMain::save"), [this] {
        if (m_saving || isDisposed())
            return;
        m_saving = true;
        if (LoadingScreen *loading = AppEntry::loadingScreen()) {
            loading->AddLoader(parentItem() ? parentItem() : this);
            m_loaderUp = true;
        }
        listen(Webservice::RESPONSE_EVENT, [this](const StageEvent &event) { onSaveAnswer(event, false); });
        listen(Webservice::FAILURE_EVENT, [this](const StageEvent &event) { onSaveAnswer(event, true); });
        const QVariantMap form{{QStringLiteral("action"), SAVE_ACTION},
                               {QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                               {QStringLiteral("favorites_json"),
                                NotificationsModel::getInstance().sportLevelFavoriteStatesToJSONString()}};
        Webservice::CallWebServiceWithPost(SAVE_ACTION, form);
    });
}

void FavoriteSportsMain::onSaveAnswer(const StageEvent &event, bool failed)
{
    // Only the post's own answer ends the wait, not a late one of another request.
    const QVariant action = event.detail.value(QStringLiteral("action"));
    if (action.isValid() && action.toString() != SAVE_ACTION)
        return;
    unlisten(Webservice::RESPONSE_EVENT);
    unlisten(Webservice::FAILURE_EVENT);
    if (m_loaderUp) {
        if (LoadingScreen *loading = AppEntry::loadingScreen())
            loading->RemoveLoader(parentItem() ? parentItem() : this);
        m_loaderUp = false;
    }
    m_saving = false;
    // A refused post did not store the favourites either: the user is told
    // (a failed transfer was told by the client).
    if (!failed && Refusal::isRefusal(event.data, event.detail)) {
        failed = true;
        Refusal::show(event.data, event.detail);
    }
    // A failed post keeps the page, so that Save can be tried again.
    if (!failed)
        leave();
}

void FavoriteSportsMain::skip()
{
    if (m_saving || isDisposed())
        return;
    leave();
}

void FavoriteSportsMain::leave()
{
    if (Constants::MENU_DRAWER_VIEW)
        QMetaObject::invokeMethod(Constants::MENU_DRAWER_VIEW.data(), "resetList");
    if (m_isPrompt)
        dispatchScreenEvent(Constants::APP_ENTRY_INTERNAL);
    else if (Constants::openLeftDrawer_ref)
        Constants::openLeftDrawer_ref(true);
}

void FavoriteSportsMain::dispose()
{
    if (isDisposed())
        return;
    NavigatorScreen::dispose();
    if (m_loaderUp) {
        if (LoadingScreen *loading = AppEntry::loadingScreen())
            loading->RemoveLoader(parentItem() ? parentItem() : this);
        m_loaderUp = false;
    }
    if (m_header)
        m_header->dispose();
    clearList();
}
