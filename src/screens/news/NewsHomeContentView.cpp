/*
 * Shows the news of the chosen sport, level and season as a scrolling list of picture cards. An
 * answer is stored in the shared Constants::NEWS_DATA and then drawn: draw tracks the view,
 * updates banner and level selector, and gives the records to the card list, which calls makeCard
 * for its rows. A tap asks the frame to open the article and searches the stored answer for the
 * page name to log. Picking another level empties the list before the base class handles the pick.
 */
#include "screens/news/NewsHomeContentView.h"

#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "gadgets/TextGadget.h"
#include "images/CacheableImageLoader.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/BannerHeader.h"
#include "gadgets/layout/DateBox.h"
#include "gadgets/media/MediaCardList.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "models/SportsLevelsModel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "core/QueryBuilder.h"

NewsHomeContentView::NewsHomeContentView(QQuickItem *parent)
    : SportContentPage({.id = QStringLiteral("news-home"),
                        .action = QStringLiteral("getNewsList"),
                        .ownFields = {QStringLiteral("news_list")},
                        .answers = Answers::CachedThenFresh,
                        .keepsScrollPosition = true,
                        .levelSelector = true},
                       parent)
{}

// The level is read from the shared model at the time of the request, so the page keeps no copy
// that could fall behind a pick.
QueryBuilder NewsHomeContentView::requestParams() const
{
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()},
                        {QStringLiteral("season_id"), Constants::SEASON_ID}};
}

// The selector is added first because layout asks whether it exists when it works out the height
// of the content.
void NewsHomeContentView::setupPage()
{
    addLevelSelector();
    m_cards = MediaCardList::create([this](const QVariantMap &article, int) { return makeCard(article); },
                                    units(CARD_HEIGHT), units(CARD_GAP), this);
    m_cards->setObjectName(QStringLiteral("cards"));
    // Scrolling is linked both ways: the list reports its position to the page, and the page's
    // scrollRequested signal moves the list.
    connect(m_cards, &MediaCardList::scrolled, this, &NewsHomeContentView::onListScroll);
    connect(this, &ContentScreen::scrollRequested, m_cards, &MediaCardList::scrollTo);
    // The indicator's state changes the room it needs, so the list has to be placed again each
    // time.
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &NewsHomeContentView::layout);
    layout();
}

void NewsHomeContentView::layout()
{
    // The list moves down while the pull indicator shows.
    layoutPage(getCalculatedSportsContentHeight(levelSelector() != nullptr));
    // scrollTop and scrollHeight are set by layoutPage, so this must follow it. With a top of 120,
    // a height of 800 and 90 of loader room, the list starts at 210 and is 710 high, which leaves
    // its lower edge at 920.
    if (m_cards) {
        m_cards->setPosition({0, scrollTop() + loaderRoom()});
        m_cards->setSize({Constants::STAGE_WIDTH, qMax(0.0, scrollHeight() - loaderRoom())});
    }
}

// A map counts as this page's answer when news_list is a list, is null or is absent. Any other
// value there, such as an object, is refused, so handleAnswer can treat a missing list as no news.
bool NewsHomeContentView::isOwnAnswer(const QVariant &answer) const
{
    if (answer.typeId() == QMetaType::QVariantMap) {
        const QVariantMap root = answer.toMap();
        // An article's answer holds one news_list object: not this page's.
        if (root.contains(QStringLiteral("news_list"))
            && root.value(QStringLiteral("news_list")).typeId() != QMetaType::QVariantList
            && !root.value(QStringLiteral("news_list")).isNull())
            return false;
        return true;
    }
    return ContentScreen::isOwnAnswer(answer);
}

void NewsHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    if (answer.typeId() != QMetaType::QVariantMap)
        return;
    // onCardTapped searches this shared copy for the tapped article, so it has to be replaced
    // along with the cards.
    Constants::NEWS_DATA = answer;
    draw(answer.toMap());
}

void NewsHomeContentView::draw(const QVariantMap &root)
{
    const QString level = levelName();
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QStringLiteral("/news/") + level + QStringLiteral("/"));
    // The shared header may be gone or be of another type; the cast then gives null and the banner
    // step is skipped.
    if (auto *header = qobject_cast<BannerHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner(Constants::SELECTED_SPORT + QStringLiteral("/") + Constants::currentScreenName
                           + QStringLiteral("/") + level + QStringLiteral("/"));
    syncLevelSelector();
    // A missing or null news_list converts to an empty list, so the page then has no records to
    // show.
    m_cards->setRecords(root.value(QStringLiteral("news_list")).toList());
    layout();
    // The scroll position comes last, after the list has its new records and its size, since both
    // decide how far it can scroll.
    restoreScrollPosition();
}

// The card is returned without a parent, so the caller has to take it over. Its size matches the
// row height given to the list in setupPage, and its listener leads back to onCardTapped.
MediaComponentGadget *NewsHomeContentView::makeCard(const QVariantMap &article)
{
    const CommonFunctions common;
    const QVariantMap date = common.dateFormated(article.value(QStringLiteral("news_date")));
    MediaCardOptions options;
    // The badge in the corner takes the day and month from the map that dateFormated returns for
    // the article's date.
    options.leftTopIcon =
        DateBox::create(date.value(QStringLiteral("date")).toString(), date.value(QStringLiteral("month")).toString());
    options.listener = [this](const QVariant &id) { onCardTapped(id); };
    auto *card = new MediaComponentGadget(MediaComponentGadget::MEDIA_COMPONENT_TYPE_IMAGE,
                                          common.dataValidator(article.value(QStringLiteral("news_id"))),
                                          common.dataValidator(article.value(QStringLiteral("news_photo"))),
                                          article.value(QStringLiteral("news_title")).toString(),
                                          Constants::STAGE_WIDTH, units(CARD_HEIGHT), options);
    card->setObjectName(QStringLiteral("newsCard"));
    card->setCaptionLayout(QStringLiteral("bottom"), units(20));
    card->setLeftTopLayout(QStringLiteral("top"), units(40));
    return card;
}

QList<MediaComponentGadget *> NewsHomeContentView::cards() const
{
    return m_cards ? m_cards->shownCards() : QList<MediaComponentGadget *>();
}

// The frame is asked first, and the logging goes ahead whether or not it took the call. Ids are
// compared as text, so a number 42 in the answer matches a tapped id of "42".
void NewsHomeContentView::onCardTapped(const QVariant &id)
{
    if (isDisposed())
        return;
    callFrame("displayNewsDetail", Q_ARG(QVariant, id));
    const QString wanted = id.toString();
    for (const QVariant &entry : Constants::NEWS_DATA.toMap().value(QStringLiteral("news_list")).toList()) {
        const QVariantMap article = entry.toMap();
        if (article.value(QStringLiteral("news_id")).toString() == wanted)
            AmplitudeAnalyticsService::getInstance().logScreenView(article.value(QStringLiteral("screen")).toString());
    }
}

// The saved scroll position is reset and the old cards are removed before the base class acts on
// the pick, so the previous level's news and position do not carry over to the new one.
void NewsHomeContentView::levelPicked(int index)
{
    Constants::lastScrollPosition = 0;
    m_cards->setRecords({});
    SportContentPage::levelPicked(index);
}
