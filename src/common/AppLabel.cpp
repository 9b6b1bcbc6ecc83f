#include "common/AppLabel.h"

#include "common/HtmlSubset.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

AppLabel::AppLabel(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &AppLabel::textChanged, this, &AppLabel::remeasure);
    connect(this, &AppLabel::textChanged, this, &AppLabel::rendererChanged);
    connect(this, &AppLabel::rendererChanged, this, &AppLabel::remeasure);
    connect(this, &QQuickItem::widthChanged, this, [this] {
        if (m_wordWrap)
            remeasure();
    });
}

void AppLabel::setPadding(const QMarginsF &padding)
{
    m_padding = padding;
    emit rendererChanged();
}

void AppLabel::setFixedHeight(double height)
{
    m_fixedHeight = height;
    remeasure();
}

QSizeF AppLabel::measure() const
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QFont font(m_renderer.family());
    font.setPixelSize(qMax(1, qRound(m_renderer.fontSize)));
    doc.setDefaultFont(font);
    doc.setHtml(m_drawn);
    if (m_renderer.leading != 0) {
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setLineHeight(m_renderer.leading, QTextBlockFormat::LineDistanceHeight);
            cursor.setBlockFormat(format);
        }
    }
    const double hPad = m_padding.left() + m_padding.right();
    if (m_wordWrap)
        doc.setTextWidth(qMax(1.0, width() - hPad));
    const QSizeF text = m_wordWrap ? doc.size() : QSizeF(doc.idealWidth(), doc.size().height());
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
    emit textChanged();
}

void AppLabel::setRenderer(const TextRenderer &renderer)
{
    m_renderer = renderer;
    emit rendererChanged();
}

void AppLabel::setWordWrap(bool wrap)
{
    if (wrap == m_wordWrap)
        return;
    m_wordWrap = wrap;
    emit rendererChanged();
}
