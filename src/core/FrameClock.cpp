/*
 * Runs delayed calls and tweens off one clock value that only advance() moves, and only forward.
 * Both kinds become entries in one map; updateTimer() sleeps until the next one needs attention,
 * tick() measures the real time passed, and advance() runs what is due and arms the timer again.
 * Whatever changes the entries, the active state or the manual flag has to end in updateTimer(),
 * or the clock could sleep past due work or wake for nothing.
 */
#include "core/FrameClock.h"

#include "core/UncaughtErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kTickMs = 16;
constexpr double kTickSeconds = kTickMs / 1000.0;
} // namespace

FrameClock &FrameClock::instance()
{
    static FrameClock clock;
    return clock;
}

FrameClock::FrameClock(QObject *parent)
    : QObject(parent)
{
    m_timer.setParent(this);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameClock::tick);
}

FrameClock::Id FrameClock::delayedCall(double seconds, const QObject *context, std::function<void()> fn)
{
    return add(Entry{m_now, m_now + std::max(0.0, seconds), context != nullptr, context, std::move(fn), {}});
}

FrameClock::Id FrameClock::tween(double seconds, const QObject *context, std::function<void(double)> onUpdate,
                                 std::function<void()> onComplete, Easing easing)
{
    return add(Entry{m_now, m_now + std::max(0.0, seconds), context != nullptr, context, std::move(onComplete),
                     std::move(onUpdate), easing});
}

FrameClock::Id FrameClock::add(Entry entry)
{
    // Ids count up from 1 and are not reused, so cancelling a finished entry cannot hit a newer
    // one.
    const Id id = m_nextId++;
    m_entries.insert(id, std::move(entry));
    updateTimer();
    return id;
}

void FrameClock::cancel(Id id)
{
    m_entries.remove(id);
    updateTimer();
}

bool FrameClock::isPending(Id id) const
{
    return m_entries.contains(id);
}

void FrameClock::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    updateTimer();
    emit activeChanged(active);
}

void FrameClock::setManual(bool manual)
{
    m_manual = manual;
    updateTimer();
}

double FrameClock::untilFirstDue() const
{
    double first = std::numeric_limits<double>::infinity();
    for (const Entry &entry : m_entries) {
        // A tween needs every tick, whatever its end.
        if (entry.onUpdate)
            return 0;
        first = std::min(first, entry.end - m_now);
    }
    return std::max(0.0, first);
}

bool FrameClock::isAnimating() const
{
    return m_active && untilFirstDue() <= kTickSeconds;
}

bool FrameClock::isTweening() const
{
    return m_active
           && std::any_of(m_entries.cbegin(), m_entries.cend(), [](const Entry &e) { return bool(e.onUpdate); });
}

void FrameClock::updateTimer()
{
    // A call due in 0.25 s sleeps 250 ms, one due in 0.01 s waits a full 16 ms tick; rounding up
    // avoids waking just before the due time.
    const double wait = untilFirstDue();
    if (!m_active || m_manual || std::isinf(wait)) {
        m_timer.stop();
        return;
    }
    // Ticks stay 1/60 s apart while something moves; a later call is waited
    // for in one sleep.
    const int ms = wait <= kTickSeconds ? kTickMs : int(std::ceil(wait * 1000.0));
    if (!m_timer.isActive()) {
        m_sinceTick.start(); // time spent stopped is not clock time
        m_timer.start(ms);
    } else if (m_timer.remainingTime() > ms) {
        m_timer.start(ms); // an earlier entry arrived
    }
}

void FrameClock::tick()
{
    const double elapsed = m_sinceTick.restart() / 1000.0;
    advance(elapsed);
    updateTimer(); // nothing may have come due
}

void FrameClock::advance(double seconds)
{
    if (!m_active)
        return;
    m_now += std::max(0.0, seconds);

    // Entries are handled in order of their end; those added by a callback
    // wait for the next tick.
    QList<std::pair<double, Id>> order;
    order.reserve(m_entries.size());
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        order.append({it->end, it.key()});
    // Equal ends fall back to the id, so calls due together run in the order they were added.
    std::sort(order.begin(), order.end());

    for (const auto &[end, id] : order) {
        auto it = m_entries.find(id);
        if (it == m_entries.end())
            continue; // cancelled by an earlier callback
        // A null pointer alone could also mean that no context was given, hence the separate flag.
        if (it->hasContext && !it->context) {
            m_entries.erase(it);
            continue;
        }
        // A finished entry leaves the map before its callbacks run, so isPending() is already
        // false inside them; a running tween stays in the map.
        const bool done = m_now >= it->end;
        if (!it->onUpdate && !done)
            continue;
        // Copy out: the callbacks may cancel or add entries.
        Entry entry = done ? m_entries.take(id) : *it;
        const bool ok = UncaughtErrors::guard(QStringLiteral("frame clock"), [&] {
            if (entry.onUpdate) {
                // A tween from 2.0 to 2.5 has ratio 0.5 at 2.25. A late tick is capped at 1, and a
                // zero length counts as finished instead of dividing by zero.
                const double span = entry.end - entry.start;
                const double ratio = span <= 0 ? 1.0 : std::min(1.0, (m_now - entry.start) / span);
                entry.onUpdate(ease(entry.easing, ratio));
            }
            if (done && entry.fn)
                entry.fn();
        });
        if (!ok)
            m_entries.remove(id); // a failing tween would fail again on every tick
    }
    updateTimer();
}

double FrameClock::ease(Easing easing, double ratio)
{
    switch (easing) {
    case Easing::Linear:
        return ratio;
    case Easing::EaseIn:
        return ratio * ratio * ratio;
    case Easing::EaseOut: {
        const double inv = ratio - 1.0;
        return inv * inv * inv + 1.0;
    }
    case Easing::EaseInOut:
        // Two half-size curves meet at 0.5: ratio 0.25 gives 0.0625 and ratio 0.75 gives 0.9375.
        return ratio < 0.5 ? 0.5 * ease(Easing::EaseIn, ratio * 2.0)
                           : 0.5 * ease(Easing::EaseOut, ratio * 2.0 - 1.0) + 0.5;
    }
    return ratio;
}
