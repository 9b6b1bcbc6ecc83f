#pragma once

#include <QString>

// True when the action's answers are never read from or written to the
// response cache: an exact, case-sensitive match in
// Constants::PULL_TO_REFRESH_EXCLUDED_LIST.
bool PullToRefreshExcludedListCheck(const QString &action);
