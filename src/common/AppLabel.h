#pragma once

#include "common/TextRenderer.h"

#include <QQuickItem>

// A one-block text label: HTML subset text in a renderer's format.
class AppLabel : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(TextRenderer renderer READ renderer WRITE setRenderer NOTIFY rendererChanged)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap NOTIFY rendererChanged)

public:
    explicit AppLabel(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text); // server HTML is reduced to the app's subset
    TextRenderer renderer() const { return m_renderer; }
    void setRenderer(const TextRenderer &renderer);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap);

signals:
    void textChanged();
    void rendererChanged();

private:
    QString m_text;
    TextRenderer m_renderer;
    bool m_wordWrap = false;
};
