#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>

// The contact addresses pages hand to the system. Each is built from
// URL components, so a value from an answer can only ever be the address part
// it was meant for; a value without content gives an empty (invalid) address
// and the button does nothing.
namespace ContactLinks {

// An http or https address with a host, as the answer holds it.
QUrl web(const QVariant &address);
// "mailto:" with the address percent-encoded as the path.
QUrl mail(const QVariant &address);
// The map service's directions (Constants::MAP_HOST) from the current location to the address.
QUrl directions(const QVariant &address);
// The number to offer in the call prompt, or none.
QString phone(const QVariant &number);

// Opens a valid address through the platform's allow-list; false otherwise.
bool open(const QUrl &url);
// The frame's call prompt for a number ("Call" dials it).
void offerCall(const QString &number);

} // namespace ContactLinks
