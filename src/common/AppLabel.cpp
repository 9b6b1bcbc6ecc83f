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
    double leading = 0;
    double wrapWidth = -1; // negative: not wrapped

    bool operator==(const MeasureKey &) const = default;
};

size_t qHash(const MeasureKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.drawn, key.family, key.pixelSize, key.leading, key.wrapWidth);
}

// Laying out rich text is the dearest part of building a page; the same
// texts come back in every list row and every time a page is rebuilt.
constexpr qsizetype MEASURE_CACHE_LIMIT = 4096;

QSizeF layOut(const MeasureKey &key)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QFont font(key.family);
    font.setPixelSize(key.pixelSize);
    doc.setDefaultFont(font);
    doc.setHtml(key.drawn);
    if (key.leading != 0) {
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setLineHeight(key.leading, QTextBlockFormat::LineDistanceHeight);
            cursor.setBlockFormat(format);
        }
    }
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

double AppLabel::leadedLineHeight() const
{
    QFont font(m_renderer.family());
    font.setPixelSize(pixelSize());
    return QFontMetricsF(font).height() + m_renderer.leading;
}

QSizeF AppLabel::measure() const
{
    const double hPad = m_padding.left() + m_padding.right();
    const MeasureKey key{m_drawn, m_renderer.family(), pixelSize(), m_renderer.leading,
                         m_wordWrap ? qMax(1.0, width() - hPad) : -1.0};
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
    m_drawn = HtmlSubset::drawnForm(text);
    remeasure();
    emit textChanged();
}

void AppLabel::setRenderer(const TextRenderer &renderer)
{
    if (renderer == m_renderer)
        return;
    m_renderer = renderer;
    remeasure();
    emit rendererChanged();
}

void AppLabel::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    remeasure();
    emit rendererChanged();
}
