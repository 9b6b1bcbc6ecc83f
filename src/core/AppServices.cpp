#include "core/AppServices.h"

#include "core/FrameClock.h"
#include "core/Stage.h"
#include "platform/PushNotificationPlugin.h"
#include "services/APIService.h"
#include "services/PushNotificationService.h"

#include <QGuiApplication>

#include <memory>

namespace AppServices {

void connectActivity(QGuiApplication &app)
{
    // Leaving the foreground passes through Inactive to Suspended: that is one
    // deactivation, not two (each would report the time in the app again).
    auto active = std::make_shared<bool>(QGuiApplication::applicationState() == Qt::ApplicationActive);
    // The stage learns of the app's activity before the frame clock stops and
    // after it has started again, so listeners see the clock as it stands.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &Stage::instance(),
                     [active](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive || !*active)
                             return;
                         *active = false;
                         Stage::instance().dispatchEvent(QStringLiteral("deactivate"));
                     });
    FrameClock::instance().connectToApplication();
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &Stage::instance(),
                     [active](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive || *active)
                             return;
                         *active = true;
                         Stage::instance().dispatchEvent(QStringLiteral("activate"));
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
