/*
 * Turns a screen's call into stage events: a cached answer, if one may be used, is delivered
 * inside the call, and the network's answer or failure follows later. CallWebService chooses
 * between cache and network, sendGet or sendPost starts the transfer, track files it in
 * m_inFlight, and onFinished takes it out and ends in deliver or onFailure. The touch blocker is
 * worked out from the entries of m_inFlight, so an entry has to leave that table before
 * refreshBlocker looks at it. m_last and m_barRetry keep copies of requests that may be sent
 * again.
 */
#include "utils/Webservice.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "platform/PlatformInfo.h"
#include "services/APIService.h"
#include "core/Json.h"
#include "core/Logger.h"
#include "utils/PullToRefreshExcludedList.h"
#include "core/QueryBuilder.h"
#include "utils/TextFileManager.h"
#include "utils/WebTransfer.h"

namespace {
const Logger logger("Webservice");
// Mutates a round but is not on the exclusion list: never cached.
const QString kNeverCached = QStringLiteral("deleteRound");
// Their addresses, forms and answers may carry an e-mail and a password:
// none of it goes to the log or the diagnostics post.
bool isAccountAction(const QString &action)
{
    static const QStringList actions{QStringLiteral("signIn"), QStringLiteral("signUp"), QStringLiteral("editProfile"),
                                     QStringLiteral("resetPassword")};
    return actions.contains(action);
}
// Checked by carriesPassword both as form keys and as query parameter names; a password field left
// out of this list would stay in m_last after its answer.
const QStringList kPasswordFields{QStringLiteral("paswd"), QStringLiteral("old_paswd"), QStringLiteral("new_paswd")};
} // namespace

Webservice::Webservice(QObject *parent)
    : QObject(parent)
{}

Webservice::~Webservice() = default;

Webservice &Webservice::instance()
{
    static Webservice client;
    return client;
}

Webservice &Webservice::ready()
{
    // Init works on instance() and not on ready(), so this first-use call cannot recurse.
    Webservice &self = instance();
    if (!self.m_initialised)
        Init();
    return self;
}

void Webservice::Init(TextFileManager *cache)
{
    Webservice &self = instance();
    // A cache passed in replaces the current one and stays the caller's, so it has to outlive its
    // use here. Without one, a cache already set is kept, and a repeated Init() changes nothing.
    if (cache) {
        self.m_cache = cache;
        self.m_ownCache.reset();
    } else if (!self.m_cache) {
        self.m_ownCache = std::make_unique<TextFileManager>(PlatformInfo::appStorageDir());
        self.m_cache = self.m_ownCache.get();
    }
    if (!self.m_apiService)
        self.m_apiService = new APIService(&self);
    APIService::routeUncaughtErrors();
    self.m_initialised = true;
}

TextFileManager *Webservice::textFileManager()
{
    return ready().m_cache;
}

APIService *Webservice::apiService()
{
    return ready().m_apiService;
}

bool Webservice::isCacheable(const QString &action)
{
    return !PullToRefreshExcludedListCheck(action) && action != kNeverCached;
}

void Webservice::CallWebService(const QString &apiFunc, const QueryBuilder &urlVarsParams, bool ignoreCachedData)
{
    Webservice &self = ready();
    // onFinished builds the same name from the stored Sent when it saves the answer; both places
    // have to derive it alike, or saved answers are never found again.
    const QString fileName = TextFileManager::cacheFileName(apiFunc, urlVarsParams.toString());
    const bool mayUseCache = !Constants::IS_PULL_TO_REFRESH && isCacheable(apiFunc) && !ignoreCachedData;
    if (!mayUseCache || !self.m_cache->IfFileExist(fileName)) {
        isCallFromCache = false;
        self.sendGet(apiFunc, urlVarsParams, true, false);
        return;
    }
    const TextFileManager::ReadResult cached = self.m_cache->read(fileName);
    // Deleting the unreadable file keeps the next call from failing on it again; this call goes on
    // as if nothing had been cached, blocker included.
    if (!cached.ok) {
        logger.error(QStringLiteral("Cached answer of {0} cannot be read, deleted: {1}"), apiFunc, cached.error);
        self.m_cache->DeleteFile(fileName);
        isCallFromCache = false;
        self.sendGet(apiFunc, urlVarsParams, true, false);
        return;
    }
    // Set before the delivery, so that a listener reading the flag during the event already sees
    // true.
    isCallFromCache = true;
    // This Sent only fills the event's detail: it is not tracked and takes no GET serial. The
    // empty Received leaves the status at 0, so the detail has no httpStatus and isRefusal answers
    // false.
    self.deliver(cached.value, {false, apiFunc, urlVarsParams, {}, false, true}, true, Received{});
    self.sendGet(apiFunc, urlVarsParams, false, true);
}

