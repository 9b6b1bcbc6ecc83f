/*
 * Looks an action up in a fixed list of excluded names.
 */
#include "utils/PullToRefreshExcludedList.h"

#include "constants/Constants.h"

bool PullToRefreshExcludedListCheck(const QString &action)
{
    return Constants::PULL_TO_REFRESH_EXCLUDED_LIST.contains(action, Qt::CaseSensitive);
}
