/*
 * Builds the drawer's fixed top (logo panel and school title), fills the row model below it and
 * turns taps on rows into stage events. initialize() makes the parts once and calls resetList(),
 * which joins buttonRows() and listRows() into one list; pickRow() takes an index into that same
 * list and sends a button or a list item on its own path. Choices are written to Constants before
 * the event goes out, so that listeners can read them there. The scroll position is shared between
 * the view's reports and the animated return to the top.
 */
#include "screens/drawer/MenuDrawerView.h"

#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "constants/NavigationNames.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "screens/drawer/SchoolLogoSignInPanel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "images/CacheableTexture.h"
#include "utils/ImageCacheFiles.h"
#include "core/Logger.h"
#include "utils/getSportNameFromID.h"
#include "views/AppEntry.h"

#include <QQmlEngine>

namespace {
const Logger &log()
{
    static const Logger logger("MenuDrawerView");
    return logger;
}

using Row = MenuDrawerRows::Row;
using Kind = MenuDrawerRows::Kind;

// These three are design units and go through units() before use.
constexpr double kStripHeight = 7;
constexpr double kRowGap = 6;
constexpr double kTitlePadding = 15;

QColor colour(quint32 rgb)
{
    // Keeps the low 24 bits and gives an opaque colour: 0xFF282D34 and 0x282D34 come out the same.
    return QColor::fromRgb(rgb & 0xFFFFFF);
}

Row button(const QString &label, const QString &icon, double iconWidth, const QString &btnName)
{
    // btnId and obj stay invalid unless the caller sets them, which sendButton() takes as nothing
    // to send.
    Row row;
    row.kind = Kind::Button;
    row.label = label;
    row.iconTexture = icon;
    row.iconWidth = iconWidth;
    row.btnName = btnName;
    return row;
}

// The sport's label on a favourite row; a sport the list does not hold is
// named by its id, and the drawer is built all the same.
QString favouriteSportName(qint32 sportId)
{
    QString error;
    const std::optional<QString> name = getSportNameFromID(sportId, &error);
    const QString unknown = QStringLiteral("unknown sport, ID:%1").arg(sportId);
    // The lookup can report a missing sport in two ways, with no value or with this very text.
    // Both end in the same label: id 42 gives "unknown sport, ID:42". The text compared here has
    // to stay equal to the one the lookup makes, or the warning is lost.
    if (!name || *name == unknown) {
        log().warn(QStringLiteral("a favourite names a sport the app data does not list: {0} {1}"), sportId, error);
        return unknown;
    }
    return *name;
}

// The address of a sport icon as the logo cache knows it: without its first
// "\t\r\n" and with its first "https" read as "http". Only the cache's key is
// changed that way; the icon is fetched from `fetch`, its own scheme kept.
struct IconAddress
{
    QString key;
    QString fetch;
};

IconAddress iconAddress(const QString &path)
{
    IconAddress address;
    address.fetch = path;
    // The three characters go before the key is copied, so both fields lose them. For a path that
    // starts with "https:", fetch keeps that start and key begins with "http:". The 3 and the 5
    // are the lengths of the texts searched for and must change with them.
    const qsizetype junk = address.fetch.indexOf(QStringLiteral("\t\r\n"));
    if (junk >= 0)
        address.fetch.remove(junk, 3);
    address.key = address.fetch;
    const qsizetype https = address.key.indexOf(QStringLiteral("https"));
    if (https >= 0)
        address.key.replace(https, 5, QStringLiteral("http"));
    return address;
}
} // namespace

MenuDrawerView::MenuDrawerView(QQuickItem *parent)
    : QQuickItem(parent)
    , m_rows(new MenuDrawerRows(this))
{
    Constants::MENU_DRAWER_VIEW = this;
}

MenuDrawerView::~MenuDrawerView()
{
    // The tween's callbacks use this object, so a running one is cancelled before the object goes.
    stopScrollReset();
}

double MenuDrawerView::drawerWidth() const
{
    // The constant is a share of the stage's width: 0.8 on a stage 1000 wide gives 800.
    return Constants::MENU_DRAWER_WIDTH * Constants::STAGE_WIDTH;
}

