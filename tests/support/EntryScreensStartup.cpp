// Linked into every test: what the app installs at start for the app entry and
// the deep links (the frame, the school picker, the route check) is there in
// tests that build an entry without the app's start-up object.
#include "screens/frame/EntryScreens.h"

#include <QCoreApplication>

namespace {

void installEntryScreens()
{
    EntryScreens::install();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installEntryScreens)
