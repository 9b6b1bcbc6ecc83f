#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Runs step(i) for each i of a range on later turns of the event loop, a
// slice of at most SLICE_MS at a time, so that building many items never
// holds up a frame. Owned by what it builds; stops with it.
class SlicedBuild : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 SLICE_MS = 6;

    explicit SlicedBuild(QObject *owner);

    // Drops any run under way, then builds [from, to) from the next turn on.
    void start(int from, int to, std::function<void(int)> step, std::function<void()> done = {});
    void cancel();
    bool isRunning() const { return m_next < m_to; }

signals:
    void finished();

private:
    void runSlice();

    QTimer m_timer;
    int m_next = 0;
    int m_to = 0;
    std::function<void(int)> m_step;
    std::function<void()> m_done;
};
