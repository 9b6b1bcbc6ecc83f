#include "core/Application.h"

#include "core/UncaughtErrors.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QQuickWindow>
#include <QSGRendererInterface>

Application::Application(int &argc, char **argv)
    : QGuiApplication(argc, argv)
{}

void Application::prepareWebEngine()
{
    // What the engine needs of the application before it exists: contexts
    // it can share with the windows, and windows drawn through OpenGL.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGLRhi);
}

qint64 Application::sinceStart()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Taken before delivery: a handler may delete its receiver and then throw.
    const char *className = receiver ? receiver->metaObject()->className() : "none";
    try {
        return QGuiApplication::notify(receiver, event);
    } catch (...) {
        UncaughtErrors::handleCurrent(
            QStringLiteral("event %1 of %2").arg(int(event->type())).arg(QLatin1String(className)));
    }
    return false;
}
