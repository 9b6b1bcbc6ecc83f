/*
 * Checks how a manufacturer text is sorted into a platform, how the platform and the storage
 * folder can be overridden, and which addresses are passed on to be opened. PlatformInfo is used
 * through static calls, so an override outlives the test that sets it. For that reason each test
 * that sets one ends it by passing an empty value, which brings the normal behaviour back.
 */
#include "platform/PlatformInfo.h"

#include <QTest>

class TestPlatformInfo : public QObject
{
    Q_OBJECT
private slots:
    void platformFromManufacturer_data()
    {
        QTest::addColumn<QString>("manufacturer");
        QTest::addColumn<QString>("platform");
        QTest::newRow("ios") << "Apple iOS 17"
                             << "IOS";
        QTest::newRow("mac") << "Apple Macintosh"
                             << "DESKTOP";
        QTest::newRow("mac lower") << "runtime mac"
                                   << "DESKTOP";
        QTest::newRow("windows any case") << "Runtime WINDOWS 11"
                                          << "DESKTOP";
        QTest::newRow("linux desktop") << "Linux Debian GNU/Linux 12 (bookworm)"
                                       << "DESKTOP";
        // "Linux" alone decides nothing: the Debian text above is a desktop, while this one names
        // Android too and must give ANDROID.
        QTest::newRow("android") << "Android Linux"
                                 << "ANDROID";
        // A text that matches nothing known falls back to ANDROID, not to DESKTOP.
        QTest::newRow("unknown") << "Something"
                                 << "ANDROID";
    }
    void platformFromManufacturer()
    {
        QFETCH(QString, manufacturer);
        QFETCH(QString, platform);
        QCOMPARE(PlatformInfo::platformFor(manufacturer), platform);
    }

    void thisDesktopAndTheTestOverride()
    {
        // Holds only when the test runs on a desktop machine.
        QCOMPARE(PlatformInfo::platform(), PlatformInfo::DESKTOP);
        QCOMPARE(PlatformInfo::dpi(), 215.0);
        PlatformInfo::setPlatform(PlatformInfo::ANDROID);
        QVERIFY(PlatformInfo::isAndroid());
        PlatformInfo::setPlatform({});
        QVERIFY(PlatformInfo::isDesktop());
        QVERIFY(PlatformInfo::capabilitiesQuery().toString().contains("platform=DESKTOP"));
    }

    void storageDirOverride()
    {
        PlatformInfo::setAppStorageDir("/tmp/app-store");
        QCOMPARE(PlatformInfo::appStorageDir(), QString("/tmp/app-store"));
        PlatformInfo::setAppStorageDir({});
        QVERIFY(!PlatformInfo::appStorageDir().isEmpty());
    }

    void opensOnlyWebMailAndPhoneAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/page?a=1" << true;
        QTest::newRow("http upper") << "HTTP://example.org" << true;
        QTest::newRow("mailto") << "mailto:coach@example.org" << true;
        QTest::newRow("tel") << "tel:5551234" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("custom scheme") << "market://details?id=x" << false;
        // An allowed scheme is not enough: a web address without a host and a "tel:" without a
        // number are refused as well.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty tel") << "tel:" << false;
        QTest::newRow("relative") << "/players/live.php" << false;
    }
    void opensOnlyWebMailAndPhoneAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        // Collects what reaches the opener, which replaces the real one so that no browser or mail
        // program starts during the test.
        QList<QUrl> handed;
        PlatformInfo::setUrlOpener([&](const QUrl &url) {
            handed << url;
            return true;
        });
        // Must be set before the call. A refusal has to log this warning, since QTest fails a test
        // whose expected message never comes.
        if (!opened)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused to open an address of scheme"));
        QCOMPARE(PlatformInfo::openUrl(QUrl(address)), opened);
        QCOMPARE(handed.size(), opened ? 1 : 0);
        PlatformInfo::setUrlOpener({});
    }
};

QTEST_MAIN(TestPlatformInfo)
#include "tst_platforminfo.moc"
