/*
 * Gives every unhandled error one route: describe() or the caller supplies the text, handle() logs
 * it and then passes it to the diagnostics post if one is set. guard() in the header leads here
 * through handleCurrent().
 */
#include "core/UncaughtErrors.h"

#include "core/Logger.h"

#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#include <cstdlib>
#endif

namespace {
const Logger logger("Main");

UncaughtErrors::DiagnosticsPost &post()
{
    // A function-local static exists from its first use, whatever the order in which other statics
    // are initialized.
    static UncaughtErrors::DiagnosticsPost p;
    return p;
}

QString typeName(const std::type_info &type)
{
#if defined(__GNUG__)
    int status = 0;
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && name) {
        const QString result = QString::fromUtf8(name);
        // The demangled name is allocated with malloc, so it needs free() and not delete.
        std::free(name);
        return result;
    }
#endif
    return QString::fromUtf8(type.name());
}
} // namespace

namespace UncaughtErrors {

void setDiagnosticsPost(DiagnosticsPost p)
{
    post() = std::move(p);
}

void handle(const QString &errorText, const QString &eventText)
{
    logger.error(QStringLiteral("{0}{1}"), errorText, eventText);
    if (!post())
        return;
    // A failing post must not bring down the route that reports failures.
    try {
        post()(errorText + QLatin1Char(' ') + eventText);
    } catch (...) {
        // Logged directly and not through handle(), which would call the failing post again.
        logger.error(QStringLiteral("Diagnostics post failed: {0}"), describe(std::current_exception()));
    }
}

QString describe(const std::exception_ptr &error)
{
    try {
        // Rethrowing is how the stored exception gets its type back for the catch clauses below.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        // typeid on the reference gives the thrown type, not the base: a std::runtime_error saying
        // "disk full" reads "std::runtime_error disk full" and a line break.
        return typeName(typeid(e)) + QLatin1Char(' ') + QString::fromUtf8(e.what()) + QLatin1Char('\n');
    } catch (const QString &text) {
        return text;
    } catch (const char *text) {
        return QString::fromUtf8(text);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

void report(const QString &message, const QString &where)
{
    handle(message + QLatin1Char('\n'), QStringLiteral("[in %1]").arg(where));
}

void handleCurrent(const QString &where)
{
    handle(describe(std::current_exception()), QStringLiteral("[uncaught in %1]").arg(where));
}

} // namespace UncaughtErrors
