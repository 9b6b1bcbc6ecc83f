#pragma once

#include <QtGlobal>

// What the user sees of the transport: its alerts, the connectivity bar and
// the touch blocker, shown here in the shell when the network layer asks.
namespace TransportNotices {

// The bar's colour for a request of the web-service clients.
constexpr quint32 BAR_COLOR = 0x990000;

// Once per process; later calls do nothing.
void attach();

} // namespace TransportNotices
