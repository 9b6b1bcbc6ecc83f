/*
 * Holds the texts of one notification row, converted by Toolbelt::toText() as they are set, and an
 * optional route.
 */
#pragma once

#include "tulk/toolbelt/Toolbelt.h"
#include "vo/RouteVO.h"

#include <optional>

// One row of the notification centre; only a row with a route can be tapped.
class NotificationCenterItemVO
{
public:
    QString timeLabel() const { return m_timeLabel; }
    void setTimeLabel(const QVariant &v) { m_timeLabel = Toolbelt::toText(v); }
    QString sportLabel() const { return m_sportLabel; }
    void setSportLabel(const QVariant &v) { m_sportLabel = Toolbelt::toText(v); }
    QString category() const { return m_category; }
    void setCategory(const QVariant &v) { m_category = Toolbelt::toText(v); }
    QString message() const { return m_message; }
    void setMessage(const QVariant &v) { m_message = Toolbelt::toText(v); }
    // Returns a reference into this row, so copy the route if it must outlive the row or a later
    // setRoute().
    const std::optional<RouteVO> &route() const { return m_route; }
    // Passing std::nullopt removes the route.
    void setRoute(std::optional<RouteVO> v) { m_route = std::move(v); }

private:
    QString m_timeLabel;
    QString m_sportLabel;
    QString m_category;
    QString m_message;
    std::optional<RouteVO> m_route;
};
