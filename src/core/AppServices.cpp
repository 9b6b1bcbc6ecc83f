#include "core/AppServices.h"

#include "core/FrameClock.h"
#include "core/Stage.h"
#include "platform/PushNotificationPlugin.h"
#include "services/APIService.h"
#include "services/PushNotificationService.h"

#include <QGuiApplication>

namespace AppServices {

void connect(QGuiApplication &app)
{
    // The stage learns of the app's activity before the frame clock stops and
    // after it has started again, so listeners see the clock as it stands.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &Stage::instance(),
                     [](Qt::ApplicationState state) {
                         if (state != Qt::ApplicationActive)
                             Stage::instance().dispatchEvent(QStringLiteral("deactivate"));
                     });
    FrameClock::instance().connectToApplication();
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &Stage::instance(),
                     [](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             Stage::instance().dispatchEvent(QStringLiteral("activate"));
                     });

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
