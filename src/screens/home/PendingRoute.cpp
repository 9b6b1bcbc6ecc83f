#include "screens/home/PendingRoute.h"

namespace PendingRoute {

namespace {
Hooks &hooks()
{
    static Hooks installed;
    return installed;
}
} // namespace

void setHooks(Hooks installed)
{
    hooks() = std::move(installed);
}

std::optional<QString> pendingScreen()
{
    return hooks().pendingScreen ? hooks().pendingScreen() : std::nullopt;
}

void clear()
{
    if (hooks().clear)
        hooks().clear();
}

} // namespace PendingRoute
