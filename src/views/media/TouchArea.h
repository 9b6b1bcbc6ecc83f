#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QPointF>
#include <QQuickItem>

// One report of the touches over an item: every finger down, with where it
// is and where it was at the last report, in scene coordinates.
struct TouchReport
{
    enum Phase { Began, Moved, Stationary, Ended };
    struct Point
    {
        int id = 0;
        Phase phase = Stationary;
        QPointF position;
        QPointF previous;
        int tapCount = 1; // 2 for the second tap of a double tap
    };
    QList<Point> points;

    int count(Phase phase) const;
    // The first point in that phase, or null.
    const Point *first(Phase phase) const;
};

// An item that turns touch and mouse events into touch reports: the photo
// viewer's slots and its zoom container take their gestures from here.
class TouchArea : public QQuickItem
{
    Q_OBJECT
public:
    explicit TouchArea(QQuickItem *parent = nullptr);

    // Handles a report (the item's own rules), then sends it on.
    void deliver(const TouchReport &report);

signals:
    void touched(const TouchReport &report);

protected:
    virtual void handleTouches(const TouchReport &) {}
    void touchEvent(QTouchEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int tapCountAt(const QPointF &position);
    void mouseReport(TouchReport::Phase phase, const QPointF &position);

    QPointF m_mouseLast;
    QElapsedTimer m_lastTap;
    QPointF m_lastTapAt;
    int m_mouseTapCount = 1;
};
