#pragma once

#include <QPointer>
#include <QQuickItem>

// Where headers get their rotating banner views: the banner manager in the
// app, a fake in tests. "adStateChanged" follows every answer about ads.
class BannerSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool hasAds() const = 0;
    virtual QQuickItem *getView() = 0;
    virtual void showView() = 0;
    virtual void setActiveScreen(const QString &screenName) = 0;
    virtual void resume() = 0;

    // The source headers use: the app's banner manager unless one was set (tests).
    static BannerSource *current();
    static void setCurrent(BannerSource *source);

signals:
    void adStateChanged(bool hasAds);
};

// What both headers share: the banner slot at the top, which asks the banner
// manager for a rotating view on showBanner and follows its "adStateChanged".
class BannerHeader : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *adGroup READ adGroup CONSTANT)
    Q_PROPERTY(QColor bgColor READ bgColor NOTIFY bgColorChanged)
    Q_PROPERTY(bool bannerAdShowAttempted READ bannerAdShowAttempted)
    Q_PROPERTY(QString lastAttemptedAdScreenName READ lastAttemptedAdScreenName)

public:
    explicit BannerHeader(QQuickItem *parent = nullptr);

    Q_INVOKABLE void showBanner(const QString &screenName = QString(QLatin1String("")));
    Q_INVOKABLE void dispose();

    QQuickItem *adGroup() const { return m_adGroup; }
    QQuickItem *adView() const { return m_adView; }
    // Whether the banner slot is shown and takes room in the layout.
    bool bannerSlotShown() const { return m_slotShown; }
    QColor bgColor() const { return m_bgColor; }

    // Lays the header out again at once, so that its height can be read.
    virtual void validate() = 0;

signals:
    void bgColorChanged();

protected:
    // An item's laid-out size, or its natural size before the first layout.
    static double itemWidth(const QQuickItem *item)
    {
        return item->width() > 0 ? item->width() : item->implicitWidth();
    }
    static double itemHeight(const QQuickItem *item)
    {
        return item->height() > 0 ? item->height() : item->implicitHeight();
    }
    void setBgColor(const QColor &colour);
    void setSlotShown(bool shown);
    // Height of the slot's content: its tallest rotator.
    double adGroupContentHeight() const;
    void watchGeometry(QQuickItem *item);
    void scheduleLayout();
    void updatePolish() override;

private:
    QString lastAttemptedAdScreenName() const { return m_lastAttemptedAdScreenName; }
    bool bannerAdShowAttempted() const { return m_bannerAdShowAttempted; }
    void onAdStateChanged(bool hasAds);

    QQuickItem *m_adGroup = nullptr;
    QPointer<QQuickItem> m_adView;
    bool m_bannerAdShowAttempted = false;
    QString m_lastAttemptedAdScreenName = QStringLiteral("unknown");
    bool m_slotShown = false;
    bool m_disposed = false;
    QColor m_bgColor;
};
