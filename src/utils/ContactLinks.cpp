/*
 * Turns loosely typed contact values into web, mail, map and phone targets and passes them to the
 * platform or the app's frame. Each builder first sends its value through text(), and a value
 * without content comes out as an empty result. open() and offerCall() take such a result as
 * nothing to do, so callers need no check of their own.
 */
#include "utils/ContactLinks.h"

#include "constants/Constants.h"
#include "platform/PlatformInfo.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <QMetaObject>

namespace ContactLinks {

namespace {
QString text(const QVariant &value)
{
    // Several blanks pass hasValue(), but trimming then leaves them empty, so the callers'
    // isEmpty() tests catch them.
    return Toolbelt::hasValue(value, true) ? value.toString().trimmed() : QString();
}
} // namespace

QUrl web(const QVariant &address)
{
    // Strict mode rejects a malformed address instead of repairing it. A bare host name without a
    // scheme parses as a path, so its host is empty and it is refused below.
    const QUrl url(text(address), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return {};
    return url;
}

QUrl mail(const QVariant &address)
{
    const QString to = text(address);
    if (to.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode: "?", "&" and "#" stay part of the address instead of adding fields.
    url.setPath(to, QUrl::DecodedMode);
    return url;
}

QUrl directions(const QVariant &address)
{
    const QString to = text(address);
    if (to.isEmpty())
        return {};
    // The configured address: scheme, host and path.
    QUrl url(Constants::MAP_HOST);
    if (url.path().isEmpty())
        url.setPath(QStringLiteral("/"));
    // Encoded before joining, so an "&" in the address becomes "%26" and cannot start another
    // query field.
    url.setQuery(QStringLiteral("saddr=Current+Location&daddr=") + QString::fromLatin1(QUrl::toPercentEncoding(to)));
    return url;
}

QString phone(const QVariant &number)
{
    return text(number);
}

bool open(const QUrl &url)
{
    return url.isValid() && !url.isEmpty() && PlatformInfo::openUrl(url);
}

void offerCall(const QString &number)
{
    if (number.isEmpty())
        return;
    // showMesg is looked up by name at run time, so the frame must keep it invokable with three
    // QString arguments.
    if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data())
        QMetaObject::invokeMethod(frame, "showMesg", Q_ARG(QString, QString(QLatin1String(""))), Q_ARG(QString, number),
                                  Q_ARG(QString, QStringLiteral("Call")));
}

} // namespace ContactLinks
