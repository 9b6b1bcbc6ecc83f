/*
 * Cycles through child views on the shared frame clock, alternating a display period with a
 * fade-in of the next view. resume() starts the period, endOfPeriod() moves to the next entry and
 * starts its fade, and fadeDone() puts the new period on the clock. schedule() and freeze() are
 * the pair that start and stop whichever of the two is active, carrying the elapsed time across
 * pauses.
 */
#include "gadgets/ViewsRotator.h"

#include <algorithm>

ViewsRotator::ViewsRotator(QQuickItem *parent)
    : QQuickItem(parent)
{}

ViewsRotator::~ViewsRotator()
{
    pause();
    emit destroying(m_currentIndex, timeRemaining());
}

void ViewsRotator::hide(QQuickItem *item)
{
    if (!item)
        return;
    item->setOpacity(0);
    item->setVisible(false);
}

// The child stays hidden until its turn, and the rotator grows to the largest child added. A null
// child still takes up an entry with its own period.
void ViewsRotator::addToRotation(QQuickItem *child, int delayLength)
{
    hide(child);
    if (child) {
        // The views go with the rotator when it is disposed.
        child->setParent(this);
        child->setParentItem(this);
        setWidth(std::max(width(), child->width()));
        setHeight(std::max(height(), child->height()));
    }
    m_data.append(Entry{child, delayLength, false, 0});
}

