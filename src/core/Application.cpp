#include "core/Application.h"

#include "core/UncaughtErrors.h"

#include <QEvent>

Application::Application(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Taken before delivery: a handler may delete its receiver and then throw.
    const char *className = receiver ? receiver->metaObject()->className() : "none";
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        UncaughtErrors::handleCurrent(QStringLiteral("event %1 of %2").arg(int(event->type())).arg(QLatin1String(className)));
    }
    return false;
}
