/*
 * Plays a video in a web view by turning its address and provider type into the address of a
 * player page. create() builds the popup and calls open(), which starts the fade, lays out the web
 * view and loads the page through showVideo(). The static helpers derive the page address and
 * touch no state. close() tears the popup down through dispose(), after which load requests do
 * nothing because the web view pointer is null.
 */
#include "views/media/VideoView.h"

#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "gadgets/media/WebSurface.h"

#include <utility>

namespace {
constexpr double BAND_Y = 585;
constexpr double BAND_HEIGHT = 1017;
constexpr double PLAYER_SCALE = 0.95;

// The text after the first `marker`, up to its next occurrence; empty without one.
QString between(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return {};
    const qsizetype from = at + marker.size();
    const qsizetype next = text.indexOf(marker, from);
    return text.mid(from, next < 0 ? -1 : next - from);
}
} // namespace

VideoView::VideoView(QQuickItem *parent)
    : QQuickItem(parent)
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
}

VideoView::~VideoView()
{
    // Covers a popup destroyed without dispose(), so the clock keeps no tween for it.
    FrameClock::instance().cancel(m_fade);
}

VideoView *VideoView::create(QObject *owner, const QString &url, const QString &videoType)
{
    // Off the scene until it is open and sized.
    VideoView *view = ViewFactory::create<VideoView>(QStringLiteral("views/media/VideoViewView.qml"), nullptr);
    // This sets object ownership alone; the item still has no visual parent, which the caller must
    // supply.
    view->setParent(owner);
    view->open(url, videoType);
    return view;
}

QString VideoView::playerHost()
{
    return Constants::PLAYER_HOST;
}

QString VideoView::vimeoId(const QString &url)
{
    return between(url, CommonFunctions::VIMEO_HOST + QLatin1Char('/'));
}

QString VideoView::hudlId(const QString &url)
{
    return between(url, QStringLiteral("com/"));
}

QUrl VideoView::pageUrl(const QString &page, const QString &id)
{
    // The id travels as one query value, so no address can add a path or parameter of its own.
    return QUrl(playerHost() + QStringLiteral("/players/") + page + QStringLiteral(".php?videoId=")
                    + QString::fromLatin1(QUrl::toPercentEncoding(id)),
                QUrl::StrictMode);
}

QUrl VideoView::playerPageUrl(const QString &url, const QString &videoType)
{
    // The three known providers get an id cut out of the address. Any other type, an empty one
    // included, sends the whole address to the live page.
    if (videoType == QLatin1String("youtube"))
        return pageUrl(videoType, CommonFunctions().GetYoutubeId(url));
    if (videoType == QLatin1String("vimeo"))
        return pageUrl(videoType, vimeoId(url));
    if (videoType == QLatin1String("hudl"))
        return pageUrl(videoType, hudlId(url));
    return pageUrl(QStringLiteral("live"), url);
}

void VideoView::open(const QString &url, const QString &videoType)
{
    m_fade = FrameClock::instance().tween(FADE_SECONDS, this, [this](double p) {
        m_overlayAlpha = p;
        emit overlayAlphaChanged();
    });
    const double stageW = Constants::STAGE_WIDTH;
    const QRectF band = bandRect();
    m_webView = WebSurface::create(this);
    m_webView->setSize({stageW, band.height()});
    m_webView->setTransformOrigin(QQuickItem::TopLeft);
    // The view keeps its full layout size and is drawn at 95% from its top left corner. Moving it
    // by 2.5% of the band's width and height leaves equal margins on opposite sides.
    m_webView->setScale(PLAYER_SCALE);
    m_webView->setPosition({stageW * 0.025, band.y() + band.height() * 0.025});
    // Black until the player page has loaded.
    m_webView->loadHtml(QStringLiteral("<html><body style=\"background-color:#000000;margin:0\"></body></html>"));
    showVideo(url, videoType);
}

void VideoView::showVideo(const QString &url, const QString &videoType)
{
    if (m_webView)
        m_webView->loadUrl(playerPageUrl(url, videoType));
}

void VideoView::loadPage(const QString &page, const QString &id)
{
    if (m_webView)
        m_webView->loadUrl(pageUrl(page, id));
}

QRectF VideoView::bandRect() const
{
    return {0, units(BAND_Y), Constants::STAGE_WIDTH, units(BAND_HEIGHT)};
}

QRectF VideoView::closeButtonRect() const
{
    const double side = units(100);
    return {Constants::STAGE_WIDTH - side, units(45), side, side};
}

void VideoView::dispose()
{
    if (m_disposed)
        return;
    // Set before the teardown, so a repeated call returns at once. The exchange below clears the
    // pointer first, and showVideo() and loadPage() then find no view.
    m_disposed = true;
    FrameClock::instance().cancel(m_fade);
    releaseLater(std::exchange(m_webView, nullptr));
}

void VideoView::close()
{
    UncaughtErrors::guard(QStringLiteral("VideoView.close"), [&] {
        dispose();
        setParentItem(nullptr);
        // Listeners run while the popup still exists, already disposed and off the scene. Deletion
        // is deferred because close() may have been called from one of the popup's own items.
        emit closed();
        deleteLater();
    });
}
