#pragma once

#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QTimer>

#include "common/AppButton.h"
#include "common/AppLabel.h"
class PushNotificationService;

// The first run's push-permission step: a title, why notifications matter and
// NEXT, which asks for permission (at once on the desktop: no request) and
// then sends the screen event "favoriteSports" {isPrompt: true}.
class NotificationPromptScreen : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    static inline const QString TITLE = QStringLiteral("Notifications");
    static inline const QString DESCRIPTION =
        QStringLiteral("Follow your favorite sports so you<br>can stay updated with the latest<br>"
                       "scores, news, photos & videos<br>for the teams you care about");
    static inline const QString NEXT_BUTTON_NAME = QStringLiteral("Next");
    // After the permission check, before the favourites (a plain timer).
    static constexpr int NEXT_DELAY_MS = 500;

    explicit NotificationPromptScreen(QQuickItem *parent = nullptr);
    ~NotificationPromptScreen() override;

    void initialize() override;
    void dispose() override;

    // The push client asked for permission; the app's one unless set (tests).
    void setPushService(PushNotificationService *service) { m_push = service; }

    AppLabel *title() const { return m_title; }
    // NEXT was tapped and the favourites have not been asked for yet.
    bool isWaiting() const { return m_started && !m_done; }

    // A tap on NEXT; only the first one acts.
    Q_INVOKABLE void onNext();

private:
    void build();
    void layout();
    void permissionChecked();
    void proceed();
    PushNotificationService &push() const;

    // All of these are the screen's children.
    QPointer<QQuickItem> m_background;
    QPointer<AppLabel> m_title;
    QPointer<AppLabel> m_description;
    QPointer<AppButton> m_next;
    QTimer m_delay;
    QMetaObject::Connection m_permission;
    PushNotificationService *m_push = nullptr;
    bool m_started = false;
    bool m_done = false;
};
