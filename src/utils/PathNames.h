#pragma once

#include <QString>

// Turns names that come from outside (texture names, addresses' last segments)
// into one file name inside a folder, and back. Every writer and reader of such
// files goes through here, so a name can never climb out of its folder.
namespace PathNames {

// Percent-escapes '%', '/', '\\' and control characters, and the dots of "."
// and "..", so the result is a single harmless path segment. Distinct names
// give distinct segments; the empty name gives "%".
QString safeSegment(const QString &name);

// Inverse of safeSegment (a segment it did not make comes back unchanged
// except for its %XX escapes).
QString fromSegment(const QString &segment);

} // namespace PathNames
