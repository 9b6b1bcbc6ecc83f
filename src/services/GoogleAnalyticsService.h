#pragma once

#include "platform/AnalyticsPlugins.h"

#include <QString>
#include <QVariantMap>

#include <limits>
#include <memory>

// Screen paths, banner events and timings for the screen-path analytics.
class GoogleAnalyticsService
{
public:
    static GoogleAnalyticsService &getInstance();
    // plugin: not owned; nullptr uses the desktop one.
    explicit GoogleAnalyticsService(GoogleAnalyticsPlugin *plugin = nullptr);
    void setPlugin(GoogleAnalyticsPlugin *plugin);

    // Sets the first part of every screen path and banner label.
    static void changeCodes(const QString &gaprefix);

    void trackScreenView(const QString &screenName);
    void trackAppEvent(const QString &category, const QString &action, const QString &label = {},
                       double value = std::numeric_limits<double>::quiet_NaN(), const QVariantMap &extraParams = {});
    void trackAppTimings(const QString &category, qint64 timeTook, const QString &nameOfEvent,
                         const QString &labelForTimedEvent = {}, const QVariantMap &extraParams = {});

private:
    void announce();
    GoogleAnalyticsPlugin &plugin() const;

    GoogleAnalyticsPlugin *m_plugin = nullptr;
    std::unique_ptr<DesktopGoogleAnalyticsPlugin> m_desktop;
};
