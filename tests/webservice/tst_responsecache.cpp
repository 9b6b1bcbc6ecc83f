/*
 * Checks that TextFileManager gives back stored answers unchanged, refuses damaged or oversized
 * files, maps actions and parameters to file names, and stays inside its storage directory. The
 * tests write either through SaveTextFile or, to plant a bad file, straight to the path that
 * cacheFilePath names, and then read through the manager. A last test compares the cache format
 * with two others for size and reading time. Writes pass through DiskWriter, so a test that
 * measures the file itself flushes that first.
 */
#include "core/Json.h"
#include "utils/DiskWriter.h"
#include "utils/TextFileManager.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

QVariant parsed(const char *json)
{
    const Json::Result r = Json::parse(json);
    // Checked in debug builds only; elsewhere a typing mistake in a row would show up as a wrong
    // value in the test that uses it.
    Q_ASSERT(r.ok);
    return r.value;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Opening a file for writing does not create its folders, and the cache folder may not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure QVERIFY leaves only this helper: the test is marked as failed, but its caller
    // carries on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A schedule-like answer of about 1 MB of compact JSON.
QByteArray largeAnswer()
{
    QByteArray json = "{\"status\":1,\"games\":[";
    // The size decides when to stop, so the number of games depends on how long the entries get.
    for (int i = 0; json.size() < 1'000'000; ++i) {
        if (i)
            json += ',';
        // Each arg() fills every place of the lowest marker left, so %1 is set in four places at
        // once. For i = 30 the entry gets id 30, visitor 37, day 3 (30 % 28 + 1), score 3, is_home
        // false and ratio 10. Numbers, text, null, nesting and a non-ASCII letter all occur, so no
        // format is measured on one kind of value alone.
        json += QStringLiteral("{\"id\":%1,\"home_team\":\"Central High Eagles %1\",\"away_team\":\"North Valley %2\","
                               "\"sort_date\":\"2024-03-%3 18:30:00\",\"home_score\":%4,\"away_score\":null,"
                               "\"is_home\":%5,\"ratio\":%6,\"venue\":{\"name\":\"Stadium é %1\",\"lat\":41.5,"
                               "\"lng\":-87.25},\"tags\":[\"varsity\",\"league\",%1]}")
                    .arg(i)
                    .arg(i + 7)
                    .arg(i % 28 + 1)
                    .arg(i % 9)
                    .arg(i % 2 ? "true" : "false")
                    .arg(i / 3.0)
                    .toUtf8();
    }
    return json + "]}";
}

// Takes the shortest run in milliseconds, because other work on the machine can only add time.
// With no runs the start value 1e300 comes back.
double bestOf(int runs, const std::function<void()> &fn)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        fn();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// A file that cannot be opened gives the same empty result as an empty one; the callers notice it
// when they compare the decoded values.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The tests share one directory and files stay in it from test to test, so a test that depends on
// the exact contents of the storage makes its own.
class TestResponseCache : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void valuesReadBackEqualInALaterRun_data()
    {
        QTest::addColumn<QVariant>("value");
        // Mixes the kinds of JSON value, among them a fraction, a negative number, empty
        // containers and 2^53 - 1, the end of the range in which a double holds every whole number
        // exactly.
        QTest::newRow("answer") << parsed(
            "{\"staff\":[{\"id\":3,\"name\":\"Ann\",\"head\":true,\"bio\":null,\"rating\":4.75,"
            "\"big\":9007199254740991,\"neg\":-12,\"tags\":[\"a\",\"b\"],\"empty\":{},"
            "\"none\":[]}],\"status\":1}");
        QTest::newRow("list root in order") << parsed("[3,1,2,\"x\",false]");
        QTest::newRow("null root") << parsed("null");
        QTest::newRow("text root") << parsed("\"\u00fcber \\u0000 \\\"quoted\\\"\"");
        QTest::newRow("zero and empty text") << parsed("{\"a\":0,\"b\":\"\",\"c\":-0.5}");
    }
    void valuesReadBackEqualInALaterRun()
    {
        QFETCH(QVariant, value);
        QVERIFY(TextFileManager(dir.path()).SaveTextFile(value, "getStaffList"));
        // A second manager on the same directory does the reading, so nothing held in the first
        // object can help.
        const TextFileManager later(dir.path());
        QVERIFY(later.IfFileExist("getStaffList"));
        const TextFileManager::ReadResult back = later.read("getStaffList");
        QVERIFY2(back.ok, qPrintable(back.error));
        QCOMPARE(back.value, value);
        // Same kinds, not only equal after conversion (an id must stay a number).
        QCOMPARE(Json::stringify(back.value), Json::stringify(value));
        QCOMPARE(back.value.isNull(), value.isNull());
    }

    void damagedFileIsReportedAndReadsAsNullData_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QByteArray good = TextFileManager::encode(parsed("{\"list\":[1,2,3],\"name\":\"abc\"}"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("json text") << QByteArray("{\"list\":[1,2,3]}");
        // Cuts into the end of a good file, so decoding starts well and runs out of bytes.
        QTest::newRow("truncated") << good.left(good.size() - 3);
        // The length is given because the bytes include a zero, at which a plain C string would
        // end. The first three are those formatBenchmark expects at the start of a stored file, so
        // looking at the start alone would not reject this row.
        QTest::newRow("garbage") << QByteArray("\xd9\xd9\xf7\xff\xff\x00\x01", 7);
        // The value is complete, so the reader has to notice that one byte is left over.
        QTest::newRow("trailing bytes") << good + "\x01";
    }
    void damagedFileIsReportedAndReadsAsNullData()
    {
        QFETCH(QByteArray, content);
        TextFileManager cache(dir.path());
        writeFile(cache.cacheFilePath("getNewsList"), content);
        QVERIFY(!cache.read("getNewsList").ok);
        // The lookahead rejects a message that names the entry. The expectation must be set before
        // the call, and the test also fails if no such message comes.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("Cannot read a cache file: (?!.*getNewsList)"));
        const QVariant record = cache.ReadTextFile("getNewsList");
        // A failed read still gives a map with its one key, so callers can look up "data" without
        // a check of their own.
        QCOMPARE(record.toMap().keys(), QStringList{"data"});
        QVERIFY(record.toMap().value("data").isNull());
    }

    // An answer past the cap is neither kept nor read back: built from it,
    // a screen would stall the interface.
    void oversizedAnswersAreNeitherKeptNorRead()
    {
        TextFileManager cache(dir.path());
        // 128 texts of 40,000 characters make 5,120,000 in all. The list entries share one string,
        // so only the encoded form is really large.
        const QVariant huge = QVariantMap{{"photos", QVariantList(128, QString(40'000, 'p'))}};
        QVERIFY(TextFileManager::encode(huge).size() > TextFileManager::MAX_FILE_BYTES);
        // Puts a small copy in place first, so that the refused save has something to remove.
        QVERIFY(cache.SaveTextFile(QVariantMap{{"photos", QVariantList{}}}, "getMedia"));
        QString error;
        QVERIFY(!cache.SaveTextFile(huge, "getMedia", &error));
        QVERIFY(error.contains("too large"));
        // The smaller, older copy is not shown in its place.
        QVERIFY(!cache.IfFileExist("getMedia"));

        // A file that got there anyway (an earlier version, a copy) is refused unread.
        writeFile(cache.cacheFilePath("getMedia"), TextFileManager::encode(huge));
        const TextFileManager::ReadResult back = cache.read("getMedia");
        QVERIFY(!back.ok);
        QVERIFY(back.error.contains("too large"));
    }

    void failedWriteKeepsTheStoredCopy()
    {
        TextFileManager cache(dir.path());
        QVERIFY(cache.SaveTextFile(QVariantMap{{"v", 1}}, "getSchool"));
        QString error;
        // A QDir has no form in the cache format, so the save fails while encoding. Unlike an
        // oversized answer, this failure leaves the earlier copy in place.
        QVERIFY(!cache.SaveTextFile(QVariant::fromValue(QDir()), "getSchool", &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(cache.read("getSchool").value, QVariant(QVariantMap{{"v", 1}}));
    }

    void cacheNames_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("file"); // relative to savedDataFiles, "" when refused
        QTest::newRow("no parameters") << "getStaffList"
                                       << ""
                                       << "getStaffList.txt";
        QTest::newRow("ampersands removed") << "getNewsList"
                                            << "sport_id=5&level_id=7&season_id=3"
                                            << "getNewsList_sport_id=5level_id=7season_id=3.txt";
        QTest::newRow("slash escaped") << "getNews"
                                       << "news_id=1/2"
                                       << "getNews_news_id=1%2F2.txt";
        // The parameters arrive already encoded; the percent sign is escaped once more, so a%40b
        // becomes a%2540b.
        QTest::newRow("percent escaped") << "signIn"
                                         << "email=a%40b"
                                         << "signIn_email=a%2540b.txt";
        QTest::newRow("unicode escaped") << "getSport"
                                         << "q=é"
                                         << "getSport_q=%C3%A9.txt";
        // Two dots in a row are refused rather than escaped, so the expected path is empty.
        QTest::newRow("dot dot refused") << "getNews"
                                         << "id=../../prefs"
                                         << "";
        QTest::newRow("bare dot dot refused") << ".."
                                              << ""
                                              << "";
    }
    void cacheNames()
    {
        QFETCH(QString, action);
        QFETCH(QString, params);
        QFETCH(QString, file);
        TextFileManager cache(dir.path());
        const QString name = TextFileManager::cacheFileName(action, params);
        const QString folder = dir.path() + "/savedDataFiles/";
        QCOMPARE(cache.cacheFilePath(name), file.isEmpty() ? QString() : folder + file);
        QString error;
        // Path, save and lookup have to agree: a refused name has no path, cannot be saved and is
        // never found.
        QCOMPARE(cache.SaveTextFile(1, name, &error), !file.isEmpty());
        QCOMPARE(cache.IfFileExist(name), !file.isEmpty());
        // The reason may reach a log: it never carries the parameter string.
        if (!params.isEmpty()) {
            // Rows without parameters are left out because every string contains the empty string.
            QVERIFY2(!error.contains(params), qPrintable(error));
            QVERIFY2(!cache.read(name).error.contains(params), qPrintable(cache.read(name).error));
        }
    }

    void foldersOfTheStorageDirectory()
    {
        QTemporaryDir root;
        TextFileManager cache(root.path());
        writeFile(root.path() + "/downloadedPhotos_Soccer_4/logo.png", "x");
        writeFile(root.path() + "/downloadedPhotos_Soccer_4/a.b.jpg", "x");
        // Lies beside the root, so a lookup through ".." would find it if that folder name were
        // accepted.
        writeFile(root.path() + "/../outside.png", "x");
        QVERIFY(cache.IfFolderExist("downloadedPhotos_Soccer_4"));
        QVERIFY(cache.IfFileExistInFolder("logo.png", "downloadedPhotos_Soccer_4"));
        QVERIFY(!cache.IfFileExistInFolder("x.png", "downloadedPhotos_Soccer_4"));
        QVERIFY(!cache.IfFileExistInFolder("outside.png", ".."));
        QVERIFY(!cache.IfFolderExist(".."));
        QStringList names = cache.GetFileNamesInAFolder("downloadedPhotos_Soccer_4");
        names.sort();
        // Names are cut at the first dot, so a.b.jpg is listed as "a". They are sorted first, so
        // the comparison does not depend on the order of the listing.
        QCOMPARE(names, (QStringList{"a", "logo"}));
        // The automatic removal of root does not reach a file outside it.
        QFile::remove(root.path() + "/../outside.png");

        QVERIFY(cache.SaveTextFile(1, "getStaffList"));
        QVERIFY(cache.SaveTextFile(2, "getSponsorList"));
        cache.eraseSavedDataFiles();
        QVERIFY(!cache.IfFileExist("getStaffList"));
        QVERIFY(!cache.IfFileExist("getSponsorList"));
        QVERIFY(cache.IfFolderExist("savedDataFiles"));
        // Erasing where no storage directory exists has to pass without trouble; there is no
        // result to compare.
        TextFileManager(root.path() + "/none").eraseSavedDataFiles();
    }

    // Why the cache holds CBOR: it reads a large answer back at least as fast as
    // the other candidates and takes the least disk. Timings are printed, not
    // asserted, so a busy machine cannot fail the run.
    void formatBenchmark()
    {
        const QByteArray json = largeAnswer();
        const QVariant answer = Json::parse(json).value;
        QVERIFY(answer.isValid());

        const QString jsonPath = dir.path() + "/bench.json";
        const QString streamPath = dir.path() + "/bench.qds";
        writeFile(jsonPath, json);
        QByteArray stream;
        {
            QDataStream out(&stream, QIODevice::WriteOnly);
            // The layout of a data stream depends on this version, so the writer here and the
            // reader below must name the same one.
            out.setVersion(QDataStream::Qt_6_4);
            out << answer;
        }
        writeFile(streamPath, stream);
        TextFileManager cache(dir.path());
        QVERIFY(cache.SaveTextFile(answer, "bench"));
        DiskWriter::instance().flush(); // the file itself is measured below

        QVariant fromJson, fromStream, fromCache;
        const int runs = 5;
        // Opening and reading the file are inside the timed part for all three formats, so each
        // figure covers disk and decoding together.
        const double jsonMs = bestOf(runs, [&] { fromJson = Json::parse(readAll(jsonPath)).value; });
        const double streamMs = bestOf(runs, [&] {
            QDataStream in(readAll(streamPath));
            in.setVersion(QDataStream::Qt_6_4);
            in >> fromStream;
        });
        const double cacheMs = bestOf(runs, [&] { fromCache = cache.read("bench").value; });
        // The timings are comparable only if all three ways yield the same value.
        QCOMPARE(fromJson, answer);
        QCOMPARE(fromStream, answer);
        QCOMPARE(fromCache, answer);

        const qint64 cacheSize = QFileInfo(cache.cacheFilePath("bench")).size();
        qInfo("read of a %lld-byte answer, best of %d:", qlonglong(json.size()), runs);
        qInfo("  JSON text + parse        %7.1f ms  %8lld bytes", jsonMs, qlonglong(json.size()));
        qInfo("  QDataStream of QVariant  %7.1f ms  %8lld bytes", streamMs, qlonglong(stream.size()));
        qInfo("  CBOR (the cache format)  %7.1f ms  %8lld bytes", cacheMs, cacheSize);
        QVERIFY(readAll(cache.cacheFilePath("bench")).startsWith("\xd9\xd9\xf7"));
        // Sizes do not vary with the load of the machine, so unlike the timings they can be
        // asserted.
        QVERIFY(cacheSize < stream.size());
    }
};

QTEST_GUILESS_MAIN(TestResponseCache)
#include "tst_responsecache.moc"
