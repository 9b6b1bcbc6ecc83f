#include "utils/WebTransfer.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"

#include <QNetworkAccessManager>
#include <QHostAddress>
#include <QNetworkReply>
#include <QRegularExpression>

namespace WebTransfer {

namespace {
int g_timeoutMs = 30000;
}

QNetworkAccessManager &network()
{
    static QNetworkAccessManager manager;
    return manager;
}

namespace {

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
    qint64 bytesAvailable() const override { return m_bytes.size() - m_read + QIODevice::bytesAvailable(); }
    bool atEnd() const override { return m_read >= m_bytes.size() && QIODevice::bytesAvailable() == 0; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = qMin(maxSize, qint64(m_bytes.size()) - m_read);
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

} // namespace

QNetworkReply *postOnce(const QNetworkRequest &request, const QByteArray &body)
{
    QNetworkRequest once(request);
    once.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    once.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    auto *device = new OneShotBody(body);
    QNetworkReply *reply = network().post(once, device);
    device->setParent(reply);
    return reply;
}

int timeoutMs()
{
    return g_timeoutMs;
}

void setTimeoutMs(int ms)
{
    g_timeoutMs = ms;
}

QUrl getUrl(const QString &action, const QueryBuilder &params)
{
    QString text = Constants::BASE_URL + QueryBuilder::encode(action);
    if (!params.isEmpty())
        text += QLatin1Char('&') + params.toString();
    return QUrl(text, QUrl::TolerantMode);
}

QNetworkRequest getRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(g_timeoutMs);
    authorize(request);
    return request;
}

bool maySendSessionToken(const QUrl &url)
{
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    const QString host = url.host();
    return host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || QHostAddress(host).isLoopback();
}

void authorize(QNetworkRequest &request)
{
    authorize(request, Shared_Object::getFromOther(SESSION_TOKEN_KEY).toString());
}

void authorize(QNetworkRequest &request, const QString &token)
{
    if (token.isEmpty() || !maySendSessionToken(request.url()))
        return;
    request.setRawHeader(QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token.toLatin1());
}

QString sessionTokenOf(const QNetworkReply *reply)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9._~+/=-]{1,512}$"));
    const QString token = QString::fromLatin1(reply->rawHeader(SESSION_TOKEN_HEADER)).trimmed();
    // Anything else could not travel back in a header unchanged.
    return shape.match(token).hasMatch() ? token : QString();
}

bool endsSession(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 401
           && reply->rawHeader(QByteArrayLiteral("WWW-Authenticate")).trimmed().startsWith("Bearer");
}

void reportSessionEnd(const QNetworkReply *reply)
{
    if (endsSession(reply))
        Stage::instance().dispatchEvent(SESSION_ENDED_EVENT);
}

QNetworkRequest formRequest(const QUrl &url)
{
    QNetworkRequest request = getRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return request;
}

void abandon(QNetworkReply *reply, const QObject *receiver)
{
    if (!reply)
        return;
    QObject::disconnect(reply, nullptr, receiver, nullptr);
    reply->abort();
    reply->deleteLater();
}

Failure failureOf(const QNetworkReply *reply)
{
    // Qt's codes below 100 are failures of the connection itself, also after
    // the head of an answer came (cut off, timed out): the body is incomplete.
    const bool connectionFailed = reply->error() > QNetworkReply::NoError && reply->error() < 100;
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

int errorCode(const QNetworkReply *reply)
{
    return failureOf(reply) == Failure::Stream ? STREAM_ERROR : int(reply->error());
}

QString withoutAddresses(QString text)
{
    static const QRegularExpression address(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://\\S*"));
    return text.replace(address, QStringLiteral("<address>"));
}

QString errorText(const QNetworkReply *reply)
{
    return withoutAddresses(reply->errorString());
}

bool isSuccessStatus(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status < 300;
}

} // namespace WebTransfer
