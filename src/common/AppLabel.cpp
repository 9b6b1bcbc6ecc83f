#include "common/AppLabel.h"

#include "common/HtmlSubset.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// What a text's laid-out size depends on.
struct MeasureKey
{
    QString drawn;
    QString family;
    int pixelSize = 0;
    double wrapWidth = -1; // negative: not wrapped

    bool operator==(const MeasureKey &) const = default;
};

size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.drawn, key.family, key.pixelSize, key.wrapWidth);
}

// Laying out rich text is the dearest part of building a page; the same
// texts come back in every list row and every time a page is rebuilt.
constexpr qsizetype MEASURE_CACHE_LIMIT = 4096;

// Text that reads the same as HTML and as plain text: no tag, no entity,
// no white space that HTML would collapse.
bool readsAsPlainText(const QString &drawn)
{
    if (drawn.isEmpty() || drawn.front() == QLatin1Char(' ') || drawn.back() == QLatin1Char(' '))
        return false;
    QChar previous;
    for (const QChar c : drawn) {
        if (c == QLatin1Char('<') || c == QLatin1Char('&') || (c.isSpace() && c != QLatin1Char(' '))
            || (c == QLatin1Char(' ') && previous == QLatin1Char(' ')))
            return false;
        previous = c;
    }
    return true;
}

QSizeF layOut(const MeasureKey &key)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QFont font(key.family);
    font.setPixelSize(key.pixelSize);
    doc.setDefaultFont(font);
    // Parsing HTML is most of the work for the short texts of most labels.
    if (readsAsPlainText(key.drawn))
        doc.setPlainText(key.drawn);
    else
        doc.setHtml(key.drawn);
    if (key.wrapWidth >= 0) {
        doc.setTextWidth(key.wrapWidth);
        return doc.size();
    }
    return {doc.idealWidth(), doc.size().height()};
}

QSizeF textSize(const MeasureKey &key)
{
    // Items live on the GUI thread; a cache per thread keeps any other caller safe.
    thread_local QHash<MeasureKey, QSizeF> cache;
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    const QSizeF size = layOut(key);
    if (cache.size() >= MEASURE_CACHE_LIMIT)
        cache.clear();
    cache.insert(key, size);
    return size;
}

} // namespace

AppLabel::AppLabel(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, [this] {
        if (m_wordWrap)
            remeasure();
    });
}

void AppLabel::setPadding(const QMarginsF &padding)
{
    if (padding == m_padding)
        return;
    m_padding = padding;
    remeasure();
    emit rendererChanged();
}

void AppLabel::setFixedHeight(double height)
{
    m_fixedHeight = height;
    remeasure();
}

QSizeF AppLabel::measure() const
{
    const double hPad = m_padding.left() + m_padding.right();
    const MeasureKey key{m_drawn, m_renderer.family(), pixelSize(), m_wordWrap ? qMax(1.0, width() - hPad) : -1.0};
    const QSizeF text = textSize(key);
    return {text.width() + hPad, text.height() + m_padding.top() + m_padding.bottom()};
}

void AppLabel::remeasure()
{
    const QSizeF size = measure();
    setImplicitWidth(size.width());
    setImplicitHeight(m_fixedHeight >= 0 ? m_fixedHeight : size.height());
    if (m_wordWrap)
        setHeight(implicitHeight());
}

void AppLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_subset = HtmlSubset::sanitize(text);
    updateDrawn();
    remeasure();
    emit textChanged();
}

void AppLabel::setRenderer(const TextRenderer &renderer)
{
    if (renderer == m_renderer)
        return;
    const bool drawnChanges = renderer.fontSize != m_renderer.fontSize || renderer.leading != m_renderer.leading;
    m_renderer = renderer;
    if (drawnChanges) {
        updateDrawn();
        emit textChanged();
    }
    remeasure();
    emit rendererChanged();
}

void AppLabel::updateDrawn()
{
    m_drawn = HtmlSubset::richTextForm(m_subset, pixelSize());
    // Each line gets its own height (its largest font) plus the leading, the
    // rule of the label's measure too; a fixed line height would overlap lines
    // of a larger font tag.
    if (m_renderer.leading != 0)
        m_drawn = QStringLiteral("<div style=\"line-height:%1px;-qt-line-height-type:line-distance\">")
                      .arg(m_renderer.leading)
                  + m_drawn + QStringLiteral("</div>");
}

void AppLabel::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    remeasure();
    emit rendererChanged();
}
