#pragma once

#include "platform/AnalyticsPlugins.h"

#include <QStringList>

// Keeps the screen paths reported to the screen-path analytics.
class RecordingAnalyticsPlugin : public GoogleAnalyticsPlugin
{
public:
    QStringList screens;
    bool isSupported() const override { return true; }
    void setCurrentScreen(const QString &path) override { screens.append(path); }
    void logEvent(const QString &, const QVariantMap &) override {}
};
