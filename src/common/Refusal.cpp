/*
 * Tells whether an answer refuses its request and shows the user why. The delivery's HTTP status
 * is judged before the status in the answer itself, and show() takes its text from firstError().
 */
#include "common/Refusal.h"

#include "constants/Constants.h"
#include "tulk/toolbelt/Toolbelt.h"

namespace Refusal {

bool isRefusal(const QVariant &answer, const QVariantMap &detail)
{
    // A missing status reads as 0 and leaves the decision to the answer. A 404 is a refusal
    // whatever the answer says; a 200 still is one when its status is 0.
    const int http = detail.value(QStringLiteral("httpStatus")).toInt();
    if (http != 0 && (http < 200 || http >= 300))
        return true;
    const QVariant status = answer.toMap().value(QStringLiteral("status"));
    return Toolbelt::hasValue(status, true) && status.toString() == QLatin1String("0");
}

QString firstError(const QVariant &answer)
{
    const QVariant errors = answer.toMap().value(QStringLiteral("errors"));
    QVariantList messages;
    // A map lists its values in key order, so the first message is that of the lowest key.
    if (errors.typeId() == QMetaType::QVariantMap)
        messages = errors.toMap().values();
    else if (errors.typeId() == QMetaType::QVariantList)
        messages = errors.toList();
    else if (errors.typeId() == QMetaType::QString)
        messages = {errors};
    for (const QVariant &message : std::as_const(messages))
        if (Toolbelt::hasValue(message, true))
            return message.toString();
    return {};
}

void show(const QVariant &answer, const QVariantMap &detail)
{
    if (detail.value(QStringLiteral("sessionEnded")).toBool())
        return;
    const QString message = firstError(answer);
    if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE)
        QMetaObject::invokeMethod(frame, "showErrorMesg", Q_ARG(QString, QStringLiteral("Message")),
                                  Q_ARG(QString, message.isEmpty() ? SOMETHING_WRONG : message),
                                  Q_ARG(QString, QStringLiteral("OK")));
}

} // namespace Refusal
