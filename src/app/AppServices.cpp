#include "app/AppServices.h"

#include "core/FrameClock.h"
#include "core/Stage.h"
#include "platform/PushNotificationPlugin.h"
#include "services/APIService.h"
#include "services/PushNotificationService.h"

#include <QGuiApplication>

namespace AppServices {

void connectActivity(QGuiApplication &app)
{
    static QMetaObject::Connection connection;
    static bool active = true;
    static bool focused = false;
    QObject::disconnect(connection);
    active = true;
    focused = false;
    FrameClock::instance().setActive(true);
    // Leaving the foreground passes through Inactive to Suspended: that is one
    // deactivation, not two (each would report the time in the app again).
    // Listeners hear "deactivate" before the clock stops and "activate" after
    // it has started again, so they see the clock as it stands.
    connection = QObject::connect(
        &app, &QGuiApplication::applicationStateChanged, &Stage::instance(), [](Qt::ApplicationState state) {
            // Until a window first has focus, Inactive is how the app runs.
            const bool nowActive = state == Qt::ApplicationActive || (state == Qt::ApplicationInactive && !focused);
            focused = focused || state == Qt::ApplicationActive;
            if (nowActive == active)
                return;
            active = nowActive;
            if (nowActive) {
                FrameClock::instance().setActive(true);
                Stage::instance().dispatchEvent(QStringLiteral("activate"));
            } else {
                Stage::instance().dispatchEvent(QStringLiteral("deactivate"));
                FrameClock::instance().setActive(false);
            }
        });
}

void connect(QGuiApplication &app)
{
    connectActivity(app);

    APIService::setDiagnosticsFactsSource([] {
        const PushNotificationService &push = PushNotificationService::getInstance();
        APIService::DiagnosticsFacts facts;
        facts.pushSupported = push.plugin().isSupported();
        facts.gcmAvailable = push.plugin().isServiceSupported(QStringLiteral("gcm"));
        facts.isAllowed = push.isAllowed();
        facts.deviceToken = push.token();
        return facts;
    });
    APIService::routeUncaughtErrors();
}

} // namespace AppServices
