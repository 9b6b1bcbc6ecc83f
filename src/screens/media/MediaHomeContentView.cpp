/*
 * Runs the media tab from one stored answer: handleAnswer keeps it in SPORT_MEDIA_DATA, and
 * showKind builds the photos, albums or videos view from it. A choice on the selection bar arrives
 * in onChange, which swaps the view and remembers the kind without a request. draw rebuilds from
 * the remembered kind, so a new answer does not move the user to another kind. Before a new view
 * is made, removeView disposes of the current one, and layout keeps the container and its view the
 * same size.
 */
#include "screens/media/MediaHomeContentView.h"

#include "common/ItemRelease.h"
#include "common/AppButtonFactory.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BannerHeader.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "models/SportsLevelsModel.h"
#include "screens/media/GalleryGroupList.h"
#include "screens/media/MediaAlbums.h"
#include "screens/media/MediaPhotos.h"
#include "screens/media/MediaVideos.h"
#include "services/AmplitudeAnalyticsService.h"
#include "core/Logger.h"

namespace {
const Logger &log()
{
    static const Logger logger("MediaHomeContentView");
    return logger;
}

// Ties together the names of one kind: the value kept in MEDIA_LAST_TAB_SELECTED, the selection
// bar's type, the key of its list in the answer's albums map, and the key of its analytics screen
// name.
struct Kind
{
    QString stored;
    QString mediaType;
    QString listKey;
    QString screenKey;
};

const QList<Kind> &kinds()
{
    // Photos and albums read the same "album" list and differ only in the view built over it. The
    // table is static because kindOf returns references into it.
    static const QList<Kind> table{
        {MediaHomeContentView::PHOTO, MediaSelectionBar::MEDIA_TYPE_PHOTO, QStringLiteral("album"),
         QStringLiteral("media.photos")},
        {MediaHomeContentView::ALBUM, MediaSelectionBar::MEDIA_TYPE_ALBUM, QStringLiteral("album"),
         QStringLiteral("media.albums")},
        {MediaHomeContentView::VIDEO, MediaSelectionBar::MEDIA_TYPE_VIDEO, QStringLiteral("videos"),
         QStringLiteral("media.videos")},
    };
    return table;
}

// Nothing chosen yet (or an unknown kind) counts as photos.
const Kind &kindOf(const QString &storedOrMediaType)
{
    // Either name finds the kind, since draw and showKind pass the stored value and onChange
    // passes the bar's media type.
    for (const Kind &kind : kinds()) {
        if (kind.stored == storedOrMediaType || kind.mediaType == storedOrMediaType)
            return kind;
    }
    return kinds().constFirst();
}
} // namespace

MediaHomeContentView::MediaHomeContentView(QQuickItem *parent)
    : SportContentPage({.id = QStringLiteral("media-home"),
                        .action = QStringLiteral("getMedia"),
                        .ownFields = {QStringLiteral("albums")},
                        .levelSelector = true},
                       parent)
{}

QueryBuilder MediaHomeContentView::requestParams() const
{
    // The level is read anew for each request, so a request follows the level selected at that
    // moment.
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("season_id"), Constants::SEASON_ID},
                        {QStringLiteral("student_id"), 1},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()}};
}

void MediaHomeContentView::setupPage()
{
    addLevelSelector();
    if (!levelSelector())
        log().info(QStringLiteral("Only one level was found for this screen. Levels spinner will not be displayed."));
    m_bar = new MediaSelectionBar(this);
    m_bar->setObjectName(QStringLiteral("selectionBar"));
    // Bar and line stay hidden until draw shows them for the first usable answer.
    m_bar->setVisible(false);
    connect(m_bar, &MediaSelectionBar::change, this, &MediaHomeContentView::onChange);
    m_line = BroltBackground::plain(Constants::STAGE_WIDTH, 0.5, QColor::fromRgb(LINE_COLOR));
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setParent(this);
    m_line->setParentItem(this);
    m_line->setVisible(false);
    m_content = new QQuickItem(this);
    m_content->setObjectName(QStringLiteral("content"));
    // Clipping keeps a view's content from painting over the bar and line above the container.
    m_content->setClip(true);
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &MediaHomeContentView::layout);
    // layout uses bar, line and container without checking them, so it may run only once the three
    // exist.
    layout();
}

double MediaHomeContentView::contentHeight() const
{
    return qMax(0.0, getCalculatedSportsContentHeight(levelSelector() != nullptr, units(MediaSelectionBar::HEIGHT)));
}

