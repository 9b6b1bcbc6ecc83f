#include "common/HtmlSubset.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QRegularExpression &entityPattern()
{
    static const QRegularExpression re(QStringLiteral("^&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z][a-zA-Z0-9]{1,31});"));
    return re;
}

// A tag of the subset: name, whether it closes, and its raw attribute text.
const QRegularExpression &tagPattern()
{
    static const QRegularExpression re(QStringLiteral("^<\\s*(/?)\\s*([a-zA-Z][a-zA-Z0-9]*)((?:\\s+[^<>]*)?)\\s*/?\\s*>"));
    return re;
}

const QRegularExpression &attributePattern()
{
    static const QRegularExpression re(QStringLiteral("([a-zA-Z-]+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+))"));
    return re;
}

bool validAttribute(const QString &name, const QString &value)
{
    static const QRegularExpression face(QStringLiteral("^[A-Za-z0-9 _-]{1,64}$"));
    static const QRegularExpression size(QStringLiteral("^[+-]?[0-9]{1,4}(\\.[0-9]{1,6})?$"));
    static const QRegularExpression color(QStringLiteral("^(#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8}|[a-zA-Z]{1,20})$"));
    if (name == QLatin1String("face"))
        return face.match(value).hasMatch();
    if (name == QLatin1String("size"))
        return size.match(value).hasMatch();
    if (name == QLatin1String("color"))
        return color.match(value).hasMatch();
    return false;
}

QString fontOpening(const QString &attributes)
{
    QString face, size, color;
    auto it = attributePattern().globalMatch(attributes);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString name = m.captured(1).toLower();
        QString value = m.captured(2);
        if (value.isNull())
            value = m.captured(3);
        if (value.isNull())
            value = m.captured(4);
        value = value.trimmed();
        if (!validAttribute(name, value))
            continue;
        if (name == QLatin1String("face"))
            face = value;
        else if (name == QLatin1String("size"))
            size = value;
        else
            color = value;
    }
    QString out = QStringLiteral("<font");
    if (!face.isEmpty())
        out += QStringLiteral(" face=\"") + face + QLatin1Char('"');
    if (!size.isEmpty())
        out += QStringLiteral(" size=\"") + size + QLatin1Char('"');
    if (!color.isEmpty())
        out += QStringLiteral(" color=\"") + color + QLatin1Char('"');
    return out + QLatin1Char('>');
}

} // namespace

QString HtmlSubset::sanitize(const QString &html)
{
    QString out;
    out.reserve(html.size() + 16);
    QStringList open;
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const auto m = tagPattern().match(QStringView(html).mid(i));
            if (m.hasMatch()) {
                const bool closing = !m.captured(1).isEmpty();
                const QString name = m.captured(2).toLower();
                const bool known = name == QLatin1String("b") || name == QLatin1String("i")
                                   || name == QLatin1String("u") || name == QLatin1String("font")
                                   || name == QLatin1String("br");
                if (known) {
                    if (name == QLatin1String("br")) {
                        out += QStringLiteral("<br/>");
                    } else if (!closing) {
                        out += name == QLatin1String("font") ? fontOpening(m.captured(3))
                                                             : QLatin1Char('<') + name + QLatin1Char('>');
                        open.append(name);
                    } else if (open.contains(name)) {
                        // Close the tags opened inside it first, keeping the nesting sound.
                        while (!open.isEmpty()) {
                            const QString top = open.takeLast();
                            out += QStringLiteral("</") + top + QLatin1Char('>');
                            if (top == name)
                                break;
                        }
                    }
                    i += m.capturedLength(0);
                    continue;
                }
            }
            out += QStringLiteral("&lt;");
        } else if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('&')) {
            const auto m = entityPattern().match(QStringView(html).mid(i));
            if (m.hasMatch()) {
                out += m.captured(0);
                i += m.capturedLength(0);
                continue;
            }
            out += QStringLiteral("&amp;");
        } else if (c == QLatin1Char('"')) {
            out += QStringLiteral("&quot;");
        } else {
            out += c;
        }
        ++i;
    }
    while (!open.isEmpty())
        out += QStringLiteral("</") + open.takeLast() + QLatin1Char('>');
    return out;
}

QString HtmlSubset::styledTextForm(const QString &subset)
{
    static const QRegularExpression metrics(QStringLiteral(" (face|size)=\"[^\"]*\""));
    QString out = subset;
    return out.remove(metrics);
}
