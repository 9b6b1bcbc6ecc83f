/*
 * Follows log statements from the Logger's formatting to the buffer that EmailableTraceTarget
 * keeps for sending. The buffer is static: every target writes to it and getLogOutput() reads it
 * back. It is therefore cleared before each case, and keptStatements() strips the markers around
 * its content. The cases cover filling and cutting values, levels and line layout, the cycle in
 * which the buffer fills and empties, several threads at once, and alerts whose addresses must not
 * be logged.
 */
#include "common/Alert.h"
#include "support/AlertRecorder.h"
#include "utils/EmailableTraceTarget.h"
#include "core/Logger.h"
#include "views/AppEntry.h"

#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <memory>
#include <vector>

namespace {
const Logger logger("Webservice");

// Returns the statements alone, one per line. With two of them the output splits into seven parts,
// of which five are frame, so mid(2, 2) is left. An empty buffer gives five parts and so an empty
// list. A statement with a line break in it would count as two.
QStringList keptStatements()
{
    QStringList lines = EmailableTraceTarget::getLogOutput().split('\n');
    // START marker, blank, statements..., END marker, then two line breaks
    return lines.mid(2, lines.size() - 5);
}
} // namespace

class TestLogging : public QObject
{
    Q_OBJECT
private slots:
    // Installed once for the whole run, so that Logger calls and plain Qt messages both end up in
    // the buffer.
    void initTestCase() { EmailableTraceTarget::install(); }
    void init() { EmailableTraceTarget::clearLogOutput(); }

    void fillsPlaceholdersInOnePass_data()
    {
        QTest::addColumn<QString>("fmt");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("text");
        QTest::newRow("reordered") << "{1} before {0}, again {1}" << QVariantList{"first", "second"}
                                   << "second before first, again second";
        // {0} is replaced by the text "{1}", which must stay as it is; scanning the result again
        // would give "xx".
        QTest::newRow("inserted text is not rescanned") << "{0}{1}" << QVariantList{"{1}", "x"} << "{1}x";
        // There is only one argument, so {2} has nothing to take, and {x} is not a number. Both
        // remain as written.
        QTest::newRow("missing argument stays") << "a {2} b {x}" << QVariantList{1} << "a {2} b {x}";
        // An invalid QVariant reads "undefined", whereas one that holds a null pointer reads
        // "null". A map is written as compact JSON.
        QTest::newRow("kinds")
            << "{0} {1} {2} {3} {4} {5}"
            << QVariantList{42, 1.5, true, QVariant(), QVariant::fromValue(nullptr), QVariantMap{{"k", 1}}}
            << "42 1.5 true undefined null {\"k\":1}";
    }
    void fillsPlaceholdersInOnePass()
    {
        QFETCH(QString, fmt);
        QFETCH(QVariantList, args);
        QFETCH(QString, text);
        QCOMPARE(Logger::format(fmt, args), text);
    }

