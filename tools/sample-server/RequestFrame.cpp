/*
 * Reads parameters from a request, splits encoded name=value text into pairs, converts numbers
 * strictly and prepares a request for the log with passwords masked.
 */
#include "RequestFrame.h"

#include <QRegularExpression>

QString FrameRequest::param(const QString &name) const
{
    // The form wins over the query, even when its value is empty. A missing name also yields an
    // empty string; has() tells the two apart.
    if (form.contains(name))
        return form.value(name);
    return query.value(name);
}

bool FrameRequest::has(const QString &name) const
{
    return form.contains(name) || query.contains(name);
}

namespace Frame {

QHash<QString, QString> parsePairs(const QByteArray &text, bool plusIsSpace)
{
    QHash<QString, QString> pairs;
    const QList<QByteArray> parts = text.split('&');
    for (QByteArray part : parts) {
        if (part.isEmpty())
            continue;
        // Must come before percent-decoding, so that an encoded plus survives: "a%2Bb+c" becomes
        // "a+b c".
        if (plusIsSpace)
            part.replace('+', ' ');
        // Only the first "=" separates, so "a=b=c" gives the value "b=c"; a part without one gets
        // an empty value. A repeated name keeps its last value.
        const qsizetype eq = part.indexOf('=');
        const QByteArray name = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        pairs.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                     QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return pairs;
}

std::optional<qint64> toInt(const QString &text)
{
    // Twelve digits always fit a qint64, so the conversion cannot overflow. Empty text, "+5" and
    // "1.5" give nullopt.
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]{1,12}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

static QJsonObject maskedPairs(const QHash<QString, QString> &pairs)
{
    // Names are matched exactly, so any new secret parameter must be added here or its value is
    // logged.
    static const QStringList secrets{QStringLiteral("paswd"), QStringLiteral("old_paswd"), QStringLiteral("new_paswd")};
    QJsonObject out;
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        QString value = it.value();
        if (secrets.contains(it.key()))
            value = value.isEmpty() ? QString() : QStringLiteral("***");
        else if (value.size() > 512)
            value = QStringLiteral("<%1 characters>").arg(value.size());
        // A name is outside input too: a huge one must not fill the log.
        const QString name = it.key().size() > 64 ? it.key().left(64) + QStringLiteral("...") : it.key();
        out.insert(name, value);
    }
    return out;
}

QJsonObject logEntry(const FrameRequest &request)
{
    return QJsonObject{{QStringLiteral("method"), request.method},
                       {QStringLiteral("path"), request.path},
                       {QStringLiteral("action"), request.action()},
                       {QStringLiteral("params"), maskedPairs(request.query)},
                       {QStringLiteral("form"), maskedPairs(request.form)}};
}

bool isSafeHost(const QString &host)
{
    // Checks characters and lengths only: "localhost:8080" passes, while a slash, a space or a
    // bracketed IPv6 address fails.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9.\\-]{1,253}(:[0-9]{1,5})?$"));
    return pattern.match(host).hasMatch();
}

} // namespace Frame
