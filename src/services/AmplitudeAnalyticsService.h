#pragma once

#include "platform/AnalyticsPlugins.h"
#include "vo/BannerAdVO.h"

#include <QString>
#include <QVariant>

#include <memory>

// Screen views and banner views and clicks, tagged with the user and the school.
class AmplitudeAnalyticsService
{
public:
    static AmplitudeAnalyticsService &getInstance();
    // plugin: not owned; nullptr uses the desktop one.
    explicit AmplitudeAnalyticsService(AmplitudePlugin *plugin = nullptr);
    void setPlugin(AmplitudePlugin *plugin);

    // True once initialize() has run, also where nothing is reported.
    bool isInitialized() const { return m_initialized; }
    void initialize(const QString &key);
    // No value (sign-out) clears the user id.
    void setUserId(const QVariant &id);
    void logScreenView(const QString &screen);
    void logBannerView(const BannerAdVO &vo, qint64 duration);
    void logBannerClick(const BannerAdVO &vo, qint64 duration);

private:
    void announce();
    AmplitudePlugin &plugin() const;
    static QString school();

    AmplitudePlugin *m_plugin = nullptr;
    std::unique_ptr<DesktopAmplitudePlugin> m_desktop;
    bool m_initialized = false;
};
