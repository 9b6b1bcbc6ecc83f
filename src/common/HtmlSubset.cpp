#include "common/HtmlSubset.h"

#include <algorithm>

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <climits>

namespace {

// Patterns are matched at an offset of the whole text (never on a copy of the
// rest), and possessive quantifiers keep hostile runs from backtracking.
constexpr auto kAtOffset =
    QRegularExpression::AnchorAtOffsetMatchOption | QRegularExpression::DontCheckSubjectStringMatchOption;

// A tag longer than this is not one of ours; it is escaped as text.
constexpr qsizetype kMaxTagLength = 512;

const QRegularExpression &entityPattern()
{
    static const QRegularExpression re(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z][a-zA-Z0-9]{1,31});"));
    return re;
}

const QRegularExpression &attributePattern()
{
    static const QRegularExpression re(
        QStringLiteral("([a-zA-Z-]++)\\s*+=\\s*+(?:\"([^\"]*+)\"|'([^']*+)'|([^\\s\"'>]++))"));
    return re;
}

bool validAttribute(const QString &name, const QString &value)
{
    static const QRegularExpression face(QStringLiteral("^[A-Za-z0-9 _-]{1,64}$"));
    static const QRegularExpression size(QStringLiteral("^[+-]?[0-9]{1,4}(\\.[0-9]{1,6})?$"));
    static const QRegularExpression color(
        QStringLiteral("^(#[0-9a-fA-F]{3}|#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8}|[a-zA-Z]{1,20})$"));
    if (name == QLatin1String("face"))
        return face.match(value).hasMatch();
    if (name == QLatin1String("size"))
        return size.match(value).hasMatch();
    if (name == QLatin1String("color"))
        return color.match(value).hasMatch();
    return false;
}

struct FontAttributes
{
    QString face, size, color;
};

FontAttributes fontAttributes(QStringView attributes)
{
    FontAttributes out;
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
            out.face = value;
        else if (name == QLatin1String("size"))
            out.size = value;
        else
            out.color = value;
    }
    return out;
}

QString fontOpening(QStringView attributes)
{
    const FontAttributes a = fontAttributes(attributes);
    QString out = QStringLiteral("<font");
    if (!a.face.isEmpty())
        out += QStringLiteral(" face=\"") + a.face + QLatin1Char('"');
    if (!a.size.isEmpty())
        out += QStringLiteral(" size=\"") + a.size + QLatin1Char('"');
    if (!a.color.isEmpty())
        out += QStringLiteral(" color=\"") + a.color + QLatin1Char('"');
    return out + QLatin1Char('>');
}

struct Tag
{
    qsizetype length = 0; // 0: not a tag
    bool closing = false;
    QString name;
    QStringView attributes;
};

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
           || c == QLatin1Char('\f');
}

bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The tag starting at html[at] == '<': it ends at the next '>' before any
// other '<'. Each character is looked at by one candidate only, so scanning
// stays linear.
Tag readTag(const QString &html, qsizetype at, qsizetype *scanEnd)
{
    Tag tag;
    qsizetype end = at + 1;
    const qsizetype limit = qMin(html.size(), at + kMaxTagLength);
    while (end < limit && html.at(end) != QLatin1Char('>') && html.at(end) != QLatin1Char('<'))
        ++end;
    *scanEnd = end;
    if (end >= limit || html.at(end) != QLatin1Char('>'))
        return tag;
    qsizetype i = at + 1;
    while (i < end && isSpace(html.at(i)))
        ++i;
    if (i < end && html.at(i) == QLatin1Char('/')) {
        tag.closing = true;
        ++i;
        while (i < end && isSpace(html.at(i)))
            ++i;
    }
    const qsizetype nameStart = i;
    if (i >= end || !isAsciiLetter(html.at(i)))
        return tag;
    while (i < end && (isAsciiLetter(html.at(i)) || html.at(i).isDigit()))
        ++i;
    tag.name = html.mid(nameStart, i - nameStart).toLower();
    // After the name: blanks and attributes, or an optional "/" before '>'.
    QStringView rest = QStringView(html).mid(i, end - i);
    if (!rest.isEmpty() && !isSpace(rest.front())) {
        if (rest.trimmed() != QLatin1String("/"))
            return tag;
    }
    tag.attributes = rest;
    tag.length = end + 1 - at;
    return tag;
}

// Whether a break or a cut before text[at] keeps a grapheme whole: never
// inside a surrogate pair, before a combining mark, joiner, variation selector
// or emoji modifier, after a joiner, or between two regional indicators.
bool isGraphemeStart(const QString &text, qsizetype at)
{
    if (at <= 0 || at >= text.size())
        return true;
    const QChar c = text.at(at);
    const QChar before = text.at(at - 1);
    if (c.isLowSurrogate() || before.unicode() == 0x200D || c.unicode() == 0x200D)
        return false;
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && at + 1 < text.size())
        code = QChar::surrogateToUcs4(c, text.at(at + 1));
    if (QChar::isMark(code) || (code >= 0xFE00 && code <= 0xFE0F) || (code >= 0x1F3FB && code <= 0x1F3FF)
        || (code >= 0xE0000 && code <= 0xE0FFF))
        return false;
    const auto isRegional = [](char32_t u) { return u >= 0x1F1E6 && u <= 0x1F1FF; };
    if (isRegional(code) && at >= 2 && text.at(at - 1).isLowSurrogate()
        && isRegional(QChar::surrogateToUcs4(text.at(at - 2), text.at(at - 1))))
        return false;
    return true;
}

bool isSubsetTag(const QString &name)
{
    return name == QLatin1String("b") || name == QLatin1String("i") || name == QLatin1String("u")
           || name == QLatin1String("font") || name == QLatin1String("br");
}

} // namespace

