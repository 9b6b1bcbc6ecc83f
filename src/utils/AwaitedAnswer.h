#pragma once

#include "core/QueryBuilder.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

// One request whose single answer an owner waits for: only the delivery that
// names the same action and parameters is taken, so an answer to some other
// request that lands first is never mistaken for it.
namespace AwaitedAnswer {

// `delivered` is false when the transfer failed for good (then `answer` is
// null and `detail` empty); `detail` is the delivery's (Webservice).
using Done = std::function<void(bool delivered, const QVariant &answer, const QVariantMap &detail)>;

// Sends `action` and calls `done` once. A new send of the same owner replaces
// the wait before it.
void send(QObject *owner, const QString &action, const QueryBuilder &params, bool skipCache, Done done);
// Stops waiting for the owner's answer.
void stop(QObject *owner);
bool isWaiting(const QObject *owner);

} // namespace AwaitedAnswer
