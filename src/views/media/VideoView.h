#pragma once

#include "gadgets/media/WebSurface.h"
#include "core/FrameClock.h"

#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QUrl>

// The video player popup: a black layer fading in over the whole stage, a
// close button, and a web view playing the video through its provider's
// player page. Each video tap makes a new one; it removes itself on close.
class VideoView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double overlayAlpha READ overlayAlpha NOTIFY overlayAlphaChanged)
    Q_PROPERTY(QRectF closeButtonRect READ closeButtonRect CONSTANT)
    Q_PROPERTY(WebSurface *webView READ webView CONSTANT)
public:
    explicit VideoView(QQuickItem *parent = nullptr);
    ~VideoView() override;

    // Builds the popup from its view when a QML engine is there, and starts the
    // player. `owner` owns it as an object; the caller puts it on the scene.
    static VideoView *create(QObject *owner, const QString &url, const QString &videoType);

    // The player pages' host (scheme and host): Constants::PLAYER_HOST, from the configuration.
    static QString playerHost();

    // The player page for a video address and its provider.
    static QUrl playerPageUrl(const QString &url, const QString &videoType);
    static QString vimeoId(const QString &url);
    static QString hudlId(const QString &url);

    Q_INVOKABLE void showVideo(const QString &url, const QString &videoType);
    Q_INVOKABLE void youtube(const QString &id) { loadPage(QStringLiteral("youtube"), id); }
    Q_INVOKABLE void vimeo(const QString &id) { loadPage(QStringLiteral("vimeo"), id); }
    Q_INVOKABLE void hudl(const QString &id) { loadPage(QStringLiteral("hudl"), id); }
    Q_INVOKABLE void liveStream(const QString &id) { loadPage(QStringLiteral("live"), id); }

    // The close button: disposes the popup and takes it off its parent.
    Q_INVOKABLE void close();
    void dispose();

    double overlayAlpha() const { return m_overlayAlpha; }
    QRectF closeButtonRect() const;
    WebSurface *webView() const { return m_webView; }
    QRectF bandRect() const;

    static constexpr double FADE_SECONDS = 1.5;

signals:
    void overlayAlphaChanged();
    void closed();

private:
    void open(const QString &url, const QString &videoType);
    void loadPage(const QString &page, const QString &id);
    static QUrl pageUrl(const QString &page, const QString &id);

    double m_overlayAlpha = 0;
    FrameClock::Id m_fade = 0;
    QPointer<WebSurface> m_webView; // a child item: owned by the popup
    bool m_disposed = false;
};
