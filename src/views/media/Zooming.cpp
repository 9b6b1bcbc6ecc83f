/*
 * Pans, pinches and resets one photo by moving and scaling the item that holds it. The state is an
 * anchor in own coordinates, its place on the stage and a scale; apply() turns these into the
 * item's real transform, so changes to them must end there. active() has to run first, since it
 * records the fit and turns input on. Touch reports then change the state directly while fingers
 * move, and lifting a finger starts a tween back within the limits.
 */
#include "views/media/Zooming.h"

#include "common/ItemRelease.h"
#include "constants/Constants.h"

#include <QCursor>
#include <QtMath>

#include <utility>

namespace {
constexpr double SNAP_SECONDS = 0.2;
constexpr double RESET_SECONDS = 0.3;

QPointF midpoint(const QPointF &a, const QPointF &b)
{
    return (a + b) / 2;
}
} // namespace

Zooming::Zooming(QQuickItem *parent)
    : TouchArea(parent)
{
    setTransformOrigin(QQuickItem::TopLeft);
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    // The base class has just switched input on; it stays off here until active() has a photo to
    // work with.
    addEvent(false);
}

Zooming::~Zooming()
{
    FrameClock::instance().cancel(m_tween);
}

void Zooming::active(QQuickItem *contents, std::function<void()> neighborCallback)
{
    if (neighborCallback)
        m_neighborCallback = std::move(neighborCallback);
    addEvent(true);
    setCursor(Qt::OpenHandCursor);
    m_contents = contents;
    if (contents) {
        contents->setParent(this);
        contents->setParentItem(this);
        // The bounds use the holder's drawn size, not its layout size: 1000 by 500 at scale 0.6 is
        // recorded as 600 by 300.
        m_bounds = QRectF(contents->position(), contents->size() * contents->scale());
    }
    m_initScale = 1;
    m_scale = 1;
    // With the anchor and its stage position equal at scale 1, the item lands at the origin and
    // the photo does not jump.
    m_pivot = m_bounds.center();
    m_position = m_pivot;
    apply();
}

void Zooming::addEvent(bool flag)
{
    // The flag is needed besides Qt's switches, because deliver() can be called directly without a
    // Qt event.
    m_listening = flag;
    setAcceptTouchEvents(flag);
    setAcceptedMouseButtons(flag ? Qt::LeftButton : Qt::NoButton);
}

void Zooming::dispose()
{
    addEvent(false);
    FrameClock::instance().cancel(m_tween);
    m_tween = 0;
    releaseLater(std::exchange(m_contents, nullptr));
    setParentItem(nullptr);
    deleteLater();
}

QRectF Zooming::stageRect() const
{
    // Position minus scaled pivot is where the item's own origin lies on the stage. With both at
    // (300, 300) and scale 2 that is (-300, -300), so bounds starting at (0, 100) begin at (-300,
    // -100).
    const QPointF topLeft = m_position - m_pivot * m_scale + m_bounds.topLeft() * m_scale;
    return {topLeft, m_bounds.size() * m_scale};
}

QPointF Zooming::stageCentre() const
{
    return {Constants::STAGE_WIDTH / 2, Constants::STAGE_HEIGHT / 2};
}

void Zooming::apply()
{
    setScale(m_scale);
    // The qualified call matters: this class's own setPosition() moves the anchor and calls
    // apply(), which would recurse.
    QQuickItem::setPosition(m_position - m_pivot * m_scale);
}

void Zooming::setPivotKeepingPlace(const QPointF &pivot)
{
    // Shifting the anchor by 100 in own coordinates at scale 2 moves its stage position by 200,
    // which leaves the item's origin where it was.
    m_position += (pivot - m_pivot) * m_scale;
    m_pivot = pivot;
    apply();
}

void Zooming::setPosition(const QPointF &position)
{
    m_position = position;
    apply();
}

void Zooming::setZoomScale(double scale)
{
    m_scale = scale;
    apply();
}

void Zooming::tweenTo(double seconds, Easing easing, const QPointF &position, double scale, std::function<void()> done)
{
    FrameClock::instance().cancel(m_tween);
    const QPointF fromPosition = m_position;
    const double fromScale = m_scale;
    m_tween = FrameClock::instance().tween(
        seconds, this,
        [=, this](double p) {
            m_position = fromPosition + (position - fromPosition) * p;
            m_scale = fromScale + (scale - fromScale) * p;
            apply();
        },
        [this, done] {
            // Cleared before the callback, because that may start a new tween whose id must not be
            // overwritten.
            m_tween = 0;
            if (done)
                done();
        },
        easing);
}

