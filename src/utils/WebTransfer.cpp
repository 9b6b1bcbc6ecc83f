/*
 * Builds and sends the app's HTTP requests and reduces each outcome to one finished signal with a
 * failure kind, status and body. get and postForm share networkRequest, which sets the timeout,
 * session token and redirect rule, and wrap Qt's reply in a TransferReply. That object ends by
 * complete, by stop when a size or time limit is passed, or silently by abandon; all three let go
 * of Qt's reply through release. Requests to alert the user leave as signals of the single
 * WebTransfer instance.
 */
#include "utils/WebTransfer.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Read when a request is built, so a change does not affect transfers already under way.
int g_timeoutMs = 30000;

// A body that can be read once: the stack's resend needs a rewind, which fails.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(const QByteArray &bytes)
        : m_bytes(bytes)
    {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    bool seek(qint64) override { return false; }
    qint64 size() const override { return m_bytes.size(); }
    // QIODevice may read ahead into its own buffer. Of 100 bytes with 60 fetched and 10 consumed,
    // 40 remain here and 50 there, so 90 are available.
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_read >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_bytes.size()) - m_read);
        // At the end of the data -1 reports that no more will come; a request for zero bytes
        // before the end gets 0.
        if (n <= 0)
            return m_read >= m_bytes.size() ? -1 : 0;
        memcpy(data, m_bytes.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_read = 0;
};

WebTransfer::Failure classify(const QNetworkReply *reply)
{
    using Failure = WebTransfer::Failure;
    // Qt's codes below 100 are failures of the connection itself, also after
    // the head of an answer came (cut off, timed out): the body is incomplete.
    const bool connectionFailed = reply->error() > QNetworkReply::NoError && reply->error() < 100;
    // An HTTP error status is still a complete answer: a 404 sets a Qt error above 100 but gives
    // None here, so its body is read and the caller judges the status.
    if (!connectionFailed && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return Failure::None;
    switch (reply->error()) {
    case QNetworkReply::NoError:
        return Failure::None;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // our own aborts are never seen: only the timeout
    case QNetworkReply::ContentReSendError:     // a form closed on before its answer
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return Failure::Stream;
    case QNetworkReply::SslHandshakeFailedError:
        return Failure::Security;
    default:
        return Failure::Other;
    }
}

// Under load the HTTP stack can take a connection closed inside the body for
// the end of the answer; the announced length tells. An encoded body is
// counted decoded, so only a plain one can be checked.
bool cutShort(const QNetworkReply *reply)
{
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader(QByteArrayLiteral("Content-Encoding")).trimmed().toLower();
    if (!announced.isValid() || !(encoding.isEmpty() || encoding == "identity"))
        return false;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // These statuses carry no body, though their headers may announce a length.
    if (status == 204 || status == 304)
        return false;
    // Counts the unread bytes, so it must run before the body is read: 1000 announced and 600
    // present means cut short.
    return reply->bytesAvailable() < announced.toLongLong();
}

} // namespace

// ---------------------------------------------------------------- transport

WebTransfer::WebTransfer(QObject *parent)
    : QObject(parent)
    , m_service(new QNetworkAccessManager(this))
    , m_outside(new QNetworkAccessManager(this))
{}

WebTransfer &WebTransfer::instance()
{
    // Never destroyed: replies may still be under way when the application ends.
    static WebTransfer *transport = new WebTransfer;
    return *transport;
}

QNetworkAccessManager &WebTransfer::network(Destination to)
{
    // Each manager has its own connections and cookies, so the service shares neither with outside
    // hosts.
    return to == Destination::Service ? *m_service : *m_outside;
}

int WebTransfer::timeoutMs()
{
    return g_timeoutMs;
}

void WebTransfer::setTimeoutMs(int ms)
{
    g_timeoutMs = ms;
}

QUrl WebTransfer::getUrl(const QString &action, const QueryBuilder &params)
{
    // The action is appended directly and the parameters begin with "&", so the base address must
    // already end inside a query.
    QString text = Constants::BASE_URL + QueryBuilder::encode(action);
    if (!params.isEmpty())
        text += QLatin1Char('&') + params.toString();
    return QUrl(text, QUrl::TolerantMode);
}

