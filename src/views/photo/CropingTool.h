#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <functional>

#include "common/AppButton.h"
#include "common/LoadingScreen.h"
#include "views/photo/ZoomingWithMask.h"

// The full-stage pop-up in which the user fits a chosen picture into a
// circle as wide as the stage. It opens waiting (grey disc and the loading
// animation), shows the picture once addTexture() brings it, and on its one
// button hands the square around the circle back and removes itself.
// Its view draws the dark layer and the waiting disc.
class CropingTool : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY stateChanged)
    Q_PROPERTY(double squareTop READ squareTop CONSTANT)
    Q_PROPERTY(double squareSide READ squareSide CONSTANT)

public:
    // (the texture given to addTexture, the captured square)
    using Result = std::function<void(const QImage &texture, const QImage &bitmap)>;
    static inline const QString VIEW = QStringLiteral("views/photo/CropingToolView.qml");

    explicit CropingTool(QQuickItem *parent = nullptr);
    ~CropingTool() override;

    // Builds the waiting state; the caller has put the tool on top of the stage.
    void crop(Result result);
    void addTexture(const QImage &texture);
    // Closes without a result (the picture could not be read).
    void close();
    void dispose();

    bool isWaiting() const { return m_waiting; }
    double squareTop() const;
    double squareSide() const;
    ZoomingWithMask *zoomer() const { return m_zoom; }
    // Device pixels a stage unit.
    static double contentScale();

    // The crop button.
    Q_INVOKABLE void capture();

signals:
    void stateChanged();

protected:
    // The dark layer takes every press that its picture and button leave.
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    Result m_result;
    QImage m_texture;
    bool m_waiting = true;
    // Children of the tool.
    QPointer<QQuickItem> m_square;
    QPointer<ZoomingWithMask> m_zoom;
    QPointer<AppButton> m_button;
    QPointer<LoadingAnimation> m_animation;
};
