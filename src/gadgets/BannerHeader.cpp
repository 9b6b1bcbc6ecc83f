/*
 * Gives a header its banner slot and keeps it in step with the banner source. showBanner notes the
 * request and takes a view when there are ads; a later adStateChanged repeats the request or hides
 * the slot. Size changes of watched items lead to the subclass's validate, which does the layout.
 */
#include "gadgets/BannerHeader.h"

#include "gadgets/BannerAdsSource.h"

#include <QPointer>

namespace {
QPointer<BannerSource> g_source;
}

BannerSource *BannerSource::current()
{
    // The pointer clears itself when the source is destroyed, so the next call installs the app's
    // source again.
    if (!g_source)
        BannerAdsSource::install();
    return g_source;
}

void BannerSource::setCurrent(BannerSource *source)
{
    g_source = source;
}

BannerHeader::BannerHeader(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_adGroup = new QQuickItem(this);
    m_adGroup->setObjectName(QStringLiteral("_adGroup"));
    if (BannerSource *source = BannerSource::current())
        connect(source, &BannerSource::adStateChanged, this, &BannerHeader::onAdStateChanged);
}

void BannerHeader::setBgColor(const QColor &colour)
{
    m_bgColor = colour;
    emit bgColorChanged();
}

void BannerHeader::setSlotShown(bool shown)
{
    m_slotShown = shown;
    m_adGroup->setVisible(shown);
}

double BannerHeader::adGroupContentHeight() const
{
    double h = 0;
    const auto children = m_adGroup->childItems();
    // A backdrop is sized from this result, so counting it would stop the slot from shrinking. A
    // view without a height yet counts with its implicit height.
    for (const QQuickItem *child : children) {
        if (child->objectName() != QLatin1String("_adBackdrop"))
            h = qMax(h, child->height() > 0 ? child->height() : child->implicitHeight());
    }
    return h;
}

void BannerHeader::watchGeometry(QQuickItem *item)
{
    connect(item, &QQuickItem::widthChanged, this, &BannerHeader::scheduleLayout, Qt::UniqueConnection);
    connect(item, &QQuickItem::heightChanged, this, &BannerHeader::scheduleLayout, Qt::UniqueConnection);
    connect(item, &QQuickItem::implicitWidthChanged, this, &BannerHeader::scheduleLayout, Qt::UniqueConnection);
    connect(item, &QQuickItem::implicitHeightChanged, this, &BannerHeader::scheduleLayout, Qt::UniqueConnection);
}

void BannerHeader::scheduleLayout()
{
    // Polishing merges several changes into one layout before the next frame, but it needs a
    // window; off the scene the layout runs at once.
    if (window())
        polish();
    else
        validate();
}

void BannerHeader::updatePolish()
{
    validate();
}

void BannerHeader::showBanner(const QString &screenName)
{
    if (m_disposed)
        return;
    // Noted before the check for ads, so that ads arriving later can repeat the request with the
    // same screen name.
    m_bannerAdShowAttempted = true;
    m_lastAttemptedAdScreenName = screenName;
    BannerSource *source = BannerSource::current();
    if (!source || !source->hasAds())
        return;
    QQuickItem *view = source->getView();
    if (view) {
        // The rotator shown before is paused by the manager and would only pile up
        // under the new one for as long as the header lives.
        if (m_adView && m_adView != view) {
            // Unparenting works at once, so the old view no longer counts in the slot's height;
            // deleteLater alone would leave it there until the event loop runs.
            m_adView->setParentItem(nullptr);
            m_adView->deleteLater();
        }
        m_adView = view;
        view->setParent(m_adGroup);
        view->setParentItem(m_adGroup);
        view->setPosition({0, 0});
        view->setZ(m_adGroup->childItems().size());
        watchGeometry(view);
    }
    setSlotShown(true);
    source->showView();
    source->setActiveScreen(screenName);
    source->resume();
    validate();
}

void BannerHeader::onAdStateChanged(bool hasAds)
{
    if (m_disposed || !m_bannerAdShowAttempted)
        return;
    if (hasAds) {
        showBanner(m_lastAttemptedAdScreenName);
        return;
    }
    setSlotShown(false);
    validate();
}

void BannerHeader::dispose()
{
    if (m_disposed)
        return;
    // Deletion waits for the event loop; until then this flag makes showBanner and
    // onAdStateChanged do nothing.
    m_disposed = true;
    m_bannerAdShowAttempted = false;
    m_lastAttemptedAdScreenName = QStringLiteral("unknown");
    if (BannerSource *source = BannerSource::current())
        disconnect(source, nullptr, this, nullptr);
    const auto children = childItems();
    for (QQuickItem *child : children) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    deleteLater();
}
