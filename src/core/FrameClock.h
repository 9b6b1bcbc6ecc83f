#pragma once

#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

// The display framework's clock for delayed calls and tweens. While a tween
// runs or a call is due within a tick it ticks about 60 times a second; with
// only later calls pending it sleeps until the first is due, and with nothing
// pending it does not wake at all. While the app is inactive
// (AppServices::connectActivity tells it) it stands still and afterwards goes
// on from where it stood. In manual mode (tests) only advance() moves it.
class FrameClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool tweening READ isTweening)

public:
    using Id = quint64;
    using Easing = ::Easing;

    static FrameClock &instance();

    // fn runs once `seconds` of clock time from now, unless cancelled or the
    // context (when given) has been destroyed.
    Id delayedCall(double seconds, const QObject *context, std::function<void()> fn);
    // onUpdate gets the eased progress, 0..1, on every tick; 1 comes last,
    // then onComplete.
    Id tween(double seconds, const QObject *context, std::function<void(double progress)> onUpdate,
             std::function<void()> onComplete = {}, Easing easing = Easing::Linear);
    void cancel(Id id);
    bool isPending(Id id) const;
    // A tween runs or a call is due within the next tick: something moves.
    bool isAnimating() const;

    bool isActive() const { return m_active; }
    void setActive(bool active);
    double now() const { return m_now; }

    void setManual(bool manual);
    void advance(double seconds);

    static double ease(Easing easing, double ratio);

signals:
    void activeChanged(bool active);

private:
    bool isTweening() const;
    explicit FrameClock(QObject *parent = nullptr);

    struct Entry
    {
        double start;
        double end;
        bool hasContext;
        QPointer<const QObject> context;
        std::function<void()> fn;             // delayed call, or the tween's completion
        std::function<void(double)> onUpdate; // tweens only
        Easing easing = Easing::Linear;
    };

    Id add(Entry entry);
    void tick();
    void updateTimer();
    // Clock seconds until the first entry is due; infinity with none.
    double untilFirstDue() const;

    QMap<Id, Entry> m_entries;
    Id m_nextId = 1;
    double m_now = 0;
    bool m_active = true;
    bool m_manual = false;
    QTimer m_timer;
    QElapsedTimer m_sinceTick;
};