// The token may travel over https, or over plain http to this machine itself. A host name other
// than localhost does not parse as an address and so is no loopback.
bool WebTransfer::maySendSessionToken(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

QNetworkRequest WebTransfer::networkRequest(const Request &request)
{
    QNetworkRequest out(request.url);
    // This limit is on silence: it starts afresh whenever bytes move. The deadline in
    // TransferReply limits the whole transfer.
    out.setTransferTimeout(request.limits.idleMs > 0 ? request.limits.idleMs : g_timeoutMs);
    bool carriesToken = false;
    if (request.to == Destination::Service) {
        // A token given with the request wins over the stored one, even when empty; an empty one
        // sends the request without the header.
        const QString token =
            request.token ? *request.token : Shared_Object::getFromOther(SESSION_TOKEN_KEY).toString();
        if (!token.isEmpty() && maySendSessionToken(request.url)) {
            out.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toLatin1());
            carriesToken = true;
        }
    }
    // The token goes with a redirect, so it stays within its origin; other
    // requests follow any redirect that is no less safe.
    out.setAttribute(QNetworkRequest::RedirectPolicyAttribute, carriesToken
                                                                   ? QNetworkRequest::SameOriginRedirectPolicy
                                                                   : QNetworkRequest::NoLessSafeRedirectPolicy);
    return out;
}

TransferReply *WebTransfer::get(const Request &request, QObject *owner)
{
    return new TransferReply(instance().network(request.to).get(networkRequest(request)), request.limits, owner);
}

TransferReply *WebTransfer::postForm(const Request &request, const QByteArray &body, QObject *owner)
{
    QNetworkRequest once = networkRequest(request);
    once.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // Without this Qt would first copy a sequential body into a buffer that it can rewind, and
    // could then send the form twice. Unbuffered sending needs the length set in advance, as done
    // below.
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    once.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = instance().network(request.to).post(once, device);
    // Qt reads the body while sending, so the device has to live as long as the reply.
    device->setParent(reply);
    return new TransferReply(reply, request.limits, owner);
}

void WebTransfer::abandon(TransferReply *reply)
{
    if (!reply)
        return;
    // Silenced at once but deleted later, so this may be called from a slot of the reply's own
    // signal.
    reply->abandon();
    reply->deleteLater();
}

void WebTransfer::reportSessionEnd(const TransferReply &reply)
{
    if (reply.endsSession())
        Stage::instance().dispatchEvent(SESSION_ENDED_EVENT);
}

// Replaces everything from a scheme to the next white space, since Qt's error texts often quote
// the full address with its parameters.
QString WebTransfer::withoutAddresses(QString text)
{
    static const QRegularExpression address(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://\\S*"));
    return text.replace(address, QStringLiteral("<address>"));
}

void WebTransfer::askAlert(const QString &title, const QString &message)
{
    emit instance().alertWanted(title, message);
}

void WebTransfer::askFailureAlert()
{
    askAlert(ERROR_TITLE, ERROR_MESSAGE);
}

void WebTransfer::askConnectivityBar(const QObject *client, const std::function<void()> &retry)
{
    emit instance().connectivityBarWanted(client, retry);
}

void WebTransfer::askTouchBlocker(bool up)
{
    emit instance().touchBlockerWanted(up);
}

// -------------------------------------------------------------------- reply

TransferReply::TransferReply(QNetworkReply *reply, const WebTransfer::Limits &limits, QObject *owner)
    : QObject(owner)
    , m_reply(reply)
    , m_url(reply->url())
    , m_maxBytes(limits.maxBytes)
{
    connect(reply, &QNetworkReply::finished, this, &TransferReply::complete);
    // A limit of zero or less means no limit, and the size checks are then not connected.
    if (m_maxBytes > 0) {
        connect(reply, &QNetworkReply::metaDataChanged, this, &TransferReply::checkSize);
        connect(reply, &QNetworkReply::readyRead, this, &TransferReply::checkSize);
    }
    if (limits.deadlineMs > 0) {
        // Not restarted by arriving data, so it also ends an answer that trickles in too slowly
        // for the silence timeout to fire.
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, [this] { stop(false, true); });
        m_deadline->start(limits.deadlineMs);
    }
}

