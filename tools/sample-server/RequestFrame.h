#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <optional>

// One request of the web-service frame, decoded: the query string of a GET
// and the form body of a POST, each as name -> value.
struct FrameRequest
{
    QString method; // "GET" or "POST"
    QString path;   // URL path, decoded
    QHash<QString, QString> query;
    QHash<QString, QString> form;
    QString host;   // "127.0.0.1:PORT", used to build picture addresses
    QString bearer; // the session token of an "Authorization: Bearer" header

    // A parameter of either part; the form wins for POST.
    QString param(const QString &name) const;
    bool has(const QString &name) const;
    QString action() const { return param(QStringLiteral("action")); }
};

namespace Frame {
// Splits "a=1&b=2" into pairs and percent-decodes them. Form bodies use
// application/x-www-form-urlencoded, where '+' stands for a blank; the app's
// GET parameters are sent raw, where '+' is itself.
QHash<QString, QString> parsePairs(const QByteArray &text, bool plusIsSpace);

// Strict decimal integer (optional leading '-'), nothing else.
std::optional<qint64> toInt(const QString &text);

// The request log entry: method, path, action, parameters and form, with
// passwords masked and large values shortened.
QJsonObject logEntry(const FrameRequest &request);

// A Host header we are willing to echo back into addresses.
bool isSafeHost(const QString &host);
} // namespace Frame
