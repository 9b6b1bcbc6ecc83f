#include "core/Application.h"

#include "core/UncaughtErrors.h"

#include <QEvent>

Application::Application(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        const char *className = receiver ? receiver->metaObject()->className() : "none";
        UncaughtErrors::handleCurrent(QStringLiteral("event %1 of %2").arg(int(event->type())).arg(QLatin1String(className)));
    }
    return false;
}
