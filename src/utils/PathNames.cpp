/*
 * Escapes a name into one path segment and decodes it again. safeSegment() writes unsafe
 * characters as %XX, and fromSegment() reverses that in a single pass from left to right.
 */
#include "utils/PathNames.h"

namespace PathNames {

namespace {
void appendEscaped(QString &out, QChar c)
{
    // Characters outside Latin-1 are never escaped, so one %XX per char is enough.
    out += QLatin1Char('%');
    out += QString::number(c.unicode(), 16).toUpper().rightJustified(2, QLatin1Char('0'));
}
int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return -1;
}
} // namespace

QString safeSegment(const QString &name)
{
    // No other name yields a bare "%", because a percent sign in a name becomes "%25".
    if (name.isEmpty())
        return QStringLiteral("%");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString(QStringLiteral("%2E")).repeated(name.size());
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        const ushort u = c.unicode();
        // The percent sign is escaped too, or "a%2Fb" and "a/b" would share a segment; they become
        // "a%252Fb" and "a%2Fb".
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || c == QLatin1Char('%') || c == QLatin1Char('/')
            || c == QLatin1Char('\\'))
            appendEscaped(out, c);
        else
            out += c;
    }
    return out;
}

QString fromSegment(const QString &segment)
{
    if (segment == QLatin1String("%"))
        return {};
    QString out;
    out.reserve(segment.size());
    for (qsizetype i = 0; i < segment.size(); ++i) {
        // An escape needs two characters after the sign; a cut-off one such as "a%2" is copied as
        // it stands.
        if (segment.at(i) == QLatin1Char('%') && i + 2 < segment.size()) {
            const int hi = hexValue(segment.at(i + 1));
            const int lo = hexValue(segment.at(i + 2));
            if (hi >= 0 && lo >= 0) {
                out += QChar(char16_t(hi * 16 + lo));
                i += 2;
                continue;
            }
        }
        out += segment.at(i);
    }
    return out;
}

} // namespace PathNames
