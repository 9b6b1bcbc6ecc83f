/*
 * Puts up a cover that swallows input, with a looping clip of frames over it, and takes both down
 * again. AddLoader replaces the parts through disposeParts() and createAnimation(); RemoveLoader
 * clears them, hands the key focus back and lets the tab bar take touches again. The overlay
 * follows its window's size, and its own size changes in turn re-centre the animation. The two
 * parts may sit under different parents, so LoadingScreen holds each by QPointer and disposes of
 * both itself.
 */
#include "common/LoadingScreen.h"

#include "constants/Constants.h"
#include "core/PopUpManager.h"
#include "core/UncaughtErrors.h"
#include "core/Logger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRectangleNode>

#include <cmath>

namespace {
const Logger logger("LoadingScreen");

// Held inside the function so that it is built on first use, even when that use comes from another
// file's static initialiser.
std::function<QStringList(const QString &)> &frameSource()
{
    static std::function<QStringList(const QString &)> source;
    return source;
}
} // namespace

LoadingOverlay::LoadingOverlay(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    // Made inside a window, it hears no scene change for it.
    watchWindow(window());
}

void LoadingOverlay::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // The window is null when the item leaves its scene: the old connections are then dropped and
    // the stage's size applies.
    if (change == ItemSceneChange)
        watchWindow(data.window);
}

void LoadingOverlay::watchWindow(QQuickWindow *window)
{
    // Cut first, so that a window the item has left no longer resizes it. On the first call both
    // handles are empty and disconnect does nothing.
    disconnect(m_windowWidth);
    disconnect(m_windowHeight);
    if (window) {
        m_windowWidth = connect(window, &QWindow::widthChanged, this, &LoadingOverlay::fitToWindow);
        m_windowHeight = connect(window, &QWindow::heightChanged, this, &LoadingOverlay::fitToWindow);
    }
    fitToWindow();
}

void LoadingOverlay::fitToWindow()
{
    // Before it is in a window: the stage's size.
    if (const QQuickWindow *w = window())
        setSize(w->size());
    else
        setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
}

void LoadingOverlay::keyPressEvent(QKeyEvent *event)
{
    // Accepting ends the key's way here; an ignored one would go on to the parent items.
    event->accept();
}

void LoadingOverlay::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void LoadingOverlay::setAlpha(double alpha)
{
    UncaughtErrors::guard(QStringLiteral("LoadingOverlay::setAlpha"), [&] {
        // The tolerance is relative, so next to the initial 0 only 0 itself counts as equal and
        // even a tiny alpha is taken. The value is stored as given; only the drawing clamps it.
        if (qFuzzyCompare(alpha, m_alpha))
            return;
        m_alpha = alpha;
        update();
        emit alphaChanged();
    });
}

QSGNode *LoadingOverlay::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    // The scene graph owns the node and hands back the one returned last time, or null when there
    // is none yet. Painting happens only inside a window, so window() is set here.
    auto *node = static_cast<QSGRectangleNode *>(old);
    if (!node)
        node = window()->createRectangleNode();
    node->setRect(boundingRect());
    // An alpha of 1.5 draws as 1, full black, and -0.2 as 0.
    node->setColor(QColor::fromRgbF(0, 0, 0, float(std::clamp(m_alpha, 0.0, 1.0))));
    return node;
}

void LoadingOverlay::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press also makes this item the mouse grabber, so the release that follows
    // comes here and not to an item beneath.
    event->accept();
}

void LoadingOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void LoadingOverlay::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void LoadingOverlay::touchEvent(QTouchEvent *event)
{
    event->accept();
}

void LoadingOverlay::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

LoadingAnimation::LoadingAnimation(QQuickItem *parent)
    : QQuickItem(parent)
{}

LoadingAnimation::~LoadingAnimation()
{
    // A tick still waiting would call back into this object after it has gone.
    stop();
}

void LoadingAnimation::setFrames(const QStringList &frames)
{
    // An empty list makes frameName() an empty string. m_startedAt is kept, so during a run the
    // next tick jumps to the frame for the time since start().
    m_frames = frames;
    m_frame = 0;
    emit frameChanged();
}

void LoadingAnimation::place(double centerX, double topY)
{
    m_centerX = centerX;
    m_topY = topY;
    emit placeChanged();
}

void LoadingAnimation::start()
{
    // A pending tick means the clip is running: a second start() does not set it back to its
    // beginning.
    if (m_pending)
        return;
    m_startedAt = FrameClock::instance().now();
    scheduleNext();
}

void LoadingAnimation::stop()
{
    FrameClock::instance().cancel(m_pending);
    m_pending = 0;
}

void LoadingAnimation::scheduleNext()
{
    // Every tick shows the frame for the clock time: the clock's ticks do not
    // fall on 1/60 s, and a call due 1/60 s later would land on every other one.
    m_pending = FrameClock::instance().delayedCall(0, this, [this] {
        // This call has fired and its id is spent; scheduleNext() below stores the next one.
        m_pending = 0;
        if (m_frames.size() > 1) {
            const double frames = (FrameClock::instance().now() - m_startedAt) * FRAMES_PER_SECOND;
            // With 9 frames, 0.2 s after the start gives 12 elapsed frames, and 12 mod 9 shows
            // index 3. The 1e-6 keeps a rounding error such as 11.9999999 from falling back to 11.
            const int frame = int(std::fmod(std::floor(frames + 1e-6), double(m_frames.size())));
            if (frame != m_frame) {
                m_frame = frame;
                emit frameChanged();
            }
        }
        scheduleNext();
    });
}

