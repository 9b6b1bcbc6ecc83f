#pragma once

#include "core/QueryBuilder.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>

class APIService;
class TextFileManager;
class TransferReply;

// The shared client through which the screens talk to the web service. A GET
// is answered first from the response cache, inside the call, and then from
// the network; every answer is the stage event "WebServiceResponse" (data: the
// answer; detail: action, params, method, isCallFromCache and, for an answer
// from the network, its HTTP status as httpStatus, "unreadable" when it was no
// JSON, and "unchanged" when it equals the cached one). One GET is in
// flight at a time, and a new GET abandons the one before; a POST is never
// abandoned. While an uncached GET or a POST is under way the client asks the
// shell for a transparent layer that swallows every touch; the connectivity
// bar and the alerts are asked of the shell too (WebTransfer's signals).
class Webservice : public QObject
{
    Q_OBJECT
public:
    static inline const QString RESPONSE_EVENT = QStringLiteral("WebServiceResponse");
    // A transfer failed and no retry follows; detail: action, params, method,
    // errorCode, error.
    static inline const QString FAILURE_EVENT = QStringLiteral("WebServiceFailure");
    // Detail of a fresh delivery whose answer equals the one already cached.
    static inline const QString UNCHANGED_DETAIL = QStringLiteral("unchanged");
    static inline const QString UNAVAILABLE_MESSAGE = QStringLiteral("Sorry, content currently unavailable");

    // Once, before the first request. Without a cache the client keeps its
    // own in the app storage directory.
    static void Init(TextFileManager *cache = nullptr);

    // The parameters reach the address only through the builder, encoded.
    static void CallWebService(const QString &apiFunc, const QueryBuilder &urlVarsParams = {},
                               bool ignoreCachedData = false);
    // The form names the action in its own field "action".
    static void CallWebServiceWithPost(const QString &apiFunc, const QVariantMap &urlVars);
    // Sends the last request again.
    static void retryCallWebService();

    static void showLoader();
    static void hideLoader();
    // A request that holds the user is under way.
    static bool isLoaderUp();

    // An answer from the network whose HTTP status is not 2xx: its body is
    // the service's reason, never content.
    static bool isRefusal(const QVariantMap &detail);
    // An answer that was no JSON: the client has told the user, and the
    // delivery carries null.
    static bool isUnreadable(const QVariantMap &detail);
    // The service's own words in an answer's `errors`, or `fallback`.
    static QString refusalText(const QVariant &answer, const QString &fallback);
    // Tells the user that the request was refused, in the service's words
    // where it gave some.
    static void alertRefusal(const QVariant &answer);

    // Whether the action's answers may be read from and stored in the cache.
    static bool isCacheable(const QString &action);

    // True from a cached delivery until a network answer is handled.
    static inline bool isCallFromCache = false;

    static TextFileManager *textFileManager();
    static APIService *apiService();

private:
    struct Sent
    {
        bool post = false;
        QString action;
        QueryBuilder params;
        QVariantMap form;
        bool blocks = false;
        bool cachedDelivered = false;
        // Which GET of this client it is, counted from 1; 0 for a POST.
        quint64 getSerial = 0;
    };

    explicit Webservice(QObject *parent = nullptr);
    ~Webservice() override;
    static Webservice &instance();
    static Webservice &ready();

    void sendGet(const QString &action, const QueryBuilder &params, bool withBlocker, bool cachedDelivered);
    void sendPost(const QString &action, const QVariantMap &form);
    void track(TransferReply *reply, const Sent &sent);
    void abandonGet();
    void onFinished(TransferReply *reply);
    void onFailure(const Sent &sent, const TransferReply &reply);
    void resend(const Sent &sent);
    // What came with a network answer besides its body; each goes into the
    // event's detail: the session token its header carried ("sessionToken"),
    // its HTTP status ("httpStatus"), that it was no JSON ("unreadable"), that
    // the service ended the session ("sessionEnded"; the user has been told)
    // and that it equals the cached answer ("unchanged").
    struct Received
    {
        QString sessionToken;
        int httpStatus = 0;
        bool unreadable = false;
        bool sessionEnded = false;
        bool unchanged = false;
    };
    void deliver(const QVariant &answer, const Sent &sent, bool fromCache, const Received &received);
    // Once answered, a request's passwords are kept nowhere.
    void forgetPasswords(const Sent &answered);
    static bool carriesPassword(const Sent &sent);
    void reportFailure(const Sent &sent, int code, const QString &error);
    void refreshBlocker();

    bool m_initialised = false;
    TextFileManager *m_cache = nullptr;
    std::unique_ptr<TextFileManager> m_ownCache;
    APIService *m_apiService = nullptr;
    QHash<TransferReply *, Sent> m_inFlight;
    QPointer<TransferReply> m_getReply;
    quint64 m_getSerial = 0;
    // The request the connectivity bar will send again, with its error text.
    struct BarRetry
    {
        Sent sent;
        QString error;
    };
    std::optional<BarRetry> m_barRetry;
    Sent m_last;
    bool m_hasLast = false;
    bool m_loaderUp = false;
};
