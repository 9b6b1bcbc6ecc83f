#pragma once

#include <QGuiApplication>

// The app object. An exception that escapes an event handler, a slot or a
// timer ends here: it goes to the uncaught-error route and the app goes on.
class Application : public QGuiApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
