#pragma once

#include <QPointer>
#include <QQuickItem>

// What both headers share: the banner slot at the top, which asks the banner
// manager for a rotating view on showBanner and follows its "adStateChanged".
class BannerHeader : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *adGroup READ adGroup CONSTANT)
    Q_PROPERTY(QColor bgColor READ bgColor NOTIFY bgColorChanged)

public:
    explicit BannerHeader(QQuickItem *parent = nullptr);

    Q_INVOKABLE void showBanner(const QString &screenName = QString(QLatin1String("")));
    Q_INVOKABLE void dispose();

    QQuickItem *adGroup() const { return m_adGroup; }
    QQuickItem *adView() const { return m_adView; }
    bool bannerAdShowAttempted() const { return m_bannerAdShowAttempted; }
    QString lastAttemptedAdScreenName() const { return m_lastAttemptedAdScreenName; }
    // Whether the banner slot is shown and takes room in the layout.
    bool bannerSlotShown() const { return m_slotShown; }
    QColor bgColor() const { return m_bgColor; }

    // Lays the header out again at once, so that its height can be read.
    virtual void validate() = 0;

signals:
    void bgColorChanged();

protected:
    void setBgColor(const QColor &colour);
    void setSlotShown(bool shown);
    // Height of the slot's content: its tallest rotator.
    double adGroupContentHeight() const;
    void watchGeometry(QQuickItem *item);
    void scheduleLayout();
    void updatePolish() override;

private:
    void onAdStateChanged(bool hasAds);

    QQuickItem *m_adGroup = nullptr;
    QPointer<QQuickItem> m_adView;
    bool m_bannerAdShowAttempted = false;
    QString m_lastAttemptedAdScreenName = QStringLiteral("unknown");
    bool m_slotShown = false;
    bool m_disposed = false;
    QColor m_bgColor;
};
