#pragma once

#include "core/QueryBuilder.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

// The live-scoring requests share their frame: the user, the sport and the
// game in view, sent as a GET that is never answered from the response cache,
// and one answer awaited per caller.
namespace ScoringCalls {

// The stored user id.
QVariant userId();

// "user_id", "sport_id" and "game_id" of the game in view, in that order.
QueryBuilder userSportGame();

// An answer with data whose `status`, where present, is not 0.
bool succeeded(const QVariant &answer);

// The web service's own words for a refusal, or `fallback`.
QString refusalText(const QVariant &answer, const QString &fallback);

// The frame's alert with an empty heading.
void alert(const QString &message);

// Tells the user about a failed answer, in the service's words where it gave
// some; nothing for a lost or unreadable one (`answer` invalid), which the
// client has told about. True for a refusal the service wrote: it holds
// something else than the sheet shows.
bool reportFailure(const QVariant &answer, const QString &fallback);

using Done = std::function<void(bool ok, const QVariant &answer)>;

// Sends `action` and calls `done` once, with the first answer to that action
// or with false when the transfer failed for good (then, as for an unreadable
// answer, `answer` is invalid). A new send of the same
// owner replaces the wait before it.
void send(QObject *owner, const QString &action, const QueryBuilder &params, Done done);
// Stops waiting for the owner's answer.
void stop(QObject *owner);
bool isWaiting(const QObject *owner);

} // namespace ScoringCalls
