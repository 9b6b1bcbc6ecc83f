/*
 * Keeps one banner rotation going across headers, app pauses and new answers. init() requests the
 * ads, onAnswer() turns the answer into m_data, and buildRotator() makes m_view from it;
 * adStateChanged then tells the headers. Whenever a rotator is replaced through getView() or lost
 * with its header, its index and remaining time are carried in memory to the next one; across a
 * deactivation they go through Shared_Object. Finished periods reach analytics at once, impression
 * counts only when the app is deactivated.
 */
#include "gadgets/BannerAdsRotatorManager.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "gadgets/BannerAd.h"
#include "gadgets/ViewsRotator.h"
#include "gadgets/BannerAdsSource.h"
#include "platform/PlatformInfo.h"
#include "services/AdAPIService.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "utils/Shared_Object.h"

#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const Logger logger("BannerAdsRotatorManager");
BannerAdsRotatorManager *s_instance = nullptr;

const QString DEACTIVATE = QStringLiteral("deactivate");
const QString ACTIVATE = QStringLiteral("activate");
// Has to match the Q_PROPERTY of BannerAd: setProperty() with another name would only add a
// dynamic property, and clicks would keep the old screen.
const QString SCREEN_PROPERTY = QStringLiteral("currentScreenName");
} // namespace

BannerAdsRotatorManager &BannerAdsRotatorManager::getInstance()
{
    if (!s_instance) {
        // Assigned before attach(), so a getInstance() call made from there finds this manager and
        // does not build a second one.
        s_instance = new BannerAdsRotatorManager;
        BannerAdsSource::instance().attach(*s_instance);
    }
    return *s_instance;
}

void BannerAdsRotatorManager::dispose()
{
    // The pointer is cleared before the destructor runs, so getInstance() cannot return a
    // half-destroyed manager.
    delete std::exchange(s_instance, nullptr);
}

BannerAdsRotatorManager::BannerAdsRotatorManager()
{
    Stage &stage = Stage::instance();
    // Ahead of the handlers that stop the frame clock and report the time in the app.
    stage.addEventListener(
        DEACTIVATE, this, [this](const StageEvent &) { onDeactivate(); }, 5);
    stage.addEventListener(ACTIVATE, this, [this](const StageEvent &) { onActivate(); });
    connect(&AdAPIService::getInstance(), &AdAPIService::complete, this, &BannerAdsRotatorManager::onAnswer);
}

BannerAdsRotatorManager::~BannerAdsRotatorManager()
{
    Stage::instance().removeEventListener(DEACTIVATE, this);
    Stage::instance().removeEventListener(ACTIVATE, this);
    // An old school's ads must never reach the next school's headers.
    AdAPIService::getInstance().cancel();
    if (m_view) {
        setActiveScreen(BANNER_CURRENT_SCREEN_DEFAULT);
        disposeRotator(m_view);
    }
    // Handed-over rotators that no header took over go with the manager.
    qDeleteAll(findChildren<ViewsRotator *>(QString(), Qt::FindDirectChildrenOnly));
}

BannerAdsRotatorManager &BannerAdsRotatorManager::init()
{
    // The key comes before the request because saving and restoring the rotation's place are both
    // skipped while it is empty.
    m_uniqueName = Constants::APP_AD_MAIN_ROTATOR_KEY;
    AdAPIService::getInstance().getAdDetail();
    return *this;
}

bool BannerAdsRotatorManager::hasAds() const
{
    // Both are needed: an answer without ads empties m_data but only hides the rotator, so m_view
    // alone proves nothing.
    return m_view && !m_data.isEmpty();
}

bool BannerAdsRotatorManager::number(const QVariant &value, double *out)
{
    bool ok = false;
    const double n = value.toDouble(&ok);
    // Text such as "nan" or "inf" converts successfully, hence the second test. The output is
    // written only on success.
    if (!ok || !std::isfinite(n))
        return false;
    *out = n;
    return true;
}

bool BannerAdsRotatorManager::wholeNumber(const QVariant &value, qint64 *out)
{
    double n = 0;
    // 3.0 passes, 3.5 does not. The limit of int lets callers narrow the result without loss.
    if (!number(value, &n) || n != std::floor(n) || std::abs(n) > double(std::numeric_limits<int>::max()))
        return false;
    *out = qint64(n);
    return true;
}

// A remaining time from the store or a hand-over lies within the ad's length
// and lasts at least a frame, so no period is negative, wrapped or empty.
int BannerAdsRotatorManager::boundedRemaining(int index, double remaining) const
{
    const int length = lengthOf(m_data.at(index));
    // For an ad of 8000 ms, 20000 becomes 8000 and -5 becomes MIN_PERIOD_MS. The inner max keeps
    // the upper bound from falling below the lower one for very short ads, which std::clamp does
    // not allow. The index must be valid in m_data.
    return int(std::clamp(remaining, double(MIN_PERIOD_MS), double(std::max(length, MIN_PERIOD_MS))));
}

