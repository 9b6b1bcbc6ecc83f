// The sample web service: serves the demo school on 127.0.0.1 for the demo
// and the integration tests.
#include "DemoSchool.h"
#include "SampleServer.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHostAddress>
#include <cstdio>

// Returns 2 for a bad option value and 1 if the data cannot be loaded or the port cannot be
// opened.
int main(int argc, char *argv[])
{
    // Pictures are drawn with QPainter; no window is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Picks its platform plugin while being constructed, so the variable has to be set before this
    // line.
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sample-server"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample web service with a demo school"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0 picks a free one)."), QStringLiteral("N"),
                                        QStringLiteral("0"));
    const QCommandLineOption dataOption(QStringLiteral("data"),
                                        QStringLiteral("Folder of fixture files instead of the built-in ones."),
                                        QStringLiteral("DIR"), QStringLiteral(":/sample-data"));
    const QCommandLineOption sessionOption(QStringLiteral("session-lifetime"),
                                           QStringLiteral("Seconds for which a session token is honoured."),
                                           QStringLiteral("SECONDS"), QStringLiteral("43200"));
    parser.addOption(portOption);
    parser.addOption(sessionOption);
    parser.addOption(dataOption);
    // Ends the program itself after --help or an unknown option.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // Checked before the cast to quint16 below, which would turn 65536 into 0 and so quietly pick
    // a free port.
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "invalid --port\n");
        return 2;
    }
    bool lifetimeOk = false;
    const double lifetime = parser.value(sessionOption).toDouble(&lifetimeOk);
    if (!lifetimeOk || lifetime <= 0 || lifetime > 365.0 * 24 * 3600) {
        std::fprintf(stderr, "invalid --session-lifetime\n");
        return 2;
    }
    // Declared before the server, so it is destroyed after it; the server keeps a pointer to it.
    DemoSchool school;
    // Whole milliseconds, so fractions of a second count: 0.5 becomes 500.
    school.setSessionLifetime(qint64(lifetime * 1000));
    QString error;
    if (!school.load(parser.value(dataOption), &error)) {
        std::fprintf(stderr, "cannot load the demo data: %s\n", qPrintable(error));
        return 1;
    }
    SampleServer server(&school);
    // Returns the port really opened, which matters when 0 was asked for; a result of 0 means
    // failure.
    const quint16 chosen = server.listen(QHostAddress::LocalHost, quint16(port));
    if (chosen == 0) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    std::printf("Listening on port %u\n", unsigned(chosen));
    // Output to a pipe is buffered, so without the flush a program waiting for the port line might
    // not see it while the event loop runs.
    std::fflush(stdout);
    return app.exec();
}
