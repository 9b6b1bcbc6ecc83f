#pragma once

// Stand-ins for the native plug-ins. The Q_OBJECT classes here need moc: list
// this header in the test's SOURCES.

#include "platform/DeviceUtilsPlugin.h"
#include "platform/PushNotificationPlugin.h"
#include "platform/SharePlugin.h"

#include <QImage>
#include <QList>
#include <QString>

// Records what would have been shared.
class FakeSharePlugin : public SharePlugin
{
    Q_OBJECT
public:
    using SharePlugin::SharePlugin;
    struct Share
    {
        QString message;
        QImage image;
    };
    bool supported = true;
    QList<Share> shares;
    bool isSupported() const override { return supported; }
    void share(const QString &message, const QImage &image) override { shares.append({message, image}); }
    void finish(const QString &what) { emit outcome(what); }
};

// Test double: grants or denies permission, hands out a token, delivers taps.
class FakePushNotificationPlugin : public PushNotificationPlugin
{
    Q_OBJECT
public:
    using PushNotificationPlugin::PushNotificationPlugin;

    bool supported = true;
    QString implementationName = QStringLiteral("Android");
    QString status = NOT_DETERMINED;
    // What the user answers to the system prompt; empty: no answer yet.
    QString promptAnswer;
    // Handed out on registration; empty: registration fails.
    QString tokenToIssue;
    bool allowed = false;

    int setupCount = 0;
    Setup lastSetup;
    int requestCount = 0;
    int registerCount = 0;

    bool isSupported() const override { return supported; }
    bool isServiceSupported(const QString &serviceType) const override
    {
        return supported && (serviceType == QLatin1String("gcm") || serviceType == QLatin1String("apns"));
    }
    QString implementation() const override { return implementationName; }
    void setup(const Setup &s) override
    {
        ++setupCount;
        lastSetup = s;
    }
    QString authorisationStatus() const override { return status; }
    void requestAuthorisation() override
    {
        ++requestCount;
        if (!promptAnswer.isEmpty()) {
            status = promptAnswer;
            emit authorisationChanged(status);
        }
    }
    void registerForToken() override
    {
        ++registerCount;
        if (tokenToIssue.isEmpty())
            emit registrationFailed();
        else
            emit tokenReceived(tokenToIssue);
    }
    bool notificationsAllowed() const override { return allowed; }

    void tap(const QString &payload) { emit notificationSelected(payload); }
};

class FakeDeviceUtilsPlugin : public DeviceUtilsPlugin
{
public:
    QString idfv;
    bool isSupported() const override { return true; }
    QString identifierForVendor() const override { return idfv; }
};