void Zooming::backToFit(double seconds, Easing easing, bool checkAfter)
{
    // The anchor goes to the photo's middle first, so that tweening it to the stage centre centres
    // the photo.
    setPivotKeepingPlace(m_bounds.center());
    tweenTo(seconds, easing, stageCentre(), m_initScale, [this, checkAfter] {
        if (checkAfter)
            checkBoundery();
        isSwapable = true;
    });
}

void Zooming::handleTouches(const TouchReport &report)
{
    if (!m_listening)
        return;
    const bool atOrBelowFit = m_scale <= m_initScale;
    if (const TouchReport::Point *began = report.first(TouchReport::Began)) {
        if (began->tapCount == 1 && atOrBelowFit)
            return;
    }
    const int moving = report.count(TouchReport::Moved);
    if (moving == 1) {
        // At fit a one-finger drag moves nothing here; deliver() still passes the report on to
        // listeners.
        if (atOrBelowFit)
            return;
        const TouchReport::Point *p = report.first(TouchReport::Moved);
        setPosition(m_position + (p->position - p->previous)); // pan, unbounded while the finger moves
    } else if (moving == 2) {
        const TouchReport::Point *a = nullptr;
        const TouchReport::Point *b = nullptr;
        for (const TouchReport::Point &p : report.points) {
            if (p.phase != TouchReport::Moved)
                continue;
            (a ? b : a) = &p;
        }
        isSwapable = false;
        if (m_neighborCallback)
            m_neighborCallback();
        FrameClock::instance().cancel(m_tween);
        m_tween = 0;
        const QPointF topLeft = m_position - m_pivot * m_scale;
        // The anchor becomes the photo point that lay between the fingers, and its position the
        // new midpoint, so that point follows them. Fingers going from 200 to 300 apart multiply
        // the scale by 1.5.
        m_pivot = (midpoint(a->previous, b->previous) - topLeft) / m_scale;
        m_position = midpoint(a->position, b->position);
        const double before = QLineF(a->previous, b->previous).length();
        const double now = QLineF(a->position, b->position).length();
        // A zero distance would divide by zero, or leave a zero scale that breaks the next pivot
        // calculation.
        if (before > 0 && now > 0)
            m_scale *= now / before;
        apply();
    }
    const TouchReport::Point *ended = report.first(TouchReport::Ended);
    if (!ended)
        return;
    if (ended->tapCount == 2 && m_scale > m_initScale) {
        if (m_neighborCallback)
            m_neighborCallback();
        backToFit(RESET_SECONDS, Easing::Linear, true);
        return; // the reset brings it to fit; no snap competes with it
    }
    if (m_scale < m_initScale) {
        backToFit(SNAP_SECONDS, Easing::EaseOut, false);
    } else if (m_scale > MAX_SCALE * m_initScale) {
        // With a fit scale of 1, a pinch to 8 eases back to 6 while the anchor moves to the stage
        // centre.
        tweenTo(RESET_SECONDS, Easing::EaseOut, stageCentre(), MAX_SCALE * m_initScale, {});
    } else {
        checkBoundery();
    }
}

void Zooming::checkBoundery()
{
    const double stageW = Constants::STAGE_WIDTH;
    const double stageH = Constants::STAGE_HEIGHT;
    const QRectF r = stageRect();
    QPointF target = m_position;
    // An axis larger than the stage must leave no gap: a left edge at 40 pulls the photo 40 to the
    // left. Rounding to whole pixels keeps tiny remainders from starting a tween.
    if (qRound(r.width()) > qRound(stageW)) {
        if (qRound(r.left()) > 0)
            target.rx() -= r.left();
        else if (qRound(r.right()) < qRound(stageW))
            target.rx() += stageW - r.right();
    }
    if (qRound(r.height()) > qRound(stageH)) {
        if (qRound(r.top()) > 0)
            target.ry() -= r.top();
        else if (qRound(r.bottom()) < qRound(stageH))
            target.ry() += stageH - r.bottom();
    } else if (!isSwapable) {
        target.setY(stageH / 2);
    }
    if (qRound(target.x()) != qRound(m_position.x()) || qRound(target.y()) != qRound(m_position.y()))
        tweenTo(SNAP_SECONDS, Easing::EaseOut, target, m_scale, {});
}