QString HtmlSubset::sanitize(const QString &html)
{
    QString out;
    out.reserve(html.size() + 16);
    QStringList open;
    // Opening tags dropped for depth, by name: their closing tags are dropped too.
    QHash<QString, int> flattened;
    qsizetype visible = 0; // characters shown so far
    int run = 0;           // of them, since the last place a line may break
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html.at(i);
        const bool boundary = c != QLatin1Char('<') && isGraphemeStart(html, i);
        // Past the budget the cut waits for a grapheme's end, but not for ever.
        if (c != QLatin1Char('<') && visible >= MAX_VISIBLE && (boundary || visible >= MAX_VISIBLE + 64)) {
            out += QChar(0x2026);
            break;
        }
        if (boundary) {
            if (run >= MAX_UNBROKEN_RUN && !isSpace(c)) {
                out += QChar(0x200B);
                run = 0;
            }
        }
        if (c != QLatin1Char('<') && !c.isLowSurrogate()) {
            ++visible;
            run = isSpace(c) || c == QLatin1Char('-') ? 0 : run + 1;
        }
        if (c == QLatin1Char('<')) {
            qsizetype scanEnd = i;
            const Tag tag = readTag(html, i, &scanEnd);
            if (tag.length > 0 && tag.name == QLatin1String("p")) {
                // Paragraphs of server text read as line breaks between them.
                if (!tag.closing && !out.isEmpty() && !out.endsWith(QLatin1String("<br/>")))
                    out += QStringLiteral("<br/>");
                run = 0;
                i += tag.length;
                continue;
            }
            if (tag.length > 0 && isSubsetTag(tag.name)) {
                const QString &name = tag.name;
                if (name == QLatin1String("br")) {
                    out += QStringLiteral("<br/>");
                    run = 0;
                } else if (!tag.closing) {
                    if (open.size() >= MAX_DEPTH) {
                        ++flattened[name];
                    } else {
                        out += name == QLatin1String("font") ? fontOpening(tag.attributes)
                                                             : QLatin1Char('<') + name + QLatin1Char('>');
                        open.append(name);
                    }
                } else if (int &dropped = flattened[name]; dropped > 0) {
                    --dropped;
                } else if (open.contains(name)) {
                    // Close the tags opened inside it first, keeping the nesting sound.
                    while (!open.isEmpty()) {
                        const QString top = open.takeLast();
                        out += QStringLiteral("</") + top + QLatin1Char('>');
                        if (top == name)
                            break;
                    }
                }
                i += tag.length;
                continue;
            }
            // A '<' that opens no tag of ours is text like any other.
            if (visible >= MAX_VISIBLE) {
                out += QChar(0x2026);
                break;
            }
            if (run >= MAX_UNBROKEN_RUN) {
                out += QChar(0x200B);
                run = 0;
            }
            out += QStringLiteral("&lt;");
            ++visible;
            ++run;
        } else if (c == QLatin1Char('>')) {
            out += QStringLiteral("&gt;");
        } else if (c == QLatin1Char('&')) {
            const auto m = entityPattern().match(html, i, QRegularExpression::NormalMatch, kAtOffset);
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

QString HtmlSubset::richTextForm(const QString &subset, double labelPixelSize)
{
    const int largest = labelPixelSize > 0 ? qMax(1, qRound(labelPixelSize * MAX_FONT_SCALE)) : INT_MAX;
    // The subset is canonical here: tags are exactly as sanitize() writes them.
    static const QRegularExpression fontTag(QStringLiteral("<font((?: [a-z]++=\"[^\"]*+\")*+)>|</font>"));
    QString out;
    out.reserve(subset.size() + 32);
    qsizetype last = 0;
    auto it = fontTag.globalMatch(subset);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(subset).mid(last, m.capturedStart(0) - last);
        last = m.capturedEnd(0);
        if (m.capturedLength(1) == 0 && m.captured(0).startsWith(QLatin1String("</"))) {
            out += QStringLiteral("</span>");
            continue;
        }
        const FontAttributes a = fontAttributes(m.capturedView(1));
        QStringList style;
        if (!a.face.isEmpty())
            style.append(QStringLiteral("font-family:'%1'").arg(a.face));
        // A signed size is relative in HTML and means nothing for pixel sizes.
        if (!a.size.isEmpty() && a.size.front().isDigit())
            style.append(QStringLiteral("font-size:%1px").arg(qBound(1, qRound(a.size.toDouble()), largest)));
        if (!a.color.isEmpty())
            style.append(QStringLiteral("color:%1").arg(a.color));
        out += QStringLiteral("<span style=\"") + style.join(QLatin1Char(';')) + QStringLiteral("\">");
    }
    out += QStringView(subset).mid(last);
    return out;
}

QString HtmlSubset::drawnForm(const QString &html, double labelPixelSize)
{
    // Most labels carry plain words: no tag, entity or quote to sanitise, no
    // font tag to rewrite, no run long enough to need a break and no length
    // to cut; they are drawn as they are.
    bool plain = html.size() <= MAX_VISIBLE;
    int run = 0;
    for (qsizetype i = 0; plain && i < html.size(); ++i) {
        const QChar c = html.at(i);
        plain = !(c == u'<' || c == u'>' || c == u'&' || c == u'"' || c == u'\'' || c.unicode() < 0x20);
        run = c == u' ' ? 0 : run + 1;
        plain = plain && run < MAX_UNBROKEN_RUN;
    }
    return plain ? html : richTextForm(sanitize(html), labelPixelSize);
}

QString HtmlSubset::styledTextForm(const QString &subset)
{
    static const QRegularExpression metrics(QStringLiteral(" (face|size)=\"[^\"]*\""));
    QString out = subset;
    return out.remove(metrics);
}