double MenuDrawerView::rowColumnTop() const
{
    // Before initialize() has made the panel and the title, each counts as 0.
    return (m_panel ? m_panel->height() : 0) + (m_title ? m_title->height() : 0);
}

double MenuDrawerView::rowColumnHeight() const
{
    // On a stage 1000 high, a panel of 300 and a title of 100 leave 600 for the rows. If the top
    // is taller than the stage, the result is 0 and not a negative height.
    return qMax(0.0, Constants::STAGE_HEIGHT - rowColumnTop());
}

QVariantMap MenuDrawerView::look() const
{
    // Colours and sizes are worked out at the time of the call, so a later change in Constants
    // shows only when the map is read again. The two optional list colours fall back to black. The
    // row height and the bottom inset are passed on without units(), unlike the other sizes. The
    // keys are plain strings, so the compiler won't notice a renamed one.
    return {
        {QStringLiteral("menuBgColor"), colour(Constants::CONFIG_MENU_BG_COLOR)},
        {QStringLiteral("stripColor"), colour(Constants::CONFIG_MENU_TOP_BG_COLOR)},
        {QStringLiteral("listBgColor"), colour(Constants::CONFIG_MENU_LIST_BG_COLOR.value_or(0))},
        {QStringLiteral("headerBgColor"), colour(Constants::CONFIG_MENU_LIST_HEADER_BG_COLOR.value_or(0))},
        {QStringLiteral("labelColor"), colour(Constants::CONFIG_MENU_BTN_COLOR)},
        {QStringLiteral("headerColor"), colour(Constants::CONFIG_MENU_HEADER_COLOR)},
        {QStringLiteral("labelFont"), FontNames::OPEN_SANS_SEMIBOLD},
        {QStringLiteral("headerFont"), FontNames::OPEN_SANS_LIGHT},
        {QStringLiteral("fontSize"), units(50)},
        {QStringLiteral("rowHeight"), Constants::INTERNAL_HEADER_2_HEIGHT},
        {QStringLiteral("stripHeight"), units(kStripHeight)},
        {QStringLiteral("gap"), units(kRowGap)},
        {QStringLiteral("iconLeft"), units(60)},
        {QStringLiteral("labelGap"), units(90)},
        {QStringLiteral("itemIconBox"), units(80)},
        {QStringLiteral("headerLeft"), units(68)},
        {QStringLiteral("headerBaseline"), units(90)},
        {QStringLiteral("bottomInset"), Constants::BOTTOM_BAR_HEIGHT},
    };
}

bool MenuDrawerView::hasLiveStream(const QVariant &flag)
{
    // The flag may come as a bool, a number or a text. Only true, exactly 1, "1" and lower-case
    // "true" count as yes; 2, "TRUE", null or a missing value give no.
    if (flag.typeId() == QMetaType::Bool)
        return flag.toBool();
    if (Toolbelt::isNumber(flag))
        return flag.toDouble() == 1;
    if (flag.typeId() == QMetaType::QString)
        return flag.toString() == QStringLiteral("1") || flag.toString() == QStringLiteral("true");
    return false;
}

