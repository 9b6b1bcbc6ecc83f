#pragma once

#include "vo/RouteVO.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class APIService;

// Turns tapped push notifications and notification-centre entries into the
// pending route, and serves it: the route's school, then its sport
// ("getSport") and, for the athlete pages, its student ("getStudent"),
// before a new sport section applies it. The app entry plugs in what only
// it can do; until it has, routes are taken as arriving before the frame.
class DeepLinkServer : public QObject
{
    Q_OBJECT
public:
    static DeepLinkServer &getInstance();
    // Back to a fresh start (tests).
    static void resetInstance();

    // Why the sport section could not apply a route (empty when it can). The
    // section is a screen above this layer: the app installs its check at start.
    using RouteCheck = std::function<QString(const RouteVO &route)>;
    static void setRouteCheck(RouteCheck check);

    // What the app entry does for a route.
    struct Host
    {
        // A pick of this school: another one is a full school change, whose
        // start serves the route; the same one serves it at once.
        std::function<void(const QString &schoolId)> selectSchool;
        // The route's data is in place: a new sport section, with the drawer closed.
        std::function<void()> showRoute;
        // What the app does without a route: the frame's first screen, or
        // the first sport's section when the frame stands.
        std::function<void()> showWithoutRoute;
    };
    // owner: the app entry; its host goes with it.
    void setHost(const QObject *owner, Host host);
    void clearHost(const QObject *owner);
    bool hasHost() const { return m_hostOwner && m_host.selectSchool; }

    // A tapped push notification's route record (screenName, sportId,
    // levelId, schoolId, data).
    void onPushPayload(const QVariantMap &payload);
    // The tapped notification-centre row (a NotificationCenterItemVO).
    void onNotificationCenterItemSelected(const QVariant &item);
    void setPendingRoute(const RouteVO &route);

    // Serves the pending route at the first build of the frame or at a pick
    // of the school shown. False when none is pending (the caller goes on
    // as without a route).
    bool servePendingRoute();

    // What is being fetched for the route.
    enum class Fetch { None, Sport, Student };
    Fetch fetching() const { return m_fetching; }

private:
    DeepLinkServer();
    enum class School { Keep, Switch, Drop, Later };
    School schoolOf(const RouteVO &route) const;
    void onDeepLinkGetSportAPIServiceResponse(const QVariant &data);
    void onDeepLinkGetStudentAPIServiceResponse(const QVariant &data);
    // A fetch came back without data or failed: the route is dropped and the
    // app goes on as without one, so the loading screen never stays up.
    void giveUp(const QString &why);
    void show();

    Host m_host;
    QPointer<const QObject> m_hostOwner;
    Fetch m_fetching = Fetch::None;
    // The two clients are children of this object.
    APIService *m_getSport = nullptr;
    APIService *m_getStudent = nullptr;
};
