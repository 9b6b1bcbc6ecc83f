#include "PageFixture.h"
#include "common/ViewFactory.h"
#include "managers/AssetManager.h"
#include "screens/about/AboutCompanyScreen.h"
#include "screens/about/AboutSchoolHomeContentView.h"
#include "screens/sponsors/SponsorDetailScreen.h"
#include "screens/sponsors/SponsorHomeContentView.h"
#include "utils/CacheableTexture.h"
#include "views/AppEntry.h"

#include "support/PhoneShotWindow.h"
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws each page with its view at phone size from the sample web service's
// answers and saves it as <page>-screenshot.png in the build folder, for a look by eye.
class TestSponsorsScreenshot : public QObject
{
    Q_OBJECT
    PageFixture fx;
    PhoneShotWindow phone;

    void shoot(QImage &shot, ContentScreen *page, const QString &name, const char *sponsorId = nullptr)
    {
        if (sponsorId)
            page->setProperty("sponsorId", QString::fromLatin1(sponsorId));
        shot = phone.shoot(page, name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        QVERIFY(phone.start(fx.engine));
    }
    void init()
    {
        fx.reset();
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::CONFIG_SPONSOR_LIST_BG_COLOR = 0x262D32;
        Constants::SPONSOR_BUTTON_NAME = QStringLiteral("Sponsors");
        Constants::APP_DATA = {{"school_color2", "#0A3D57"}};
        Constants::currentVersion = QStringLiteral("5.2.0");
    }

    void sponsorList()
    {
        QImage shot;
        shoot(shot, ViewFactory::create<SponsorHomeContentView>(
                                      "screens/sponsors/SponsorHomeContentViewView.qml"),
                                  "sponsor-list");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
    }
    void sponsorPage()
    {
        QImage shot;
        shoot(shot, ViewFactory::create<SponsorDetailScreen>("screens/sponsors/SponsorDetailScreenView.qml"),
                                  "sponsor-page", "41");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x1B5E20)); // the strip in the sponsor colour
    }
    void aboutSchool()
    {
        QImage shot;
        shoot(shot, ViewFactory::create<AboutSchoolHomeContentView>(
                                      "screens/about/AboutSchoolHomeContentViewView.qml"),
                                  "about-school");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x0A3D57));
    }
    void aboutCompany()
    {
        QImage shot;
        shoot(shot, ViewFactory::create<AboutCompanyScreen>("screens/about/AboutCompanyScreenView.qml"),
                                  "about-company");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x1F252B));
    }
};

QTEST_MAIN(TestSponsorsScreenshot)
#include "tst_sponsors_screenshot.moc"
