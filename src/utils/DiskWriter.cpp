/*
 * Moves file writes from their callers to one worker thread through a queue guarded by a mutex.
 * submit() queues a job and wakes the thread; run() moves the job into `running`, writes it
 * without the lock, then clears `running` and signals `finished`, which drop() and flush() wait
 * on. The thread starts with the first submit() and is joined in the destructor.
 */
#include "utils/DiskWriter.h"

#include "core/Logger.h"
#include "utils/PrivateFiles.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSaveFile>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
const Logger logger("DiskWriter");

struct Job
{
    QString path;
    QByteArray bytes;
    DiskWriter::Write write;
    DiskWriter::Failed failed;
};
} // namespace

struct DiskWriter::State
{
    mutable std::mutex lock;
    std::condition_variable wake;     // a job arrived, or the end
    std::condition_variable finished; // a job was done
    std::deque<Job> queue;
    std::optional<Job> running;
    bool ending = false;
    std::thread thread;
    // Where failures are reported: the application's thread.
    QPointer<QCoreApplication> app;

    void run()
    {
        std::unique_lock guard(lock);
        for (;;) {
            // The condition is checked before sleeping, so a job queued before the thread got here
            // is not missed.
            wake.wait(guard, [this] { return ending || !queue.empty(); });
            if (queue.empty())
                return; // ending with nothing left
            // Moved while the lock is held, so pending() and flush() find the job either in the
            // queue or in `running`, with no gap between.
            running = std::move(queue.front());
            queue.pop_front();
            const Job &job = *running;
            // A slow write must not block submit() or pending(). `job` stays valid meanwhile,
            // because only this thread changes `running`.
            guard.unlock();
            QString error;
            const bool ok = job.write(job.path, job.bytes, &error);
            if (!ok) {
                logger.error(QStringLiteral("Could not write {0}: {1}"), job.path, error);
                // The callback and path are copied into the queued call, since `running` is reset
                // before the application's thread gets to it.
                if (job.failed && app)
                    QMetaObject::invokeMethod(
                        app, [failed = job.failed, path = job.path, error] { failed(path, error); },
                        Qt::QueuedConnection);
            }
            guard.lock();
            running.reset();
            finished.notify_all();
        }
    }
};

DiskWriter &DiskWriter::instance()
{
    static DiskWriter writer;
    return writer;
}

DiskWriter::DiskWriter()
    : d(new State)
{}

DiskWriter::~DiskWriter()
{
    {
        const std::lock_guard guard(d->lock);
        d->ending = true;
    }
    d->wake.notify_all();
    if (d->thread.joinable())
        d->thread.join(); // what is queued is written first
    delete d;
}

void DiskWriter::submit(const QString &path, const QByteArray &bytes, Write write, Failed failed)
{
    {
        const std::lock_guard guard(d->lock);
        if (!d->thread.joinable()) {
            d->app = QCoreApplication::instance();
            d->thread = std::thread([this] { d->run(); });
            // Written while Qt still stands: the application object's end
            // comes before the statics a write needs are gone.
            if (d->app)
                qAddPostRoutine([] { DiskWriter::instance().flush(); });
        }
        bool replaced = false;
        // A newer write takes the old one's place in the queue: with A and B waiting, a new A
        // still runs before B, and the replaced job's callbacks are never called. A job already
        // running is not in the queue, so the new write follows it.
        for (Job &job : d->queue) {
            if (job.path == path) {
                job = Job{path, bytes, std::move(write), std::move(failed)};
                replaced = true;
                break;
            }
        }
        if (!replaced)
            d->queue.push_back(Job{path, bytes, std::move(write), std::move(failed)});
    }
    d->wake.notify_one();
}

std::optional<QByteArray> DiskWriter::pending(const QString &path) const
{
    // The queue is searched before `running`, because a waiting write of the same path is newer
    // and decides the final content.
    const std::lock_guard guard(d->lock);
    for (const Job &job : d->queue)
        if (job.path == path)
            return job.bytes;
    if (d->running && d->running->path == path)
        return d->running->bytes;
    return std::nullopt;
}

void DiskWriter::drop(const std::function<bool(const QString &)> &match)
{
    std::unique_lock guard(d->lock);
    std::erase_if(d->queue, [&](const Job &job) { return match(job.path); });
    d->finished.wait(guard, [&] { return !d->running || !match(d->running->path); });
}

void DiskWriter::flush()
{
    std::unique_lock guard(d->lock);
    // A Write function must not call this: `running` is cleared only after it returns, so it would
    // wait for itself.
    d->finished.wait(guard, [this] { return d->queue.empty() && !d->running; });
}

bool DiskWriter::replaceFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile fills a temporary file and renames it on commit, so a failure leaves the old
    // content in place. Access is restricted before the first byte is written. `error` must not be
    // null.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && PrivateFiles::restrict(file) && file.write(bytes) == bytes.size()
        && file.commit())
        return true;
    *error = file.errorString();
    return false;
}
