#pragma once

#include <QPointer>
#include <QQuickItem>

class BroltBackground;

// A stage-wide row of up to three items anchored to its bottom edge: a
// heading on the left, a centre item, a date label on the right, on a
// background that sets the row's least height. Sizes are stage units.
class BroltButtonLayoutGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit BroltButtonLayoutGroup(QQuickItem *parent = nullptr);
    // The items become the row's children. `topPadding` has no effect.
    static BroltButtonLayoutGroup *create(QQuickItem *leftItem = nullptr, QQuickItem *centerItem = nullptr,
                                          QQuickItem *rightItem = nullptr, double bgHeight = 0, quint32 bgColor = 0,
                                          double leftPadding = 0, double rightPadding = 0, double topPadding = 0,
                                          double bottomPadding = 0, double bgAlpha = 0);

    QQuickItem *leftItem() const { return m_left; }
    QQuickItem *centerItem() const { return m_center; }
    QQuickItem *rightItem() const { return m_right; }
    BroltBackground *background() const { return m_background; }

private:
    void place(QQuickItem *item);
    void layout();

    double m_leftPadding = 0;
    double m_rightPadding = 0;
    double m_bottomPadding = 0;
    // Children of this row.
    QPointer<BroltBackground> m_background;
    QPointer<QQuickItem> m_left;
    QPointer<QQuickItem> m_center;
    QPointer<QQuickItem> m_right;
};
