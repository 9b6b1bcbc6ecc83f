/*
 * Slides a content item sideways over a drawer and keeps both sized to the container. Opening,
 * closing and toggling all go through setOpen(), which switches the state and then moves the
 * content through place(), at once or by a tween. m_slide is nonzero while a tween runs, and
 * layout() leaves the position alone for that time.
 */
#include "views/frame/DrawersContainer.h"

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"

DrawersContainer::DrawersContainer(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
}

DrawersContainer::~DrawersContainer()
{
    // The tween's callbacks capture this item, so they must not outlive it.
    FrameClock::instance().cancel(m_slide);
}

void DrawersContainer::setContent(QQuickItem *content)
{
    delete m_content.data();
    m_content = content;
    if (content) {
        content->setParent(this);
        content->setParentItem(this);
        content->setZ(1);
    }
    layout();
}

void DrawersContainer::setLeftDrawer(QQuickItem *drawer)
{
    delete m_drawer.data();
    m_drawer = drawer;
    if (drawer) {
        drawer->setObjectName(QStringLiteral("leftDrawer"));
        drawer->setParent(this);
        drawer->setParentItem(this);
        drawer->setZ(0);
    }
    layout();
}

double DrawersContainer::leftDrawerWidth() const
{
    return width() * Constants::MENU_DRAWER_WIDTH;
}

void DrawersContainer::openLeftDrawer(bool animated)
{
    setOpen(true, animated);
}

void DrawersContainer::closeLeftDrawer(bool animated)
{
    setOpen(false, animated);
}

void DrawersContainer::toggleLeftDrawer(bool animated)
{
    setOpen(!m_open, animated);
}

void DrawersContainer::setOpen(bool open, bool animated)
{
    // Sent while m_open is still false: a drawer set by a listener is laid out closed and hidden,
    // and the steps below then uncover it.
    if (open && !m_open)
        emit leftDrawerOpening();
    FrameClock::instance().cancel(m_slide);
    m_slide = 0;
    const bool changed = open != m_open;
    m_open = open;
    const double target = open ? leftDrawerWidth() : 0;
    // Starting from the present position lets a slide turn round midway: with a drawer width of
    // 800, closing at x 300 runs from 300 to 0. Without content there is nothing to slide, so the
    // target counts as reached.
    const double from = m_content ? m_content->x() : target;
    if (!animated || from == target) {
        place(target);
    } else {
        if (m_drawer)
            m_drawer->setVisible(true);
        m_slide = FrameClock::instance().tween(
            Constants::OPEN_CLOSE_DRAWER_DURATION, this,
            [this, from, target](double progress) { place(from + (target - from) * progress); },
            [this] {
                // The width is read again because the container may have been resized since the
                // target was computed.
                m_slide = 0;
                place(m_open ? leftDrawerWidth() : 0);
            },
            Easing::EaseOut);
    }
    if (changed)
        emit leftDrawerOpenChanged();
}

void DrawersContainer::place(double contentX)
{
    if (m_content)
        m_content->setX(contentX);
    // Covered entirely while closed: not drawn then.
    if (m_drawer)
        m_drawer->setVisible(contentX > 0);
}

void DrawersContainer::layout()
{
    if (m_content)
        m_content->setSize(size());
    if (m_drawer)
        m_drawer->setSize({leftDrawerWidth(), height()});
    if (!m_slide)
        place(m_open ? leftDrawerWidth() : 0);
}

void DrawersContainer::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        UncaughtErrors::guard(QStringLiteral("DrawersContainer::geometryChange"), [this] { layout(); });
}
