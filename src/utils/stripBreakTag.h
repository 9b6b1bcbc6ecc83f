#pragma once

#include <QString>

// The text without its "<br>" tags (exact, case-sensitive); a text without value
// comes back unchanged.
QString stripBreakTag(const QString &str);