int BannerAdsRotatorManager::lengthOf(const BannerAdVO &vo)
{
    return vo.length() > 0 ? vo.length() : DEFAULT_AD_LENGTH_MS;
}

QString BannerAdsRotatorManager::label(const BannerAdVO &ad)
{
    // Ad 7 titled "Shop" gives the prefix followed by "/7/Shop"; reportClick() adds the screen
    // name after that.
    return Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/") + QString::number(ad.id()) + QStringLiteral("/")
           + ad.title();
}

// Each answer replaces the whole list. Entries that are not objects are skipped without spoiling
// the others, and an answer of the wrong shape counts as one without ads.
void BannerAdsRotatorManager::onAnswer(const QVariant &answer)
{
    m_data.clear();
    const QVariant details =
        Toolbelt::isObject(answer) ? answer.toMap().value(QStringLiteral("ad_details")) : QVariant();
    if (Toolbelt::hasValue(details, true) && Toolbelt::isList(details)) {
        for (const QVariant &item : details.toList()) {
            if (!Toolbelt::isObject(item))
                continue;
            const QVariantMap ad = item.toMap();
            m_data.append(BannerAdVO(ad.value(QStringLiteral("id")), ad.value(QStringLiteral("banner")),
                                     ad.value(QStringLiteral("length")), ad.value(QStringLiteral("order")),
                                     ad.value(QStringLiteral("banner_title")), ad.value(QStringLiteral("url")),
                                     ad.value(QStringLiteral("image"))));
        }
    }

    if (m_data.isEmpty()) {
        logger.info(QStringLiteral("[BannerAdsRotatorManager] Warning: No ad data found on response. Banner ads will "
                                   "not be displayed"));
        hideView();
    } else {
        // Equal orders keep the answer's order.
        std::stable_sort(m_data.begin(), m_data.end(),
                         [](const BannerAdVO &a, const BannerAdVO &b) { return a.order() < b.order(); });
        // A single ad runs as two entries of itself without a visible fade.
        if (m_data.size() == 1) {
            m_data.append(m_data.first());
            m_transitionTime = 0;
        } else {
            m_transitionTime = 0.2;
        }
        // The old rotator's place is not read here. After a deactivation buildRotator() finds it
        // in the store, where onDeactivate() put it.
        if (m_view)
            retireRotator(m_view);
        // The headers that asked for a banner take the new rotator through
        // "adStateChanged"; it is never put into a header from here.
        m_view = buildRotator();
        // A pause() asked for before the answer came still holds; only an explicit resume() lifts
        // it.
        if (!m_wasPaused)
            resume();
    }
    // Sent in both cases, so headers also learn that there is nothing to show any more.
    emit adStateChanged(hasAds());
}

QQuickItem *BannerAdsRotatorManager::makeBanner(const BannerAdVO &vo)
{
    // Set before the banner exists, because its constructor already starts loading the picture
    // through this cache.
    m_textureCache.setDecodeBox(BannerAd::pictureBox());
    auto *banner = new BannerAd(vo, &m_textureCache);
    // setActiveScreen() reaches only banners already in m_view, so a new one has to be given the
    // name here.
    banner->setCurrentScreenName(m_currentScreen);
    return banner;
}

// Reads the place saved by onDeactivate() and accepts it only if every part fits the present list.
// The two outputs are left untouched when it returns false.
bool BannerAdsRotatorManager::takeResumeState(int *index, int *timeRemaining) const
{
    if (m_data.isEmpty() || m_uniqueName.isEmpty())
        return false;
    const QVariant stored = Shared_Object::getAdState(m_uniqueName);
    if (!Toolbelt::hasValue(stored) || !Toolbelt::isObject(stored))
        return false;
    const QVariantMap state = stored.toMap();
    const QVariant storedIndex = state.value(QStringLiteral("currentIndex"));
    const QVariant storedRemaining = state.value(QStringLiteral("timeRemaining"));
    if (!Toolbelt::hasValue(storedIndex, true) || !Toolbelt::hasValue(storedRemaining, true))
        return false;
    qint64 i = 0;
    double remaining = 0;
    // The range is checked on the 64-bit value, before it is used as an index.
    if (!wholeNumber(storedIndex, &i) || i < 0 || i >= m_data.size() || !number(storedRemaining, &remaining))
        return false;
    // The list may have changed since the place was saved: if index 2 was "Shop" and is now
    // "Camp", the rotation starts from the beginning.
    if (Toolbelt::textForm(state.value(QStringLiteral("bannerTitle"))) != m_data.at(int(i)).title())
        return false;
    *index = int(i);
    *timeRemaining = boundedRemaining(int(i), remaining);
    return true;
}

