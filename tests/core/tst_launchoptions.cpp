#include "core/LaunchOptions.h"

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
        QTest::newRow("both") << QStringList{"app", "--storage-dir", "/tmp/s", "--config=/tmp/c.txt"}
                              << "/tmp/s" << "/tmp/c.txt" << true;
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
        QCOMPARE(o.error.isEmpty(), ok);
        if (ok) {
            QCOMPARE(o.storageDir, storage);
            QCOMPARE(o.configFile, config);
        }
    }
};

QTEST_GUILESS_MAIN(TestLaunchOptions)
#include "tst_launchoptions.moc"
