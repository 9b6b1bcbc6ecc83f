/*
 * Runs the connectivity bar as a small state machine in one static object. Showing it resets the
 * count and starts a repeating timer, whose ticks change the text and at last take the bar down
 * and run the stored retries. Requests that fail while the bar is up add their retries to the
 * countdown already running. The state advances even when no strip could be drawn, so m_view may
 * be null throughout.
 */
#include "popup/NetIOError.h"

#include "constants/Constants.h"
#include "core/PopUpManager.h"

#include "core/Logger.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>

namespace {
const Logger logger("NetIOError");
constexpr double kHeightShare = 0.05;
// Above the touch blocker and every drawn pop-up.
constexpr double kViewZ = 1e5;
} // namespace

// The strip is placed, not centred, so it goes on the layer directly.
QQuickItem *NetIOError::createView(const QVariantMap &properties)
{
    PopUpManager &popUps = PopUpManager::instance();
    // Without a layer or an engine there is nothing to draw on; the caller keeps the null and the
    // countdown goes on.
    if (!popUps.layer() || !popUps.engine())
        return nullptr;
    QQmlComponent component(popUps.engine(), VIEW);
    QObject *object = component.createWithInitialProperties(properties);
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        logger.error(QStringLiteral("Could not create the bar: {0}"), component.errorString());
        delete object;
        return nullptr;
    }
    // Keeps the QML engine's garbage collector from deleting an item that C++ code still holds.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    popUps.addPopUp(item, false);
    return item;
}

NetIOError::NetIOError(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &NetIOError::tick);
}

NetIOError &NetIOError::instance()
{
    static NetIOError bar;
    return bar;
}

QString NetIOError::countdownText(int count)
{
    return QStringLiteral("No Internet Connection. (Retry: %1)").arg(count);
}

double NetIOError::barTop(const QString &position)
{
    const double h = Constants::STAGE_HEIGHT;
    // On a stage 1000 high the strip is 50 high: "bottom" gives 950, "middle" 475 and any other
    // text 0.
    if (position == QLatin1String("bottom"))
        return h - h * kHeightShare;
    if (position == QLatin1String("middle"))
        return h / 2 - h * kHeightShare / 2;
    return 0;
}

void NetIOError::showTopNotification(const QString &position, const QObject *client, std::function<void()> retryMethod,
                                     std::optional<quint32> bgColor)
{
    NetIOError &self = instance();
    if (retryMethod) {
        // Removes this client's earlier retry and those whose client has been destroyed. hasClient
        // tells a destroyed client from a retry given without one, as both have a null pointer.
        // Retries without a client replace one another, since null equals null.
        self.m_retries.removeIf([client](const Retry &r) { return r.client == client || (r.hasClient && !r.client); });
        self.m_retries.append({client, client != nullptr, std::move(retryMethod)});
    }
    // The retry is stored before this return, so a second failure joins the running countdown; its
    // position and colour are ignored.
    if (self.m_shown)
        return;
    self.m_shown = true;
    self.m_tickCount = START_COUNT;
    self.m_text = countdownText(START_COUNT);
    // fromRgb() ignores the alpha byte, so a plain 0xRRGGBB number gives an opaque colour.
    const QColor color = QColor::fromRgb(QRgb(bgColor.value_or(0x000000)));
    self.m_view = createView({{QStringLiteral("x"), 0},
                              {QStringLiteral("y"), barTop(position)},
                              {QStringLiteral("z"), kViewZ},
                              {QStringLiteral("width"), Constants::STAGE_WIDTH},
                              {QStringLiteral("height"), Constants::STAGE_HEIGHT * kHeightShare},
                              {QStringLiteral("color"), color},
                              {QStringLiteral("message"), self.m_text}});
    self.m_timer.start();
}

void NetIOError::hideTopNotification()
{
    NetIOError &self = instance();
    // A bar taken down without its countdown runs none of its retries.
    self.m_retries.clear();
    self.m_timer.stop();
    self.m_tickCount = START_COUNT;
    self.m_shown = false;
    if (self.m_view)
        PopUpManager::instance().removePopUp(self.m_view);
    self.m_view = nullptr;
}

void NetIOError::setText(const QString &text)
{
    m_text = text;
    if (m_view)
        m_view->setProperty("message", text);
}

void NetIOError::tick()
{
    // From 3 the ticks give 2 and 1, then 0 shows "Connecting...", and the fourth tick reaches -1
    // and runs the retries.
    --m_tickCount;
    if (m_tickCount > 0) {
        setText(countdownText(m_tickCount));
        return;
    }
    if (m_tickCount == 0) {
        setText(QStringLiteral("Connecting..."));
        return;
    }
    // Hidden first, so that a retry failing at once brings a fresh bar.
    const QList<Retry> retries = std::exchange(m_retries, {});
    // The retries had to be moved out before this call, which clears m_retries.
    hideTopNotification();
    // The client is checked just before its own retry, because an earlier retry may have destroyed
    // it.
    for (const Retry &retry : retries)
        if (!retry.hasClient || retry.client)
            retry.run();
}

bool NetIOError::isShown()
{
    return instance().m_shown;
}

QString NetIOError::text()
{
    return instance().m_shown ? instance().m_text : QString();
}

int NetIOError::tickCount()
{
    return instance().m_tickCount;
}

int NetIOError::pendingRetries()
{
    return int(instance().m_retries.size());
}

QQuickItem *NetIOError::view()
{
    return instance().m_view;
}

void NetIOError::setTickIntervalMs(int ms)
{
    instance().m_timer.setInterval(ms);
}
