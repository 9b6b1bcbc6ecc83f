#pragma once

#include <QNetworkRequest>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QueryBuilder;
class QNetworkReply;
class QObject;

// What the two web-service clients share about one transfer: the request
// frame, the timeout and how a failed transfer is classified.
namespace WebTransfer {

// The error id of a failure to reach the server; it brings the connectivity bar.
constexpr int STREAM_ERROR = 2032;

enum class Failure {
    None,     // an HTTP answer came, whatever its status
    Stream,   // refused, host not found, closed, timed out
    Security, // TLS
    Other,
};

QNetworkAccessManager &network();

// Sends a form that the HTTP stack cannot send a second time (it resends a
// request whose connection closed before the answer): the service receives it
// at most once, and such a close is a stream error that the bar may retry.
QNetworkReply *postOnce(const QNetworkRequest &request, const QByteArray &body);

// Milliseconds without progress after which a transfer fails as a stream error.
int timeoutMs();
void setTimeoutMs(int ms);

// Constants::BASE_URL + action, then "&" + params when there are any.
QUrl getUrl(const QString &action, const QueryBuilder &params);
// Every request carries the stored session token (see authorize()).
QNetworkRequest getRequest(const QUrl &url);
QNetworkRequest formRequest(const QUrl &url);

// The web service names the session of a signed-in or registered user in
// this answer header; the client keeps it under SESSION_TOKEN_KEY of the
// key-value store "local" and sends it back as "Authorization: Bearer".
inline const QByteArray SESSION_TOKEN_HEADER = QByteArrayLiteral("X-Session-Token");
inline const QString SESSION_TOKEN_KEY = QStringLiteral("sessionToken");
// Only where nobody on the way can read it: https, or a loopback host.
bool maySendSessionToken(const QUrl &url);
void authorize(QNetworkRequest &request);
// With that token instead of the stored one.
void authorize(QNetworkRequest &request, const QString &token);
// The token an answer carries; empty when none (or not one we would send back).
QString sessionTokenOf(const QNetworkReply *reply);

// The service ended the session that the request named (expired, replaced
// or unknown): HTTP 401 with a Bearer challenge. The clients then dispatch
// the stage event SESSION_ENDED_EVENT (the shared client right after its
// delivery, while the page still knows the request as its own).
bool endsSession(const QNetworkReply *reply);
inline const QString SESSION_ENDED_EVENT = QStringLiteral("sessionEnded");
void reportSessionEnd(const QNetworkReply *reply);

// Stops a transfer whose answer nobody takes any more: receiver hears
// nothing of it and the reply is deleted. Null does nothing.
void abandon(QNetworkReply *reply, const QObject *receiver);

Failure failureOf(const QNetworkReply *reply);
// The platform-style code: STREAM_ERROR for a stream error, else Qt's error number.
int errorCode(const QNetworkReply *reply);
// The reply's error text with every address taken out, so that no query
// string (api key, parameters) reaches a log or a diagnostics post.
QString errorText(const QNetworkReply *reply);
QString withoutAddresses(QString text);
// 2xx
bool isSuccessStatus(const QNetworkReply *reply);

} // namespace WebTransfer
