/*
 * Gives the pages of a schedule item their common frame, a pull-to-refresh loader above a
 * scroller, and the shared blocks for directions, albums, news and videos. Making a page publishes
 * its id and data in Constants at once, but the views come with initialize(), which calls build()
 * to fill the scroller; nothing can be added before that. When the loader takes a scroll position
 * for a pull, the page marks itself as loading and asks the schedule detail to reload, which later
 * clears the mark through removeLoadingIcon(). dispose() ends a pull still running and drops the
 * textures held under the page id.
 */
#include "screens/scheduledetail/ScheduleItemPage.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "constants/NavigationNames.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BannerHeader.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/layout/BroltButtonLayoutGroup.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "images/AssetManager.h"
#include "models/SportsLevelsModel.h"
#include "screens/roster/MediaCards.h"
#include "services/GoogleAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/ContactLinks.h"
#include "utils/getValidSportLevel.h"
#include "views/AppEntry.h"

#include <QMetaObject>

namespace {
// Lengths here are design units and go through units() where they are used; NOTCHED_BUTTON_SCALE
// is a plain factor.
constexpr double SIDE_MARGIN = 66;
constexpr double HEADING_BOTTOM = 30;
constexpr double ALBUM_DATE_WIDTH = 250;
constexpr double ARROW_GAP = 20;
constexpr double NEWS_CAPTION_BOTTOM = 20;
constexpr double NEWS_BADGE_TOP = 40;
constexpr double VIDEO_GAP = 50;
constexpr double VIDEO_HEADING_LEFT = 60;
constexpr double VIDEO_HEADING_BOTTOM = 20;
constexpr double VIDEO_HEADING_ROW = 10;
constexpr double NOTCHED_BUTTON_SCALE = 0.75;

// A missing key, a null or an object counts as an empty list, so the loops over albums, news,
// videos and photos simply do not run.
QVariantList listOf(const QVariant &value)
{
    return Toolbelt::isList(value) ? value.toList() : QVariantList();
}

// The last argument names the button: the album heading passes a command, while the news and video
// headings pass the text "null" and no icon.
AppButton *headingButton(const QString &label, const QString &icon, const QString &name)
{
    return CommonFunctions().GenerateBtn(icon, 1, nullptr, units(ARROW_GAP), label, QStringLiteral("right"),
                                         FontNames::OPEN_SANS_LIGHT, units(ScheduleItemPage::HEADING_FONT_SIZE),
                                         Constants::CONFIG_HEADING_COLOR, QStringLiteral("left"), 1, 0, name);
}

// May be null when there is no app entry, so the caller checks it before use.
QObject *frame()
{
    return Constants::APP_ENTRY_EXTERNAL_INSTANCE.data();
}
} // namespace

