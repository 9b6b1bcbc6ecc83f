#include "PageFixture.h"
#include "common/ViewFactory.h"
#include "managers/AssetManager.h"
#include "screens/about/AboutCompanyScreen.h"
#include "screens/about/AboutSchoolHomeContentView.h"
#include "screens/sponsors/SponsorDetailScreen.h"
#include "screens/sponsors/SponsorHomeContentView.h"
#include "utils/CacheableTexture.h"
#include "views/AppEntry.h"

#include <QQuickStyle>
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
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<QQuickWindow> window;

    void shoot(QImage &shot, ContentScreen *page, const QString &name, const char *sponsorId = nullptr)
    {
        page->setParentItem(window->contentItem());
        page->setSize({414, 896});
        if (sponsorId)
            page->setProperty("sponsorId", QString::fromLatin1(sponsorId));
        page->initialize();
        QTRY_VERIFY_WITH_TIMEOUT(!page->isListening(), 10000);
        QTest::qWait(1500); // pictures
        shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        page->dispose();
        delete page;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        FrameClock::instance().setManual(false);
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
        QVERIFY(AssetManager::registerFonts(source + "/assets/fonts"));
        QSignalSpy loaded(&AssetManager::instance(), &AssetManager::loaded);
        AssetManager::instance().loadFolder(source + "/assets/textures/common");
        AssetManager::instance().loadFolder(source + "/assets/textures/uhd");
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && !AssetManager::instance().isLoading(), 20000);
        ViewFactory::setEngine(&fx.engine);
        AssetManager::registerImageProvider(fx.engine);
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
        window = std::make_unique<QQuickWindow>();
        window->resize(414, 896);
        window->setColor(QColor(0x1F252B));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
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