void MenuDrawerView::initialize()
{
    // A second call returns here, otherwise the children and the stage listener would be made
    // twice. The flag is set before the building starts, so a nested call returns as well.
    if (m_built)
        return;
    m_built = true;
    Constants::MENU_DRAWER_VIEW = this;
    const CommonFunctions functions;
    const double width = drawerWidth();

    m_background = BroltBackground::plain(width, Constants::STAGE_HEIGHT, colour(Constants::CONFIG_MENU_BG_COLOR));
    m_background->setObjectName(QStringLiteral("drawerBackground"));
    // Below its siblings, which stand at the default 0.
    m_background->setZ(-1);
    adopt(m_background, this);

    m_panel = new SchoolLogoSignInPanel(Constants::APP_DATA.value(QStringLiteral("school_logo")).toString());
    m_panel->setObjectName(QStringLiteral("schoolLogoSignInPanel"));
    adopt(m_panel, this);
    m_panel->setBackgroundColour(0x282D34);

    // Made with no height; placeTitle gives it the label's height below.
    m_titleBackground =
        BroltBackground::plain(width, 0, colour(Constants::CONFIG_MENU_LIST_HEADER_BG_COLOR.value_or(0)));
    m_titleBackground->setObjectName(QStringLiteral("titleBackground"));
    adopt(m_titleBackground, this);
    m_title = functions.GenerateLabel(Constants::APP_DATA.value(QStringLiteral("school_name")).toString(),
                                      FontNames::OPEN_SANS_BOLD, units(45), 0xFFFFFF, QStringLiteral("center"));
    m_title->setObjectName(QStringLiteral("schoolTitle"));
    m_title->setWordWrap(true);
    m_title->setPadding({0, units(kTitlePadding), 0, units(kTitlePadding)});
    // With the width fixed and wrapping on, a long school name makes the label taller. That height
    // change runs placeTitle, which moves the start of the rows.
    m_title->setWidth(width);
    adopt(m_title, m_titleBackground);
    // With a panel 300 high and a title 100 high, the title's background goes to 300 with a height
    // of 100, and rowColumnTop() becomes 400. Both results depend on these heights, hence the
    // signal at the end.
    const auto placeTitle = [this] {
        m_titleBackground->setPosition({0, m_panel->height()});
        m_titleBackground->setHeight(m_title->height());
        emit layoutChanged();
    };
    connect(m_title, &QQuickItem::heightChanged, this, placeTitle);
    connect(m_panel, &QQuickItem::heightChanged, this, placeTitle);
    // The connections answer only to later changes, so the first placing is done by hand.
    placeTitle();

    // Registered with this object as the owner, the same one dispose() passes to remove it.
    Stage::instance().addEventListener(AppEntry::ACTIVATE, this, [this](const StageEvent &) { onActivated(); });

    // The rows are in the model before a row column is created below, so a new view finds them at
    // once.
    resetList();

    // A drawer made without its view gets the row column's view here.
    if (!qmlContext(this) && ViewFactory::engine()) {
        auto *column = ViewFactory::create<QQuickItem>(ROW_COLUMN_VIEW, this);
        // Set only after creation has finished, so the column has to cope with having no drawer at
        // first.
        column->setProperty("drawer", QVariant::fromValue(this));
    }
}

void MenuDrawerView::dispose()
{
    stopScrollReset();
    Stage::instance().removeEventListener(AppEntry::ACTIVATE, this);
}

void MenuDrawerView::resetList()
{
    UncaughtErrors::guard(QStringLiteral("MenuDrawerView::resetList"), [&] {
        // The new list is complete before the model is touched. If building it throws, setRows()
        // isn't reached and the old rows stay.
        QList<Row> rows = buttonRows();
        rows.append(listRows());
        m_rows->setRows(std::move(rows));
    });
}

QList<Row> MenuDrawerView::buttonRows() const
{
    // The order here is the order on screen, and pickRow() counts in it. With no live stream and
    // two favourites, the strip is 0, Notifications 1, Sponsors 2, the favourites 3 and 4 and
    // Add/Edit Favorites 5, so the grouped list starts at 6.
    QList<Row> rows;
    Row strip;
    strip.kind = Kind::Strip;
    rows << strip;
    rows << button(QStringLiteral("Notifications"), QStringLiteral("notificationCenter"), 90,
                   Commands::DRAWER_NOTIFICATIONS);
    rows << button(Constants::SPONSOR_BUTTON_NAME.isEmpty() ? QStringLiteral("Sponsors")
                                                            : Constants::SPONSOR_BUTTON_NAME,
                   QStringLiteral("sponsor"), 90, Commands::DRAWER_SPONSORS);
    // A missing "has_livestream" reads as an invalid value and leaves the row out.
    if (hasLiveStream(Constants::APP_DATA.value(QStringLiteral("has_livestream"))))
        rows << button(QStringLiteral("Live Stream"), QStringLiteral("liveStream"), 87, Commands::DRAWER_LIVE_STREAM);
    for (const SportLevelVOPtr &level : NotificationsModel::getInstance().favoriteSportLevels()) {
        if (!level)
            continue;
        const QString sport = favouriteSportName(level->sportId());
        // Sport "Soccer" with level "Varsity" is shown as "Soccer (Varsity)".
        Row row = button(sport + QStringLiteral(" (") + level->levelName() + QLatin1Char(')'),
                         QStringLiteral("starYellowMenu"), 82, Commands::FAVORITE_SPORT);
        // The sport's id travels as the button's id, while the level's id goes inside obj. The two
        // are not interchangeable.
        row.btnId = level->sportId();
        row.obj = QVariantMap{{QStringLiteral("sport_name"), sport}, {QStringLiteral("levelId"), level->levelId()}};
        rows << row;
    }
    rows << button(QStringLiteral("Add/Edit Favorites"), QStringLiteral("addFavoriteEmptySmall"), 82,
                   Commands::FAVORITES);
    return rows;
}