LoadingScreen::LoadingScreen(QObject *parent)
    : QObject(parent)
{}

LoadingScreen::~LoadingScreen()
{
    // Both parts are children of items, not of this object, so they would outlive it.
    PopUpManager::dispose(m_overlay);
    PopUpManager::dispose(m_animation);
}

void LoadingScreen::setFrameNameSource(std::function<QStringList(const QString &)> source)
{
    frameSource() = std::move(source);
}

QStringList LoadingScreen::frameNames()
{
    if (frameSource())
        return frameSource()(FRAME_PREFIX);
    QStringList names;
    // Gives loadingIcon0001 to loadingIcon0009.
    for (int i = 1; i <= 9; ++i)
        names << FRAME_PREFIX + QString::number(i);
    return names;
}

void LoadingScreen::AddLoader(QQuickItem *parent, double overlayAlpha)
{
    // Only the first AddLoader records the focus: by a second one the overlay holds it, and that
    // overlay is about to go.
    if (!m_active && parent && parent->window())
        m_focusBefore = parent->window()->activeFocusItem();
    // One overlay at a time: a new one replaces the one up, so none is left
    // behind swallowing touches; the loading screen stays up meanwhile.
    disposeParts();
    if (!parent) {
        logger.warn(QStringLiteral("AddLoader without a container"));
    } else {
        m_overlay = new LoadingOverlay(parent);
        m_overlay->setAlpha(overlayAlpha);
        m_overlay->setZ(std::numeric_limits<float>::max()); // above every child of the container
        m_overlay->forceActiveFocus();
        m_animation = createAnimation(parent);
        connect(m_overlay, &QQuickItem::widthChanged, this, &LoadingScreen::placeAnimation);
        connect(m_overlay, &QQuickItem::heightChanged, this, &LoadingScreen::placeAnimation);
    }
    // This holds without a container too: the screen then counts as up, with no overlay, until
    // RemoveLoader.
    setActive(true);
    if (Constants::tabBar_ref)
        Constants::tabBar_ref->setEnabled(false);
}

void LoadingScreen::RemoveLoader(QQuickItem *parent)
{
    Q_UNUSED(parent); // the overlay knows its container
    disposeParts();
    // Null when nothing had the focus or that item has since been deleted. The exchange forgets
    // it, so a repeated RemoveLoader does not pull the focus back again.
    if (QQuickItem *focus = std::exchange(m_focusBefore, nullptr))
        focus->forceActiveFocus();
    setActive(false);
    if (Constants::tabBar_ref)
        Constants::tabBar_ref->setEnabled(true);
}

void LoadingScreen::disposeParts()
{
    // From here on a size change of the outgoing overlay no longer reaches placeAnimation().
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    PopUpManager::dispose(m_overlay);
    if (m_animation)
        m_animation->stop();
    PopUpManager::dispose(m_animation);
    m_overlay = nullptr;
    m_animation = nullptr;
}

void LoadingScreen::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    emit activeChanged(active);
}

LoadingAnimation *LoadingScreen::createAnimation(QQuickItem *parent)
{
    // On top of the stage: the pop-up layer when there is one.
    PopUpManager &popUps = PopUpManager::instance();
    QQuickItem *top = popUps.layer() ? popUps.layer() : (parent->window() ? parent->window()->contentItem() : parent);
    // qmlEngine() finds no engine for an item that was not made in a QML context, so the pop-up
    // manager's engine is preferred.
    QQmlEngine *engine = popUps.engine() ? popUps.engine() : qmlEngine(parent);
    if (!engine) {
        logger.warn(QStringLiteral("No QML engine for the loading animation"));
        return nullptr;
    }
    QQmlComponent component(engine, ANIMATION_VIEW);
    auto *animation = qobject_cast<LoadingAnimation *>(component.create());
    if (!animation) {
        logger.error(QStringLiteral("Could not create the loading animation: {0}"), component.errorString());
        return nullptr;
    }
    // Keeps the JavaScript garbage collector off it; disposeParts() ends its life.
    QQmlEngine::setObjectOwnership(animation, QQmlEngine::CppOwnership);
    animation->setParentItem(top);
    animation->setParent(top);
    animation->setZ(std::numeric_limits<float>::max());
    animation->setFrames(frameNames());
    animation->start();
    // Set before the return because placeAnimation() reads the member and would otherwise do
    // nothing.
    m_animation = animation;
    placeAnimation();
    return animation;
}

// Centred across the overlay, its top at half the overlay's height.
void LoadingScreen::placeAnimation()
{
    if (!m_overlay || !m_animation || !m_animation->parentItem())
        return;
    // The overlay and the animation may have different parents, so the origin is mapped into the
    // animation's. An overlay of 1000 by 600 with its origin at (0, 50) there puts the centre at x
    // 500 and the top at y 350.
    const QPointF origin = m_animation->parentItem()->mapFromItem(m_overlay, QPointF(0, 0));
    m_animation->place(origin.x() + m_overlay->width() / 2, origin.y() + m_overlay->height() / 2);
}
