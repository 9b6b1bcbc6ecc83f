/*
 * Keeps listeners per event name in lists sorted by priority and calls them directly from
 * dispatchEvent(). Each dispatch walks a snapshot of shared pointers, while removal sets a flag on
 * the listener itself, so a change made by a handler shows in the running dispatch. The first
 * subscription of an owner also watches for its destruction, which clears its entries under every
 * name.
 */
#include "core/Stage.h"

#include "core/UncaughtErrors.h"

namespace {
// Marks the owner's listeners removed (a running dispatch skips them) and drops them.
template <class List>
void takeOwner(List &list, const QObject *owner)
{
    list.removeIf([owner](const auto &l) {
        if (l->owner != owner)
            return false;
        l->removed = true;
        return true;
    });
}
} // namespace

Stage &Stage::instance()
{
    static Stage stage;
    return stage;
}

void Stage::addEventListener(const QString &type, const QObject *owner, Handler handler, int priority)
{
    // A replaced listener is flagged too, so neither it nor its successor runs later in a dispatch
    // already under way. The list is looked up afterwards because this call may erase it.
    removeEventListener(type, owner);
    auto &list = m_listeners[type];
    // After every listener of the same or a higher priority.
    auto pos = std::find_if(list.begin(), list.end(), [&](const ListenerPtr &l) { return l->priority < priority; });
    list.insert(pos, std::make_shared<Listener>(Listener{owner, std::move(handler), priority}));
    // A null owner has no destruction to watch; its listener stays until it is removed or
    // replaced.
    if (owner)
        watchOwner(owner);
}

void Stage::removeEventListener(const QString &type, const QObject *owner)
{
    auto it = m_listeners.find(type);
    if (it == m_listeners.end())
        return;
    takeOwner(*it, owner);
    if (it->isEmpty())
        m_listeners.erase(it);
}

bool Stage::hasEventListener(const QString &type, const QObject *owner) const
{
    const auto it = m_listeners.constFind(type);
    if (it == m_listeners.constEnd())
        return false;
    return std::any_of(it->begin(), it->end(), [owner](const ListenerPtr &l) { return l->owner == owner; });
}

void Stage::dispatchEvent(const QString &type, const QVariant &data, const QVariantMap &detail)
{
    const auto it = m_listeners.constFind(type);
    if (it == m_listeners.constEnd())
        return;
    // The shared pointers also keep a handler alive while it runs, even if it removes itself.
    const QVector<ListenerPtr> snapshot = *it; // the handlers may change the list
    const StageEvent event{type, data, detail};
    for (const ListenerPtr &listener : snapshot) {
        if (listener->removed)
            continue;
        // Guarded one by one, so an exception in one handler does not keep the event from the
        // rest.
        UncaughtErrors::guard(QStringLiteral("stage event \"%1\"").arg(type), [&] { listener->handler(event); });
    }
}

void Stage::watchOwner(const QObject *owner)
{
    if (m_watched.contains(owner))
        return;
    // The pointer serves only as a key in dropOwner(), since the object is already being destroyed
    // when the signal arrives.
    m_watched.insert(owner, connect(owner, &QObject::destroyed, this, [this, owner] { dropOwner(owner); }));
}

void Stage::dropOwner(const QObject *owner)
{
    m_watched.remove(owner);
    for (auto it = m_listeners.begin(); it != m_listeners.end();) {
        takeOwner(*it, owner);
        it = it->isEmpty() ? m_listeners.erase(it) : std::next(it);
    }
}
