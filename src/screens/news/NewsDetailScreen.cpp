/*
 * Loads one article by its id and draws it in a rich text view. requestParams supplies the id,
 * isOwnAnswer tells an article's answer from a list's, and handleAnswer tracks the visit and fills
 * the view, which is made when first needed. layout keeps the view below the refresh indicator and
 * runs again on each polish.
 */
#include "screens/news/NewsDetailScreen.h"

#include "common/AppButtonFactory.h"
#include "constants/Constants.h"
#include "gadgets/media/RichTextNewsGadget.h"
#include "screens/news/SportContentPage.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/QueryBuilder.h"

namespace {
// A scroll position past the pull threshold: the refresh control stands for a pull.
constexpr double PULLED = -51;
} // namespace

NewsDetailScreen::NewsDetailScreen(QQuickItem *parent)
    : ContentScreen({.id = QStringLiteral("news-details"),
                     .action = QStringLiteral("getNews"),
                     .ownFields = {QStringLiteral("news_list")},
                     .answers = Answers::FirstOnly},
                    parent)
{}

// Setting the id stores it and signals the change but starts no load; requestParams reads whatever
// id is set when it is called.
void NewsDetailScreen::setNewsId(const QString &id)
{
    if (id == m_newsId)
        return;
    m_newsId = id;
    emit newsIdChanged();
}

QueryBuilder NewsDetailScreen::requestParams() const
{
    return QueryBuilder{{QStringLiteral("news_id"), m_newsId},
                        {QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID}};
}

void NewsDetailScreen::setupPage()
{
    layout();
}

void NewsDetailScreen::refresh()
{
    load();
}

// The news list page uses the same news_list field for a list, so the type of the value decides: a
// map is a single article, and a list is refused. Answers that are not maps are left to the base
// class.
bool NewsDetailScreen::isOwnAnswer(const QVariant &answer) const
{
    if (answer.typeId() == QMetaType::QVariantMap)
        return answer.toMap().value(QStringLiteral("news_list")).typeId() == QMetaType::QVariantMap;
    return ContentScreen::isOwnAnswer(answer);
}

void NewsDetailScreen::handleAnswer(const QVariant &answer, const Delivery &)
{
    const QVariantMap article = answer.toMap().value(QStringLiteral("news_list")).toMap();
    if (article.isEmpty())
        return;
    const QVariant content = article.value(QStringLiteral("news_content"));
    // Tracking comes before the content check, so an article without content still counts as a
    // view, while an empty or missing article has already returned.
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QStringLiteral("/news/") + article.value(QStringLiteral("news_title")).toString()
                + QStringLiteral("/") + article.value(QStringLiteral("news_date")).toString() + QStringLiteral("/")
                + SportContentPage::levelName() + QStringLiteral("/"));
    // Without content the article is not drawn; the empty text is content.
    if (!Toolbelt::hasValue(content))
        return;
    // The view is kept for later answers, so its signal is connected just once per view.
    if (!m_view) {
        m_view = new RichTextNewsGadget(this);
        m_view->setObjectName(QStringLiteral("newsView"));
        m_view->setWidth(Constants::STAGE_WIDTH);
        connect(m_view, &RichTextNewsGadget::newsRefreshRequested, this, [this] { onRefreshRequested(); });
    }
    // A missing field becomes an empty string, so the setters below replace a value left from an
    // earlier article.
    const auto textOf = [&](const char *field) {
        const QVariant value = article.value(QLatin1String(field));
        return Toolbelt::hasValue(value) ? value.toString() : QString();
    };
    m_view->setHeaderImageUrl(article.value(QStringLiteral("news_photo")));
    m_view->setContent(content.toString());
    m_view->setAuthor(textOf("news_credit"));
    m_view->setNewsTitle(textOf("news_title"));
    m_view->setDate(article.value(QStringLiteral("news_date")));
    m_view->drawData();
    layout();
}

// Requests are ignored once the page is disposed or while the loading state is on. Otherwise the
// request takes the same path as a scroll, through onListScroll, and the layout afterwards makes
// room for the indicator if it is now loading.
void NewsDetailScreen::onRefreshRequested()
{
    if (isDisposed() || isLoadingAdded())
        return;
    onListScroll(PULLED);
    layout();
}

// The base class goes first, so that layout works from the state it leaves behind.
void NewsDetailScreen::updatePolish()
{
    ContentScreen::updatePolish();
    layout();
}

// The indicator takes room only while it is loading. With a top of 100, a content height of 900
// and an indicator of 80, the view sits at 180 with a height of 820, so its lower edge stays at
// 1000. The height never goes below zero.
void NewsDetailScreen::layout()
{
    const double top = stackTop(nullptr, nullptr);
    PullToRefreshLayout *loader = pullToRefreshLoader();
    const double loaderHeight = loader && loader->isLoading() ? loader->height() : 0;
    if (m_view) {
        m_view->setPosition({0, top + loaderHeight});
        m_view->setSize({Constants::STAGE_WIDTH, qMax(0.0, getCalculatedSportsContentHeight(false) - loaderHeight)});
    }
}
