/*
 * Exercises the background writer through the text cache and the shared store, and doubles as the
 * child program that one case starts. The in-process cases first park the writer's thread in a
 * gated write, so what they submit next is still queued while it is checked. Releasing the gate
 * and calling flush() then lets the queue reach the disk. These cases share one DiskWriter
 * instance and one temporary directory, so each must open its gate before it ends.
 */
#include "utils/DiskWriter.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"

#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

namespace {
// The child that writes and the parent that reads back both loop to this number, so they have to
// agree on it.
constexpr int kWrittenAtExit = 40;

// A run that stores answers and keys and ends at once.
int writeAndQuit(const QString &dir)
{
    TextFileManager cache(dir);
    Shared_Object::setStorageDir(dir);
    for (int i = 0; i < kWrittenAtExit; ++i) {
        cache.SaveTextFile(QVariantMap{{"n", i}}, QStringLiteral("getNews_id=%1").arg(i));
        Shared_Object::updateOther(QStringLiteral("key%1").arg(i), i);
    }
    // Returns without a flush(), so whatever is still queued here has to be written while the
    // process shuts down.
    return 0;
}
} // namespace

// Files written off the calling thread: in order, the newest write of a path
// winning, readable meanwhile, and all on disk when the process ends.
class TestDiskWriter : public QObject
{
    Q_OBJECT
    DiskWriter &writer = DiskWriter::instance();
    QTemporaryDir dir;

    // Holds the writer's thread inside a write until released.
    struct Gate
    {
        QSemaphore entered;
        QSemaphore release;
        std::thread::id thread;
    };
    // Returns once the gated write has begun, so later submits can only queue up behind it. The
    // callback keeps a reference to the gate, which therefore has to outlive the write: callers
    // release it and flush before it leaves scope.
    void block(Gate &gate)
    {
        writer.submit(dir.filePath("gate"), "g", [&gate](const QString &, const QByteArray &, QString *) {
            // Stored before entered is released, so the test reads it only after the writer's
            // thread has set it.
            gate.thread = std::this_thread::get_id();
            gate.entered.release();
            gate.release.acquire();
            return true;
        });
        QVERIFY(gate.entered.tryAcquire(1, 5000));
    }

private slots:
    void writesOffTheCallerAndReadsMeanwhile()
    {
        Gate gate;
        block(gate);
        QVERIFY(gate.thread != std::this_thread::get_id());
        TextFileManager cache(dir.path());
        QVERIFY(cache.SaveTextFile(QVariantMap{{"v", 1}}, "getSchool"));
        QVERIFY(!QFile::exists(cache.cacheFilePath("getSchool"))); // still waiting behind the gate
        QVERIFY(cache.IfFileExist("getSchool"));
        QCOMPARE(cache.read("getSchool").value, QVariant(QVariantMap{{"v", 1}}));
        bool unchanged = false;
        // The same value again while the first save is still queued. No file exists yet, so the
        // comparison has to be made with the waiting bytes.
        QVERIFY(cache.SaveTextFile(QVariantMap{{"v", 1}}, "getSchool", nullptr, &unchanged));
        QVERIFY(unchanged);
        gate.release.release();
        writer.flush();
        QVERIFY(QFile::exists(cache.cacheFilePath("getSchool")));
        QCOMPARE(TextFileManager(dir.path()).read("getSchool").value, QVariant(QVariantMap{{"v", 1}}));
    }

    void newestWriteOfAPathWinsAndDropForgetsIt()
    {
        Gate gate;
        block(gate);
        QStringList written;
        const auto record = [&written](const QString &path, const QByteArray &bytes, QString *) {
            written << QFileInfo(path).fileName() + "=" + QString::fromLatin1(bytes);
            return true;
        };
        writer.submit(dir.filePath("a"), "1", record);
        writer.submit(dir.filePath("b"), "1", record);
        writer.submit(dir.filePath("a"), "2", record);
        writer.submit(dir.filePath("c"), "1", record);
        QCOMPARE(writer.pending(dir.filePath("a")), std::optional<QByteArray>("2"));
        writer.drop([this](const QString &path) { return path == dir.filePath("c"); });
        QVERIFY(!writer.pending(dir.filePath("c")));
        gate.release.release();
        writer.flush();
        // The second "a" took over the place of the first instead of joining the end, which would
        // give b=1 and then a=2.
        QCOMPARE(written, (QStringList{"a=2", "b=1"}));
    }

    void deletedAnswersStayDeleted()
    {
        Gate gate;
        block(gate);
        TextFileManager cache(dir.path());
        QVERIFY(cache.SaveTextFile(1, "getStaffList"));
        QVERIFY(cache.SaveTextFile(2, "getSponsorList"));
        QVERIFY(cache.SaveTextFile(3, "getNewsList"));
        QVERIFY(cache.DeleteFile("getNewsList")); // before it reached the disk
        // Two saves are still waiting here, so erasing must cancel queued writes as well as remove
        // files. Otherwise they would reappear once the gate opens.
        cache.eraseSavedDataFiles();
        gate.release.release();
        writer.flush();
        for (const QString name : {"getStaffList", "getSponsorList", "getNewsList"})
            QVERIFY2(!cache.IfFileExist(name), qPrintable(name));
    }

    void nothingIsLostAtExit()
    {
        QTemporaryDir out;
        QProcess child;
        // Starts this same executable again; main() sees the option and runs writeAndQuit()
        // instead of the tests.
        child.start(QCoreApplication::applicationFilePath(), {"--write-and-quit", out.path()});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        Shared_Object::setStorageDir(out.path());
        const TextFileManager cache(out.path());
        for (int i = 0; i < kWrittenAtExit; ++i) {
            QCOMPARE(cache.read(QStringLiteral("getNews_id=%1").arg(i)).value, QVariant(QVariantMap{{"n", i}}));
            QCOMPARE(Shared_Object::getFromOther(QStringLiteral("key%1").arg(i)), QVariant(i));
        }
        // The setting outlives this case, but the temporary directory does not.
        Shared_Object::setStorageDir({});
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Checked ahead of qExec(), so the child neither runs the tests nor hands them an option they
    // do not know.
    if (args.size() == 3 && args.at(1) == "--write-and-quit")
        return writeAndQuit(args.at(2));
    TestDiskWriter test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_diskwriter.moc"
