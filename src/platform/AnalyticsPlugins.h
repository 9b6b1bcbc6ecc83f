#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The screen-path and event analytics plug-in.
class GoogleAnalyticsPlugin
{
public:
    virtual ~GoogleAnalyticsPlugin() = default;
    virtual bool isSupported() const = 0;
    virtual void setCurrentScreen(const QString &path) = 0;
    virtual void logEvent(const QString &name, const QVariantMap &params) = 0;
};

// The product analytics plug-in: screen views and banner events per user.
class AmplitudePlugin
{
public:
    virtual ~AmplitudePlugin() = default;
    virtual bool isSupported() const = 0;
    virtual void initialize(const QString &key) = 0;
    virtual void setUserId(const QString &userId) = 0;
    virtual void setUserProperties(const QVariantMap &properties) = 0;
    virtual void logEvent(const QString &name, const QVariantMap &properties) = 0;
};

// Nothing is reported from the desktop; each call is written to the log
// instead, so that a person can see what would have been sent.
class DesktopGoogleAnalyticsPlugin : public GoogleAnalyticsPlugin
{
public:
    bool isSupported() const override { return false; }
    void setCurrentScreen(const QString &path) override;
    void logEvent(const QString &name, const QVariantMap &params) override;
};

class DesktopAmplitudePlugin : public AmplitudePlugin
{
public:
    bool isSupported() const override { return false; }
    void initialize(const QString &) override {}
    void setUserId(const QString &userId) override;
    void setUserProperties(const QVariantMap &properties) override;
    void logEvent(const QString &name, const QVariantMap &properties) override;
};
