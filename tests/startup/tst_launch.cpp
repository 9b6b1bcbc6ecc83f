#include "support/SampleServer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The app's own executable, started as a user starts it, against the sample
// web service.
class TestLaunch : public QObject
{
    Q_OBJECT
    SampleServer server;

private slots:
    void initTestCase() { QVERIFY2(server.isRunning(), qPrintable(server.errorText())); }

    // The web engine is large and only some pages show a web view: a start
    // that shows none never loads it.
    void startWithoutWebEngine()
    {
        QTemporaryDir storage;
        const QString config = storage.filePath(QStringLiteral("config.txt"));
        QVERIFY(server.writeAppConfig(config));

        QProcess app;
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.start(qEnvironmentVariable("APP_BINARY_DIR") + QStringLiteral("/athletics-app"),
                  {QStringLiteral("--storage-dir"), storage.filePath(QStringLiteral("storage")),
                   QStringLiteral("--config"), config});
        QVERIFY2(app.waitForStarted(10000), qPrintable(app.errorString()));
        QByteArray output;
        QTRY_VERIFY_WITH_TIMEOUT((output += app.readAll()).contains("Frame built for"), 30000);

        QFile maps(QStringLiteral("/proc/%1/maps").arg(app.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Quick.so")); // the listing is the app's
        QVERIFY2(!mapped.contains("libQt6WebEngineCore"), "the web engine was loaded at start");

        app.terminate();
        if (!app.waitForFinished(10000))
            app.kill();
    }
};

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
