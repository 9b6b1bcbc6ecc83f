/*
 * Carries the shared life of an athlete's media view: construction, a single build, sizing, scroll
 * forwarding and release. A derived view fills itself in build(), which initialize() calls, and
 * may use addCardList() in place of the scroller. Scrolls from either source arrive in onScroll(),
 * which passes pulls on to the host screen. dispose() is final: after it, neither initialize() nor
 * a scroll has any effect.
 */
#include "screens/roster/PlayerMediaView.h"

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "gadgets/PullToRefreshLayout.h"
#include "gadgets/media/MediaCardList.h"
#include "screens/content/RefreshParent.h"
#include "screens/roster/ProfileScroller.h"

PlayerMediaView::PlayerMediaView(const QString &pageId, const QVariant &list, QObject *host, QQuickItem *parent,
                                 bool withScroller)
    : QQuickItem(parent)
    , m_pageId(pageId)
    , m_list(list)
    , m_host(host)
{
    // The screen name is set and the texture list emptied before any child is made.
    Constants::currentScreenName = pageId;
    Constants::currentScreenNameTextureNameArr = {};
    if (withScroller) {
        m_scroller = ProfileScroller::create(this);
        m_scroller->setObjectName(QStringLiteral("scroller"));
        connect(m_scroller, &ProfileScroller::scrolled, this, &PlayerMediaView::onScroll);
    }
    connect(this, &QQuickItem::widthChanged, this, &PlayerMediaView::fit);
    connect(this, &QQuickItem::heightChanged, this, &PlayerMediaView::fit);
    // Set after the connections, so the change of width already reaches the scroller through
    // fit().
    setWidth(Constants::STAGE_WIDTH);
}

PlayerMediaView::~PlayerMediaView()
{
    // Covers a view destroyed without an explicit dispose(); if one came before, the flag makes
    // this call return at once.
    dispose();
}

RefreshParent *PlayerMediaView::host() const
{
    // Gives null when the host has been destroyed or is not a RefreshParent, so callers must
    // check.
    return qobject_cast<RefreshParent *>(m_host.data());
}

void PlayerMediaView::fit()
{
    if (m_scroller)
        m_scroller->setSize(size());
    if (m_cards)
        m_cards->setSize(size());
}

MediaCardList *PlayerMediaView::addCardList(const QVariantList &records,
                                            std::function<MediaComponentGadget *(const QVariantMap &, int)> factory,
                                            double cardHeight, double gap)
{
    m_cards = MediaCardList::create(std::move(factory), cardHeight, gap, this);
    m_cards->setObjectName(QStringLiteral("cards"));
    m_cards->setRecords(records);
    connect(m_cards, &MediaCardList::scrolled, this, &PlayerMediaView::onScroll);
    // The view may have its size already, and no change signal would then follow to size the new
    // list.
    fit();
    return m_cards;
}

void PlayerMediaView::initialize()
{
    if (m_initialized || m_disposed)
        return;
    // Set before build(), so a call to initialize() from inside it returns instead of building
    // twice.
    m_initialized = true;
    // build() is pure virtual and cannot be run from the constructor, which is why building is a
    // separate step.
    build();
}

void PlayerMediaView::dispose()
{
    if (m_disposed)
        return;
    m_disposed = true;
    if (m_scroller)
        disconnect(m_scroller, nullptr, this, nullptr);
    if (m_cards)
        disconnect(m_cards, nullptr, this, nullptr);
    CommonFunctions().removeTextureRepository(m_pageId);
}

void PlayerMediaView::onScroll(double scrollY)
{
    RefreshParent *parent = host();
    // Positions at or above the pull distance are ordinary scrolling, and a host that already
    // shows its loading indicator gets no further pulls.
    if (m_disposed || !parent || scrollY >= Constants::PULL_TO_REFRESH_DISTANCE || parent->isLoadingAdded())
        return;
    PullToRefreshLayout *loader = parent->pullToRefreshLoader();
    if (loader && loader->canRefreshFlag())
        parent->onListScroll(scrollY);
}
