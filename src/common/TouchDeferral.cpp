/*
 * Puts an action off to a later turn of the event loop with a zero-delay timer. call() wraps a
 * method lookup by name as such an action and passes it to later(), which runs it inside the error
 * guard.
 */
#include "common/TouchDeferral.h"

#include "core/UncaughtErrors.h"

#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

#include <array>

namespace {

void invoke(QObject *target, const QByteArray &name, QVariantList args)
{
    const QMetaObject *meta = target->metaObject();
    // Inherited methods have the lower indexes, so counting down finds the most derived class's
    // method first. Only name and argument count are matched, not types.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != name || method.parameterCount() != args.size() || args.size() > 3)
            continue;
        std::array<QGenericArgument, 3> given;
        for (qsizetype p = 0; p < args.size(); ++p) {
            // Converts this function's own copy in place. The generic arguments point into that
            // copy, which the direct call below needs alive until it returns. A value that cannot
            // be converted drops the call.
            if (!args[p].convert(method.parameterMetaType(int(p))))
                return;
            given[size_t(p)] = QGenericArgument(method.parameterTypeName(int(p)).constData(), args[p].constData());
        }
        method.invoke(target, Qt::DirectConnection, given[0], given[1], given[2]);
        return;
    }
    qWarning("TouchDeferral: %s has no method %s taking %lld arguments", meta->className(), name.constData(),
             qlonglong(args.size()));
}

} // namespace

void TouchDeferral::call(QObject *target, const QString &method, const QVariantList &args)
{
    if (!target)
        return;
    const QByteArray name = method.toLatin1();
    later(target, QString::fromLatin1(name), [target, name, args] { invoke(target, name, args); });
}

void TouchDeferral::later(QObject *context, const QString &what, std::function<void()> action)
{
    if (!context || !action)
        return;
    // The context object drops the call when it goes first.
    QTimer::singleShot(0, context, [what, action = std::move(action)] {
        UncaughtErrors::guard(QStringLiteral("TouchDeferral ") + what, action);
    });
}
