/*
 * Runs the load cycle that content pages share. initialize() prepares the indicator and the page,
 * then load() registers the listeners and calls the web service; each delivery passes through
 * onResponse(), which filters it, ends a running pull and hands what is left to handleAnswer(). A
 * pull enters the same cycle through onListScroll() and startRefresh(). Three flags link the
 * steps: m_listening for the wait, m_isLoadingAdded for a pull's reload and m_drewCached for a
 * cached answer already handed on.
 */
#include "screens/content/ContentScreen.h"

#include "common/CommonFunctions.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BannerHeader.h"
#include "models/SportsLevelsModel.h"
#include "services/GoogleAnalyticsService.h"
#include "utils/Webservice.h"
#include "core/Logger.h"
#include "views/AppEntry.h"

namespace {
const Logger &log()
{
    static const Logger logger("ContentScreen");
    return logger;
}
} // namespace

ContentScreen::ContentScreen(Page page, QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_page(std::move(page))
{}

ContentScreen::~ContentScreen() = default;

void ContentScreen::initialize()
{
    // A page laid over another one leaves both values alone, so they go on describing the page
    // beneath.
    if (m_page.ownsScreenName) {
        Constants::currentScreenName = m_page.id;
        Constants::currentScreenNameTextureNameArr = {};
    }
    // Made once: a repeated initialize() keeps the indicator it has. The z of 1 draws it above
    // siblings left at the default 0.
    if (!m_loader) {
        m_loader =
            ViewFactory::create<PullToRefreshLayout>(QStringLiteral("gadgets/PullToRefreshLayoutView.qml"), this);
        m_loader->setZ(1);
        emit pullToRefreshLoaderChanged();
    }
    setupPage();
    if (m_page.loadsOnOpen)
        startLoading();
}

void ContentScreen::dispose()
{
    // After disposal this returns at once, and load() and onListScroll() refuse to start anything
    // new.
    if (isDisposed())
        return;
    m_listening = false;
    NavigatorScreen::dispose();
    // A page that leaves during a pull must not leave the cache bypassed.
    if (m_loader && m_loader->isLoading())
        m_loader->removeLoader();
    if (m_page.ownsScreenName)
        releasePictures();
}

void ContentScreen::releasePictures()
{
    // Without the app's shared instance a temporary one does the release.
    if (CommonFunctions *common = AppEntry::commonFunctions())
        common->removeTextureRepository(m_page.id);
    else
        CommonFunctions().removeTextureRepository(m_page.id);
}

void ContentScreen::load(bool bypassCache)
{
    if (isDisposed())
        return;
    // Listen first: a cached answer arrives inside the call.
    m_listening = true;
    // Cleared for each load, so a cached answer drawn by an earlier load can't make this one's
    // fresh answer count as unchanged.
    m_drewCached = false;
    listen(Webservice::RESPONSE_EVENT, [this](const StageEvent &event) { onResponse(event); });
    listen(Webservice::FAILURE_EVENT, [this](const StageEvent &event) { onFailure(event); });
    Webservice::CallWebService(m_page.action, requestParams(), bypassCache);
}

void ContentScreen::stopListening()
{
    m_listening = false;
    unlisten(Webservice::RESPONSE_EVENT);
    unlisten(Webservice::FAILURE_EVENT);
}

bool ContentScreen::deliveryNames(const StageEvent &event, const QString &action, const QueryBuilder &params)
{
    // A delivery without an action passes here whatever its parameters. One that names an action
    // must match in both: "getSponsorList" with other parameters is refused.
    const QVariant named = event.detail.value(QStringLiteral("action"));
    return !named.isValid()
           || (named.toString() == action
               && event.detail.value(QStringLiteral("params")).toString() == params.toString());
}

bool ContentScreen::isOwnDelivery(const StageEvent &event) const
{
    // requestParams() is asked again at delivery time. If an override's parameters have changed
    // since the request went out, the late answer to the old ones no longer matches and is
    // dropped.
    return deliveryNames(event, m_page.action, requestParams());
}

bool ContentScreen::isOwnAnswer(const QVariant &answer) const
{
    // Null counts as an empty answer. Other values must be a map, so a list or a string is
    // refused; with no ownFields a map passes whatever it holds, otherwise one listed field is
    // enough.
    if (!answer.isValid() || answer.isNull())
        return true;
    if (answer.typeId() != QMetaType::QVariantMap)
        return false;
    if (m_page.ownFields.isEmpty())
        return true;
    const QVariantMap map = answer.toMap();
    for (const QString &field : m_page.ownFields) {
        if (map.contains(field))
            return true;
    }
    return false;
}

void ContentScreen::onResponse(const StageEvent &event)
{
    if (!isOwnDelivery(event))
        return;
    // Refused: the page keeps what it shows.
    if (Webservice::isRefusal(event.detail)) {
        stopListening();
        endRefresh();
        answerRefused();
        Webservice::alertRefusal(event.data);
        return;
    }
    // An answer named for the page's request is its own even when malformed:
    // it still ends the wait. One without a name is judged by its fields.
    const bool usable = isOwnAnswer(event.data);
    // An unnamed delivery without the page's fields belongs to some other request, so the page
    // goes on listening.
    if (!usable && !event.detail.contains(QStringLiteral("action")))
        return;
    Delivery delivery;
    // The delivery's own mark wins; the web service's shared flag is read only when the detail has
    // none.
    delivery.fromCache = event.detail.value(QStringLiteral("isCallFromCache"), Webservice::isCallFromCache).toBool();
    if (m_page.answers == Answers::FirstOnly || !delivery.fromCache)
        stopListening();
    // Ended before handleAnswer() runs, so the handler already sees isLoadingAdded() as false and
    // learns of the pull from the delivery.
    delivery.endedRefresh = endRefresh();
    if (!usable) {
        log().warn(QStringLiteral("{0}: the answer of {1} lacks its fields; nothing drawn"), m_page.id, m_page.action);
        return;
    }
    // The page already shows this very answer, drawn from the cache.
    delivery.unchanged =
        m_drewCached && !delivery.fromCache && event.detail.value(Webservice::UNCHANGED_DETAIL).toBool();
    // Updated only after the line above has read the old value. A cached answer sets it to true;
    // the fresh one that follows then finds true, may count as unchanged, and sets it back to
    // false.
    m_drewCached = delivery.fromCache;
    if (delivery.unchanged && !m_page.redrawsUnchanged)
        return;
    handleAnswer(event.data, delivery);
}

void ContentScreen::onFailure(const StageEvent &event)
{
    if (isOwnDelivery(event))
        endRefresh();
}

void ContentScreen::onListScroll(double scrollY)
{
    UncaughtErrors::guard(QStringLiteral("ContentScreen::onListScroll"), [&] {
        if (isDisposed())
            return;
        if (m_page.keepsScrollPosition && scrollY > 0)
            Constants::lastScrollPosition = scrollY;
        // The running mark is passed along, so that further scroll events during one pull don't
        // start more reloads.
        if (m_loader && m_loader->shouldRefresh(scrollY, m_isLoadingAdded))
            startRefresh();
    });
}

void ContentScreen::startRefresh()
{
    // The mark is set before load(), so an answer delivered inside that call finds it and
    // endRefresh() can clear it. The caller has checked that m_loader is not null.
    m_loader->addLoader();
    m_isLoadingAdded = true;
    emit loadingAddedChanged();
    load(true);
}

bool ContentScreen::endRefresh()
{
    // Indicator and mark are cleared separately. An answer to the first load, with no pull
    // running, may take the indicator down but still returns false and emits nothing.
    if (m_loader && m_loader->isLoading())
        m_loader->removeLoader();
    if (!m_isLoadingAdded)
        return false;
    m_isLoadingAdded = false;
    emit loadingAddedChanged();
    return true;
}

void ContentScreen::restoreScrollPosition()
{
    if (m_page.keepsScrollPosition && Constants::lastScrollPosition > 0)
        emit scrollRequested(Constants::lastScrollPosition);
}

double ContentScreen::stackTop(QQuickItem *strip, QQuickItem *header)
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    // With a strip 40 high and a header 100 high, the strip goes to 0, the header to 40, and the
    // indicator and the returned value are 140. A null item takes no room, so a header alone
    // stands at 0.
    double y = 0;
    for (QQuickItem *item : {strip, header}) {
        if (!item)
            continue;
        item->setPosition({0, y});
        y += item->height();
    }
    if (m_loader) {
        m_loader->setPosition({0, y});
        m_loader->setWidth(Constants::STAGE_WIDTH);
    }
    return y;
}

double ContentScreen::loaderRoom() const
{
    return m_loader && m_loader->isVisible() ? m_loader->implicitHeight() : 0;
}

void ContentScreen::trackScreen(const QString &path) const
{
    GoogleAnalyticsService::getInstance().trackScreenView(path);
}

void ContentScreen::showBanner(BannerHeader *header) const
{
    if (header)
        header->showBanner(m_page.id);
}

bool ContentScreen::showsLevelSelector() const
{
    return m_page.levelSelector && SportsLevelsModel::getInstance().hasMoreThanOneLevel();
}

void ContentScreen::onLevelPicked(int index)
{
    // Stored before loading, so a requestParams() that reads the selection asks for the new level.
    SportsLevelsModel::getInstance().setLastSelectedIndex(index);
    load();
}
