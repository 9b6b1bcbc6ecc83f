// Linked into every test: as in the app, the transport's alerts, connectivity
// bar and touch blocker reach the screen through the shell.
#include "managers/TransportNotices.h"

#include <QCoreApplication>

namespace {
void attachTransportNotices()
{
    TransportNotices::attach();
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(attachTransportNotices)