void Webservice::CallWebServiceWithPost(const QString &apiFunc, const QVariantMap &urlVars)
{
    ready().sendPost(apiFunc, urlVars);
}

void Webservice::retryCallWebService()
{
    Webservice &self = ready();
    // Nothing is sent when no request has gone out yet or when forgetPasswords has cleared the
    // last one.
    if (self.m_hasLast)
        self.resend(self.m_last);
}

void Webservice::resend(const Sent &sent)
{
    if (sent.post)
        CallWebServiceWithPost(sent.action, sent.form);
    else
        CallWebService(sent.action, sent.params, false);
}

void Webservice::abandonGet()
{
    // With no GET under way this does nothing, since abandon accepts null. The blocker is not
    // refreshed here: both callers start a new transfer at once, which takes over that state.
    TransferReply *reply = m_getReply;
    m_getReply = nullptr;
    m_inFlight.remove(reply);
    WebTransfer::abandon(reply);
}

void Webservice::track(TransferReply *reply, const Sent &sent)
{
    m_inFlight.insert(reply, sent);
    m_last = sent;
    m_hasLast = true;
    connect(reply, &TransferReply::finished, this, [this, reply] { onFinished(reply); });
    if (sent.blocks)
        showLoader();
}

void Webservice::sendGet(const QString &action, const QueryBuilder &params, bool withBlocker, bool cachedDelivered)
{
    // A blocker put up for the abandoned GET stays until this one ends.
    const bool inherited = m_getReply && m_inFlight.value(m_getReply).blocks;
    abandonGet();
    TransferReply *reply = WebTransfer::get({WebTransfer::getUrl(action, params)}, this);
    m_getReply = reply;
    // Counted up before use, so the first GET gets 1. The newest GET is thus the one whose serial
    // equals m_getSerial, which the bar's retry relies on.
    track(reply, {false, action, params, {}, withBlocker || inherited, cachedDelivered, ++m_getSerial});
}

void Webservice::sendPost(const QString &action, const QVariantMap &form)
{
    abandonGet();
    const QUrl url(Constants::BASE_URL_FOR_POST, QUrl::TolerantMode);
    // Not stored in m_getReply, which is why a later GET leaves a POST running.
    TransferReply *reply = WebTransfer::postForm({url}, QueryBuilder::fromMap(form).toUtf8(), this);
    track(reply, {true, action, {}, form, true, false});
}

void Webservice::refreshBlocker()
{
    for (const Sent &sent : std::as_const(m_inFlight))
        if (sent.blocks)
            return;
    hideLoader();
}

