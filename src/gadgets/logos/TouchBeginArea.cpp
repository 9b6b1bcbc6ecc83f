/*
 * Stretches over its parent, at z 1000 above siblings of lower z, and turns a left press or the
 * start of a touch into one signal.
 */
#include "gadgets/logos/TouchBeginArea.h"

#include <QMouseEvent>
#include <QTouchEvent>

TouchBeginArea::TouchBeginArea(QQuickItem *parent)
    : QQuickItem(parent)
{
    setParent(parent);
    setObjectName(QStringLiteral("touchBeginArea"));
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setZ(1000);
    connect(parent, &QQuickItem::widthChanged, this, &TouchBeginArea::fit);
    connect(parent, &QQuickItem::heightChanged, this, &TouchBeginArea::fit);
    fit();
}

void TouchBeginArea::fit()
{
    if (QQuickItem *p = parentItem())
        setSize(p->size());
}

void TouchBeginArea::begin()
{
    emit began();
}

void TouchBeginArea::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    begin();
}

void TouchBeginArea::touchEvent(QTouchEvent *event)
{
    // Accepting the touch keeps Qt from also making a mouse press of it, which would emit began
    // twice.
    event->accept();
    if (event->type() == QEvent::TouchBegin)
        begin();
}
