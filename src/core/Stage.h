#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

struct StageEvent
{
    QString type;
    QVariant data;
    QVariantMap detail; // extras, e.g. the action and parameters of a "WebServiceResponse"
};

// The display stage's named events. Dispatch is synchronous: listeners run in
// order of priority (higher first), then of subscription. A handler may
// dispatch, add or remove listeners; a listener removed during a dispatch is
// not called later in it, one added during a dispatch hears the next one.
class Stage : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(const StageEvent &)>;

    static Stage &instance();

    // One listener per (type, owner): adding again replaces the earlier one.
    // Listeners of an owner are dropped when it is destroyed.
    void addEventListener(const QString &type, const QObject *owner, Handler handler, int priority = 0);
    void removeEventListener(const QString &type, const QObject *owner);
    bool hasEventListener(const QString &type, const QObject *owner) const;
    void dispatchEvent(const QString &type, const QVariant &data = {}, const QVariantMap &detail = {});

private:
    struct Listener
    {
        const QObject *owner;
        Handler handler;
        int priority;
        bool removed = false;
    };
    using ListenerPtr = std::shared_ptr<Listener>;

    void watchOwner(const QObject *owner);
    void dropOwner(const QObject *owner);

    QHash<QString, QVector<ListenerPtr>> m_listeners;
    QHash<const QObject *, QMetaObject::Connection> m_watched;
};
