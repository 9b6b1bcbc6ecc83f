/*
 * Keeps in memory what the analytics calls pass in, for tests to compare afterwards. Both
 * recorders report themselves as supported and append events in call order, while the key, user id
 * and user properties hold just the last value given.
 */
#pragma once

#include "platform/AnalyticsPlugins.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct RecordedAnalyticsEvent
{
    QString name;
    QVariantMap params;
};

// Test doubles that record what the services send.
class RecordingGoogleAnalyticsPlugin : public GoogleAnalyticsPlugin
{
public:
    QStringList screens;
    QList<RecordedAnalyticsEvent> events;

    bool isSupported() const override { return true; }
    void setCurrentScreen(const QString &path) override { screens.append(path); }
    void logEvent(const QString &name, const QVariantMap &params) override { events.append({name, params}); }
    // Lets one recorder serve several checks, each seeing just what came after the last clear.
    void clear()
    {
        screens.clear();
        events.clear();
    }
};

class RecordingAmplitudePlugin : public AmplitudePlugin
{
public:
    QString key;
    QString userId;
    QVariantMap userProperties;
    QList<RecordedAnalyticsEvent> events;

    bool isSupported() const override { return true; }
    void initialize(const QString &k) override { key = k; }
    void setUserId(const QString &id) override { userId = id; }
    // Replaces the whole map: {a: 1} followed by {b: 2} leaves just b.
    void setUserProperties(const QVariantMap &properties) override { userProperties = properties; }
    void logEvent(const QString &name, const QVariantMap &properties) override { events.append({name, properties}); }
};
