/*
 * Holds at most one pending route and one single-shot timer that can drop it later. Storing,
 * clearing and rescheduling each stop the running timer first, so a clearing planned for one route
 * cannot remove its successor.
 */
#include "managers/RouteManager.h"

#include "tulk/toolbelt/Toolbelt.h"

#include <QCoreApplication>

namespace {
RouteManager *g_instance = nullptr;
}

RouteManager &RouteManager::getInstance()
{
    if (!g_instance)
        g_instance = new RouteManager;
    return *g_instance;
}

void RouteManager::resetInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

RouteManager::RouteManager()
    : QObject(QCoreApplication::instance())
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { m_pendingRoute.reset(); });
}

void RouteManager::setPendingRoute(const RouteVO &vo)
{
    m_timeout.stop();
    m_pendingRoute = vo;
}

std::optional<RouteVO> RouteManager::getPendingRoute(bool clear)
{
    // Copied before the clearing, so the caller still receives the route being forgotten.
    std::optional<RouteVO> route = m_pendingRoute;
    if (clear)
        clearPendingRoute();
    return route;
}

void RouteManager::clearPendingRoute(int delay)
{
    m_timeout.stop();
    // Until the timer fires, the route stays readable; zero and negative delays, such as the
    // default -1, clear at once.
    if (delay > 0)
        m_timeout.start(delay);
    else
        m_pendingRoute.reset();
}

bool routeIdHasValue(qint32 id)
{
    return id != 0 && id != ToolbeltConstants::INTEGER_INVALID_VALUE;
}

bool routeNamesSportAndLevel(const RouteVO &vo)
{
    return routeIdHasValue(vo.sportId()) && routeIdHasValue(vo.levelId());
}

bool routeSeasonHasValue(const QVariant &seasonId)
{
    return Toolbelt::hasValue(seasonId, true) && Toolbelt::textForm(seasonId) != QLatin1String("NotUsed");
}
