/*
 * Fades a loading clip in and out and decides when a new refresh may start. addLoader blocks
 * further refreshes and sets the shared flag at once; removeLoader clears the flag at once but
 * allows refreshes again only when its fade has ended. Both use m_tween, so each cancels the fade
 * in progress before starting its own.
 */
#include "gadgets/PullToRefreshLayout.h"

#include "common/Units.h"
#include "constants/Constants.h"
#include "images/AssetManager.h"

PullToRefreshLayout::PullToRefreshLayout(QQuickItem *parent)
    : QQuickItem(parent)
{
    initialize();
}

PullToRefreshLayout::~PullToRefreshLayout()
{
    FrameClock::instance().cancel(m_tween);
    // A layout that goes while loading must not leave the cache bypassed for good.
    if (m_loading)
        Constants::IS_PULL_TO_REFRESH = false;
}

void PullToRefreshLayout::initialize()
{
    if (m_initialized)
        return;
    m_initialized = true;
    m_frames = AssetManager::instance().textureNames(QStringLiteral("loadingIcon000"));
    // Sorting is by text, so frame numbers need equal length to play in order: "10" would come
    // before "2".
    m_frames.sort();
    m_clip = new LoadingAnimation;
    m_clip->setParent(this);
    m_clip->setFrames(m_frames);
    connect(m_clip, &LoadingAnimation::frameChanged, this, &PullToRefreshLayout::frameChanged);
    setVisible(false);
}

// The clip turns only while the indicator shows: a hidden one must not keep
// the frame clock and the window busy.
void PullToRefreshLayout::setClipRunning(bool running)
{
    if (running)
        m_clip->start();
    else
        m_clip->stop();
    // No signal is sent here; both callers emit stateChanged afterwards, which also covers
    // animating.
    m_animating = running;
}

QString PullToRefreshLayout::frameName() const
{
    return m_clip ? m_clip->frameName() : QString();
}

double PullToRefreshLayout::indicatorSize() const
{
    return units(90);
}

void PullToRefreshLayout::setIndicator(double opacity, double scaleX, double scaleY, double y)
{
    m_opacity = opacity;
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_y = y;
    emit indicatorChanged();
}

void PullToRefreshLayout::addLoader()
{
    initialize();
    FrameClock::instance().cancel(m_tween);
    m_canRefresh = false;
    m_loading = true;
    setClipRunning(true);
    setVisible(true);
    Constants::IS_PULL_TO_REFRESH = true;
    setIndicator(0, 1.2, 1.2, units(10));
    setImplicitSize(Constants::STAGE_WIDTH, indicatorSize());
    emit stateChanged();
    m_tween = FrameClock::instance().tween(
        FADE_SECONDS, this, [this](double p) { setIndicator(p, m_scaleX, m_scaleY, m_y); }, {}, Easing::EaseIn);
}

void PullToRefreshLayout::removeLoader()
{
    Constants::IS_PULL_TO_REFRESH = false;
    m_loading = false;
    emit stateChanged();
    FrameClock::instance().cancel(m_tween);
    // The start values are copied because setIndicator overwrites the members at each step. From
    // opacity 1 and scale 1.2, halfway gives 0.5 and 0.6; reading the members instead would
    // compound the shrinking.
    const double fromOpacity = m_opacity;
    const double fromScale = m_scaleY;
    m_tween = FrameClock::instance().tween(
        FADE_SECONDS, this,
        [this, fromOpacity, fromScale](double p) {
            setIndicator(fromOpacity * (1 - p), m_scaleX, fromScale * (1 - p), m_y);
        },
        [this] {
            // The layout keeps its room until this point, and shouldRefresh stays false throughout
            // the fade.
            m_tween = 0;
            setVisible(false);
            setClipRunning(false);
            setImplicitSize(0, 0);
            m_canRefresh = true;
            emit stateChanged();
        },
        Easing::EaseIn);
}

bool PullToRefreshLayout::shouldRefresh(double scrollY, bool reloadRunning) const
{
    // The comparison is strict: a scroll resting exactly at the distance starts nothing.
    return scrollY < Constants::PULL_TO_REFRESH_DISTANCE && !reloadRunning && m_canRefresh;
}