void MediaHomeContentView::layout()
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    // y adds up the heights from the top: level selector if there is one, then bar, then line. The
    // loader sits right under the line, and its room moves only the container, so bar and line
    // stay still during a pull.
    double y = 0;
    if (SportsLevelsGadget *selector = levelSelector()) {
        selector->setPosition({0, 0});
        y = SportsLevelsGadget::HEIGHT();
    }
    m_bar->setPosition({0, y});
    y += m_bar->height();
    m_line->setPosition({0, y});
    y += m_line->height();
    if (PullToRefreshLayout *loader = pullToRefreshLoader()) {
        loader->setPosition({0, y});
        loader->setWidth(Constants::STAGE_WIDTH);
    }
    m_content->setPosition({0, y + loaderRoom()});
    m_content->setSize({Constants::STAGE_WIDTH, contentHeight()});
    if (m_view)
        m_view->setSize(m_content->size());
}

void MediaHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    if (answer.typeId() != QMetaType::QVariantMap || answer.toMap().isEmpty())
        return;
    // The answer must be stored before draw, because showKind reads the albums from
    // SPORT_MEDIA_DATA and gets no answer passed.
    Constants::SPORT_MEDIA_DATA = answer;
    draw();
}

void MediaHomeContentView::draw()
{
    m_bar->setVisible(true);
    m_line->setVisible(true);
    const QString level = levelName();
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QLatin1Char('/') + Constants::currentScreenName + QLatin1Char('/') + level + QLatin1Char('/'));
    // The old view has to go first, since showKind overwrites m_view without looking at it.
    removeView();
    if (auto *header = qobject_cast<BannerHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + Constants::currentScreenName
                           + QLatin1Char('/') + level + QLatin1Char('/'));
    syncLevelSelector();
    showKind(kindOf(Constants::MEDIA_LAST_TAB_SELECTED).stored);
    layout();
}

void MediaHomeContentView::onChange(const QVariantMap &data)
{
    // A change signal that arrives after dispose must not build a new view.
    if (isDisposed())
        return;
    const Kind &kind = kindOf(data.value(QStringLiteral("mediaType")).toString());
    removeView();
    const QVariantMap sport = Constants::SPORT_HOME_DATA.toMap();
    // The screen is logged only if the sport's home data has a screens map. screenKey is looked up
    // whole: "media.photos" is a single key, not a path through nested maps.
    if (sport.contains(QStringLiteral("screens")))
        AmplitudeAnalyticsService::getInstance().logScreenView(
            sport.value(QStringLiteral("screens")).toMap().value(kind.screenKey).toString());
    // Keeping the kind here lets the next draw, for example after a refresh, show it again.
    Constants::MEDIA_LAST_TAB_SELECTED = kind.stored;
    showKind(kind.stored);
}

void MediaHomeContentView::removeView()
{
    if (!m_view)
        return;
    // The view is disposed of while the pointer still holds it; clearing the pointer afterwards
    // makes a second call do nothing.
    m_view->dispose();
    releaseLater(m_view);
    m_view = nullptr;
}

void MediaHomeContentView::showKind(const QString &stored)
{
    const Kind &kind = kindOf(stored);
    // The bar is set before the list is looked up, so it marks the chosen kind even when the
    // answer lacks that list and the container stays empty.
    m_bar->setSelectedButton(kind.mediaType);
    const QVariantMap albums = Constants::SPORT_MEDIA_DATA.toMap().value(QStringLiteral("albums")).toMap();
    if (!albums.contains(kind.listKey))
        return;
    const QVariant list = albums.value(kind.listKey);
    // The page goes in as the constructor's page argument, while the container becomes owner and
    // visual parent below.
    if (kind.stored == PHOTO)
        m_view = new MediaPhotos(list, this);
    else if (kind.stored == ALBUM)
        m_view = new MediaAlbums(list, this);
    else
        m_view = new MediaVideos(list, this);
    m_view->setObjectName(kind.stored);
    m_view->setParent(m_content);
    m_view->setParentItem(m_content);
    // The size must be set before the view builds its content, because MediaPhotos::build takes
    // its grid's height from the view's own height.
    m_view->setSize(m_content->size());
    m_view->initialize();
    // The photo grid gets the container's height directly here; later height changes reach it
    // through the connection made in MediaPhotos::build.
    if (auto *photos = qobject_cast<MediaPhotos *>(m_view.data()); photos && photos->galleryList())
        photos->galleryList()->setHeight(m_content->height());
}

void MediaHomeContentView::dispose()
{
    if (isDisposed())
        return;
    // The view is taken down before the base class disposes of the page it was given. The check
    // above makes repeated calls harmless.
    removeView();
    SportContentPage::dispose();
}