void Webservice::onFinished(TransferReply *reply)
{
    // Taken out first, so that refreshBlocker no longer counts this request; the layer stays up if
    // another blocking one is still in flight.
    const Sent sent = m_inFlight.take(reply);
    if (m_getReply == reply)
        m_getReply = nullptr;
    // Deferred, because the reply is still emitting finished() and is read further down.
    reply->deleteLater();
    refreshBlocker();

    if (reply->failure() != WebTransfer::Failure::None) {
        onFailure(sent, *reply);
        return;
    }
    const QByteArray raw = reply->body();
    const Json::Result parsed = Json::parse(raw);
    QVariant answer = QVariant::fromValue(nullptr);
    bool unchanged = false;
    // An unreadable answer is still delivered below, as null with the unreadable mark, so that a
    // waiting page learns its request has ended.
    if (!parsed.ok) {
        const QString text = isAccountAction(sent.action) ? QStringLiteral("(an answer to %1)").arg(sent.action)
                                                          : QString::fromUtf8(raw);
        logger.error(QStringLiteral("There was an error while processing service response. Raw Data {0}"), text);
        WebTransfer::askAlert(QString(), UNAVAILABLE_MESSAGE);
        m_apiService->sendDiagnosticData(
            QStringLiteral("There was an error while processing service response. Raw Data : ") + text);
    } else {
        answer = parsed.value;
        // Only a 2xx answer to a GET is stored; a refusal's body would otherwise come back from
        // the cache as content on the next call.
        if (!sent.post && isCacheable(sent.action) && reply->isSuccessStatus()) {
            QString error;
            if (!m_cache->SaveTextFile(answer, TextFileManager::cacheFileName(sent.action, sent.params.toString()),
                                       &error, &unchanged))
                logger.error(QStringLiteral("The answer of {0} could not be stored: {1}"), sent.action, error);
        }
    }
    isCallFromCache = false;
    logger.info(QStringLiteral("WebServiceResponse COMPLETED"));
    // Done before the delivery, so that a listener calling retryCallWebService cannot send the
    // passwords again.
    forgetPasswords(sent);
    Received received;
    received.sessionToken = reply->sessionToken();
    received.httpStatus = reply->httpStatus();
    received.unreadable = !parsed.ok;
    received.sessionEnded = reply->endsSession();
    received.unchanged = unchanged;
    deliver(answer, sent, false, received);
    // After the delivery, so that the page still knows the request as its own.
    WebTransfer::reportSessionEnd(*reply);
}

bool Webservice::carriesPassword(const Sent &sent)
{
    for (const QString &field : kPasswordFields) {
        if (sent.form.contains(field))
            return true;
        // Matches a whole parameter name, at the start or after "&". For "id=5&old_paswd=x" the
        // search for "&paswd=" fails and the one for "&old_paswd=" succeeds.
        const QString param = field + QLatin1Char('=');
        const QString params = sent.params.toString();
        if (params.startsWith(param) || params.contains(QLatin1Char('&') + param))
            return true;
    }
    return false;
}

void Webservice::forgetPasswords(const Sent &answered)
{
    // A newer request may have replaced m_last and must stay repeatable. Every POST has serial 0,
    // so the serial alone cannot tell two of them apart, and the contents are compared too.
    const bool same = m_hasLast && m_last.post == answered.post && m_last.getSerial == answered.getSerial
                      && m_last.action == answered.action && m_last.params.toString() == answered.params.toString()
                      && m_last.form == answered.form;
    if (same && carriesPassword(m_last)) {
        m_last = Sent{};
        m_hasLast = false;
    }
}

void Webservice::onFailure(const Sent &sent, const TransferReply &reply)
{
    const int code = reply.errorCode();
    const QString text = isAccountAction(sent.action) ? QString() : reply.errorText();
    logger.error(QStringLiteral("There was an IO Error: {0} {1} (action {2})"), code, text, sent.action);
    if (code == WebTransfer::STREAM_ERROR) {
        // With a cached answer already delivered, a stream error brings no bar and is only
        // reported. Otherwise the failure event waits until the bar's retry is dropped or
        // replaced.
        if (!sent.cachedDelivered) {
            // The bar keeps one retry of this client: the one it replaces ends here.
            if (m_barRetry)
                reportFailure(m_barRetry->sent, WebTransfer::STREAM_ERROR, m_barRetry->error);
            m_barRetry = BarRetry{sent, text};
            WebTransfer::askConnectivityBar(this, [this] {
                // Emptied before resending, so that a retry failing in its turn finds no old entry
                // to report. Example: GET 3 waits here and GET 4 has been sent since; 3 differs
                // from m_getSerial 4, so GET 3 is reported as failed.
                const std::optional<BarRetry> retry = std::exchange(m_barRetry, std::nullopt);
                if (!retry)
                    return;
                // A newer GET is in flight or answered: sending the old one
                // again would abandon it, so the old one ends here.
                if (!retry->sent.post && retry->sent.getSerial != m_getSerial)
                    reportFailure(retry->sent, WebTransfer::STREAM_ERROR, retry->error);
                else
                    resend(retry->sent);
            });
            return;
        }
    } else {
        WebTransfer::askFailureAlert();
    }
    reportFailure(sent, code, text);
}

