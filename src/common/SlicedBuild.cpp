/*
 * Works through a range of indexes on a zero-interval single-shot timer, which runSlice() starts
 * again until the range is used up.
 */
#include "common/SlicedBuild.h"

#include <QElapsedTimer>

SlicedBuild::SlicedBuild(QObject *owner)
    : QObject(owner)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SlicedBuild::runSlice);
}

void SlicedBuild::start(int from, int to, std::function<void(int)> step, std::function<void()> done)
{
    cancel();
    // An empty range calls neither done nor finished().
    if (from >= to)
        return;
    m_next = from;
    m_to = to;
    m_step = std::move(step);
    m_done = std::move(done);
    m_timer.start();
}

void SlicedBuild::cancel()
{
    m_timer.stop();
    m_next = m_to = 0;
    m_step = {};
    m_done = {};
}

void SlicedBuild::runSlice()
{
    QElapsedTimer slice;
    slice.start();
    // The time is checked only between steps, so one long step can overrun the slice.
    while (m_next < m_to && slice.elapsed() < SLICE_MS)
        m_step(m_next++);
    if (m_next < m_to) {
        m_timer.start();
        return;
    }
    // Moved out and cleared before the call, so that done may start() a new run without its
    // callbacks being wiped.
    const auto done = std::move(m_done);
    m_step = {};
    m_done = {};
    if (done)
        done();
    emit finished();
}
