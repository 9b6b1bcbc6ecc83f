/*
 * Turns Qt touch and mouse events into reports in scene coordinates, so one set of gesture rules
 * serves both kinds of input. The event handlers build a report and pass it to deliver(), which
 * runs the item's own handling before the signal goes out. Taps are paired on release, from the
 * time and place of the previous release.
 */
#include "views/media/TouchArea.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QTouchEvent>

int TouchReport::count(Phase phase) const
{
    int n = 0;
    for (const Point &p : points)
        n += p.phase == phase ? 1 : 0;
    return n;
}

const TouchReport::Point *TouchReport::first(Phase phase) const
{
    for (const Point &p : points) {
        if (p.phase == phase)
            return &p;
    }
    return nullptr;
}

TouchArea::TouchArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TouchArea::deliver(const TouchReport &report)
{
    // handleTouches() is virtual and may end in this item's deletion; the guarded pointer then
    // keeps the signal from being sent on a dead object.
    QPointer<TouchArea> self(this);
    handleTouches(report);
    if (self)
        emit touched(report);
}

// Touch points carry no tap count: a second tap soon after and near the first counts as 2.
int TouchArea::tapCountAt(const QPointF &position)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const double near = QGuiApplication::styleHints()->mouseDoubleClickDistance() * 4.0;
    // isValid() is tested first because a timer that was never started has no meaningful elapsed
    // time. With an interval of 400 ms, releases at 0, 300 and 500 ms in one place count 1, 2 and
    // 1.
    const bool second =
        m_lastTap.isValid() && m_lastTap.elapsed() <= interval && QLineF(position, m_lastTapAt).length() <= near;
    m_lastTap.start();
    m_lastTapAt = position;
    if (second)
        m_lastTap.invalidate(); // a third tap starts a new pair
    return second ? 2 : 1;
}

void TouchArea::touchEvent(QTouchEvent *event)
{
    TouchReport report;
    for (const QEventPoint &p : event->points()) {
        TouchReport::Point point;
        point.id = p.id();
        point.position = p.scenePosition();
        point.previous = p.sceneLastPosition();
        switch (p.state()) {
        case QEventPoint::Pressed:
            point.phase = TouchReport::Began;
            break;
        case QEventPoint::Updated:
            point.phase = TouchReport::Moved;
            break;
        case QEventPoint::Released:
            point.phase = TouchReport::Ended;
            break;
        default:
            point.phase = TouchReport::Stationary;
            break;
        }
        // A finger lifted while other points are in the event belongs to a larger gesture, so it
        // keeps the count of 1 and leaves the tap pair alone.
        if (point.phase == TouchReport::Ended && event->points().size() == 1)
            point.tapCount = tapCountAt(point.position);
        report.points.append(point);
    }
    event->accept();
    deliver(report);
}

void TouchArea::mouseReport(TouchReport::Phase phase, const QPointF &position)
{
    TouchReport::Point point;
    point.phase = phase;
    point.position = position;
    // A press reports its own position as the previous one, so it shows no jump from where the
    // last drag ended.
    point.previous = phase == TouchReport::Began ? position : m_mouseLast;
    point.tapCount = phase == TouchReport::Ended ? m_mouseTapCount : 1;
    m_mouseLast = position;
    deliver(TouchReport{{point}});
}

void TouchArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    mouseReport(TouchReport::Began, event->scenePosition());
}

void TouchArea::mouseMoveEvent(QMouseEvent *event)
{
    mouseReport(TouchReport::Moved, event->scenePosition());
}

void TouchArea::mouseReleaseEvent(QMouseEvent *event)
{
    // Has to come before mouseReport(), which copies this count into the Ended point.
    m_mouseTapCount = tapCountAt(event->scenePosition());
    mouseReport(TouchReport::Ended, event->scenePosition());
}
