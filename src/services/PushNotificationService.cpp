/*
 * Obtains push permission and a device token, reports the token to the web service, and turns
 * tapped notifications into routes. After initialize(), the authorisation check asks for a token,
 * which arrives in onToken() and is sent by updateDeviceToken(); the answer sets the flag behind
 * backendHasToken(). Tapped payloads take a separate path from handleTappedPayload() through
 * routeRecord() to pushPayloadAvailable(), and work without initialize(). visitRoute() applies one
 * set of checks for both routeRecord() and parseRawRouteData().
 */
#include "services/PushNotificationService.h"

#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "services/APIService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Json.h"
#include "core/Logger.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"

#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <cmath>

namespace {
const Logger logger("PushNotificationService");

const QString ROUTE_KEY = QStringLiteral("zarv");
// These names must match the branches in parseRawRouteData(): its last branch takes whatever is
// left as the school id, so a fifth name added only here would be stored as one.
const QStringList TOP_KEYS{QStringLiteral("screenName"), QStringLiteral("sportId"), QStringLiteral("levelId"),
                           QStringLiteral("schoolId")};
// Route members that must be whole numbers: they end up in request parameters.
const QStringList ID_KEYS{QStringLiteral("sportId"),   QStringLiteral("levelId"), QStringLiteral("schoolId"),
                          QStringLiteral("eventId"),   QStringLiteral("newsId"),  QStringLiteral("albumId"),
                          QStringLiteral("studentId"), QStringLiteral("seasonId")};

// Accepts ids sent as text or as numbers, from -2147483647 to 2147483647, and leaves their type
// unchanged.
bool isWholeNumber(const QVariant &value)
{
    if (Toolbelt::isText(value)) {
        static const QRegularExpression digits(QStringLiteral("^-?[0-9]{1,10}$"));
        // Ten digits still reach beyond 32 bits: the range is checked as for numbers.
        bool ok = false;
        const qint64 number = value.toString().toLongLong(&ok);
        // The pattern refuses forms that toLongLong() would convert, such as "+5". "2147483648"
        // has ten digits and passes the pattern but fails the range.
        return digits.match(value.toString()).hasMatch() && ok && number >= -2147483647 && number <= 2147483647;
    }
    if (!Toolbelt::isNumber(value))
        return false;
    const double number = value.toDouble();
    // A fraction shows as a difference from its truncated value: 12.0 passes, 12.5 fails against
    // 12.
    return std::isfinite(number) && std::trunc(number) == number && std::fabs(number) <= 2147483647.0;
}

bool isWebAddress(const QVariant &value)
{
    const QUrl url(value.toString(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host is checked separately because a matching scheme alone does not name a server.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
           && !url.host().isEmpty();
}

// False (and logged) for a value the route must not carry.
bool acceptable(const QString &key, const QVariant &value, const QString &screenName)
{
    // Members that are neither ids nor the video route's "url" pass unchecked; a "url" on another
    // screen is among them.
    bool ok = true;
    if (ID_KEYS.contains(key))
        ok = isWholeNumber(value);
    else if (key == QLatin1String("url") && screenName == ScreenNames::VIDEO_ROUTE)
        ok = isWebAddress(value);
    // The logged value is cut to 100 characters, since its length is up to the sender.
    if (!ok)
        logger.warn(QStringLiteral("Route value dropped: {0} = {1}"), key, Toolbelt::textForm(value).left(100));
    return ok;
}

// Visits every acceptable member: the top-level ones, then the route data.
template <class Top, class Data>
void visitRoute(const QVariantMap &object, Top top, Data data)
{
    // Read before the loop because the check of "url" depends on it, wherever the two stand in the
    // map.
    const QString screenName = Toolbelt::textForm(object.value(QStringLiteral("screenName")));
    for (auto it = object.cbegin(); it != object.cend(); ++it) {
        if (!acceptable(it.key(), it.value(), screenName))
            continue;
        if (TOP_KEYS.contains(it.key()))
            top(it.key(), it.value());
        else
            data(it.key(), it.value());
    }
}
} // namespace

PushNotificationService &PushNotificationService::getInstance()
{
    static PushNotificationService *instance = new PushNotificationService(nullptr, QCoreApplication::instance());
    return *instance;
}

PushNotificationService::PushNotificationService(PushNotificationPlugin *plugin, QObject *parent)
    : QObject(parent)
    , m_plugin(plugin)
    , m_desktop(std::make_unique<DesktopPushNotificationPlugin>())
{
    // The parameter hides the method of the same name, hence this->. The type is settled once,
    // from the plug-in in use at construction, and initialize() later asks that plug-in whether it
    // supports it.
    m_currentServiceType =
        this->plugin().implementation() == QLatin1String("iOS") ? QStringLiteral("apns") : QStringLiteral("gcm");
    // Taps are heard even where push is unsupported, so that the desktop can
    // be handed a payload by hand.
    connect(&this->plugin(), &PushNotificationPlugin::notificationSelected, this,
            &PushNotificationService::handleTappedPayload);
}

PushNotificationService::~PushNotificationService() = default;

PushNotificationPlugin &PushNotificationService::plugin() const
{
    // m_plugin is a QPointer, so if the handed-in plug-in is destroyed, calls fall back to the
    // desktop one.
    return m_plugin ? *m_plugin : *m_desktop;
}

void PushNotificationService::initialize()
{
    PushNotificationPlugin &p = plugin();
    // Repeated calls stop here, which keeps the connections below from being made twice. An
    // unsupported platform leaves m_initialized false, so isAllowed() stays false too.
    if (m_initialized || !p.isSupported() || !p.isServiceSupported(m_currentServiceType))
        return;
    // Created before tokenReceived is connected: onToken() calls updateDeviceToken(), which
    // without a client would run the authorisation check instead of reporting.
    m_apiService = new APIService(this);
    connect(m_apiService, &APIService::complete, this, [this](const QVariant &answer) {
        logger.info(QStringLiteral("Device Update Complete: {0}"), answer);
        // This client sends nothing but the token report, so its complete() needs no check of the
        // action. The content of the answer is logged, not examined.
        m_tokenRegisteredToBackend = true;
        emit complete();
    });
    p.setup({m_currentServiceType, androidSenderId, true, true});
    connect(&p, &PushNotificationPlugin::tokenReceived, this, &PushNotificationService::onToken);
    connect(&p, &PushNotificationPlugin::registrationFailed, this,
            [] { logger.error(QStringLiteral("Token registration failed!")); });
    connect(&p, &PushNotificationPlugin::error, this,
            [](const QString &message) { logger.error(QStringLiteral("Push notification error: {0} "), message); });
    m_initialized = true;
}

void PushNotificationService::requestAuthorizationIfNeeded()
{
    checkAuthorisation(plugin().authorisationStatus());
}

// Handles both the first status query and later authorisationChanged signals. Authorised asks for
// a token, undetermined prompts the user, and any other status ends without a token.
// pushPermissionPromptComplete() is held back while undetermined and follows when the plug-in
// reports a decided status.
void PushNotificationService::checkAuthorisation(const QString &status)
{
    PushNotificationPlugin &p = plugin();
    if (status == PushNotificationPlugin::AUTHORISED) {
        p.registerForToken();
        emit pushPermissionPromptComplete();
    } else if (status == PushNotificationPlugin::NOT_DETERMINED) {
        // The flag keeps this to one connection; a second would run the whole check twice for each
        // change.
        if (!m_listensToAuthorisation) {
            m_listensToAuthorisation = true;
            connect(&p, &PushNotificationPlugin::authorisationChanged, this,
                    &PushNotificationService::checkAuthorisation);
        }
        p.requestAuthorisation();
    } else {
        if (status == PushNotificationPlugin::DENIED)
            logger.info(QStringLiteral("User denied push authorization"));
        emit pushPermissionPromptComplete();
    }
}

// For example, "<ab12 cd34>" loses its blank and becomes "<ab12cd34>", then its brackets, giving
// "ab12cd34". All blanks go, but just the first bracket of each kind.
QString PushNotificationService::cleanToken(const QString &raw)
{
    QString token = raw;
    token.remove(QLatin1Char(' '));
    const qsizetype open = token.indexOf(QLatin1Char('<'));
    if (open >= 0)
        token.remove(open, 1);
    const qsizetype close = token.indexOf(QLatin1Char('>'));
    if (close >= 0)
        token.remove(close, 1);
    return token;
}

void PushNotificationService::onToken(const QString &rawToken)
{
    // Stored before change() is emitted, so a listener that calls token() reads the new one.
    m_token = cleanToken(rawToken);
    emit change();
    updateDeviceToken();
}

PushNotificationService *PushNotificationService::updateDeviceToken()
{
    // An empty token or a missing client leads to the authorisation check. If that brings a token
    // after initialize(), onToken() calls this method again and the report goes out then.
    if (m_token.isEmpty() || !m_apiService) {
        requestAuthorizationIfNeeded();
        return this;
    }
    // The user id is looked up on each call, so calling again after it changes reports the same
    // token for the new user.
    const QueryBuilder params{{QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                              {QStringLiteral("device_token"), m_token},
                              {QStringLiteral("is_ios"), Constants::DEVICE},
                              {QStringLiteral("device_id"), Constants::DEVICE_ID},
                              {QStringLiteral("device_id_old"), Constants::DEVICE_ID_UNIQUE_ID}};
    m_apiService->apiGet(ACTION_UPDATE_DEVICE_TOKEN, params);
    return this;
}

bool PushNotificationService::backendHasToken() const
{
    return m_tokenRegisteredToBackend && Toolbelt::hasValue(m_token, true);
}

bool PushNotificationService::isAllowed() const
{
    return m_initialized && plugin().isSupported() && plugin().notificationsAllowed();
}

void PushNotificationService::handleTappedPayload(const QString &payload)
{
    if (payload.isEmpty())
        return;
    const Json::Result parsed = Json::parse(payload.toUtf8());
    if (!parsed.ok) {
        logger.error(QStringLiteral("Push payload is not readable: {0}"), parsed.error);
        return;
    }
    // Valid JSON that is not an object, such as a list, gives an empty route and ends quietly
    // below, as does a payload without the route member. A route that is present but is, say,
    // plain text is logged as an error.
    const QVariant route = Toolbelt::isObject(parsed.value) ? parsed.value.toMap().value(ROUTE_KEY) : QVariant();
    if (!Toolbelt::isTruthy(route))
        return;
    if (!Toolbelt::isObject(route)) {
        logger.error(QStringLiteral("Push route is not an object"));
        return;
    }
    emit pushPayloadAvailable(routeRecord(route.toMap()));
}

// Values keep the type they were sent with. From sportId "12", levelId "x" and newsId 7 comes
// sportId "12" with newsId 7 under "data"; levelId is dropped.
QVariantMap PushNotificationService::routeRecord(const QVariantMap &routeObject)
{
    QVariantMap record;
    QVariantMap data;
    visitRoute(
        routeObject, [&](const QString &key, const QVariant &value) { record.insert(key, value); },
        [&](const QString &key, const QVariant &value) { data.insert(key, value); });
    // Inserted even when empty, so receivers can rely on the key. A member itself called "data"
    // lands inside this map rather than clashing with it.
    record.insert(QStringLiteral("data"), data);
    return record;
}

void PushNotificationService::deliverLaunchPayload(const QString &payload)
{
    if (payload.isEmpty())
        return;
    PushNotificationService &service = getInstance();
    // The cast gives null for any other plug-in, and the payload is then ignored.
    auto *desktop = qobject_cast<DesktopPushNotificationPlugin *>(&service.plugin());
    if (!desktop)
        return;
    // The zero timer leaves time for listeners to connect during start-up. With the plug-in as its
    // context, the call is dropped if the plug-in is destroyed first.
    QTimer::singleShot(0, desktop, [desktop, payload] { desktop->deliverTappedPayload(payload); });
}

// Data that is not a map converts to an empty one, so the result is a route with no ids and empty
// extra data rather than an error.
RouteVO parseRawRouteData(const QVariant &data)
{
    RouteVO route;
    QVariantMap extra;
    visitRoute(
        data.toMap(),
        [&](const QString &key, const QVariant &value) {
            if (key == QLatin1String("screenName"))
                route.setScreenName(value);
            else if (key == QLatin1String("sportId"))
                route.setSportId(value);
            else if (key == QLatin1String("levelId"))
                route.setLevelId(value);
            else
                route.setSchoolId(value);
        },
        [&](const QString &key, const QVariant &value) { extra.insert(key, value); });
    route.setData(extra);
    return route;
}
