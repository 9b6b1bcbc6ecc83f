#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

// An answer of the web service that refuses its request, as a page that
// changed something for the user learns of it: the user is told, and the
// page puts back what it had changed.
namespace Refusal {

inline const QString SOMETHING_WRONG = QStringLiteral("Some thing went wrong please try again");

// status 0 (number or text), or an HTTP status outside 2xx; detail is the
// delivery's ("httpStatus", "sessionEnded").
bool isRefusal(const QVariant &answer, const QVariantMap &detail);
// The first message of `errors` (object values or list items), or "".
QString firstError(const QVariant &answer);
// The frame's alert with the first message (else SOMETHING_WRONG), unless the
// service ended the session: the user has been asked to sign in again.
void show(const QVariant &answer, const QVariantMap &detail);

} // namespace Refusal
