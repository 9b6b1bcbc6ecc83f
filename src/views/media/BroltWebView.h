#pragma once

#include "gadgets/media/WebSurface.h"
#include <QPointer>
#include <QQuickItem>
#include <QString>

// A group holding one web view of a given size and vertical position, sent
// to an address at once and to others later (the social feed pages).
class BroltWebView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WebSurface *webView READ webView CONSTANT)
public:
    explicit BroltWebView(QQuickItem *parent = nullptr);
    BroltWebView(double totalWidth, double totalHeight, double positionY = 0, const QString &urlToLoad = {},
                 QQuickItem *parent = nullptr);
    ~BroltWebView() override;

    Q_INVOKABLE void LoadUrl(const QString &urlToLoad);
    WebSurface *webView() const { return m_webView; }
    Q_INVOKABLE void dispose();

private:
    QPointer<WebSurface> m_webView; // a child item: owned by this group
};