ViewsRotator *BannerAdsRotatorManager::buildRotator()
{
    auto *rotator = new ViewsRotator;
    // Owned here until a header takes it over (QObject::setParent).
    rotator->setParent(this);
    rotator->setTransitionTime(m_transitionTime);
    // Banners go in by the order of m_data, so a rotator index is also an index into m_data;
    // onPeriodEnd() and onDeactivate() depend on this.
    for (const BannerAdVO &vo : std::as_const(m_data))
        rotator->addToRotation(makeBanner(vo), lengthOf(vo));

    int index = 0;
    int remaining = 0;
    bool positioned = false;
    // The place held in memory is newer than the stored one, so it goes first. It is used once,
    // and only if the index still exists in the list.
    if (m_newInstanceRequested && m_currentIndex >= 0 && m_currentIndex < m_data.size()) {
        m_newInstanceRequested = false;
        index = m_currentIndex;
        remaining = boundedRemaining(index, double(m_timeRemaining));
        positioned = true;
    } else {
        positioned = takeResumeState(&index, &remaining);
    }
    if (positioned) {
        rotator->setCurrentIndex(index);
        // The entry gets only the rest of its period: an ad of 8000 ms left with 3000 remaining
        // resumes with 3000.
        rotator->setTemporaryLengthOverride(index, remaining);
    }
    connect(rotator, &ViewsRotator::update, this, &BannerAdsRotatorManager::onPeriodEnd);
    // This signal reports the loss of a rotator; those that are disposed of or replaced on purpose
    // are disconnected first.
    connect(rotator, &ViewsRotator::destroying, this, &BannerAdsRotatorManager::onCurrentRotatorDestroyed);
    return rotator;
}

void BannerAdsRotatorManager::disposeRotator(ViewsRotator *rotator)
{
    rotator->pause();
    rotator->disconnect(this);
    rotator->dispose();
}

// A rotator that a header took belongs to that header, which replaces or
// disposes it; the manager only stops it and stops listening.
void BannerAdsRotatorManager::retireRotator(ViewsRotator *rotator)
{
    // The QObject parent is the mark of ownership: it is the manager until a header sets itself as
    // parent.
    if (rotator->parent() == this) {
        disposeRotator(rotator);
        return;
    }
    rotator->pause();
    rotator->disconnect(this);
}

// A header that took the current rotator has gone, and the rotator with it:
// a paused stand-in keeps the rotation's place for the next header.
void BannerAdsRotatorManager::onCurrentRotatorDestroyed(int index, qint64 timeRemaining)
{
    // The place comes with the signal because the rotator is already going and can no longer be
    // asked. The new one is not resumed here.
    m_currentIndex = index;
    m_timeRemaining = timeRemaining;
    m_newInstanceRequested = true;
    m_view = buildRotator();
}

// Each call builds a fresh rotator and returns that one, placed where the previous one stood and
// not yet resumed. The previous one is stopped and disconnected but not deleted, since a header
// may own it. Use getViewInstance() to look at the current rotator without this exchange.
QQuickItem *BannerAdsRotatorManager::getView()
{
    if (!m_view)
        return nullptr;
    m_currentIndex = m_view->currentIndex();
    m_timeRemaining = m_view->timeRemaining();
    m_newInstanceRequested = true;
    m_view->pause();
    // From here on the old rotator reports no periods, and its destruction no longer replaces
    // m_view.
    m_view->disconnect(this);
    m_view = buildRotator();
    return m_view;
}

QQuickItem *BannerAdsRotatorManager::getViewInstance() const
{
    return m_view;
}

BannerAdsRotatorManager &BannerAdsRotatorManager::showView()
{
    if (m_view)
        m_view->setVisible(true);
    return *this;
}

BannerAdsRotatorManager &BannerAdsRotatorManager::hideView()
{
    // Affects visibility only; the rotation keeps its running or paused state.
    if (m_view)
        m_view->setVisible(false);
    return *this;
}

BannerAdsRotatorManager &BannerAdsRotatorManager::setActiveScreen(const QString &screenName)
{
    // Remembered even without a rotator, so that makeBanner() can pass it to banners built later.
    m_currentScreen = screenName;
    if (m_view) {
        for (int i = 0; i < m_view->count(); ++i) {
            if (QQuickItem *banner = m_view->childAt(i))
                banner->setProperty(SCREEN_PROPERTY.toUtf8().constData(), screenName);
        }
    }
    return *this;
}

BannerAdsRotatorManager &BannerAdsRotatorManager::clearActiveScreen()
{
    return setActiveScreen(BANNER_CURRENT_SCREEN_DEFAULT);
}

