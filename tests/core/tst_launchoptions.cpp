/*
 * Tests the command line at two levels. LaunchOptions::parse is called directly with argument
 * lists, where the outcome is read from its error, help and path fields. The built application is
 * then started as a separate process to prove that the help text is printed and the run ends
 * normally without a display.
 */
#include "core/LaunchOptions.h"

#include <QProcess>
#include <QTest>

class TestLaunchOptions : public QObject
{
    Q_OBJECT
private slots:
    void parsesOptions_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("storage");
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("ok");
        QTest::newRow("none") << QStringList{"app"} << QString() << QString() << true;
        // Covers both spellings of a value, as the next argument and after an equals sign. The
        // first list element is the program name, not an option.
        QTest::newRow("both") << QStringList{"app", "--storage-dir", "/tmp/s", "--config=/tmp/c.txt"} << "/tmp/s"
                              << "/tmp/c.txt" << true;
        QTest::newRow("unknown") << QStringList{"app", "--bogus"} << QString() << QString() << false;
        QTest::newRow("missing value") << QStringList{"app", "--config"} << QString() << QString() << false;
    }
    void parsesOptions()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, storage);
        QFETCH(QString, config);
        QFETCH(bool, ok);
        const LaunchOptions o = LaunchOptions::parse(args);
        // An empty error is the sign of success. The paths are compared just for rows that
        // succeed, so the empty strings in failing rows state no expectation.
        QCOMPARE(o.error.isEmpty(), ok);
        if (ok) {
            QCOMPARE(o.storageDir, storage);
            QCOMPARE(o.configFile, config);
        }
    }

    // Qt's own help option would print and exit inside the parser; the run
    // ends through main instead, with the options listed and status 0.
    void helpListsTheOptions_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::newRow("long") << "--help";
        QTest::newRow("short") << "-h";
        QTest::newRow("all") << "--help-all";
    }
    void helpListsTheOptions()
    {
        QFETCH(QString, flag);
        const LaunchOptions o = LaunchOptions::parse({"app", flag});
        QVERIFY(o.showHelp);
        QVERIFY(o.error.isEmpty());
        for (const char *option : {"--storage-dir", "--config", "--push-payload"})
            QVERIFY2(o.helpText.contains(QLatin1String(option)), option);
        // Without the flag help must stay off, or an ordinary start would end after printing the
        // usage.
        QVERIFY(!LaunchOptions::parse({"app"}).showHelp);
    }

    // The usage is printed where no display can be opened, as on a server.
    void helpNeedsNoDisplay()
    {
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(name);
        // With both display variables removed, the xcb platform can't connect, so a GUI
        // application object created before the help is handled would end the process.
        env.insert("QT_QPA_PLATFORM", "xcb");
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("APP_BINARY_DIR") + "/athletics-app", {"--help"});
        // This also fails when the program can't be started, and errorString then gives the
        // reason.
        QVERIFY2(app.waitForFinished(30000), qPrintable(app.errorString()));
        // The exit code means something only after a normal exit, so the status is checked first.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const QString usage = QString::fromLocal8Bit(app.readAllStandardOutput());
        QVERIFY2(usage.startsWith("Usage: athletics-app"), qPrintable(usage));
        for (const char *option : {"--storage-dir", "--config", "--push-payload"})
            QVERIFY2(usage.contains(QLatin1String(option)), option);
    }
};

QTEST_GUILESS_MAIN(TestLaunchOptions)
#include "tst_launchoptions.moc"
