#pragma once

#include <QString>

#include <exception>
#include <functional>

// The last stop of an error nobody handled: it is logged at error level and
// posted as diagnostics, and the app goes on running. Code returns its errors;
// guards stand only where Qt or QML call in: the stage dispatch, the event
// delivery (timers, queued calls), the frame clock, the invokables and setters
// QML calls, Qt's event handlers and a screen's initialize.
namespace UncaughtErrors {

using DiagnosticsPost = std::function<void(const QString &message)>;

// The diagnostics post; until one is set, errors are only logged.
void setDiagnosticsPost(DiagnosticsPost post);

// errorText: what went wrong; eventText: where it was caught.
void handle(const QString &errorText, const QString &eventText);

// The text of an exception: its type name, a blank and its message.
QString describe(const std::exception_ptr &error);

// An error met without an exception (a refused answer, a broken list): it
// takes the same route, logged and posted.
void report(const QString &message, const QString &where);

// Call inside a catch block: reports the exception being handled.
void handleCurrent(const QString &where);

// Runs fn, reporting anything it throws; true when it returned normally.
template <class F>
bool guard(const QString &where, F &&fn)
{
    try {
        fn();
        return true;
    } catch (...) {
        handleCurrent(where);
        return false;
    }
}

} // namespace UncaughtErrors
