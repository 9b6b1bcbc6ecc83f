#pragma once

#include "common/TextRenderer.h"

#include <QMarginsF>
#include <QQuickItem>

// A one-block text label: HTML subset text in a renderer's format.
class AppLabel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The text as drawn: the sanitised subset in rich-text form.
    Q_PROPERTY(QString styledText READ styledText NOTIFY textChanged)
    // The renderer's font, or "OpenSans" when it names none.
    Q_PROPERTY(QString fontFamily READ fontFamily NOTIFY rendererChanged)
    Q_PROPERTY(int pixelSize READ pixelSize NOTIFY rendererChanged)
    Q_PROPERTY(TextRenderer renderer READ renderer WRITE setRenderer NOTIFY rendererChanged)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap NOTIFY rendererChanged)
    Q_PROPERTY(double paddingTop READ paddingTop NOTIFY rendererChanged)
    Q_PROPERTY(double paddingLeft READ paddingLeft NOTIFY rendererChanged)
    Q_PROPERTY(double paddingRight READ paddingRight NOTIFY rendererChanged)

public:
    explicit AppLabel(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    QString styledText() const { return m_drawn; }
    QString fontFamily() const { return m_renderer.family(); }
    int pixelSize() const { return qMax(1, qRound(m_renderer.fontSize)); }
    // Kept as given; drawn and measured reduced to the app's HTML subset.
    void setText(const QString &text);
    TextRenderer renderer() const { return m_renderer; }
    void setRenderer(const TextRenderer &renderer);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);
    // Paddings around the text; left/top/right/bottom.
    QMarginsF padding() const { return m_padding; }
    void setPadding(const QMarginsF &padding);
    double paddingTop() const { return m_padding.top(); }
    double paddingLeft() const { return m_padding.left(); }
    double paddingRight() const { return m_padding.right(); }
    double paddingBottom() const { return m_padding.bottom(); }
    // A fixed height instead of the measured one (negative: measured).
    void setFixedHeight(double height);

    // The text's laid-out size in the renderer's font, paddings included,
    // word-wrapped at the label's width when wrapping is on. Sizes are
    // remembered by text, font and width: a text is laid out once.
    QSizeF measure() const;

signals:
    void textChanged();
    void rendererChanged();

private:
    void remeasure();
    // The sanitised text in the form drawn and measured alike: font tags at
    // most a few times the label's size, the leading between every two lines.
    void updateDrawn();

    QString m_text;
    QString m_subset; // sanitised once, when the text is set
    QString m_drawn;
    QMarginsF m_padding;
    double m_fixedHeight = -1;
    TextRenderer m_renderer;
    bool m_wordWrap = false;
};
