// Linked into every test: a test that builds a QGuiApplication gets the
// shipped fonts before its first test function runs, so no measured or drawn
// text depends on the machine's fonts.
#include "support/AppFonts.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace {

void registerShippedFonts()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QString problem = AppFonts::registerShipped();
    if (problem.isEmpty())
        return;
    std::fprintf(stderr, "FAIL: test fonts: %s\n", qPrintable(problem));
    std::exit(EXIT_FAILURE);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerShippedFonts)