// Leaves views and timer untouched; before the first resume() it chooses the view that opens the
// rotation.
void ViewsRotator::setCurrentIndex(int index)
{
    if (index == m_currentIndex || index < 0 || index >= m_data.size())
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

void ViewsRotator::setTemporaryLengthOverride(int index, int delayLength)
{
    if (index < 0 || index >= m_data.size())
        return;
    m_data[index].hasTemporaryOverrideLength = true;
    m_data[index].temporaryOverrideLengthValue = delayLength;
    // Makes the next resume() restart the current period at its valid length, even if the rotator
    // is already running.
    m_stateInvalid = true;
}

int ViewsRotator::validLength(int index) const
{
    const Entry &e = m_data.at(index);
    return e.hasTemporaryOverrideLength ? e.temporaryOverrideLengthValue : e.delayLength;
}

qint64 ViewsRotator::timeSpent() const
{
    double spent = m_periodElapsed;
    if (m_running && m_periodOnClock)
        spent += (FrameClock::instance().now() - m_stretchStart) * 1000.0;
    return qint64(spent);
}

qint64 ViewsRotator::timeRemaining() const
{
    if (m_data.isEmpty())
        return 0;
    // Uses the configured length, so it goes negative under a longer override: 5000 configured and
    // 6000 spent give -1000.
    return m_data.at(m_currentIndex).delayLength - timeSpent();
}

// Takes the running stretch off the frame clock, keeping what has elapsed.
void ViewsRotator::freeze()
{
    FrameClock &clock = FrameClock::instance();
    const double stretch = clock.now() - m_stretchStart;
    // Periods count in milliseconds and fades in seconds, hence the factor here only. Clearing the
    // id keeps a second freeze() from adding the same stretch twice.
    if (m_periodCall) {
        m_periodElapsed += stretch * 1000.0;
        clock.cancel(std::exchange(m_periodCall, 0));
    }
    if (m_fadeTween) {
        m_fadeElapsed += stretch;
        clock.cancel(std::exchange(m_fadeTween, 0));
    }
}

// Puts the running period or fade on the frame clock for what is left of it.
void ViewsRotator::schedule()
{
    if (!m_running)
        return;
    FrameClock &clock = FrameClock::instance();
    m_stretchStart = clock.now();
    if (m_fading) {
        QPointer<QQuickItem> child = m_data.at(m_currentIndex).child;
        const double total = m_transitionTime;
        const double done = m_fadeElapsed;
        // The tween covers only the rest of the fade. With 0.05 of 0.2 seconds done it runs 0.15
        // seconds, starting at opacity 0.25 and reaching 0.625 halfway.
        m_fadeTween = clock.tween(
            std::max(0.0, total - done), this,
            [child, total, done](double progress) {
                if (child && total > 0)
                    child->setOpacity(std::min(1.0, (done + progress * (total - done)) / total));
            },
            [this] { fadeDone(); });
    } else if (m_periodOnClock) {
        const double left = std::max(0.0, m_periodLength - m_periodElapsed);
        m_periodCall = clock.delayedCall(left / 1000.0, this, [this] { endOfPeriod(); });
    }
}

void ViewsRotator::setPeriodTimer(int lengthMs)
{
    // Takes any pending call off the clock before its length is replaced.
    freeze();
    m_periodLength = lengthMs;
    m_periodElapsed = 0;
    m_stateInvalid = false;
    schedule();
}

void ViewsRotator::resume()
{
    if (m_data.size() < 2)
        return;
    if (m_isFirstPlay) {
        m_isFirstPlay = false;
        if (QQuickItem *child = m_data.at(m_currentIndex).child) {
            child->setOpacity(1);
            child->setVisible(true);
        }
        m_periodOnClock = true;
        // m_running is still false here, so this only sets the length; the clock starts further
        // down.
        setPeriodTimer(validLength(m_currentIndex));
    }
    if (m_stateInvalid)
        setPeriodTimer(validLength(m_currentIndex));
    if (!m_running) {
        m_running = true;
        schedule();
    }
}

void ViewsRotator::pause()
{
    if (!m_running)
        return;
    freeze();
    m_running = false;
}

void ViewsRotator::endOfPeriod()
{
    // The call has already fired, so its id must not be left for freeze() to cancel and count
    // again.
    m_periodCall = 0;
    m_periodElapsed = m_periodLength;
    Entry &ended = m_data[m_currentIndex];
    const QVariantMap data{{QStringLiteral("currentIndex"), m_currentIndex},
                           {QStringLiteral("delayLength"), ended.delayLength},
                           {QStringLiteral("hasTemporaryOverrideLength"), ended.hasTemporaryOverrideLength},
                           {QStringLiteral("temporaryOverrideLengthValue"), ended.temporaryOverrideLengthValue}};
    // A handler of update() may delete the rotator, so no member is touched afterwards until this
    // is checked.
    QPointer<ViewsRotator> self(this);
    emit update(data);
    if (!self)
        return;

    m_data[m_currentIndex].hasTemporaryOverrideLength = false;
    // The outgoing view stays visible beneath the fade and is hidden only at the end of the
    // following period. Hiding comes before showing, so with two entries the returning view starts
    // its fade from opacity 0.
    hide(m_pendingReset);
    m_pendingReset = m_data.at(m_currentIndex).child;
    m_currentIndex = (m_currentIndex + 1) % int(m_data.size());
    emit currentIndexChanged();

    m_periodOnClock = false;
    // Neither a fade nor a period is marked active yet, so this stores the length without starting
    // it; the full period begins after the fade.
    setPeriodTimer(validLength(m_currentIndex));

    QQuickItem *next = m_data.at(m_currentIndex).child;
    if (next) {
        next->setVisible(true);
        const QList<QQuickItem *> children = childItems();
        // Puts the incoming view on top, so that it fades in over the outgoing one.
        if (!children.isEmpty() && children.last() != next)
            next->stackAfter(children.last());
    }
    m_fading = true;
    m_fadeElapsed = 0;
    schedule();
}

void ViewsRotator::fadeDone()
{
    m_fadeTween = 0;
    m_fading = false;
    // Ensures full opacity even with a transition time of 0, when the tween step sets nothing.
    if (QQuickItem *child = m_data.at(m_currentIndex).child)
        child->setOpacity(1);
    m_periodOnClock = true;
    schedule();
}

void ViewsRotator::dispose()
{
    // Stops the clock at once, as deleteLater() destroys the object only when control is back in
    // the event loop.
    pause();
    m_periodOnClock = false;
    setParentItem(nullptr);
    deleteLater();
}
