/*
 * Tells which screen the pending route names and clears that route, through an installed hook or
 * else the route manager.
 */
#include "screens/home/PendingRoute.h"

#include "managers/RouteManager.h"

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
    // Each hook is tested on its own, so one can be set without the other.
    if (hooks().pendingScreen)
        return hooks().pendingScreen();
    const std::optional<RouteVO> route = RouteManager::getInstance().getPendingRoute();
    return route ? std::optional<QString>(route->screenName()) : std::nullopt;
}

void clear()
{
    if (hooks().clear)
        hooks().clear();
    else
        RouteManager::getInstance().clearPendingRoute();
}

} // namespace PendingRoute
