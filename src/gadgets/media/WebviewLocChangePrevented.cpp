/*
 * Cancels navigations the page starts and announces each through locationChange, leaving the
 * listener to decide what to do with the address.
 */
#include "gadgets/media/WebviewLocChangePrevented.h"

#include "common/ViewFactory.h"

WebviewLocChangePrevented::WebviewLocChangePrevented(QQuickItem *parent)
    : WebSurface(parent)
{
    setPageNavigation(PageNavigation::Cancel);
    connect(this, &WebSurface::navigationCancelled, this, [this](const QUrl &url) {
        // Stored before the signal, since RichTextNewsGadget reads location() in its handler.
        _location = url.toString(QUrl::FullyEncoded);
        emit locationChange();
    });
}

WebviewLocChangePrevented *WebviewLocChangePrevented::create()
{
    return ViewFactory::create<WebviewLocChangePrevented>(
        QStringLiteral("gadgets/media/WebviewLocChangePreventedView.qml"), nullptr);
}
