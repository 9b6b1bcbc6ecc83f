#pragma once

#include <QString>

#include <functional>
#include <optional>

// The pending deep-link route as the sports home sees it: the screen it
// names, and a way to clear it. It reads the route manager unless other
// calls were handed in.
namespace PendingRoute {

struct Hooks
{
    std::function<std::optional<QString>()> pendingScreen;
    std::function<void()> clear;
};

void setHooks(Hooks hooks);
// The screen name of the pending route; none when no route is pending.
std::optional<QString> pendingScreen();
void clear();

} // namespace PendingRoute
