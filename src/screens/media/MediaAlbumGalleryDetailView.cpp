/*
 * Requests one album and builds its page from the answer, a title row with the photo grid under
 * it. An accepted answer removes the former row and grid and draws new ones, so repeated answers
 * take the same path through handleAnswer and draw. Positions are set in layout, which runs after
 * setup, after drawing and whenever the pull-to-refresh loader changes state.
 */
#include "screens/media/MediaAlbumGalleryDetailView.h"

#include "common/ItemRelease.h"
#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/layout/BroltButtonLayoutGroup.h"
#include "models/SportsLevelsModel.h"
#include "screens/media/GalleryGroupList.h"
#include "screens/news/SportContentPage.h"
#include "tulk/toolbelt/Toolbelt.h"

namespace {
constexpr quint32 ROW_COLOR = 0x1F252B;
// The title's text sits this much below the row's anchor.
constexpr double TITLE_DROP = 6;
} // namespace

MediaAlbumGalleryDetailView::MediaAlbumGalleryDetailView(QQuickItem *parent)
    : ContentScreen(
        {.id = QStringLiteral("media-album"),
         .action = QStringLiteral("getAlbum"),
         .ownFields = {QStringLiteral("album_name"), QStringLiteral("album_date"), QStringLiteral("photos")},
         .ownsScreenName = false},
        parent)
{}

QueryBuilder MediaAlbumGalleryDetailView::requestParams() const
{
    // These values are read when the request is built, so BUTTON_ID must hold the album's id by
    // then.
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("season_id"), Constants::SEASON_ID},
                        {QStringLiteral("album_id"), Constants::BUTTON_ID}};
}

double MediaAlbumGalleryDetailView::gridHeight()
{
    // Without a shared tab bar its height counts as 0. The lower bound of 0 keeps the grid from
    // getting a negative height on a short stage.
    const double tabBar = Constants::tabBar_ref ? Constants::tabBar_ref->height() : 0;
    return qMax(0.0, getCalculatedSportsContentHeight(false, tabBar));
}

void MediaAlbumGalleryDetailView::setupPage()
{
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &MediaAlbumGalleryDetailView::layout);
    layout();
}

void MediaAlbumGalleryDetailView::layout()
{
    // The loader's room pushes title and grid down together. Both are still missing when setupPage
    // calls this, hence the checks; the grid starts where the title row ends.
    double y = stackTop(nullptr, nullptr) + loaderRoom();
    if (m_title) {
        m_title->setPosition({0, y});
        y += m_title->height();
    }
    if (m_grid) {
        m_grid->setPosition({0, y});
        m_grid->setSize({Constants::STAGE_WIDTH, gridHeight()});
    }
}

void MediaAlbumGalleryDetailView::handleAnswer(const QVariant &answer, const Delivery &)
{
    // An empty answer or one that is not a map leaves the page as it is, so a drawn album stays on
    // screen.
    if (answer.typeId() != QMetaType::QVariantMap || answer.toMap().isEmpty())
        return;
    m_answer = answer;
    draw(answer.toMap());
}

void MediaAlbumGalleryDetailView::clear()
{
    releaseLater(m_title);
    releaseLater(m_grid);
    // With the pointers cleared, layout and the next draw no longer reach the outgoing items.
    m_title = nullptr;
    m_grid = nullptr;
}

void MediaAlbumGalleryDetailView::draw(const QVariantMap &root)
{
    const QString name = Toolbelt::textForm(root.value(QStringLiteral("album_name")));
    const QString date = Toolbelt::textForm(root.value(QStringLiteral("album_date")));
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QStringLiteral("/Photos/Albums/") + name + QLatin1Char('/') + date + QLatin1Char('/')
                + SportContentPage::levelNameById() + QLatin1Char('/'));
    // The old row and grid must go before their pointers are overwritten below, or they would stay
    // on the page as its children.
    clear();

    // The title needs both name and date. If either has no value the row is still made, with a
    // null title, and the grid is placed below it as usual.
    AppButton *title = nullptr;
    if (Toolbelt::hasValue(root.value(QStringLiteral("album_name")))
        && Toolbelt::hasValue(root.value(QStringLiteral("album_date")))) {
        title =
            CommonFunctions().GenerateBtn({}, 1, nullptr, 5.01, name + QStringLiteral(" - ") + date,
                                          QStringLiteral("left"), FontNames::OPEN_SANS_SEMIBOLD, units(TITLE_FONT_SIZE),
                                          Constants::CONFIG_HEADING_COLOR, QStringLiteral("center"));
        title->setObjectName(QStringLiteral("title"));
        title->setName(QString());
    }
    // The bottom value passed is 25 - 6 = 19 design units, which lowers the text by TITLE_DROP.
    m_title = BroltButtonLayoutGroup::create(nullptr, title, nullptr, units(TITLE_HEIGHT), ROW_COLOR, 0, 0, 0,
                                             units(TITLE_BOTTOM - TITLE_DROP), 0);
    m_title->setObjectName(QStringLiteral("titleRow"));
    // The row is created without a parent: setParent gives the page ownership, setParentItem puts
    // it into the page's visual tree. Qt keeps the two apart, so both are needed.
    m_title->setParent(this);
    m_title->setParentItem(this);

    const QVariant photos = root.value(QStringLiteral("photos"));
    // When photos is not a list, m_grid stays null after clear and the page shows the title row
    // alone.
    if (photos.typeId() == QMetaType::QVariantList) {
        // One album without heading; its rows carry no date.
        m_grid = GalleryGroupList::create(this, {GalleryAlbum{photos.toList(), {}, {}}});
        m_grid->setObjectName(QStringLiteral("grid"));
        // The grid scrolls by itself, so its positions have to be passed on to the page.
        connect(m_grid, &GalleryGroupList::scrolled, this, &MediaAlbumGalleryDetailView::onListScroll);
    }
    layout();
}
