/*
 * Swaps screens by id: each navigation call makes the new screen first, then changes the stack of
 * ids, then hands the screen to show(). show() ends a slide still running, disposes the old
 * screen, starts the new slide if there is one, announces the change and initializes the new
 * screen last. Because making comes first, an id that cannot be made leaves the stack and the
 * shown screen as they were.
 */
#include "views/frame/ScreenNavigator.h"

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "core/Logger.h"

namespace {
const Logger &log()
{
    static const Logger logger("ScreenNavigator");
    return logger;
}
} // namespace

ScreenNavigatorItem &ScreenNavigatorItem::on(const QString &type, EventHandler handler)
{
    m_events.insert(type, std::move(handler));
    return *this;
}

void ScreenNavigatorItem::handle(const QString &type, const QVariantMap &data) const
{
    const auto it = m_events.constFind(type);
    if (it != m_events.constEnd() && *it)
        (*it)(data);
}

ScreenNavigator::ScreenNavigator(QQuickItem *parent)
    : QQuickItem(parent)
{
    setClip(true);
}

ScreenNavigator::~ScreenNavigator()
{
    // The slide's callbacks capture this navigator. A screen still sliding out was disposed in
    // show(), so only the active one is left to dispose.
    FrameClock::instance().cancel(m_slide);
    if (m_active)
        m_active->dispose();
}

ScreenNavigatorItem &ScreenNavigator::addScreen(const QString &id, ScreenNavigatorItem item)
{
    // Registering an id again keeps its place in the order but replaces its factory, properties
    // and event mappings together. The returned reference stays valid as other ids are added,
    // since std::map does not move its elements.
    if (!m_items.count(id))
        m_order.append(id);
    return m_items[id] = std::move(item);
}

ScreenNavigatorItem *ScreenNavigator::getScreen(const QString &id)
{
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : &it->second;
}

NavigatorScreen *ScreenNavigator::make(const QString &id)
{
    const ScreenNavigatorItem *item = getScreen(id);
    if (!item) {
        log().warn(QStringLiteral("no screen registered as \"{0}\""), id);
        return nullptr;
    }
    NavigatorScreen *screen = item->make();
    if (!screen) {
        log().error(QStringLiteral("screen \"{0}\" could not be made"), id);
        return nullptr;
    }
    screen->setParent(this);
    screen->setParentItem(this);
    screen->setScreenID(id);
    screen->setSize(size());
    const QVariantMap properties = item->properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const QByteArray name = it.key().toUtf8();
        // A name the class does not declare would silently become a dynamic property.
        if (screen->metaObject()->indexOfProperty(name.constData()) < 0) {
            log().warn(QStringLiteral("screen \"{0}\" has no property \"{1}\""), id, it.key());
            continue;
        }
        screen->setProperty(name.constData(), it.value());
    }
    // Connected after the properties are written, so an event sent by a property setter is not
    // mapped. The registration is looked up by id when an event arrives, so a mapping added after
    // the screen was made still applies.
    connect(screen, &NavigatorScreen::screenEvent, this,
            [this, id](const QString &type, const QVariantMap &data) { onScreenEvent(id, type, data); });
    return screen;
}

void ScreenNavigator::onScreenEvent(const QString &id, const QString &type, const QVariantMap &data)
{
    const ScreenNavigatorItem *item = getScreen(id);
    if (item && item->handles(type))
        item->handle(type, data);
}

NavigatorScreen *ScreenNavigator::pushScreen(const QString &id, Transition transition)
{
    NavigatorScreen *screen = make(id);
    if (!screen)
        return nullptr;
    m_stack.append(id);
    show(screen, transition);
    // initialize() may itself have navigated on, so the active screen is returned and not the one
    // made above.
    return m_active;
}

NavigatorScreen *ScreenNavigator::popScreen(Transition transition)
{
    if (m_stack.size() < 2)
        return nullptr;
    // The id is dropped only after the screen below is made: with the stack A, B, A is made first
    // and then B is removed.
    NavigatorScreen *screen = make(m_stack.at(m_stack.size() - 2));
    if (!screen)
        return nullptr;
    m_stack.removeLast();
    show(screen, transition);
    return m_active;
}

NavigatorScreen *ScreenNavigator::replaceScreen(const QString &id, Transition transition)
{
    NavigatorScreen *screen = make(id);
    if (!screen)
        return nullptr;
    // On an empty stack this works like a push.
    if (!m_stack.isEmpty())
        m_stack.removeLast();
    m_stack.append(id);
    show(screen, transition);
    return m_active;
}

NavigatorScreen *ScreenNavigator::showRootScreen(const QString &id)
{
    NavigatorScreen *screen = make(id);
    if (!screen)
        return nullptr;
    m_stack = {id};
    show(screen, Transition::None);
    return m_active;
}

void ScreenNavigator::clearScreen()
{
    m_stack.clear();
    show(nullptr, Transition::None);
}

// Brings a slide to its end state at once, whether it ran out or another navigation cuts it short.
// The active screen goes to x 0 because a cut slide would leave it partly outside.
void ScreenNavigator::finishSlide()
{
    FrameClock::instance().cancel(m_slide);
    m_slide = 0;
    if (m_leaving)
        m_leaving->deleteLater();
    m_leaving = nullptr;
    if (m_active)
        m_active->setX(0);
}

void ScreenNavigator::show(NavigatorScreen *next, Transition transition)
{
    // Must come before m_active changes: it settles the screen that is about to become the old one
    // and frees the one that was leaving before it.
    finishSlide();
    NavigatorScreen *old = m_active;
    m_active = next;
    if (old) {
        // Its listeners go now; the item itself may still slide out, taking no input.
        old->dispose();
        old->setEnabled(false);
    }
    const double w = width();
    // Without a width, as before the first layout, there is no distance to slide and the screens
    // swap at once.
    const bool slides = old && next && transition != Transition::None && w > 0;
    if (old && !slides)
        old->deleteLater(); // it may be the sender of the event being handled
    if (next) {
        next->setZ(1);
        next->setX(slides ? (transition == Transition::SlideLeft ? w : -w) : 0);
    }
    if (slides) {
        m_leaving = old;
        old->setZ(0);
        const double direction = transition == Transition::SlideLeft ? -1 : 1;
        m_slide = FrameClock::instance().tween(
            Constants::OPEN_CLOSE_SCREEN_DURATION, this,
            [this, w, direction](double progress) {
                // For SlideLeft with a width of 1000, at progress 0.25 the new screen is at 750
                // and the old one at -250, so their edges stay together. SlideRight mirrors this.
                if (m_active)
                    m_active->setX(-direction * w * (1 - progress));
                if (m_leaving)
                    m_leaving->setX(direction * w * progress);
            },
            [this] {
                m_slide = 0;
                finishSlide();
            },
            Easing::EaseOut);
    }
    emit activeScreenChanged();
    if (next) {
        // Last, because initialize() may navigate again: the nested show() then finds the stack,
        // the active screen and the slide already set. The screen it replaces is freed by
        // deleteLater(), so it outlives its own initialize() call.
        UncaughtErrors::guard(QStringLiteral("ScreenNavigator: initialize ") + next->screenID(),
                              [next] { next->initialize(); });
    }
}

void ScreenNavigator::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size())
        return;
    // The screens' own layout runs from here.
    UncaughtErrors::guard(QStringLiteral("ScreenNavigator::geometryChange"), [&] {
        if (m_active)
            m_active->setSize(newGeometry.size());
        if (m_leaving)
            m_leaving->setSize(newGeometry.size());
    });
}
