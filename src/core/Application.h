#pragma once

#include <QGuiApplication>

// The app object. An exception that escapes an event handler, a slot or a
// timer ends here: it goes to the uncaught-error route and the app goes on.
class Application : public QGuiApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    // Readies the process for a web view that comes later: called before the
    // application object. The web engine itself is not linked; its QML
    // module loads it when the first web view is built, so a start that
    // shows no web page never loads it.
    static void prepareWebEngine();

    // Milliseconds since the first call, which the start-up object makes at launch.
    static qint64 sinceStart();

    bool notify(QObject *receiver, QEvent *event) override;
};
