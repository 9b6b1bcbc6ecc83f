#pragma once

#include "vo/BannerAdVO.h"

#include <QQuickItem>
#include <QString>

class ImageLoader;
class TextureCache;

// One banner of the rotation: the ad's picture across the stage on a dark
// band. A tap reports the click and opens the ad's link, when the link is a
// web address.
class BannerAd : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(
        QString currentScreenName READ currentScreenName WRITE setCurrentScreenName NOTIFY currentScreenNameChanged)
public:
    static inline const QString BANNER_CURRENT_SCREEN_DEFAULT = QStringLiteral("unknown");
    static constexpr quint32 BACKGROUND_COLOR = 0x21252B;
    static constexpr double HEIGHT_UNITS = 200;

    // The picture comes through `cache` when given, which the banners of
    // every rotator share.
    explicit BannerAd(const BannerAdVO &vo, TextureCache *cache = nullptr, QQuickItem *parent = nullptr);

    BannerAdVO vo() const { return m_vo; }
    ImageLoader *imageLoader() const { return m_bannerBtn; }
    QString currentScreenName() const { return m_currentScreenName; }
    void setCurrentScreenName(const QString &name);
    // Whether a tap does anything: the link is an http or https address.
    bool isTappable() const { return m_tappable; }
    // Banners open only web addresses.
    static bool isWebLink(const QString &link);
    // The picture's box in device pixels: banner pictures are decoded to fit it.
    static QSize pictureBox();

    void dispose();

signals:
    void currentScreenNameChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    BannerAdVO m_vo;
    QString m_currentScreenName = BANNER_CURRENT_SCREEN_DEFAULT;
    ImageLoader *m_bannerBtn = nullptr;
    bool m_tappable = false;
    bool m_pressed = false;
};
