#pragma once

#include <QQuickItem>

// Covers its parent and sends `began` the moment a touch or a press starts on
// it, not when it completes: the finger may slide away afterwards.
class TouchBeginArea : public QQuickItem
{
    Q_OBJECT

public:
    explicit TouchBeginArea(QQuickItem *parent);

signals:
    void began();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;

private:
    void fit();
    void begin();
};
