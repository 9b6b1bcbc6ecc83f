/*
 * Wraps a web surface in an item, passes addresses on to it, and on dispose lets it go, after
 * which LoadUrl does nothing.
 */
#include "views/media/BroltWebView.h"

#include "common/ItemRelease.h"
#include "gadgets/media/WebSurface.h"

#include <utility>

BroltWebView::BroltWebView(QQuickItem *parent)
    : BroltWebView(0, 0, 0, {}, parent)
{}

BroltWebView::BroltWebView(double totalWidth, double totalHeight, double positionY, const QString &urlToLoad,
                           QQuickItem *parent)
    : QQuickItem(parent)
{
    m_webView = WebSurface::create(this);
    m_webView->setSize({totalWidth, totalHeight});
    m_webView->setY(positionY);
    // The offset counts towards the height: a surface 600 high at 100 makes the group 700 high.
    setSize({totalWidth, positionY + totalHeight});
    if (!urlToLoad.isEmpty())
        LoadUrl(urlToLoad);
}

BroltWebView::~BroltWebView() = default;

void BroltWebView::LoadUrl(const QString &urlToLoad)
{
    if (m_webView)
        m_webView->loadUrl(QUrl(urlToLoad));
}

void BroltWebView::dispose()
{
    releaseLater(std::exchange(m_webView, nullptr));
    // childItems() returns a copy, so releasing children cannot upset the loop.
    const QList<QQuickItem *> rest = childItems();
    for (QQuickItem *child : rest)
        releaseLater(child);
}
