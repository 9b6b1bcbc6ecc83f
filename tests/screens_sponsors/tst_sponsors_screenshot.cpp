/*
 * Renders four pages in a phone-sized window and checks a few pixels of each picture. ViewFactory
 * joins a page to its QML view, shoot passes it to the shared PhoneShotWindow, and the picture
 * comes back through an image argument. init gives the tests common colours and names. The company
 * page then loads the configuration file over them and judges the contrast of its text from the
 * drawn pixels.
 */
#include "PageFixture.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "images/AssetManager.h"
#include "screens/about/AboutCompanyScreen.h"
#include "screens/about/AboutSchoolHomeContentView.h"
#include "screens/sponsors/SponsorDetailScreen.h"
#include "screens/sponsors/SponsorHomeContentView.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"

#include "support/PhoneShotWindow.h"
#include <QQuickWindow>
#include <QHash>
#include <cmath>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be imported by name, or the engine does not find its
// types.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws each page with its view at phone size from the sample web service's
// answers and saves it as <page>-screenshot.png in the build folder, for a look by eye.
namespace {
// The contrast ratio of two colours (1 to 21), as text legibility is judged.
double contrast(const QColor &a, const QColor &b)
{
    // Makes each channel linear before weighting it. The three weights add up to 1, so the result
    // runs from 0 for black to 1 for white.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}
} // namespace

class TestSponsorsScreenshot : public QObject
{
    Q_OBJECT
    PageFixture fx;
    PhoneShotWindow phone;

    void shoot(QImage &shot, ContentScreen *page, const QString &name, const char *sponsorId = nullptr)
    {
        // The id is set by property name because the parameter is only a ContentScreen, and before
        // the shot because the page needs it to ask for its sponsor.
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
        // The school page takes the strip at its top from this colour, which aboutSchool reads
        // back at pixel (5, 5).
        Constants::APP_DATA = {{"school_color2", "#0A3D57"}};
        Constants::currentVersion = QStringLiteral("5.2.0");
    }

    void sponsorList()
    {
        QImage shot;
        shoot(shot,
              ViewFactory::create<SponsorHomeContentView>("screens/sponsors/SponsorHomeContentViewView.qml", nullptr),
              "sponsor-list");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
    }
    void sponsorPage()
    {
        QImage shot;
        shoot(shot, ViewFactory::create<SponsorDetailScreen>("screens/sponsors/SponsorDetailScreenView.qml", nullptr),
              "sponsor-page", "41");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x1B5E20)); // the strip in the sponsor colour
    }
    void aboutSchool()
    {
        QImage shot;
        shoot(shot,
              ViewFactory::create<AboutSchoolHomeContentView>("screens/about/AboutSchoolHomeContentViewView.qml",
                                                              nullptr),
              "about-school");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x0A3D57));
    }
    // With the demo school's colours, the four lines read well on the page.
    void aboutCompany()
    {
        ConfigReader::applyFile(qEnvironmentVariable("APP_SOURCE_DIR") + "/assets/config.txt");
        // The configuration may bring its own service addresses, so they are pointed at the sample
        // server after it is applied, not before.
        Constants::BASE_URL_FOR_POST = fx.server.baseUrl();
        Constants::BASE_URL = fx.server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
        phone.window->setColor(QColor::fromRgb(Constants::CONFIG_BG_COLOR));
        QImage shot;
        shoot(shot, ViewFactory::create<AboutCompanyScreen>("screens/about/AboutCompanyScreenView.qml", nullptr),
              "about-company");
        // The window is shared by all tests, so its colour is put back for the next shot.
        phone.window->setColor(QColor(0x1F252B));
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x1F252B));
        // The page under the lines: the colour most of its lower half shows.
        QHash<QRgb, int> seen;
        // Every third pixel in both directions, about one in nine, is enough to find the commonest
        // colour.
        for (int y = shot.height() / 2; y < shot.height(); y += 3)
            for (int x = 0; x < shot.width(); x += 3)
                ++seen[shot.pixel(x, y)];
        QRgb ground = 0;
        // While ground is not among the colours seen, its count reads as 0, so the first entry
        // replaces it.
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it.value() > seen.value(ground))
                ground = it.key();
        const double ratio = contrast(QColor(ground), QColor::fromRgb(Constants::CONFIG_ABOUT_INNER_BUTTON_COLOR));
        // 4.5 to 1 is the usual lower limit for text of normal size.
        QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    }
};

QTEST_MAIN(TestSponsorsScreenshot)
#include "tst_sponsors_screenshot.moc"
