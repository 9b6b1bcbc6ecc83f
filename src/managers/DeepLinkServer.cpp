/*
 * Takes routes from notifications, checks them and leaves them with RouteManager, then loads what
 * a route needs before it is shown. servePendingRoute() requests the sport; its answer either ends
 * in show() or, for an athlete page, requests the student first, and a failure on the way ends in
 * giveUp(). The route itself is not kept here but read again from RouteManager at each answer.
 * m_fetching names the one answer awaited, so others are ignored. A route check has to be
 * installed before the first route arrives.
 */
#include "managers/DeepLinkServer.h"

#include "constants/ConfigReader.h"
#include "constants/Constants.h"
#include "managers/RouteManager.h"
#include "models/SportsLevelsModel.h"
#include "services/APIService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "core/QueryBuilder.h"
#include "vo/NotificationCenterItemVO.h"

#include <QCoreApplication>

namespace {
const Logger &log()
{
    // Built at the first call, so it does not depend on the order in which statics of other source
    // files are initialised.
    static const Logger logger("DeepLinkServer");
    return logger;
}

DeepLinkServer *g_instance = nullptr;
DeepLinkServer::RouteCheck g_routeCheck;

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

bool missingOrZero(const QVariant &value)
{
    return !Toolbelt::hasValue(value, true) || Toolbelt::looseEqualsNumber(value, 0);
}

// An answer holds data: an object that is not a refusal ({status: 0, errors}).
bool hasData(const QVariant &answer)
{
    return Toolbelt::hasValue(answer, true) && Toolbelt::isObject(answer)
           && !Toolbelt::looseEqualsNumber(answer.toMap().value(text("status")), 0);
}

bool isAthletePage(const QString &screenName)
{
    return screenName == Constants::PRO_ROSTER || screenName == Constants::PRO_ROSTER_MORE_CONTENT;
}
} // namespace

DeepLinkServer &DeepLinkServer::getInstance()
{
    if (!g_instance)
        g_instance = new DeepLinkServer;
    return *g_instance;
}

// The installed route check lives outside the instance and stays in place across a reset.
void DeepLinkServer::resetInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

DeepLinkServer::DeepLinkServer()
    : QObject(QCoreApplication::instance())
    , m_getSport(new APIService(this))
    , m_getStudent(new APIService(this))
{
    connect(m_getSport, &APIService::complete, this,
            [this](const QVariant &data) { onDeepLinkGetSportAPIServiceResponse(data); });
    connect(m_getStudent, &APIService::complete, this,
            [this](const QVariant &data) { onDeepLinkGetStudentAPIServiceResponse(data); });
    // Failed for good: the client has shown its alert.
    connect(m_getSport, &APIService::failed, this, [this] {
        // A failure counts only while this step is awaited; otherwise giveUp() would clear a
        // pending route that this request has no part in.
        if (m_fetching == Fetch::Sport)
            giveUp(text("getSport failed"));
    });
    connect(m_getStudent, &APIService::failed, this, [this] {
        if (m_fetching == Fetch::Student)
            giveUp(text("getStudent failed"));
    });
}

void DeepLinkServer::setHost(const QObject *owner, Host host)
{
    m_hostOwner = owner;
    m_host = std::move(host);
}

void DeepLinkServer::clearHost(const QObject *owner)
{
    // An owner that a later setHost() has replaced must not take the newer host away.
    if (m_hostOwner != owner)
        return;
    m_hostOwner = nullptr;
    m_host = {};
}

void DeepLinkServer::onPushPayload(const QVariantMap &payload)
{
    const QVariant screenName = payload.value(text("screenName"));
    const QVariant sportId = payload.value(text("sportId"));
    // Either of the two is enough to go on: a payload with only a sport still becomes a route.
    if (missingOrZero(screenName) && missingOrZero(sportId)) {
        log().info(QStringLiteral("A tapped notification without screen and sport is ignored"));
        return;
    }
    RouteVO route;
    route.setSportId(Toolbelt::toInt(sportId));
    route.setLevelId(Toolbelt::toInt(payload.value(text("levelId"))));
    route.setScreenName(screenName);
    route.setSchoolId(payload.value(text("schoolId")));
    route.setData(payload.value(text("data")));
    setPendingRoute(route);
}

void DeepLinkServer::onNotificationCenterItemSelected(const QVariant &item)
{
    if (!item.canConvert<NotificationCenterItemVO>())
        return;
    const NotificationCenterItemVO entry = item.value<NotificationCenterItemVO>();
    const std::optional<RouteVO> route = entry.route();
    if (route)
        setPendingRoute(*route);
}

