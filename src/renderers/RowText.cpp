/*
 * Turns a field value into one line of cell text in two steps. The first makes a single pass that
 * drops tags, reads entities and folds white space; the second cuts the result to a pixel width
 * and escapes it for rich text. No state is kept between calls.
 */
#include "renderers/RowText.h"

#include <QFont>
#include <QFontMetricsF>

namespace {

// The entity at `at` (just past '&') and its length up to ';', or nothing.
QChar entity(QStringView text, qsizetype at, qsizetype *length)
{
    static const struct
    {
        const char *name;
        char16_t character;
    } known[] = {{"amp", u'&'},   {"lt", u'<'},   {"gt", u'>'},  {"quot", u'"'},
                 {"apos", u'\''}, {"#39", u'\''}, {"nbsp", u' '}};
    for (const auto &e : known) {
        const QLatin1StringView name(e.name);
        if (text.mid(at).startsWith(name) && at + name.size() < text.size() && text.at(at + name.size()) == u';') {
            *length = name.size() + 1;
            return QChar(e.character);
        }
    }
    return {};
}

} // namespace

QString RowText::plain(const QVariant &field)
{
    if (!field.isValid() || field.isNull())
        return {};
    const QString whole = field.toString();
    const QStringView text = QStringView(whole).left(FIELD_READ_LIMIT);
    QString out;
    out.reserve(qMin(text.size(), SHOWN_LIMIT + 1));
    bool space = false;
    for (qsizetype i = 0; i < text.size() && out.size() < SHOWN_LIMIT; ++i) {
        QChar c = text.at(i);
        if (c == u'<') {
            const qsizetype end = text.indexOf(u'>', i);
            if (end < 0)
                break; // a tag cut by the cap
            // A line break parts words; other tags sit inside them.
            const QStringView tag = text.mid(i + 1, end - i - 1).trimmed();
            if (tag.startsWith(QLatin1StringView("br"), Qt::CaseInsensitive))
                space = !out.isEmpty();
            i = end;
            continue;
        }
        // Entities are read after the tag test, so "&lt;b&gt;" shows as a literal "<b>". For
        // "&amp;" the length is 4, which moves i onto the ';', and the loop's ++i then passes it.
        // An unknown entity keeps its '&'.
        if (c == u'&') {
            qsizetype length = 0;
            const QChar read = entity(text, i + 1, &length);
            if (!read.isNull()) {
                c = read;
                i += length;
            }
        }
        if (c.isSpace()) {
            // The space is only noted here and written before the next visible character, so none
            // leads or trails.
            space = !out.isEmpty();
            continue;
        }
        if (space)
            out.append(u' ');
        space = false;
        out.append(c);
    }
    // A noted space and its character go in together, so 199 characters can become 201.
    return out.left(SHOWN_LIMIT);
}

QString RowText::fitted(const QString &plain, const QString &fontName, double pixelSize, double width)
{
    QFont font(fontName);
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    // Escaping comes last, so an '&' is measured as one character and no entity is cut in half.
    return QFontMetricsF(font).elidedText(plain, Qt::ElideRight, qMax(0.0, width)).toHtmlEscaped();
}