TransferReply::~TransferReply()
{
    abandon();
}

int TransferReply::errorCode() const
{
    // All stream failures share one code; other outcomes keep Qt's own, such as
    // ContentNotFoundError for a 404.
    return m_failure == WebTransfer::Failure::Stream ? WebTransfer::STREAM_ERROR : m_networkError;
}

QString TransferReply::sessionToken() const
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9._~+/=-]{1,512}$"));
    // Surrounding blanks are cut first. "abc=" passes, while "a b", an empty header or more than
    // 512 characters gives a null string.
    const QString token = QString::fromLatin1(m_tokenHeader).trimmed();
    // Anything else could not travel back in a header unchanged.
    return shape.match(token).hasMatch() ? token : QString();
}

bool TransferReply::endsSession() const
{
    // A 401 alone is not enough; the answer must also ask for a Bearer token.
    return m_httpStatus == 401 && m_challenge.trimmed().startsWith("Bearer");
}

void TransferReply::abandon()
{
    release(true);
}

void TransferReply::release(bool abort)
{
    if (m_deadline)
        m_deadline->stop();
    if (QNetworkReply *reply = m_reply) {
        // Cleared and disconnected before the abort, because abort emits finished at once and
        // would lead back into complete. A second call finds null and does nothing.
        m_reply = nullptr;
        reply->disconnect(this);
        if (abort)
            reply->abort();
        reply->deleteLater();
    }
}

void TransferReply::checkSize()
{
    if (!m_reply)
        return;
    const QVariant announced = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // The announced length can end a transfer before its body arrives; the byte count covers
    // answers that announce none or too little.
    if ((announced.isValid() && announced.toLongLong() > m_maxBytes) || m_reply->bytesAvailable() > m_maxBytes)
        stop(true, false);
}

void TransferReply::stop(bool tooLarge, bool pastDeadline)
{
    if (!m_reply)
        return;
    // A reply that has already finished is only let go, not aborted.
    release(m_reply->isRunning());
    m_tooLarge = tooLarge;
    m_pastDeadline = pastDeadline;
    m_failure = pastDeadline ? WebTransfer::Failure::Stream : WebTransfer::Failure::Other;
    m_networkError = pastDeadline ? QNetworkReply::TimeoutError : QNetworkReply::UnknownContentError;
    m_errorText = pastDeadline ? QStringLiteral("The transfer took longer than allowed")
                               : QStringLiteral("The answer is larger than %1 bytes").arg(m_maxBytes);
    // Emitted last, when the outcome is fully set and Qt's reply is released, so that a slot sees
    // the final state.
    emit finished();
}

void TransferReply::complete()
{
    QNetworkReply *reply = m_reply;
    if (!reply)
        return;
    // Checked again because the last bytes may come together with the end of the transfer.
    if (m_maxBytes > 0 && reply->bytesAvailable() > m_maxBytes) {
        stop(true, false);
        return;
    }
    m_httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_failure = classify(reply);
    m_networkError = int(reply->error());
    m_errorText = WebTransfer::withoutAddresses(reply->errorString());
    if (m_failure == WebTransfer::Failure::None && cutShort(reply)) {
        m_failure = WebTransfer::Failure::Stream;
        m_networkError = QNetworkReply::RemoteHostClosedError;
        m_errorText = QStringLiteral("The answer was cut short");
    }
    m_tokenHeader = reply->rawHeader(WebTransfer::SESSION_TOKEN_HEADER);
    m_challenge = reply->rawHeader(QByteArrayLiteral("WWW-Authenticate"));
    // On failure the body stays empty, so a partial answer is not handed on.
    if (m_failure == WebTransfer::Failure::None)
        m_body = reply->readAll();
    // Everything needed was copied out above, as Qt's reply is no longer reachable after this.
    release(false);
    emit finished();
}
