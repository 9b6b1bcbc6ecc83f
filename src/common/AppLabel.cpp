#include "common/AppLabel.h"

#include "common/HtmlSubset.h"

AppLabel::AppLabel(QQuickItem *parent)
    : QQuickItem(parent)
{
}

void AppLabel::setText(const QString &text)
{
    const QString clean = HtmlSubset::sanitize(text);
    if (clean == m_text)
        return;
    m_text = clean;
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
