#pragma once

#include "utils/TextureCache.h"
#include "vo/BannerAdVO.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariant>

#include <utility>

class ViewsRotator;

// The school's banner ads as one rotation that travels from header to header:
// each header takes a fresh rotator from getView() that continues where the
// previous one stood. Reports display periods and impressions to analytics and
// keeps the rotation's place in the "ads" store while the app is in the background.
class BannerAdsRotatorManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentScreen READ currentScreen)
    // The rotator shown now, if any.
    Q_PROPERTY(QQuickItem *viewInstance READ getViewInstance)

public:
    static inline const QString AD_STATE_CHANGE = QStringLiteral("adStateChanged");
    static inline const QString ANALYTICS_CATEGORY = QStringLiteral("banner_ads");
    static inline const QString ANALYTICS_ACTION_IMPRESSION = QStringLiteral("Impression");
    static inline const QString BANNER_CURRENT_SCREEN_DEFAULT = QStringLiteral("unknown");
    // Period of an ad whose length is missing or not positive.
    static inline int DEFAULT_AD_LENGTH_MS = 5000;
    // Shortest period a stored or handed-over remaining time gives: one frame.
    static constexpr int MIN_PERIOD_MS = 17;

    static BannerAdsRotatorManager &getInstance();
    // Forgets the ads and the instance (school change); the next getInstance() starts anew.
    static void dispose();

    BannerAdsRotatorManager &init();
    bool hasAds() const;
    // A new rotator continuing the current one; call only while hasAds().
    QQuickItem *getView();
    BannerAdsRotatorManager &showView();
    BannerAdsRotatorManager &hideView();
    BannerAdsRotatorManager &setActiveScreen(const QString &screenName);
    BannerAdsRotatorManager &clearActiveScreen();
    BannerAdsRotatorManager &resume();
    BannerAdsRotatorManager &pause();

    // The ads of the last answer in running order (a single ad twice).
    QList<BannerAdVO> ads() const { return m_data; }

    // A tap on a banner: reports the click and opens the ad's link.
    void reportClick(const BannerAdVO &vo, const QString &currentScreenName);

signals:
    void adStateChanged(bool hasAds);

private:
    QQuickItem *getViewInstance() const;
    QString currentScreen() const { return m_currentScreen; }
    BannerAdsRotatorManager();
    ~BannerAdsRotatorManager() override;

    void onAnswer(const QVariant &answer);
    ViewsRotator *buildRotator();
    void disposeRotator(ViewsRotator *rotator);
    void retireRotator(ViewsRotator *rotator);
    int boundedRemaining(int index, double remaining) const;
    static bool number(const QVariant &value, double *out);
    static bool wholeNumber(const QVariant &value, qint64 *out);
    void onCurrentRotatorDestroyed(int index, qint64 timeRemaining);
    void onPeriodEnd(const QVariantMap &update);
    void reportPeriod(const BannerAdVO &ad, qint64 durationMs);
    void onDeactivate();
    void onActivate();
    QQuickItem *makeBanner(const BannerAdVO &vo);
    bool takeResumeState(int *index, int *timeRemaining) const;
    static int lengthOf(const BannerAdVO &vo);
    static QString label(const BannerAdVO &ad);

    struct ViewCount
    {
        int viewCount = 0;
        BannerAdVO vo;
    };

    QPointer<ViewsRotator> m_view;
    // Shared by the pictures of every banner this manager builds.
    TextureCache m_textureCache;
    QList<BannerAdVO> m_data;
    QString m_uniqueName;
    QString m_currentScreen = BANNER_CURRENT_SCREEN_DEFAULT;
    double m_transitionTime = 0.2;
    bool m_wasPaused = false;
    bool m_newInstanceRequested = false;
    int m_currentIndex = 0;
    qint64 m_timeRemaining = 0;
    // Ad id -> completed periods since the app last became inactive, in order of first view.
    QList<std::pair<int, ViewCount>> m_viewCounts;
};