QList<Row> MenuDrawerView::listRows() const
{
    QList<Row> rows;
    Row sportsHeader;
    sportsHeader.kind = Kind::Header;
    sportsHeader.label = QStringLiteral("All Sports");
    rows << sportsHeader;

    CacheableTexture *logos = AppEntry::cacheableTexture();
    // If the result is not a list, toList() gives an empty one and the "All Sports" header stands
    // alone.
    const QVariantList sports =
        CommonFunctions().sportListRegenerate(Constants::APP_DATA.value(QStringLiteral("sport_list"))).toList();
    for (const QVariant &entry : sports) {
        Row item;
        item.kind = Kind::Item;
        item.group = 0;
        item.record = entry.toMap();
        item.label = Toolbelt::toText(item.record.value(QStringLiteral("sport_name")));
        const QVariant path = item.record.value(QStringLiteral("path"));
        if (Toolbelt::hasValue(path, true)) {
            const IconAddress address = iconAddress(Toolbelt::toText(path));
            // The cache is asked under the key but given the fetch address. Without a cache the
            // image is null, and the row falls to the address branch.
            const QImage texture = logos ? logos->isDownloaded(address.key, QUrl(address.fetch)) : QImage();
            if (!texture.isNull()) {
                item.record.insert(QStringLiteral("texture"), texture);
                // Named from the same key the cache was asked with. A row gets either iconTexture
                // or iconAddress, and neither when the record has no path.
                item.iconTexture = ImageCacheFiles::plainName(address.key);
            } else {
                item.iconAddress = Toolbelt::toText(path);
            }
        }
        rows << item;
    }

    Row schoolHeader;
    schoolHeader.kind = Kind::Header;
    schoolHeader.label = Toolbelt::toText(Constants::APP_DATA.value(QStringLiteral("school_name")));
    rows << schoolHeader;
    // These rows are labelled with their commands' texts.
    QList<std::pair<QString, QString>> pages = {
        {Commands::DRAWER_STAFF, QStringLiteral("staff")},
        {Commands::DRAWER_ABOUT_SCHOOL, QStringLiteral("about")},
        {Commands::DRAWER_ABOUT_COMPANY, QStringLiteral("kintoLogo_menuDrawer")}};
    // Added last, so the rows before it keep their places whether or not schools can be switched.
    if (Constants::SHOW_SCHOOL_SELECTION)
        pages.append({Commands::DRAWER_SWITCH_SCHOOLS, QStringLiteral("switchSchools")});
    for (const auto &[command, texture] : pages) {
        Row item;
        item.kind = Kind::Item;
        item.group = 1;
        // One text serves as label and as command, so a new wording for the command also changes
        // what the user reads.
        item.label = command;
        item.btnName = command;
        item.iconTexture = texture;
        // Uses the key names of a sport's record, so both groups can be read alike. There is no
        // "sport_id", which matters in pickListItem().
        item.record = {{QStringLiteral("sport_name"), command}, {QStringLiteral("path"), texture}};
        rows << item;
    }
    return rows;
}