// The order of the tests matters. A route without a school, or with the current one, is kept
// without needing the school list. With school selection turned off, a foreign school is kept too,
// so such a setup never gets Switch, Drop or Later. Only then is the list consulted: not loaded
// gives Later, a match gives Switch, no match gives Drop.
DeepLinkServer::School DeepLinkServer::schoolOf(const RouteVO &route) const
{
    const QString id = route.schoolId();
    if (!Toolbelt::hasValue(id, true) || id == Constants::SCHOOL_ID)
        return School::Keep;
    if (!Constants::SHOW_SCHOOL_SELECTION) {
        log().info(QStringLiteral("A route for school {0} is served on the configured school {1}"), id,
                   Constants::SCHOOL_ID);
        return School::Keep;
    }
    if (!Constants::SCHOOL_LIST_DATA)
        return School::Later;
    for (const StateVO &state : *Constants::SCHOOL_LIST_DATA) {
        for (const SchoolVO &school : state.schools()) {
            if (school.id() == id)
                return School::Switch;
        }
    }
    return School::Drop;
}

void DeepLinkServer::setRouteCheck(RouteCheck check)
{
    g_routeCheck = std::move(check);
}

void DeepLinkServer::setPendingRoute(const RouteVO &route)
{
    // qFatal() ends the program, so the check has to be in place before any source of routes is
    // connected.
    if (!g_routeCheck)
        qFatal("DeepLinkServer: no route check installed (EntryScreens::install)");
    if (const QString problem = g_routeCheck(route); !problem.isEmpty()) {
        // The app goes on as without a route rather than showing an empty page.
        log().warn(QStringLiteral("A route that the sport section cannot apply is dropped: {0}"), problem);
        // This also forgets an earlier route that is still pending, whereas the drop for an
        // unknown school below leaves an earlier one in place.
        RouteManager::getInstance().clearPendingRoute();
        return;
    }
    const School school = schoolOf(route);
    if (school == School::Drop) {
        log().warn(QStringLiteral("A route for school {0}, which the school list does not hold, is dropped"),
                   route.schoolId());
        return;
    }
    // Stored before the host is called, because picking the school already shown serves the
    // pending route at once.
    RouteManager::getInstance().setPendingRoute(route);
    if (hasHost()) {
        if (school == School::Switch)
            m_host.selectSchool(route.schoolId());
        else if (school == School::Keep && Toolbelt::hasValue(Constants::SCHOOL_ID, true))
            m_host.selectSchool(Constants::SCHOOL_ID);
        // Later: the school list is still coming; the start serves the route.
        return;
    }
    // Before the frame: the start then runs for the route's school.
    if (school == School::Switch) {
        Constants::SCHOOL_ID = route.schoolId();
        Constants::BASE_URL = ConfigReader::baseUrlWithSchool();
    }
}

// True means that the route has taken over and the caller must not open its usual first screen;
// the screen then comes later through show() or giveUp(), or from the start that follows a school
// change.
bool DeepLinkServer::servePendingRoute()
{
    const std::optional<RouteVO> route = RouteManager::getInstance().getPendingRoute();
    if (!route)
        return false;
    switch (schoolOf(*route)) {
    case School::Switch:
        // A full school change; its start serves the route.
        if (hasHost())
            m_host.selectSchool(route->schoolId());
        return true;
    case School::Drop:
    case School::Later: // the list has not come: nothing to check the school against
        log().warn(QStringLiteral("A route for school {0}, which the school list does not hold, is dropped"),
                   route->schoolId());
        RouteManager::getInstance().clearPendingRoute();
        return false;
    case School::Keep:
        break;
    }
    if (!routeNamesSportAndLevel(*route)) {
        // The sport section applies it as it is.
        log().info(QStringLiteral("The route to {0} names no sport and level: shown as without a route"),
                   route->screenName());
        // Unlike the drop above, this leaves the route pending, so the sport section still finds
        // it.
        return false;
    }
    SportsLevelsModel::getInstance().clear();
    // Set before the request goes out, so that an answer arriving during the call would still be
    // accepted. It also makes a student answer still due from an earlier route be ignored while
    // the sport is awaited.
    m_fetching = Fetch::Sport;
    m_getSport->apiGet(APIService::ACTION_GET_SPORT,
                       QueryBuilder{{text("sport_id"), route->sportId()}, {text("level_id"), route->levelId()}});
    return true;
}

