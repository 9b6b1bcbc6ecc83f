#pragma once

#include "platform/PushNotificationPlugin.h"
#include "vo/RouteVO.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class APIService;

// Push permission, the device token and its report to the web service, and
// the route of a tapped notification.
class PushNotificationService : public QObject
{
    Q_OBJECT
public:
    static inline const QString ACTION_UPDATE_DEVICE_TOKEN = QStringLiteral("updateDeviceToken");

    static PushNotificationService &getInstance();
    // plugin: not owned; nullptr uses the desktop one. Tests make their own instances.
    explicit PushNotificationService(PushNotificationPlugin *plugin = nullptr, QObject *parent = nullptr);
    ~PushNotificationService() override;

    // Set on Android before initialize().
    QString androidSenderId;

    void initialize();
    void requestAuthorizationIfNeeded();
    // Reports the token, or without one runs the authorisation check.
    PushNotificationService *updateDeviceToken();

    QString token() const { return m_token; }
    bool backendHasToken() const;
    bool isAllowed() const;
    bool isInitialized() const { return m_initialized; }
    QString serviceType() const { return m_currentServiceType; }
    PushNotificationPlugin &plugin() const;

    // A tapped notification's payload text, as the plug-in hands it over.
    void handleTappedPayload(const QString &payload);

    // Delivers a payload given on the command line as if it had been tapped,
    // once the event loop runs. Only where the desktop stand-in is in use.
    static void deliverLaunchPayload(const QString &payload);

    // The route record of a route object: screenName, sportId, levelId and
    // schoolId as sent, everything else under "data". Ids that are not whole
    // numbers, and a video address that is not http(s), are dropped.
    static QVariantMap routeRecord(const QVariantMap &routeObject);
    // The token as the platform gives it, without blanks and angle brackets.
    static QString cleanToken(const QString &raw);

signals:
    void pushPayloadAvailable(const QVariantMap &route);
    void pushPermissionPromptComplete();
    // A device token has arrived.
    void change();
    // The web service has answered "updateDeviceToken".
    void complete();

private:
    void checkAuthorisation(const QString &status);
    void onToken(const QString &rawToken);

    QPointer<PushNotificationPlugin> m_plugin;
    std::unique_ptr<DesktopPushNotificationPlugin> m_desktop;
    QString m_currentServiceType;
    bool m_initialized = false;
    bool m_listensToAuthorisation = false;
    APIService *m_apiService = nullptr;
    QString m_token;
    bool m_tokenRegisteredToBackend = false;
};

// A notification-centre entry's route object as a route, by the same rules.
RouteVO parseRawRouteData(const QVariant &data);