void Webservice::reportFailure(const Sent &sent, int code, const QString &text)
{
    Stage::instance().dispatchEvent(
        FAILURE_EVENT, QVariant(),
        {{QStringLiteral("action"), sent.action},
         {QStringLiteral("params"), sent.params.toString()},
         {QStringLiteral("method"), sent.post ? QStringLiteral("POST") : QStringLiteral("GET")},
         {QStringLiteral("errorCode"), code},
         {QStringLiteral("error"), text}});
}

void Webservice::deliver(const QVariant &answer, const Sent &sent, bool fromCache, const Received &received)
{
    QVariantMap detail{{QStringLiteral("action"), sent.action},
                       {QStringLiteral("params"), sent.params.toString()},
                       {QStringLiteral("method"), sent.post ? QStringLiteral("POST") : QStringLiteral("GET")},
                       {QStringLiteral("isCallFromCache"), fromCache}};
    // The optional entries are left out rather than set to false or 0; readers take a missing key
    // as "no".
    if (!received.sessionToken.isEmpty())
        detail.insert(QStringLiteral("sessionToken"), received.sessionToken);
    if (received.httpStatus != 0)
        detail.insert(QStringLiteral("httpStatus"), received.httpStatus);
    if (received.unreadable)
        detail.insert(QStringLiteral("unreadable"), true);
    if (received.sessionEnded)
        detail.insert(QStringLiteral("sessionEnded"), true);
    if (received.unchanged)
        detail.insert(UNCHANGED_DETAIL, true);
    Stage::instance().dispatchEvent(RESPONSE_EVENT, answer, detail);
}

bool Webservice::isRefusal(const QVariantMap &detail)
{
    const auto status = detail.constFind(QStringLiteral("httpStatus"));
    // No status means a cached delivery, which is never a refusal. With one, 204 gives false and
    // 404 gives true.
    if (status == detail.cend())
        return false;
    const int code = status->toInt();
    return code < 200 || code >= 300;
}

bool Webservice::isUnreadable(const QVariantMap &detail)
{
    return detail.value(QStringLiteral("unreadable")).toBool();
}

QString Webservice::refusalText(const QVariant &answer, const QString &fallback)
{
    // An answer that is no map, such as null, yields an empty map here and so the fallback. The
    // entries are tried in key order, and the first non-empty text wins.
    const QVariantMap errors = answer.toMap().value(QStringLiteral("errors")).toMap();
    for (const QVariant &text : errors)
        if (!text.toString().isEmpty())
            return text.toString();
    return fallback;
}

void Webservice::alertRefusal(const QVariant &answer)
{
    WebTransfer::askAlert(QString(), refusalText(answer, UNAVAILABLE_MESSAGE));
}

void Webservice::showLoader()
{
    // A flag and not a count: one hideLoader takes the layer down however often showLoader was
    // called.
    instance().m_loaderUp = true;
    WebTransfer::askTouchBlocker(true);
}

void Webservice::hideLoader()
{
    Webservice &self = instance();
    const bool wasUp = std::exchange(self.m_loaderUp, false);
    if (wasUp)
        WebTransfer::askTouchBlocker(false);
}

bool Webservice::isLoaderUp()
{
    return instance().m_loaderUp;
}