void DeepLinkServer::onDeepLinkGetSportAPIServiceResponse(const QVariant &data)
{
    if (m_fetching != Fetch::Sport)
        return;
    m_fetching = Fetch::None;
    // The route may have been cleared while the request ran. In that case the screen is left as it
    // is, without giveUp().
    std::optional<RouteVO> route = RouteManager::getInstance().getPendingRoute();
    if (!route) {
        log().info(QStringLiteral("The sport of a route came after the route had gone"));
        return;
    }
    if (!hasData(data)) {
        giveUp(text("getSport answered without data"));
        return;
    }
    const QVariantMap sport = data.toMap();
    // A route with a level goes on only if the sport lists that level: with levels 11 and 12 in
    // the answer, a route to level 13 leaves known false and is given up. This comes before any
    // shared data is written, so a refused route leaves the sport data and season unchanged.
    if (Toolbelt::integerHasValue(route->levelId())) {
        bool known = false;
        for (const QVariant &level : sport.value(text("sport_levels")).toList())
            known = known || Toolbelt::toInt(level.toMap().value(text("level_id"))) == route->levelId();
        if (!known) {
            giveUp(QStringLiteral("the sport has no level %1").arg(route->levelId()));
            return;
        }
    }
    Constants::SPORT_HOME_DATA = data;
    route->setScreenLabel(sport.value(text("sport_name")));
    // The local route is a copy, so the label reaches the pending one only by storing it again.
    // This goes straight to RouteManager, because this class's own setPendingRoute() would repeat
    // the checks and have the host pick the school again. It also cancels a scheduled clearing.
    RouteManager::getInstance().setPendingRoute(*route);
    // The season in view is the sport's, as the sports home takes it from its own "getSport".
    const QVariant season = sport.value(text("season_list")).toMap().value(text("season_id"));
    // Without a season in the answer, the one set before stays in force.
    if (Toolbelt::hasValue(season, true))
        Constants::SEASON_ID = Toolbelt::textForm(season);
    SportsLevelsModel &levels = SportsLevelsModel::getInstance();
    QString error;
    if (!levels.setRawData(sport.value(text("sport_levels")), &error))
        log().warn(QStringLiteral("The sport of a route has no level list: {0}"), error);
    if (Toolbelt::integerHasValue(route->levelId()))
        levels.setLastSelectedLevelID(route->levelId());

    // Other pages need nothing beyond the sport, so they are shown now; an athlete page waits for
    // its student.
    if (!isAthletePage(route->screenName())) {
        show();
        return;
    }
    const QVariant studentId = route->data().toMap().value(text("studentId"));
    if (!Toolbelt::hasValue(studentId, true)) {
        giveUp(text("the route to an athlete names no student"));
        return;
    }
    m_fetching = Fetch::Student;
    // The web service expects the route's own season text here, "NotUsed" included.
    m_getStudent->apiGet(APIService::ACTION_GET_STUDENT,
                         QueryBuilder{{text("sport_id"), route->sportId()},
                                      {text("level_id"), route->levelId()},
                                      {text("season_id"), route->seasonId()},
                                      {text("student_id"), Toolbelt::toInt(studentId)}});
}

void DeepLinkServer::onDeepLinkGetStudentAPIServiceResponse(const QVariant &data)
{
    if (m_fetching != Fetch::Student)
        return;
    m_fetching = Fetch::None;
    if (!RouteManager::getInstance().hasPendingRoute()) {
        log().info(QStringLiteral("The student of a route came after the route had gone"));
        return;
    }
    if (!hasData(data)) {
        giveUp(text("getStudent answered without data"));
        return;
    }
    // Stored before show(), since the host builds the new section on the understanding that the
    // route's data is in place.
    Constants::STUDENT_DATA = data;
    show();
}

// The state is reset and the route cleared before the host is called, so that whatever
// showWithoutRoute() starts finds no pending route and cannot run into the same failure again.
// Without a host, the route is simply dropped.
void DeepLinkServer::giveUp(const QString &why)
{
    m_fetching = Fetch::None;
    log().warn(QStringLiteral("Deep link dropped: {0}"), why);
    RouteManager::getInstance().clearPendingRoute();
    if (hasHost() && m_host.showWithoutRoute)
        m_host.showWithoutRoute();
}

// The route is still pending at this point; it is left for the new sport section to apply, and
// clearing it is not done here.
void DeepLinkServer::show()
{
    if (hasHost() && m_host.showRoute)
        m_host.showRoute();
}
