#pragma once

#include <QColor>
#include <QQuickItem>

// A filled rectangle. make() applies the widget's defaults: a zero width or
// height means the stage's, and exactly white is drawn as 0x262D32.
class BroltBackground : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    static constexpr quint32 WHITE_STANDIN = 0x262D32;

    explicit BroltBackground(QQuickItem *parent = nullptr);

    static BroltBackground *make(double w = 0, double h = 0, quint32 c = 0xFFFFFF, double a = 1);
    // A plain rectangle of exactly this colour (the screen background factories).
    static BroltBackground *plain(double w, double h, const QColor &color);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);

signals:
    void colorChanged();

private:
    QColor m_color = QColor::fromRgb(0);
};
