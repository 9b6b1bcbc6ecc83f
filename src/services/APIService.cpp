/*
 * Runs two kinds of request, an action's GET and a debounced diagnostics form, through one shared
 * path for finishing and failing. A GET ends in complete() with the parsed answer, a form in
 * update(). A failure is first repeated after a delay; once the retries are used up, a stream
 * error waits for the connectivity bar, and other errors raise an alert and failed(). Both kinds
 * draw on one error count, which apiGet() sets back to zero.
 */
#include "services/APIService.h"

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "models/NotificationsModel.h"
#include "platform/PlatformInfo.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Json.h"
#include "core/Logger.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"

#include <QCoreApplication>

namespace {
const Logger logger("APIService");
int g_debounceMs = APIService::DIAGNOSTICS_DEBOUNCE_MS;
// Shared by all services; while it is empty, the form is filled from default facts.
std::function<APIService::DiagnosticsFacts()> g_factsSource;

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
} // namespace

void APIService::setDiagnosticsFactsSource(std::function<DiagnosticsFacts()> source)
{
    g_factsSource = std::move(source);
}

void APIService::setDiagnosticsDebounceMs(int ms)
{
    g_debounceMs = ms;
}

APIService::APIService(QObject *parent)
    : QObject(parent)
{
    m_debounce.setSingleShot(true);
    connect(&m_debounce, &QTimer::timeout, this, &APIService::postDiagnostics);
}

APIService::~APIService()
{
    abandon(m_getReply);
    abandon(m_diagnosticsReply);
}

void APIService::abandon(QPointer<TransferReply> &reply)
{
    // The member is cleared before the transfer is given up, so anything that sets off finds no
    // reply in it.
    WebTransfer::abandon(std::exchange(reply, nullptr));
}

void APIService::routeUncaughtErrors()
{
    // Created on the first call and owned by the application object; later calls reuse it.
    static APIService *route = new APIService(QCoreApplication::instance());
    UncaughtErrors::setDiagnosticsPost([](const QString &message) {
        if (route)
            route->sendDiagnosticData(message);
    });
}

// Takes the place of whatever GET came before, be it running, waiting for a retry or waiting for
// the bar. Returns the service itself, so that calls can be chained.
APIService *APIService::apiGet(const QString &action, const QueryBuilder &params)
{
    m_getAction = action;
    m_getUrl = WebTransfer::getUrl(action, params);
    m_errorCount = 0;
    // Zero means no retry is pending. A retry left over from the last action would send the new
    // address a second time, because sendGet() reads m_getUrl when it runs.
    FrameClock::instance().cancel(std::exchange(m_getRetry, 0));
    m_barGet = false; // the new GET takes the place of a failed one
    logger.info(QStringLiteral("API called: {0}"), action);
    sendGet();
    return this;
}

void APIService::sendGet()
{
    abandon(m_getReply);
    WebTransfer::Request request{m_getUrl};
    if (!m_sessionToken.isEmpty())
        request.token = m_sessionToken;
    TransferReply *reply = WebTransfer::get(request, this);
    m_getReply = reply;
    connect(reply, &TransferReply::finished, this, [this, reply] { onFinished(reply, Kind::Get); });
}

QList<QPair<QString, QVariant>> APIService::buildDiagnosticsForm(const QString &message)
{
    const DiagnosticsFacts facts = g_factsSource ? g_factsSource() : DiagnosticsFacts{};
    // A value that hasValue() turns down is sent as an empty string, so its field stays in the
    // form.
    auto text = [](const QVariant &v) { return Toolbelt::hasValue(v) ? Toolbelt::textForm(v) : QString(); };
    QList<QPair<QString, QVariant>> form{
        {QStringLiteral("currentScreenName"), Constants::currentScreenName},
        {QStringLiteral("lastClickedButton"), Constants::lastClickedBtn},
        {QStringLiteral("platform"), Constants::DEVICE_TYPE},
        {QStringLiteral("apikey"), Constants::API_ID},
        {QStringLiteral("screenResolution"), PlatformInfo::screenResolution().width()},
        {QStringLiteral("dpi"), PlatformInfo::dpi()},
        {QStringLiteral("schoolId"), text(Constants::SCHOOL_ID)},
        {QStringLiteral("userId"), text(Shared_Object::getFromOther(QStringLiteral("userId")))},
        {QStringLiteral("isLoggedIn"),
         flag(Toolbelt::hasValue(Shared_Object::getFromOther(QStringLiteral("isLogin")), true))},
        {QStringLiteral("isAdmin"),
         flag(Toolbelt::hasValue(Shared_Object::getFromOther(QStringLiteral("isAdmin")), true))},
        {QStringLiteral("numberFavorites"), int(NotificationsModel::getInstance().favoriteSportIds().size())},
        {QStringLiteral("orvanTelVersion"), PUSH_PLUGIN_VERSION},
        {QStringLiteral("orvanTelIsSupported"), flag(facts.pushSupported)},
        {QStringLiteral("areNotificationsAvailable"), flag(facts.gcmAvailable)},
        {QStringLiteral("isAllowed"), flag(facts.isAllowed)},
        {QStringLiteral("deviceToken"), facts.deviceToken},
        {QStringLiteral("deviceId"), text(Constants::DEVICE_ID)},
        {QStringLiteral("appName"), PlatformInfo::applicationName()},
        {QStringLiteral("version"), PlatformInfo::applicationVersion()},
        {QStringLiteral("message"), message},
    };
    const QList<PlatformInfo::NetworkInterface> interfaces = PlatformInfo::networkInterfaces();
    if (!interfaces.isEmpty()) {
        QString info = QStringLiteral("|");
        // Two interfaces give "|wlan0:true|eth0:false|"; with none, the field is left out
        // altogether.
        for (const PlatformInfo::NetworkInterface &i : interfaces)
            info += i.name + QLatin1Char(':') + flag(i.active) + QLatin1Char('|');
        form.append({QStringLiteral("networkInfo"), info});
    }
    return form;
}