    // However large the value handed to a statement, its text stays short and says it was cut.
    void longValuesAreCut_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("start");
        QTest::newRow("text") << QVariant(QString(5'000'000, 'x')) << "xxx";
        QVariantMap games;
        for (int i = 0; i < 200'000; ++i)
            games.insert(QStringLiteral("g%1").arg(i, 6, 10, QLatin1Char('0')), QVariantMap{{"id", i}});
        // A QVariantMap is ordered by key, so the cut text has to begin with record g000000.
        QTest::newRow("many records") << QVariant(QVariantMap{{"games", games}})
                                      << "{\"games\":{\"g000000\":{\"id\":0}";
        QTest::newRow("long texts in a list") << QVariant(QVariantList(50, QString(100'000, 'y'))) << "[\"yyy";
    }
    void longValuesAreCut()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, start);
        const QString text = Logger::format("answer {0}", {value});
        // "answer " takes 7 characters, then comes the longest permitted value, and the last 1 is
        // the ellipsis that marks the cut.
        QVERIFY2(text.size() <= 7 + Logger::MAX_ARG_LENGTH + 1, qPrintable(QString::number(text.size())));
        QVERIFY(text.startsWith("answer " + start));
        QVERIFY(text.endsWith(QChar(0x2026)));
    }

    void formatsLevelsAndDropsDebug()
    {
        logger.debug("never {0}", 1);
        logger.info("got {0} for {1}", 200, "getSport");
        logger.warn("slow");
        logger.error("bad");
        logger.fatal("worse"); // must not abort
        qInfo("plain qInfo");
        qDebug("plain qDebug");
        const QStringList kept = keptStatements();
        // Seven statements went in, and the two debug ones are dropped.
        QCOMPARE(kept.size(), 5);
        // Captures level, category and message. The time differs on every run, so only its form is
        // checked.
        const QRegularExpression shape(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (\w+) - (\w+) - (.*)$)");
        // Plain qInfo() has no category of its own and appears under Qt's "default".
        const QStringList expected{"INFO|Webservice|got 200 for getSport", "WARN|Webservice|slow",
                                   "ERROR|Webservice|bad", "FATAL|Webservice|worse", "INFO|default|plain qInfo"};
        for (int i = 0; i < kept.size(); ++i) {
            const auto m = shape.match(kept.at(i));
            QVERIFY2(m.hasMatch(), qPrintable(kept.at(i)));
            QCOMPARE(m.captured(1) + '|' + m.captured(2) + '|' + m.captured(3), expected.at(i));
        }
    }

    void bufferFillsThenEmpties_data()
    {
        QTest::addColumn<int>("statements");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("empty") << 0 << QList<int>{};
        QTest::newRow("full") << 20 << QList<int>{1, 2, 3, 18, 19, 20};
        // The statement that finds 20 already kept empties the buffer and is not kept itself, so
        // the next round begins with 22.
        QTest::newRow("21st empties") << 21 << QList<int>{};
        QTest::newRow("22nd starts again") << 22 << QList<int>{22};
        // The second round runs from 22 to 41, which is 20 statements again; the 42nd then empties
        // the buffer like the 21st did.
        QTest::newRow("second round full") << 41 << QList<int>{22, 41};
        QTest::newRow("42nd empties again") << 42 << QList<int>{};
    }
    void bufferFillsThenEmpties()
    {
        QFETCH(int, statements);
        QFETCH(QList<int>, kept);
        // A separate target that writes the message alone, so the lines can be compared exactly.
        // It still fills the shared buffer.
        EmailableTraceTarget target("{message}");
        for (int i = 1; i <= statements; ++i)
            target.log("a.b.Test", {}, EmailableTraceTarget::Level::Info, QDateTime::currentDateTime(), "n{0}", {i});
        const QStringList lines = keptStatements();
        if (kept.isEmpty()) {
            QCOMPARE(EmailableTraceTarget::getLogOutput(),
                     QString("LOG BLOCK START -------------------\n\nLOG BLOCK END ----------------\n\n"));
            return;
        }
        // The row names only some of the numbers, but its first and last fix the count: 22 and 41
        // mean 20 lines. Each number n is then expected at index n minus the first.
        QCOMPARE(lines.size(), kept.last() - kept.first() + 1);
        for (int n : kept)
            QCOMPARE(lines.at(n - kept.first()), "n" + QString::number(n));
    }

    // Qt's own threads (image decoding, QML loading, the render loop) log too:
    // the buffer must come through statements from several threads whole.
    void statementsFromOtherThreads()
    {
        constexpr int threads = 4;
        constexpr int perThread = 2000;
        std::vector<std::unique_ptr<QThread>> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back(QThread::create([] {
                for (int i = 0; i < perThread; ++i)
                    logger.info("from a thread {0}", i);
            }));
        for (auto &worker : workers)
            worker->start();
        for (auto &worker : workers)
            QVERIFY(worker->wait(60000));
        // Every 21st statement empties the buffer.
        QCOMPARE(keptStatements().size(), (threads * perThread) % (EmailableTraceTarget::BUFFER_SIZE + 1));
    }

    // An alert is logged, but not the address a notice names.
    void alertsAreLoggedWithoutAddresses_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        QTest::newRow("reset") << "Email sent to fan+x@harbor-point.example"
                               << "Email sent to <e-mail>";
        // Brackets and the full stop around an address are not part of it and have to survive the
        // replacement.
        QTest::newRow("two") << "a.b@c.d or (e@f.g)."
                             << "<e-mail> or (<e-mail>).";
        QTest::newRow("none") << "Email Address not found"
                              << "Email Address not found";
    }
    void alertsAreLoggedWithoutAddresses()
    {
        QFETCH(QString, message);
        QFETCH(QString, logged);
        RecordingAlertPresenter alerts;
        setAlertPresenter(&alerts);
        AppEntry frame;
        frame.showErrorMesg(QStringLiteral("Message"), message, QStringLiteral("OK"));
        setAlertPresenter(nullptr);
        QCOMPARE(alerts.alerts.size(), 1);
        // The message is passed on as the alert's title, with the address intact: only the log
        // hides it, not what the user sees.
        QCOMPARE(alerts.alerts.first().title, message);
        const QString out = EmailableTraceTarget::getLogOutput();
        QVERIFY2(out.contains(QStringLiteral("[Message][") + logged + QStringLiteral("]")), qPrintable(out));
        // In the row without an address the logged text equals the message, so finding it in the
        // log is right there and wrong in the others.
        QVERIFY(logged == message || !out.contains(message));
    }

    void targetFormatsFields()
    {
        EmailableTraceTarget target;
        const QDateTime at(QDate(2026, 3, 4), QTime(5, 6, 7, 89));
        // The "{time}" inside the message stays as it is: fields are filled in the layout, not in
        // the text put into it. The user name follows the category after an @, and 89 ms is padded
        // to 089.
        QCOMPARE(target.formatStatement("APIService", EmailableTraceTarget::Level::Warn, at, "m {time}", "ann"),
                 QString("2026-03-04 05:06:07.089 WARN - APIService@ann - m {time}"));
        QCOMPARE(EmailableTraceTarget::shortNameOf("com.school.utils.Webservice"), QString("Webservice"));
        // An empty format does not give empty lines; the target goes back to its default.
        target.setFormat({});
        QCOMPARE(target.format(), EmailableTraceTarget::DEFAULT_FORMAT);
    }
};

// Runs without a GUI application, so these cases need no display.
QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
