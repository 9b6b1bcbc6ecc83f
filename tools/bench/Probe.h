#pragma once

// What both measured programs report on stdout, one "name=value" a line:
// the time from their spawn (BENCH_SPAWNED_NS, CLOCK_MONOTONIC) to the first
// frame that shows content, the resident size then, and the CPU they use
// (all threads) while idle afterwards. Then they quit.

#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow> // the measured programs link Qt Quick
#include <QTimer>

#include <ctime>
#include <cstdio>
#include <functional>

namespace bench {

inline qint64 nowNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

inline qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Once `ready` holds, the next frame drawn is the first content.
inline void measure(QQuickWindow *window, std::function<bool()> ready)
{
    const qint64 spawned = qEnvironmentVariable("BENCH_SPAWNED_NS").toLongLong();
    const int settleMs =
        qEnvironmentVariableIsSet("BENCH_SETTLE_MS") ? qEnvironmentVariableIntValue("BENCH_SETTLE_MS") : 2000;
    const int idleMs =
        qEnvironmentVariableIsSet("BENCH_IDLE_MS") ? qEnvironmentVariableIntValue("BENCH_IDLE_MS") : 5000;
    auto *poll = new QTimer(window);
    poll->setInterval(1);
    QObject::connect(poll, &QTimer::timeout, window, [=] {
        if (!ready())
            return;
        poll->stop();
        window->update(); // a frame after the content stands
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [=] {
                std::printf("first_content_ms=%.1f\nrss_kb=%lld\n", (nowNs(CLOCK_MONOTONIC) - spawned) / 1e6,
                            residentKb());
                std::fflush(stdout);
                QTimer::singleShot(settleMs, window, [=] {
                    const qint64 cpu0 = nowNs(CLOCK_PROCESS_CPUTIME_ID);
                    const qint64 wall0 = nowNs(CLOCK_MONOTONIC);
                    QTimer::singleShot(idleMs, window, [=] {
                        const double cpu = double(nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
                        const double wall = double(nowNs(CLOCK_MONOTONIC) - wall0);
                        std::printf("idle_cpu_percent=%.2f\n", 100.0 * cpu / wall);
                        std::fflush(stdout);
                        QCoreApplication::exit(0);
                    });
                });
            },
            Qt::SingleShotConnection);
    });
    poll->start();
}

} // namespace bench
