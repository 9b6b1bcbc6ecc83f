#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

#include <functional>

// Views hand a touch's action to C++ through here rather than calling it from
// their handler: the action may navigate and delete the view whose handler is
// still running, which QML does not survive. The call runs once control is
// back in the event loop, and is dropped if the target has gone by then.
class TouchDeferral : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Invokes target's method `method` with `args` (converted to its parameter types).
    Q_INVOKABLE void call(QObject *target, const QString &method, const QVariantList &args = {});

    // The same for C++ items that take the press themselves: `action` runs
    // once control is back in the event loop, unless `context` has gone.
    // `what` names the action in an uncaught-error report.
    static void later(QObject *context, const QString &what, std::function<void()> action);
};
