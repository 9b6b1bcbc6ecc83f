#pragma once

#include "vo/RouteVO.h"

#include <QObject>
#include <QTimer>

#include <optional>

// Keeps the one pending deep-link route until a sport section has applied it.
// A clearing scheduled by a section is cancelled by every newer route, so a
// route that arrives just after a section was built survives that section.
class RouteManager : public QObject
{
    Q_OBJECT
public:
    static RouteManager &getInstance();
    // Back to a fresh start (tests).
    static void resetInstance();

    // Cancels a scheduled clearing and makes vo the pending route.
    void setPendingRoute(const RouteVO &vo);
    bool hasPendingRoute() const { return m_pendingRoute.has_value(); }
    // The pending route, or none; with clear it is forgotten at once.
    std::optional<RouteVO> getPendingRoute(bool clear = false);
    // delay > 0: forgotten that many milliseconds later on a plain timer
    // (replacing a clearing scheduled before); otherwise at once.
    void clearPendingRoute(int delay = -1);
    bool isClearingScheduled() const { return m_timeout.isActive(); }

private:
    RouteManager();

    std::optional<RouteVO> m_pendingRoute;
    // The one clearing slot.
    QTimer m_timeout;
};

// A route id holds a value: neither 0 (a push payload's missing id) nor
// -9001009 (a notification-centre route's).
bool routeIdHasValue(qint32 id);
// Both ids hold a value: such a route's sport is fetched before a sport
// section applies it, at the first build and on a pick of the same school.
bool routeNamesSportAndLevel(const RouteVO &vo);
// A route's season: the default text "NotUsed" counts as none.
bool routeSeasonHasValue(const QVariant &seasonId);