BannerAdsRotatorManager &BannerAdsRotatorManager::resume()
{
    if (m_view)
        m_view->resume();
    // Recorded even when there is no rotator yet; onAnswer() reads it to decide whether a new one
    // starts.
    m_wasPaused = false;
    return *this;
}

BannerAdsRotatorManager &BannerAdsRotatorManager::pause()
{
    if (m_view)
        m_view->pause();
    m_wasPaused = true;
    return *this;
}

void BannerAdsRotatorManager::reportPeriod(const BannerAdVO &ad, qint64 durationMs)
{
    // A negative duration is reported as zero to both services.
    durationMs = std::max<qint64>(0, durationMs);
    GoogleAnalyticsService::getInstance().trackAppTimings(ANALYTICS_CATEGORY, durationMs,
                                                          QStringLiteral("Banner_Duration"), label(ad),
                                                          {{QStringLiteral("url"), ad.link()}});
    AmplitudeAnalyticsService::getInstance().logBannerView(ad, durationMs);
}

void BannerAdsRotatorManager::onPeriodEnd(const QVariantMap &update)
{
    // A hidden rotator may still end periods after an answer without ads, when its indexes no
    // longer refer to anything in m_data.
    if (!hasAds())
        return;
    const int index = update.value(QStringLiteral("currentIndex")).toInt();
    if (index < 0 || index >= m_data.size())
        return;
    // A resumed period lasted only its shortened time, so 3000 is reported and not the full 8000.
    const qint64 duration = update.value(QStringLiteral("hasTemporaryOverrideLength")).toBool()
                                ? update.value(QStringLiteral("temporaryOverrideLengthValue")).toLongLong()
                                : update.value(QStringLiteral("delayLength")).toLongLong();
    const BannerAdVO &ad = m_data.at(index);
    reportPeriod(ad, duration);
    // Counted by ad id and not by index, so a single ad running as two entries gets one count. The
    // ad is stored beside its count, so the later report does not look into m_data.
    auto counted = std::find_if(m_viewCounts.begin(), m_viewCounts.end(),
                                [&ad](const auto &entry) { return entry.first == ad.id(); });
    if (counted == m_viewCounts.end())
        m_viewCounts.append({ad.id(), ViewCount{1, ad}});
    else
        ++counted->second.viewCount;
}

void BannerAdsRotatorManager::onDeactivate()
{
    if (m_view) {
        // Paused directly and not through pause(), which would set m_wasPaused and keep the
        // rotator built after activation from starting.
        m_view->pause();
        const int index = m_view->currentIndex();
        if (hasAds() && index >= 0 && index < m_data.size() && !m_uniqueName.isEmpty()) {
            const BannerAdVO &ad = m_data.at(index);
            // The title is saved with the index so that takeResumeState() can tell whether the
            // same ad still stands there.
            Shared_Object::setAdState(m_uniqueName,
                                      QVariantMap{{QStringLiteral("bannerTitle"), ad.title()},
                                                  {QStringLiteral("timeRemaining"), m_view->timeRemaining()},
                                                  {QStringLiteral("currentIndex"), index}});
            // A rotator that never ran (a stand-in no header took) showed nothing.
            if (m_view->hasPlayed())
                reportPeriod(ad, m_view->timeSpent());
        }
    }
    for (const auto &[id, counted] : std::as_const(m_viewCounts)) {
        GoogleAnalyticsService::getInstance().trackAppEvent(
            ANALYTICS_CATEGORY, ANALYTICS_ACTION_IMPRESSION, label(counted.vo), counted.viewCount,
            {{QStringLiteral("url"), counted.vo.link()}, {QStringLiteral("nonInteraction"), true}});
    }
    // Emptied after sending, so the next deactivation reports only new views.
    m_viewCounts.clear();
}

void BannerAdsRotatorManager::onActivate()
{
    // Returning to the app asks for the ads again; the rotation goes on from its saved place once
    // they arrive.
    init();
}

void BannerAdsRotatorManager::reportClick(const BannerAdVO &vo, const QString &currentScreenName)
{
    // Repeats the test behind BannerAd's own tap handling, so no caller gets another kind of link
    // as far as openUrl().
    if (!BannerAd::isWebLink(vo.link()))
        return;
    GoogleAnalyticsService::getInstance().trackAppEvent(ANALYTICS_CATEGORY, QStringLiteral("click"),
                                                        label(vo) + QStringLiteral("/") + currentScreenName, 1,
                                                        {{QStringLiteral("url"), vo.link()}});
    // Read before the link is opened, since that can send the app to the background. Without a
    // rotator the time is zero.
    const qint64 duration = m_view ? m_view->timeSpent() : 0;
    AmplitudeAnalyticsService::getInstance().logBannerClick(vo, duration);
    PlatformInfo::openUrl(QUrl(vo.link()));
}
