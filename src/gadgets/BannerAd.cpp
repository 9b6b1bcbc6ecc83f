/*
 * Draws a dark band with the ad's picture over it and turns a press and release on it into a
 * reported click. The link is judged once, in the constructor, and that decides whether the item
 * takes mouse buttons at all. The click itself, with its analytics and the opening of the link, is
 * left to BannerAdsRotatorManager.
 */
#include "gadgets/BannerAd.h"

#include "core/UncaughtErrors.h"

#include "constants/Constants.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "images/ImageLoader.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QSGRectangleNode>
#include <QUrl>

BannerAd::BannerAd(const BannerAdVO &vo, TextureCache *cache, QQuickItem *parent)
    : QQuickItem(parent)
    , m_vo(vo)
{
    // Without this flag the scene graph does not call updatePaintNode() and the band stays
    // undrawn.
    setFlag(ItemHasContents, true);
    const double height = HEIGHT_UNITS * Constants::SCALE_FACTOR;
    setSize(QSizeF(Constants::STAGE_WIDTH, height));
    m_bannerBtn = new ImageLoader(this);
    m_bannerBtn->setParentItem(this);
    m_bannerBtn->setSize(size());
    m_bannerBtn->setFillMode(ImageLoader::PreserveAspectFit);
    m_bannerBtn->setTextureCache(cache);
    // Loading starts last, when size, fill mode and cache are in place.
    if (!m_vo.imageUrl().isEmpty())
        m_bannerBtn->loadUrl(m_vo.imageUrl());

    m_tappable = isWebLink(m_vo.link());
    // With no accepted button, presses go on to the items beneath.
    setAcceptedMouseButtons(m_tappable ? Qt::LeftButton : Qt::NoButton);
}

bool BannerAd::isWebLink(const QString &link)
{
    // The host test also refuses text without a scheme, which parses as a valid relative URL.
    const QUrl url(link, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QSize BannerAd::pictureBox()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    // At a scale factor of 0.5 and a pixel ratio of 2 the height is 200 * 0.5 * 2 = 200 device
    // pixels. Without a screen the ratio is 1.
    return (QSizeF(Constants::STAGE_WIDTH, HEIGHT_UNITS * Constants::SCALE_FACTOR) * ratio).toSize();
}

void BannerAd::setCurrentScreenName(const QString &name)
{
    if (m_currentScreenName == name)
        return;
    m_currentScreenName = name;
    emit currentScreenNameChanged();
}

void BannerAd::mousePressEvent(QMouseEvent *event)
{
    m_pressed = m_tappable;
    // Accepting the press is what brings the matching release to this item.
    event->setAccepted(m_pressed);
}

void BannerAd::mouseReleaseEvent(QMouseEvent *event)
{
    UncaughtErrors::guard(QStringLiteral("BannerAd::mouseReleaseEvent"), [&] {
        // The press is used up before anything is reported; a release outside the banner cancels
        // the tap.
        const bool wasPressed = m_pressed;
        m_pressed = false;
        if (wasPressed && contains(event->position()))
            BannerAdsRotatorManager::getInstance().reportClick(m_vo, m_currentScreenName);
    });
}

QSGNode *BannerAd::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    auto *node = static_cast<QSGRectangleNode *>(oldNode);
    if (!node) {
        // A kept node is reused with its colour; only the rectangle follows the item's size. The
        // scene graph owns the node that is returned.
        if (!window())
            return nullptr;
        node = window()->createRectangleNode();
        node->setColor(QColor::fromRgb(BACKGROUND_COLOR));
    }
    node->setRect(boundingRect());
    return node;
}

void BannerAd::dispose()
{
    // Input stops and the banner leaves the scene at once, while deletion waits for the event
    // loop, so a handler still running on it can finish.
    setAcceptedMouseButtons(Qt::NoButton);
    setParentItem(nullptr);
    deleteLater();
}
