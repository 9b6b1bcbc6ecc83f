// Runs the app and a bare window side by side and prints the ratios. By hand,
// from the build folder: ./athletics-bench [rounds]. See README.md.
#include "Probe.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {
using Figures = QMap<QString, double>;

// mode: BenchApp's BENCH_MODE, none for the plain launch.
Figures run(const QString &program, const QStringList &args, const QString &mode = {})
{
    // Runs one program to its end and collects the name=value lines of its stdout. A child that
    // fails yields an empty or partial map, not an error.
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The driver's own environment may hold BENCH_MODE, which would turn a plain launch into
    // another mode.
    if (mode.isEmpty())
        env.remove(QStringLiteral("BENCH_MODE"));
    else
        env.insert(QStringLiteral("BENCH_MODE"), mode);
    // Stamped just before the start, so the child's first_content_ms includes process creation.
    // The monotonic clock is common to both processes, so the child can subtract this value from
    // its own reading.
    env.insert(QStringLiteral("BENCH_SPAWNED_NS"), QString::number(bench::nowNs(CLOCK_MONOTONIC)));
    child.setProcessEnvironment(env);
    child.start(program, args);
    // A measuring child needs about 7 s after its first content by default, 2 s to settle and 5 s
    // idle. One still running after 60 s is killed, and whatever it had printed is still parsed
    // below.
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    Figures figures;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        // Skips lines with no '=' or nothing before it; "rss_kb=81234" becomes the entry rss_kb
        // with 81234.
        if (eq > 0)
            figures.insert(QString::fromLatin1(line.left(eq)), line.mid(eq + 1).toDouble());
    }
    // A full measurement prints three figures, the preparing run only prepared=1. Falling short is
    // reported with the tail of the child's stderr, but the rounds go on.
    if (figures.size() < (mode == QLatin1String("prepare-returning") ? 1 : 3))
        std::fprintf(stderr, "%s %s gave no figures:\n%s\n", qPrintable(program), qPrintable(mode),
                     child.readAllStandardError().right(2000).constData());
    return figures;
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values: 4, 1, 3,
// 2 gives 3.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}
} // namespace

int main(int argc, char *argv[])
{
    // Without a display the measured programs draw offscreen.
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    // A missing argument means 5 rounds; zero, a negative number or text that is not a number ends
    // up as 1.
    const int rounds = std::max(1, app.arguments().value(1, QStringLiteral("5")).toInt());
    const QString here = QCoreApplication::applicationDirPath();

    QProcess server;
    server.start(here + QStringLiteral("/tools/sample-server/sample-server"),
                 {QStringLiteral("--port"), QStringLiteral("0")});
    QString port;
    static const QRegularExpression listening(QStringLiteral("Listening on port (\\d+)"));
    QByteArray said;
    // Started with port 0, the server has to tell its real port on stdout. Output is gathered over
    // reads because the line may come in pieces; the 10 s limit applies to each wait, not to the
    // whole loop.
    while (port.isEmpty() && server.waitForReadyRead(10000)) {
        said += server.readAllStandardOutput();
        port = listening.match(QString::fromUtf8(said)).captured(1);
    }
    if (port.isEmpty()) {
        std::fprintf(stderr, "the sample web service did not start\n");
        return 1;
    }
    QTemporaryDir work;
    QFile packaged(here + QStringLiteral("/assets/config.txt"));
    QFile config(work.filePath(QStringLiteral("config.txt")));
    if (!packaged.open(QIODevice::ReadOnly) || !config.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "no assets/config.txt beside %s\n", qPrintable(here));
        return 1;
    }
    // Matches from the key up to, but not including, the next comma, so the separator before the
    // following entry survives the replacement.
    static const QRegularExpression baseUrl(QStringLiteral("\"base_url\"[^,]*"));
    config.write(QString::fromUtf8(packaged.readAll())
                     .replace(baseUrl, QStringLiteral("\"base_url\": \"http://127.0.0.1:%1/v5\"").arg(port))
                     .toUtf8());
    // Closing flushes the file, which the app processes are about to read.
    config.close();

    QMap<QString, QList<double>> bare, first, second, returning;
    for (int round = 0; round < rounds; ++round) {
        // A new path each round makes the first app run a first launch. The runs after it reuse
        // that storage, so their order matters: first, second, preparing, returning.
        const QString storage = work.filePath(QStringLiteral("storage%1").arg(round));
        const QStringList appArgs{QStringLiteral("--storage-dir"), storage, QStringLiteral("--config"),
                                  config.fileName()};
        // Interleaved, so that a busy moment of the machine falls on both.
        const Figures b = run(here + QStringLiteral("/bench-bare-window"), {});
        const Figures f = run(here + QStringLiteral("/bench-app"), appArgs);
        const Figures s = run(here + QStringLiteral("/bench-app"), appArgs);
        // The same storage taken through the first run: a user who has picked a favourite.
        run(here + QStringLiteral("/bench-app"), appArgs, QStringLiteral("prepare-returning"));
        const Figures r = run(here + QStringLiteral("/bench-app"), appArgs, QStringLiteral("returning"));
        // Appends each figure to the list of its name. A figure missing from a run leaves that
        // list shorter and adds no zero to the median.
        for (const auto &[into, from] :
             {std::pair{&bare, &b}, std::pair{&first, &f}, std::pair{&second, &s}, std::pair{&returning, &r}})
            for (auto it = from->cbegin(); it != from->cend(); ++it)
                (*into)[it.key()] << it.value();
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }
    server.kill();
    server.waitForFinished();

    // Prints one measure beside the bare window's median, for example 600 ms against 200 ms as
    // 3.00x. A bare median of 0, measured or for lack of values, gives "-" in place of a division
    // by zero.
    auto row = [&](const char *what, const QMap<QString, QList<double>> &runs, const QString &key, const char *unit) {
        const double a = median(runs.value(key));
        const double b = median(bare.value(key));
        const QString ratio = b > 0 ? QString::number(a / b, 'f', 2) + QLatin1Char('x') : QStringLiteral("-");
        std::printf("%-40s %10.2f %s %10.2f %s %8s\n", what, a, unit, b, unit, qPrintable(ratio));
    };
    std::printf("medians of %d interleaved rounds, against a bare window built in the same tree\n", rounds);
    // The 13 wide headings span a 10 wide number, a space and a two-letter unit.
    std::printf("%-40s %13s %13s %8s\n", "measure", "app", "bare window", "ratio");
    row("launch to first content, first launch", first, QStringLiteral("first_content_ms"), "ms");
    row("launch to first content, second launch", second, QStringLiteral("first_content_ms"), "ms");
    row("returning user to sports home drawn", returning, QStringLiteral("first_content_ms"), "ms");
    row("RSS at first content, first launch", first, QStringLiteral("rss_kb"), "kB");
    row("RSS at first content, second launch", second, QStringLiteral("rss_kb"), "kB");
    // The space in "% " pads the unit to the width of ms and kB, which keeps the columns aligned.
    row("idle CPU after first content", second, QStringLiteral("idle_cpu_percent"), "% ");
    return 0;
}