APIService *APIService::sendDiagnosticData(const QString &message)
{
    // The form is filled now, not when the timer fires, so it describes the app at the moment of
    // the report. Each call restarts the timer and replaces the form, so of three reports in quick
    // succession only the last is posted.
    m_diagnosticsForm = buildDiagnosticsForm(message);
    m_hasDiagnostics = true;
    m_debounce.start(g_debounceMs);
    return this;
}

void APIService::postDiagnostics()
{
    // The form and this mark are kept after sending, since resend() posts the same form again.
    if (!m_hasDiagnostics)
        return;
    logger.info(QStringLiteral("Diagnostics data sending..."));
    QueryBuilder body;
    for (const auto &[name, value] : std::as_const(m_diagnosticsForm))
        body.add(name, value);
    const QUrl url(Constants::BASE_URL_FOR_POST + QStringLiteral("/diagnostics?")
                       + PlatformInfo::capabilitiesQuery().toString(),
                   QUrl::TolerantMode);
    abandon(m_diagnosticsReply);
    TransferReply *reply = WebTransfer::postForm({url}, body.toString().toUtf8(), this);
    m_diagnosticsReply = reply;
    connect(reply, &TransferReply::finished, this, [this, reply] { onFinished(reply, Kind::Diagnostics); });
}

void APIService::onFinished(TransferReply *reply, Kind kind)
{
    // This runs inside the reply's own signal, so deletion has to wait for the event loop.
    reply->deleteLater();
    if (reply->failure() != WebTransfer::Failure::None) {
        onFailure(*reply, kind);
        return;
    }
    if (kind == Kind::Diagnostics) {
        emit update();
        return;
    }
    const QByteArray raw = reply->body();
    // Status and session mark are stored before complete() goes out, so they belong to the answer
    // being delivered.
    m_getStatus = reply->httpStatus();
    m_getSessionEnded = reply->endsSession();
    logger.debug(QStringLiteral("HTTP status {0}"), m_getStatus);
    const Json::Result parsed = Json::parse(raw);
    // A body that cannot be parsed is reported through diagnostics but is no failure: there is no
    // retry, and complete() still goes out, carrying null.
    if (!parsed.ok) {
        const QString text = QString::fromUtf8(raw);
        logger.error(QStringLiteral("Error parsing the response. Raw Data: {0}"), text);
        sendDiagnosticData(QStringLiteral("Error parsing the response. Raw Data: ") + text);
    }
    // Before the answer: a start-up that then registers the device anew has told the user first.
    WebTransfer::reportSessionEnd(*reply);
    emit complete(parsed.ok ? parsed.value : QVariant::fromValue(nullptr));
}

void APIService::onFailure(const TransferReply &reply, Kind kind)
{
    const WebTransfer::Failure failure = reply.failure();
    const int code = reply.errorCode();
    const QString text = reply.errorText();
    const QString action = kind == Kind::Get ? m_getAction : QStringLiteral("diagnostics");
    logger.error(QStringLiteral("There was an IO Error: {0} {1} (action {2})"), code, text, action);
    // Limited to the GET, as routeUncaughtErrors() can lead a handled error back into diagnostics,
    // and a failing post would then start the next one.
    if (failure == WebTransfer::Failure::Security && kind == Kind::Get)
        UncaughtErrors::handle(QStringLiteral("Security Error:%1 %2").arg(code).arg(text),
                               QStringLiteral("APIService"));

    // The count is common to both kinds and a success does not lower it: with a limit of 3, two
    // failed GETs and one failed post use it up.
    if (m_errorCount < MAX_RETRIES) {
        ++m_errorCount;
        const FrameClock::Id id = FrameClock::instance().delayedCall(RETRY_DELAY_SECONDS, this, [this, kind] {
            // Cleared before sending, so that apiGet() does not try to cancel a call that has
            // already fired.
            if (kind == Kind::Get)
                m_getRetry = 0;
            resend(kind);
        });
        // Only the GET's retry is remembered, because only a GET is ever replaced by a new one.
        if (kind == Kind::Get)
            m_getRetry = id;
        return;
    }
    // The flags record which kinds are waiting. Each is cleared as it is read, so if both kinds
    // asked the bar, the first callback resends both and the second finds nothing to do. A resend
    // that fails again comes straight back here, as the count is still at its limit.
    if (code == WebTransfer::STREAM_ERROR) {
        (kind == Kind::Get ? m_barGet : m_barDiagnostics) = true;
        WebTransfer::askConnectivityBar(this, [this] {
            if (std::exchange(m_barGet, false))
                resend(Kind::Get);
            if (std::exchange(m_barDiagnostics, false))
                resend(Kind::Diagnostics);
        });
        return;
    }
    WebTransfer::askFailureAlert();
    emit failed(action, code);
}

// Needs no arguments, because the address and the form are kept in members from the first attempt.
void APIService::resend(Kind kind)
{
    if (kind == Kind::Get)
        sendGet();
    else
        postDiagnostics();
}

void APIService::dispose()
{
    // Cuts all listeners off from the three signals but stops no transfer, timer or retry; what
    // those still emit reaches nobody.
    disconnect(this, &APIService::complete, nullptr, nullptr);
    disconnect(this, &APIService::update, nullptr, nullptr);
    disconnect(this, &APIService::failed, nullptr, nullptr);
}
