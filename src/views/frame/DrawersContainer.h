#pragma once

#include "core/FrameClock.h"

#include <QPointer>
#include <QQuickItem>

// The content above a left drawer that lies beneath it: opening slides the
// content aside by the drawer's width (0.8 of the container's) to uncover the
// drawer. The open state changes at once; the slide takes 0.3 s of
// frame-clock time.
class DrawersContainer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLeftDrawerOpen READ isLeftDrawerOpen NOTIFY leftDrawerOpenChanged)

public:
    explicit DrawersContainer(QQuickItem *parent = nullptr);
    ~DrawersContainer() override;

    // Both become the container's children (QObject parent and parent item).
    void setContent(QQuickItem *content);
    void setLeftDrawer(QQuickItem *drawer);
    QQuickItem *content() const { return m_content; }

    double leftDrawerWidth() const;
    bool isLeftDrawerOpen() const { return m_open; }
    void openLeftDrawer(bool animated = false);
    void closeLeftDrawer(bool animated = false);
    void toggleLeftDrawer(bool animated = true);

signals:
    void leftDrawerOpenChanged();
    // Before the drawer is first uncovered by an opening, so that a drawer
    // built late is ready when it shows.
    void leftDrawerOpening();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setOpen(bool open, bool animated);
    void place(double contentX);
    void layout();

    QPointer<QQuickItem> m_content;
    QPointer<QQuickItem> m_drawer;
    bool m_open = false;
    FrameClock::Id m_slide = 0;
};