ScheduleItemPage::ScheduleItemPage(const QString &pageId, const QVariantMap &data, QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_pageId(pageId)
    , m_data(data)
{
    // These globals describe the page made last; a page made while another is still up overwrites
    // them.
    Constants::currentScreenName = pageId;
    Constants::currentScreenNameTextureNameArr = {};
    Constants::GAME_DATA = data;
}

ScheduleItemPage::~ScheduleItemPage() = default;

// A value that is missing becomes an empty text, so labels and paths never show a word for null.
QString ScheduleItemPage::shown(const QVariant &value)
{
    return Toolbelt::hasValue(value) ? Toolbelt::textForm(value) : QString();
}

// The selector is read by property name, without the ScheduleDetail type. If that property were
// renamed, this would return 0 and the page would come out too tall by the selector's height.
double ScheduleItemPage::spinnerHeight()
{
    QObject *detail = Constants::scheduleDetail_ref.data();
    if (!detail)
        return 0;
    auto *spinner = qvariant_cast<QQuickItem *>(detail->property("spinnerGadget"));
    return spinner ? spinner->height() : 0;
}

void ScheduleItemPage::initialize()
{
    if (m_built || isDisposed())
        return;
    // Set before any view is made, so a second call cannot create another loader and scroller.
    m_built = true;
    m_loader = ViewFactory::create<PullToRefreshLayout>(QStringLiteral("gadgets/PullToRefreshLayoutView.qml"), this);
    m_loader->setObjectName(QStringLiteral("pullToRefreshLoader"));
    m_loader->setZ(1);
    connect(m_loader, &PullToRefreshLayout::stateChanged, this, &ScheduleItemPage::layout);
    m_scroller = ProfileScroller::create(this);
    m_scroller->setObjectName(QStringLiteral("scrollContainer"));
    connect(m_scroller, &ProfileScroller::scrolled, this, &ScheduleItemPage::onListScroll);
    if (auto *header = qobject_cast<BannerHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + m_pageId);
    // The first layout gives the page and scroller their size before build() adds to them; the
    // scroller is laid out again afterwards to take in the added items.
    layout();
    build();
    m_scroller->layout();
}

void ScheduleItemPage::layout()
{
    // The loader is connected before the scroller exists, so a state change can arrive this early.
    if (!m_scroller)
        return;
    const double height = qMax(0.0, getCalculatedSportsContentHeight(false, spinnerHeight()));
    setSize({Constants::STAGE_WIDTH, height});
    m_loader->setPosition({0, 0});
    m_loader->setWidth(Constants::STAGE_WIDTH);
    // A visible loader pushes the scroller down and shortens it by the same amount, so the bottom
    // edge stays put. With a page height of 900 and a loader of 100, the scroller starts at 100
    // and is 800 high; a loader taller than the page leaves it 0.
    const double top = m_loader->isVisible() ? m_loader->implicitHeight() : 0;
    m_scroller->setPosition({0, top});
    m_scroller->setSize({Constants::STAGE_WIDTH, qMax(0.0, height - top)});
}

void ScheduleItemPage::dispose()
{
    if (isDisposed())
        return;
    NavigatorScreen::dispose();
    // A page that goes during a pull must not leave the cache bypassed.
    if (m_loader && m_loader->isLoading())
        m_loader->removeLoader();
    // Uses the app entry's CommonFunctions when there is one and a temporary one otherwise, so a
    // page can also be disposed without an app entry.
    if (CommonFunctions *common = AppEntry::commonFunctions())
        common->removeTextureRepository(m_pageId);
    else
        CommonFunctions().removeTextureRepository(m_pageId);
}

// The loader's state and the page's own mark are cleared separately, and the signal goes out only
// if the mark was set. Without a pull under way the call has no effect, so the screen may call it
// for an answer, a refusal or a failure alike.
void ScheduleItemPage::removeLoadingIcon()
{
    if (m_loader && m_loader->isLoading())
        m_loader->removeLoader();
    if (!m_isLoadingAdded)
        return;
    m_isLoadingAdded = false;
    emit loadingAddedChanged();
}

void ScheduleItemPage::onListScroll(double scrollY)
{
    UncaughtErrors::guard(QStringLiteral("ScheduleItemPage::onListScroll"), [&] {
        if (isDisposed() || !m_loader || !m_loader->shouldRefresh(scrollY, m_isLoadingAdded))
            return;
        m_loader->addLoader();
        // Marked before the reload is asked for: should the request end inside the call,
        // removeLoadingIcon() must find the mark to clear it.
        m_isLoadingAdded = true;
        emit loadingAddedChanged();
        if (QObject *detail = Constants::scheduleDetail_ref.data())
            QMetaObject::invokeMethod(detail, "pullToRefreshLoadServiceUrl");
    });
}

// For a practice on "Jun 25 2017" the path ends in "/practice/Jun 25 2017/". A missing date leaves
// its place empty and gives "/practice//". The parts are joined as they are, without URL encoding.
QString ScheduleItemPage::screenViewPath(const QVariant &date) const
{
    const QString level = getValidSportLevel(SportsLevelsModel::getInstance().lastSelectedLevel())->levelName();
    return Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
           + QStringLiteral("/Schedule/") + level + QLatin1Char('/') + m_pageId + QLatin1Char('/') + shown(date)
           + QLatin1Char('/');
}

void ScheduleItemPage::trackScreenView(const QVariant &date) const
{
    GoogleAnalyticsService::getInstance().trackScreenView(screenViewPath(date));
}

// The scroller is made in initialize(), so build() is the earliest place from which this can be
// called.
void ScheduleItemPage::addItem(QQuickItem *item)
{
    m_scroller->addItem(item);
}

// An empty item of full width and the given height takes up the space in the scroller.
void ScheduleItemPage::addGap(double designUnits)
{
    auto *gap = new QQuickItem;
    gap->setSize({Constants::STAGE_WIDTH, units(designUnits)});
    addItem(gap);
}

AppButton *ScheduleItemPage::actionButton(const QString &label, const QString &texture, bool notchedSizes)
{
    const CommonFunctions cf;
    double fontSize = BUTTON_FONT_SIZE;
    double scale = 1;
    // This model is tested first, so it keeps its own size even if one of the flags below is set
    // too. It gets text of 50 at full scale, the others 73 at 0.75, which is drawn at about 55.
    if (notchedSizes && Constants::IS_IPHONEXS_MAX) {
        fontSize = 50;
    } else if (notchedSizes && (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR)) {
        fontSize = 73;
        scale = NOTCHED_BUTTON_SCALE;
    }
    AppButton *button =
        cf.GenerateBtn({}, 1, cf.GetIconAsImage(texture), 0, label, QStringLiteral("left"),
                       FontNames::OPEN_SANS_REGULAR, qRound(units(fontSize)), 0xFFFFFF, QStringLiteral("center"));
    // Scaling changes only how the button is drawn; width() and height() stay unscaled, so whoever
    // places the button must multiply them by the scale.
    button->setScale(scale);
    return button;
}

// The address decides: without one neither the map nor the button is added, even if there is a
// picture. With an address but no picture, only the button row appears.
void ScheduleItemPage::addDirections(const QVariant &address, const QVariant &image, bool notchedSizes)
{
    if (!Toolbelt::hasValue(address, true))
        return;
    // Kept in the page because the button is pressed long after the item's data was passed in.
    m_destination = Toolbelt::textForm(address);
    if (Toolbelt::hasValue(image, true)) {
        auto *row = new QQuickItem;
        row->setObjectName(QStringLiteral("mapRow"));
        row->setSize({Constants::STAGE_WIDTH, units(MAP_ROW_HEIGHT)});
        m_mapImage = new CacheableImageLoader(&AssetManager::instance(), true, false, row);
        m_mapImage->setParent(row);
        m_mapImage->setObjectName(QStringLiteral("mapImage"));
        m_mapImage->setFillMode(ImageLoader::Stretch);
        m_mapImage->setSize({Constants::STAGE_WIDTH, units(MAP_HEIGHT)});
        // Stretched to the row whatever the picture's own size.
        connect(m_mapImage, &ImageLoader::complete, m_mapImage, [map = m_mapImage.data()] {
            map->setSize({Constants::STAGE_WIDTH, units(MAP_HEIGHT)});
        });
        // Loading starts after the handler is connected, so a picture that is ready at once is
        // still stretched.
        m_mapImage->loadSource(Toolbelt::textForm(image));
        addItem(row);
    }
    auto *row = new QQuickItem;
    row->setObjectName(QStringLiteral("directionsRow"));
    row->setSize({Constants::STAGE_WIDTH, units(BUTTON_ROW_HEIGHT)});
    m_directions = adopt(actionButton(DIRECTIONS_LABEL, QStringLiteral("getDirButton"), notchedSizes), row);
    m_directions->setObjectName(QStringLiteral("directionsButton"));
    // Centres the button by its drawn size. In a row 1000 wide, a button of 400 at scale 0.75 is
    // drawn 300 wide and goes to x 350. The top-left origin is needed for this: scaled about its
    // centre, the button would appear 50 too far right.
    const QSizeF size(m_directions->width() * m_directions->scale(), m_directions->height() * m_directions->scale());
    m_directions->setTransformOrigin(QQuickItem::TopLeft);
    m_directions->setPosition({(row->width() - size.width()) / 2, (row->height() - size.height()) / 2});
    connect(m_directions, &AppButton::triggered, this, &ScheduleItemPage::openDirections);
    addItem(row);
}

// An address that yields no link opens nothing and leaves m_targetURL as it was.
void ScheduleItemPage::openDirections()
{
    if (isDisposed())
        return;
    const QUrl url = ContactLinks::directions(m_destination);
    if (url.isEmpty())
        return;
    m_targetURL = url;
    ContactLinks::open(url);
}

// Albums come first, then news, then videos, each in the order of its list. An entry that is not a
// map is read as an empty one and still gets its rows.
void ScheduleItemPage::addMedia(const QVariant &albums, const QVariant &news, const QVariant &videos)
{
    for (const QVariant &album : listOf(albums))
        addAlbum(album.toMap());
    for (const QVariant &item : listOf(news))
        addNews(item.toMap());
    for (const QVariant &video : listOf(videos))
        addVideo(video.toMap());
}

void ScheduleItemPage::addAlbum(const QVariantMap &album)
{
    const CommonFunctions cf;
    AppButton *name = headingButton(shown(album.value(QStringLiteral("photo_album_name"))),
                                    QStringLiteral("smallArrow"), Commands::ALBUM_FROM_GAME);
    name->setObjectName(QStringLiteral("albumName"));
    // The button's name is the same for every album, so the id set here is what tells which album
    // was pressed.
    name->setBtnId(album.value(QStringLiteral("album_id")));
    AppLabel *date =
        cf.GenerateLabel(shown(album.value(QStringLiteral("photo_album_date"))), FontNames::OPEN_SANS_LIGHT,
                         units(HEADING_FONT_SIZE), Constants::CONFIG_HEADING_COLOR, QStringLiteral("right"));
    date->setObjectName(QStringLiteral("albumDate"));
    // The width is fixed while the height is measured from the text, so dates of different lengths
    // take up the same column.
    date->setSize({units(ALBUM_DATE_WIDTH), date->measure().height()});
    BroltButtonLayoutGroup *heading =
        BroltButtonLayoutGroup::create(name, nullptr, date, units(ALBUM_ROW_HEIGHT), Constants::CONFIG_CONTENT_COLOR,
                                       units(SIDE_MARGIN), units(SIDE_MARGIN), 0, units(HEADING_BOTTOM), 1);
    heading->setObjectName(QStringLiteral("albumHeading"));
    addItem(heading);

    QVariantList items;
    // An album without photos still gets its heading and an empty strip.
    const QVariantList photos = listOf(album.value(QStringLiteral("photos")));
    for (const QVariant &photo : photos) {
        const QVariantMap p = photo.toMap();
        // The strip shows the thumbnails, while setMediaData() below receives the full photo
        // records.
        items.append(QVariantMap{{QStringLiteral("src"), p.value(QStringLiteral("photo_thumb"))},
                                 {QStringLiteral("id"), p.value(QStringLiteral("photo_id"))}});
    }
    BroltBackground *back = BroltBackground::plain(Constants::STAGE_WIDTH, units(STRIP_BACKGROUND_HEIGHT),
                                                   QColor::fromRgb(Constants::CONFIG_GALLERY_BG));
    back->setObjectName(QStringLiteral("albumStrip"));
    GalleryGadget *strip = GalleryGadget::create(back, Constants::STAGE_WIDTH, units(STRIP_HEIGHT), units(STRIP_HEIGHT),
                                                 units(STRIP_HEIGHT), true, items);
    strip->setObjectName(QStringLiteral("photoStrip"));
    strip->setMediaData(photos);
    strip->setDataType(QStringLiteral("photo"));
    adopt(static_cast<QQuickItem *>(strip), static_cast<QQuickItem *>(back));
    // Half of what the background has over the strip goes above it, which centres the strip
    // vertically.
    strip->setY(units(STRIP_BACKGROUND_HEIGHT - STRIP_HEIGHT) / 2);
    strip->validate();
    addItem(back);
}

// Each news item brings its own "News" heading, so two items show two headings.
void ScheduleItemPage::addNews(const QVariantMap &news)
{
    AppButton *label = headingButton(QStringLiteral("News"), {}, QStringLiteral("null"));
    BroltButtonLayoutGroup *heading = BroltButtonLayoutGroup::create(
        label, nullptr, nullptr, units(NEWS_ROW_HEIGHT), Constants::CONFIG_HEADING_BG_COLOR, units(SIDE_MARGIN),
        units(SIDE_MARGIN), 0, units(HEADING_BOTTOM), 1);
    heading->setObjectName(QStringLiteral("newsHeading"));
    addItem(heading);
    // A press on the card reaches the app frame by method name with the news id; without a frame
    // it does nothing.
    MediaComponentGadget *card = MediaCards::newsCard(
        news, units(NEWS_CARD_HEIGHT), units(NEWS_CAPTION_BOTTOM),
        MediaCards::dateBox(news.value(QStringLiteral("news_date"))), units(NEWS_BADGE_TOP), [](const QVariant &id) {
            if (QObject *f = frame())
                QMetaObject::invokeMethod(f, "displayNewsDetail", Q_ARG(QVariant, id));
        });
    // The card holds a single entry, and the id given to setShowFirstItemId() is that entry's own.
    card->setData(QVariantList{QVariantMap{{QStringLiteral("id"), news.value(QStringLiteral("news_id"))},
                                           {QStringLiteral("src"), news.value(QStringLiteral("news_photo"))}}});
    card->setShowFirstItemId(news.value(QStringLiteral("news_id")));
    card->setDataType(QStringLiteral("photo"));
    addItem(card);
}

// The gap is added for each video, so it separates one video from the next as well as the first
// from what stands above.
void ScheduleItemPage::addVideo(const QVariantMap &video)
{
    addGap(VIDEO_GAP);
    AppButton *label = headingButton(QStringLiteral("Videos"), {}, QStringLiteral("null"));
    BroltButtonLayoutGroup *heading =
        BroltButtonLayoutGroup::create(label, nullptr, nullptr, units(VIDEO_HEADING_ROW), 0, units(VIDEO_HEADING_LEFT),
                                       0, 0, units(VIDEO_HEADING_BOTTOM), 0);
    heading->setObjectName(QStringLiteral("videosHeading"));
    addItem(heading);
    // The card is made from the whole video record, so only the id to show first is set
    // afterwards; there is no setData() call as for news.
    MediaComponentGadget *card = MediaCards::videoCard(video, units(VIDEO_CARD_HEIGHT));
    card->setShowFirstItemId(video.value(QStringLiteral("video_id")));
    addItem(card);
}
