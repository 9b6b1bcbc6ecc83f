#pragma once

#include <QObject>
#include <QString>

// The native push plug-in as the app uses it. Mobile builds put the platform's
// plug-in behind this; the desktop has no push service.
class PushNotificationPlugin : public QObject
{
    Q_OBJECT
public:
    static inline const QString AUTHORISED = QStringLiteral("authorised");
    static inline const QString NOT_DETERMINED = QStringLiteral("not_determined");
    static inline const QString DENIED = QStringLiteral("denied");

    struct Setup
    {
        QString serviceType; // "apns" or "gcm"
        QString senderId;    // Android only
        bool showWhileActive = true;
        bool sandboxMode = true;
    };

    using QObject::QObject;

    virtual bool isSupported() const = 0;
    virtual bool isServiceSupported(const QString &serviceType) const = 0;
    // "iOS", "Android" or "desktop".
    virtual QString implementation() const = 0;
    virtual void setup(const Setup &setup) = 0;
    virtual QString authorisationStatus() const = 0;
    // Shows the system prompt; the answer comes as authorisationChanged().
    virtual void requestAuthorisation() = 0;
    virtual void registerForToken() = 0;
    // Whether the user currently allows notifications.
    virtual bool notificationsAllowed() const = 0;

signals:
    void authorisationChanged(const QString &status);
    void tokenReceived(const QString &token);
    void registrationFailed();
    void error(const QString &message);
    // The payload text of a notification the user tapped.
    void notificationSelected(const QString &payload);
};

// No push service on the desktop. A tapped payload can still be handed in
// (command line, demo), so that deep links can be tried by hand.
class DesktopPushNotificationPlugin : public PushNotificationPlugin
{
    Q_OBJECT
public:
    using PushNotificationPlugin::PushNotificationPlugin;

    bool isSupported() const override { return false; }
    bool isServiceSupported(const QString &) const override { return false; }
    QString implementation() const override { return QStringLiteral("desktop"); }
    void setup(const Setup &) override {}
    QString authorisationStatus() const override { return QStringLiteral("unsupported"); }
    void requestAuthorisation() override {}
    void registerForToken() override {}
    bool notificationsAllowed() const override { return false; }

    void deliverTappedPayload(const QString &payload) { emit notificationSelected(payload); }
};
