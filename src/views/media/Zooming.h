#pragma once

#include "core/FrameClock.h"
#include "views/media/TouchArea.h"

#include <QPointer>
#include <QRectF>

#include <functional>

// The photo viewer's zoom container: holds one fitted photo holder, which the
// user pinches larger, pans while it is larger than fit and resets with a
// double tap; when the fingers lift it snaps back within its limits.
// `isSwapable` tells the viewer when the photo is back at fit.
//
// Geometry: the container's anchor point (`pivot`, own coordinates) sits at
// `position` on the stage; the container is scaled about it.
class Zooming : public TouchArea
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool tweening READ isTweening)

public:
    static constexpr double MAX_SCALE = 6;

    explicit Zooming(QQuickItem *parent = nullptr);
    ~Zooming() override;

    // Takes the holder as its child and records the fit; `neighborCallback`
    // runs when a pinch moves and when a double-tap reset starts.
    void active(QQuickItem *contents, std::function<void()> neighborCallback = {});
    void addEvent(bool flag);
    void dispose();

    bool isSwapable = true;

    double zoomScale() const { return m_scale; }
    QPointF pivot() const { return m_pivot; }
    QPointF position() const { return m_position; }
    // The photo's rectangle in its own coordinates and on the stage.
    QRectF bounds() const { return m_bounds; }
    QRectF stageRect() const;

    // Moves the anchor point to `pivot` (own coordinates) without moving the photo.
    void setPivotKeepingPlace(const QPointF &pivot);
    void setPosition(const QPointF &position);
    void setZoomScale(double scale);

    void checkBoundery();

protected:
    void handleTouches(const TouchReport &report) override;

private:
    bool isTweening() const { return m_tween != 0; }
    void apply();
    void tweenTo(double seconds, Easing easing, const QPointF &position, double scale, std::function<void()> done);
    void backToFit(double seconds, Easing easing, bool checkAfter);
    QPointF stageCentre() const;

    std::function<void()> m_neighborCallback;
    QPointer<QQuickItem> m_contents; // a child item: owned by the container
    QRectF m_bounds;
    double m_initScale = 1;
    QPointF m_pivot;
    QPointF m_position;
    double m_scale = 1;
    FrameClock::Id m_tween = 0;
    bool m_listening = false;
};
