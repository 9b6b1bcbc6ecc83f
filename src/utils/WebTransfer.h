#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QNetworkAccessManager;
class QTimer;
class QueryBuilder;
class TransferReply;

struct TransferLimits
{
    // Without progress for this long the transfer fails as a stream error;
    // 0: the service's timeout (WebTransfer::timeoutMs()).
    int idleMs = 0;
    // The whole transfer; 0: no deadline.
    int deadlineMs = 0;
    // The body, by Content-Length and while reading; 0: no cap.
    qint64 maxBytes = 0;
};

// The one transport: every request of the app goes through here, and here
// alone are its timeouts, size caps, redirect rules and the rule on the
// session token. A request is handed back as a TransferReply owned by the
// object that asked. The network layer draws nothing: what the user should
// see of a failure is signalled, and the shell shows it.
class WebTransfer : public QObject
{
    Q_OBJECT
public:
    // The error id of a failure to reach the server; it brings the connectivity bar.
    static constexpr int STREAM_ERROR = 2032;

    enum class Failure {
        None,     // an HTTP answer came, whatever its status
        Stream,   // refused, host not found, closed, timed out
        Security, // TLS
        Other,
    };

    // The web service gets the session token where it may travel; an
    // outside host (pictures, video records) never does, and its transfers
    // do not queue behind the service's.
    enum class Destination { Service, Outside };

    using Limits = TransferLimits;
    static constexpr Limits PICTURE_LIMITS{30000, 120000, 32 * 1024 * 1024};
    // A video record is a few hundred bytes.
    static constexpr Limits VIDEO_RECORD_LIMITS{30000, 0, 256 * 1024};

    struct Request
    {
        Request(const QUrl &address, Destination destination = Destination::Service, const Limits &bounds = {})
            : url(address)
            , to(destination)
            , limits(bounds)
        {}
        QUrl url;
        Destination to;
        // For the service: this session instead of the stored one.
        std::optional<QString> token;
        Limits limits;
    };

    // The texts of the alert for a failure that is neither a stream error
    // nor retried.
    static inline const QString ERROR_TITLE = QStringLiteral("Error");
    static inline const QString ERROR_MESSAGE = QStringLiteral("Uh oh, an error has occurred. Try again.");

    static WebTransfer &instance();

    static TransferReply *get(const Request &request, QObject *owner);
    // Sends a form that the HTTP stack cannot send a second time (it resends a
    // request whose connection closed before the answer): the receiver gets
    // it at most once, and such a close is a stream error that the bar may retry.
    static TransferReply *postForm(const Request &request, const QByteArray &body, QObject *owner);
    // Stops a transfer whose answer nobody takes any more: its owner hears
    // nothing of it, and it is deleted. Null does nothing.
    static void abandon(TransferReply *reply);

    // The service's timeout in milliseconds without progress.
    static int timeoutMs();
    static void setTimeoutMs(int ms);

    // Constants::BASE_URL + action, then "&" + params when there are any.
    static QUrl getUrl(const QString &action, const QueryBuilder &params);
    // What goes on the wire for a request: headers, timeout, redirect rule.
    static QNetworkRequest networkRequest(const Request &request);

    // The web service names the session of a signed-in or registered user in
    // this answer header; the client keeps it under SESSION_TOKEN_KEY of the
    // key-value store "local" and sends it back as "Authorization: Bearer".
    static inline const QByteArray SESSION_TOKEN_HEADER = QByteArrayLiteral("X-Session-Token");
    static inline const QString SESSION_TOKEN_KEY = QStringLiteral("sessionToken");
    // Only where nobody on the way can read it: https, or a loopback host.
    static bool maySendSessionToken(const QUrl &url);

    // The service ended the session that the request named (expired, replaced
    // or unknown): HTTP 401 with a Bearer challenge. The clients then dispatch
    // the stage event SESSION_ENDED_EVENT (the shared client right after its
    // delivery, while the page still knows the request as its own).
    static inline const QString SESSION_ENDED_EVENT = QStringLiteral("sessionEnded");
    static void reportSessionEnd(const TransferReply &reply);

    // `text` with every address taken out, so that no query string (api
    // key, parameters) reaches a log or a diagnostics post.
    static QString withoutAddresses(QString text);

    // What the shell is asked to show.
    static void askAlert(const QString &title, const QString &message);
    static void askFailureAlert();
    // A request of `client` did not reach the service: the connectivity bar,
    // whose countdown ends in `retry` (dropped when the client goes).
    static void askConnectivityBar(const QObject *client, const std::function<void()> &retry);
    static void askTouchBlocker(bool up);

signals:
    void alertWanted(const QString &title, const QString &message);
    void connectivityBarWanted(const QObject *client, const std::function<void()> &retry);
    // Up while a request that holds the user is under way.
    void touchBlockerWanted(bool up);

private:
    explicit WebTransfer(QObject *parent = nullptr);
    QNetworkAccessManager &network(Destination to);

    QNetworkAccessManager *m_service = nullptr;
    QNetworkAccessManager *m_outside = nullptr;
};

// One transfer of the transport, owned by the object that asked for it.
// finished() comes once, unless the transfer is abandoned; deleting the
// reply abandons a transfer under way.
class TransferReply : public QObject
{
    Q_OBJECT
public:
    ~TransferReply() override;

    bool isRunning() const { return m_reply != nullptr; }
    QUrl url() const { return m_url; }

    WebTransfer::Failure failure() const { return m_failure; }
    // The platform-style code: STREAM_ERROR for a stream error, else Qt's error number.
    int errorCode() const;
    // Without addresses.
    QString errorText() const { return m_errorText; }
    // The body passed the size cap.
    bool tooLarge() const { return m_tooLarge; }
    // The transfer passed its deadline.
    bool pastDeadline() const { return m_pastDeadline; }

    // 0 when no answer came.
    int httpStatus() const { return m_httpStatus; }
    // 2xx
    bool isSuccessStatus() const { return m_httpStatus >= 200 && m_httpStatus < 300; }
    QByteArray body() const { return m_body; }
    // The session token the answer carries; empty when none (or not one we would send back).
    QString sessionToken() const;
    // See WebTransfer::SESSION_ENDED_EVENT.
    bool endsSession() const;

    // Stops the transfer; finished() does not come.
    void abandon();

signals:
    void finished();

private:
    friend class WebTransfer;
    TransferReply(QNetworkReply *reply, const WebTransfer::Limits &limits, QObject *owner);
    void checkSize();
    void complete();
    void stop(bool tooLarge, bool pastDeadline);
    void release(bool abort);

    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    qint64 m_maxBytes = 0;
    QTimer *m_deadline = nullptr;
    WebTransfer::Failure m_failure = WebTransfer::Failure::None;
    int m_networkError = 0;
    QString m_errorText;
    bool m_tooLarge = false;
    bool m_pastDeadline = false;
    int m_httpStatus = 0;
    QByteArray m_body;
    QByteArray m_tokenHeader;
    QByteArray m_challenge;
};
