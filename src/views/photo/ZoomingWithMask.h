#pragma once

#include "core/FrameClock.h"

#include <QImage>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QRectF>

// The crop tool's zoom container: the picture fitted to the mask square
// (its shorter side as wide as the mask) and moved and zoomed by the user's
// fingers, drawn inside the round mask. Positions are in the mask square's
// own units. When the fingers lift it springs back so that, at any zoom from
// 1 to 6, the picture covers the whole square.
class ZoomingWithMask : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double zoom READ zoom NOTIFY geometryUpdated)

public:
    static constexpr double MAX_ZOOM = 6;

    explicit ZoomingWithMask(QQuickItem *parent = nullptr);
    ~ZoomingWithMask() override;

    void active(const QImage &contents, double maskWidth, double maskHeight);
    void addEvent(bool on);
    void dispose();

    // The picture's rectangle in the mask square.
    QRectF pictureRect() const;
    double zoom() const { return m_zoom; }
    bool isMasked() const { return m_masked; }
    void setMasked(bool masked);
    bool isAnimating() const;

    // Gestures (the touch handling calls them; tests call them directly).
    void dragBy(QPointF delta);
    // Two fingers: from their previous midpoint and distance to the present ones.
    void pinch(QPointF previousMid, QPointF mid, double ratio);
    void doubleTap();
    void release();

    // Only touches that begin inside the circle reach the picture.
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter) override;
    // The square drawn at `scale` device pixels a unit, corners included, on
    // a transparent ground.
    QImage capture(double scale) const;

signals:
    void geometryUpdated();

protected:
    void touchEvent(QTouchEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void animateTo(QPointF position, double zoom, double seconds, Easing easing);
    // The two axes with their own easings (the zoom follows them when they agree).
    void animateTo(QPointF position, double zoom, double seconds, Easing across, Easing down);
    void setPlacement(QPointF position, double zoom);
    QPointF centredPosition(double zoom) const;

    QImage m_picture;
    QSizeF m_mask;
    QSizeF m_fitted;
    QPointF m_position; // the picture's top-left
    double m_zoom = 1;
    QPointF m_lastPinchMid;
    bool m_masked = true;
    FrameClock::Id m_tween = 0;
    QPointF m_lastMouse;
};