void MenuDrawerView::pickRow(int index)
{
    UncaughtErrors::guard(QStringLiteral("MenuDrawerView::pickRow"), [&] {
        // An index outside the list gives null and the tap is dropped. Taps on the strip or on a
        // header match neither branch below and do nothing.
        const Row *picked = m_rows ? m_rows->at(index) : nullptr;
        if (!picked)
            return;
        // The handlers may rebuild the rows: work on a copy.
        const Row row = *picked;
        if (row.kind == Kind::Button)
            sendButton(row);
        else if (row.kind == Kind::Item)
            pickListItem(row);
    });
}

void MenuDrawerView::sendButton(const Row &row)
{
    QVariantMap data{{QStringLiteral("btnName"), row.btnName}};
    if (row.btnId.isValid() && !row.btnId.isNull()) {
        data.insert(QStringLiteral("btnId"), row.btnId);
        // Written before the event goes out, so a listener can read it from Constants. A button
        // without an id leaves the earlier value in place.
        Constants::BUTTON_ID = row.btnId;
    }
    if (row.obj.isValid() && !row.obj.isNull())
        data.insert(QStringLiteral("obj"), row.obj);
    Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED, data);
}

void MenuDrawerView::pickListItem(const Row &row)
{
    ResetScrollPositionToTop();
    // Forgets the level picked earlier, so it isn't carried over to the row chosen now.
    SportsLevelsModel::getInstance().setLastSelectedLevelID(ToolbeltConstants::INTEGER_INVALID_VALUE);
    // A sport asks for a screen by "screenToLoad" and names itself in "itemSelected"; a school
    // page sends only its "btnName", as a button does.
    if (row.group == 0) {
        const QString name = Toolbelt::toText(row.record.value(QStringLiteral("sport_name")));
        // Name and id are both stored before the dispatch, since listeners run on the new
        // selection.
        Constants::SELECTED_SPORT = name;
        Constants::SELECTED_SPORT_ID = row.record.value(QStringLiteral("sport_id"));
        AmplitudeAnalyticsService::getInstance().logScreenView(
            Toolbelt::toText(row.record.value(QStringLiteral("screen"))));
        Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED,
                                        QVariantMap{{QStringLiteral("screenToLoad"), Constants::SPORTS_HOME},
                                                    {QStringLiteral("itemSelected"), name}});
        return;
    }
    Constants::SELECTED_SPORT = row.label;
    // The school pages' records hold no such key, so this stores an invalid value and the id of
    // the sport chosen before is gone.
    Constants::SELECTED_SPORT_ID = row.record.value(QStringLiteral("sport_id"));
    Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED,
                                    QVariantMap{{QStringLiteral("btnName"), row.btnName}});
}

void MenuDrawerView::onRowsScrolled(double scrollY)
{
    // The view's last report is where the next animated return starts.
    m_scrollY = scrollY;
}

void MenuDrawerView::ResetScrollPositionToTop()
{
    // The old tween has to stop first, or two of them would write m_scrollY in turn.
    stopScrollReset();
    const double from = m_scrollY;
    m_scrollReset = FrameClock::instance().tween(
        Constants::OPEN_CLOSE_SCREEN_DURATION, this,
        [this, from](double progress) {
            // Starting from 400, a progress of 0.25 gives 300 and a progress of 1 gives 0. Since
            // m_scrollY follows each step, a return that is restarted halfway goes on from where
            // it stood instead of jumping back.
            m_scrollY = from * (1 - progress);
            emit scrollRequested(m_scrollY);
        },
        [this] { m_scrollReset = 0; }, Easing::EaseOut);
}

void MenuDrawerView::stopScrollReset()
{
    // An id of 0 means that no tween runs; the tween's own end sets it too. That makes it harmless
    // to call this at any time, also twice in a row.
    if (m_scrollReset)
        FrameClock::instance().cancel(m_scrollReset);
    m_scrollReset = 0;
}

void MenuDrawerView::onActivated()
{
    // The drawer's own animation goes first, so it can't send another scrollRequested() after the
    // view has been told to stop.
    stopScrollReset();
    emit stopScrollingRequested();
}
