/*
 * Places a picture behind a round mask and turns touches and mouse moves into changes of its
 * position and zoom. active() has to come first, since it sets the mask and fitted sizes that the
 * rest calculates with. Each change of placement goes through setPlacement(), which signals it and
 * repaints; paint() and capture() both draw at pictureRect(). Drags and pinches may leave gaps or
 * pass the zoom limits, and release() then starts a tween back, which the next gesture cancels.
 */
#include "views/photo/ZoomingWithMask.h"

#include "core/UncaughtErrors.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QTouchEvent>
#include <QtMath>

ZoomingWithMask::ZoomingWithMask(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

ZoomingWithMask::~ZoomingWithMask()
{
    // The tween's function uses this object, so it must not run after the object is gone.
    FrameClock::instance().cancel(m_tween);
}

void ZoomingWithMask::active(const QImage &contents, double maskWidth, double maskHeight)
{
    m_picture = contents;
    m_mask = {maskWidth, maskHeight};
    setSize(m_mask);
    // At least 1, so that a null picture does not divide by zero.
    const double w = qMax(1, contents.width());
    const double h = qMax(1, contents.height());
    // The shorter side fills the mask.
    const double fit = qMax(maskWidth / w, maskHeight / h);
    // An 800 x 400 picture in a 200 x 200 mask gets the factor 0.5, the larger of 0.25 and 0.5. It
    // is fitted to 400 x 200 and centred at (-100, 0). Both sizes must be set before
    // centredPosition() is called.
    m_fitted = {w * fit, h * fit};
    setPlacement(centredPosition(1), 1);
    addEvent(true);
}

void ZoomingWithMask::addEvent(bool on)
{
    setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
    setAcceptTouchEvents(on);
    setCursor(QCursor(on ? Qt::OpenHandCursor : Qt::ArrowCursor));
}

void ZoomingWithMask::dispose()
{
    addEvent(false);
    FrameClock::instance().cancel(m_tween);
    m_picture = QImage();
    update();
}

QRectF ZoomingWithMask::pictureRect() const
{
    return {m_position, m_fitted * m_zoom};
}

// Affects only the clipping in paint(); capture() draws the whole square either way.
void ZoomingWithMask::setMasked(bool masked)
{
    m_masked = masked;
    update();
}

bool ZoomingWithMask::isAnimating() const
{
    return FrameClock::instance().isPending(m_tween);
}

// The top-left that centres the picture at the given zoom, negative on an axis where it is larger
// than the mask: 400 x 200 in a 200 mask at zoom 2 gives (-300, -100).
QPointF ZoomingWithMask::centredPosition(double zoom) const
{
    return {(m_mask.width() - m_fitted.width() * zoom) / 2, (m_mask.height() - m_fitted.height() * zoom) / 2};
}

void ZoomingWithMask::setPlacement(QPointF position, double zoom)
{
    m_position = position;
    m_zoom = zoom;
    emit geometryUpdated();
    update();
}

void ZoomingWithMask::dragBy(QPointF delta)
{
    // Without this the tween's next frame would overwrite the finger's move.
    FrameClock::instance().cancel(m_tween);
    setPlacement(m_position + delta, m_zoom);
}

void ZoomingWithMask::pinch(QPointF previousMid, QPointF mid, double ratio)
{
    // Written this way round to turn away NaN as well as zero and negatives; the zoom stays above
    // zero and can be divided by below.
    if (!(ratio > 0))
        return;
    FrameClock::instance().cancel(m_tween);
    // The picture point under the old midpoint goes under the new one.
    const QPointF point = (previousMid - m_position) / m_zoom;
    // From position (-100, 0) at zoom 1, a midpoint going from (100, 100) to (110, 100) with ratio
    // 1.5 holds picture point (200, 100) and gives position (-190, -50). The zoom is not limited
    // here; release() does that.
    const double zoom = m_zoom * ratio;
    m_lastPinchMid = mid;
    setPlacement(mid - point * zoom, zoom);
}

void ZoomingWithMask::doubleTap()
{
    if (m_zoom > 1)
        animateTo(centredPosition(1), 1, 0.3, Easing::Linear);
}

// Settles the zoom first and looks at the edges only when it lies between 1 and MAX_ZOOM, where
// the fitted picture is at least as large as the mask on both axes.
void ZoomingWithMask::release()
{
    if (m_zoom < 1) {
        animateTo(centredPosition(1), 1, 0.2, Easing::EaseOut);
        return;
    }
    if (m_zoom > MAX_ZOOM) {
        // The picture point under the last pinch midpoint is brought to the centre of the mask.
        // With a 200 mask, zoom 8, position (-700, -600) and midpoint (100, 120), the point is
        // (100, 90) and the target (-500, -440).
        const QPointF point = (m_lastPinchMid - m_position) / m_zoom;
        const QPointF centre(m_mask.width() / 2, m_mask.height() / 2);
        animateTo(centre - point * MAX_ZOOM, MAX_ZOOM, 0.3, Easing::EaseOut);
        return;
    }
    // Each axis comes back on its own: to the near edge linearly, to the far
    // edge easing out.
    const QRectF r = pictureRect();
    // Starts as the present position, so an axis without a gap stays where it is.
    QPointF target = m_position;
    Easing across = Easing::Linear;
    Easing down = Easing::Linear;
    bool moves = false;
    if (r.left() > 0) {
        target.setX(0);
        moves = true;
    } else if (qRound(r.right()) < qRound(m_mask.width())) {
        // A right edge at 150 in a 200 mask with a 400 wide picture gives x = -200. The rounded
        // comparison ignores slivers: 199.7 counts as 200 and starts no tween.
        target.setX(m_mask.width() - r.width());
        across = Easing::EaseOut;
        moves = true;
    }
    if (r.top() > 0) {
        target.setY(0);
        moves = true;
    } else if (qRound(r.bottom()) < qRound(m_mask.height())) {
        target.setY(m_mask.height() - r.height());
        down = Easing::EaseOut;
        moves = true;
    }
    if (moves)
        animateTo(target, m_zoom, 0.2, across, down);
}

void ZoomingWithMask::animateTo(QPointF position, double zoom, double seconds, Easing easing)
{
    animateTo(position, zoom, seconds, easing, easing);
}

void ZoomingWithMask::animateTo(QPointF position, double zoom, double seconds, Easing across, Easing down)
{
    FrameClock::instance().cancel(m_tween);
    // The start is copied because setPlacement() changes m_position on every frame; reading it
    // live would add each step onto the last.
    const QPointF fromPosition = m_position;
    const double fromZoom = m_zoom;
    m_tween = FrameClock::instance().tween(seconds, this,
                                           [this, fromPosition, fromZoom, position, zoom, across, down](double p) {
                                               const double x = FrameClock::ease(across, p);
                                               const double y = FrameClock::ease(down, p);
                                               // With different easings the zoom follows plain p.
                                               // Only the edge return in release() passes different
                                               // ones, and it keeps the zoom as it is.
                                               setPlacement({fromPosition.x() + (position.x() - fromPosition.x()) * x,
                                                             fromPosition.y() + (position.y() - fromPosition.y()) * y},
                                                            fromZoom + (zoom - fromZoom) * (across == down ? x : p));
                                           });
}

// Qt Quick asks this to decide whether the item is hit. In a 200 square the radius is 100, so (10,
// 10) lies outside: 90² + 90² = 16200 is more than 10000. The radius comes from the width alone,
// which suits a square mask.
bool ZoomingWithMask::contains(const QPointF &point) const
{
    const double r = m_mask.width() / 2;
    const QPointF d = point - QPointF(r, m_mask.height() / 2);
    return d.x() * d.x() + d.y() * d.y() <= r * r;
}

void ZoomingWithMask::paint(QPainter *painter)
{
    if (m_picture.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_masked) {
        QPainterPath circle;
        circle.addEllipse(QRectF(QPointF(0, 0), m_mask));
        painter->setClipPath(circle);
    }
    painter->drawImage(pictureRect(), m_picture);
}

QImage ZoomingWithMask::capture(double scale) const
{
    // Draws again from the full picture instead of enlarging the screen's pixels. At scale 2 a 200
    // mask gives 400 x 400, and a picture at (-100, 0) sized 400 x 200 is drawn at (-200, 0) sized
    // 800 x 400.
    const QSize side(qRound(m_mask.width() * scale), qRound(m_mask.height() * scale));
    QImage out(side, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r = pictureRect();
    painter.drawImage(QRectF(r.topLeft() * scale, r.size() * scale), m_picture);
    return out;
}

// ---------------------------------------------------------------- touches

void ZoomingWithMask::touchEvent(QTouchEvent *event)
{
    UncaughtErrors::guard(QStringLiteral("ZoomingWithMask::touchEvent"), [&] {
        const QList<QEventPoint> &points = event->points();
        if (event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel) {
            release();
        } else if (points.size() == 1) {
            const QEventPoint &p = points.first();
            // The step is measured from this finger's own last position, so lifting one of two
            // fingers does not make the picture jump.
            dragBy(p.position() - p.lastPosition());
        } else if (points.size() >= 2) {
            const QEventPoint &a = points.at(0);
            const QEventPoint &b = points.at(1);
            const double before = QLineF(a.lastPosition(), b.lastPosition()).length();
            const double now = QLineF(a.position(), b.position()).length();
            // Fingers on the same spot have no distance to divide by, so that step is skipped.
            if (before > 0)
                pinch((a.lastPosition() + b.lastPosition()) / 2, (a.position() + b.position()) / 2, now / before);
        }
        // Qt Quick stops sending a touch sequence whose beginning was not accepted.
        event->accept();
    });
}

void ZoomingWithMask::mousePressEvent(QMouseEvent *event)
{
    m_lastMouse = event->position();
    setCursor(QCursor(Qt::ClosedHandCursor));
    event->accept();
}

void ZoomingWithMask::mouseMoveEvent(QMouseEvent *event)
{
    UncaughtErrors::guard(QStringLiteral("ZoomingWithMask::mouseMoveEvent"), [&] {
        dragBy(event->position() - m_lastMouse);
        // Moved on each time so that dragBy() gets only the newest step: a press at (50, 50) and a
        // move to (60, 55) give (10, 5).
        m_lastMouse = event->position();
    });
}

void ZoomingWithMask::mouseReleaseEvent(QMouseEvent *)
{
    setCursor(QCursor(Qt::OpenHandCursor));
    UncaughtErrors::guard(QStringLiteral("ZoomingWithMask::mouseReleaseEvent"), [&] { release(); });
}

void ZoomingWithMask::mouseDoubleClickEvent(QMouseEvent *)
{
    UncaughtErrors::guard(QStringLiteral("ZoomingWithMask::mouseDoubleClickEvent"), [&] { doubleTap(); });
}
