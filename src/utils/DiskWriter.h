#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// Writes files on a thread of its own, so that a synced write never holds
// the GUI thread. Writes run in the order they were handed in; a newer write
// of a path replaces one of that path still waiting. Everything handed in is
// written before the process ends.
class DiskWriter
{
public:
    // Does the write of `bytes` to `path`; false with the reason when it failed.
    using Write = std::function<bool(const QString &path, const QByteArray &bytes, QString *error)>;
    // On the GUI thread, after a write failed.
    using Failed = std::function<void(const QString &path, const QString &error)>;

    static DiskWriter &instance();

    void submit(const QString &path, const QByteArray &bytes, Write write, Failed failed = {});
    // What a waiting or running write will leave in `path`.
    std::optional<QByteArray> pending(const QString &path) const;
    // Forgets the waiting writes of the paths `match` accepts, and waits for
    // such a write that is already running, so the caller may then remove them.
    void drop(const std::function<bool(const QString &path)> &match);
    // Waits until everything handed in is written.
    void flush();

    // The write of a file's whole content through an atomic replace, readable
    // by this user only (the app's files are its own).
    static bool replaceFile(const QString &path, const QByteArray &bytes, QString *error);

    ~DiskWriter();

private:
    DiskWriter();
    struct State;
    State *d;
};
