/*
 * Each test fills the globals its page reads, builds the page from its QML view and, except in the
 * benchmark, hands it to shoot(), which waits for the answer, grabs the window and deletes the
 * page. The window and the logo texture are made once in initTestCase() and shared, while init()
 * resets the fixture and the Constants before each test. The roster and basic profile tests also
 * compare a few pixels; the others only write their picture.
 */
#include "RosterFixture.h"
#include "support/ScreenshotStage.h"

#include "common/ViewFactory.h"
#include "images/AssetManager.h"
#include "screens/roster/ProRoster.h"
#include "screens/roster/ProRosterMoreContent.h"
#include "screens/roster/RosterBasicScreen.h"
#include "screens/roster/RosterHomeContentView.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the roster, a basic and a pro profile and each pro media tab with
// their views at phone size from the sample web service's answers, and saves
// them as <page>-screenshot.png in the build folder, for a look by eye.
class TestRosterScreenshot : public QObject
{
    Q_OBJECT
    RosterFixture fx;
    // AppEntry gets this as a raw pointer, so it has to outlive the pages. Declared before the
    // window, it is destroyed after it.
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<QQuickWindow> window;

    // Takes over the page: it is disposed and deleted here, so a caller must not touch it
    // afterwards. The returned image is independent of the page.
    QImage shoot(ContentScreen *page, const QString &name)
    {
        page->setParentItem(window->contentItem());
        page->setSize({414, 896});
        page->initialize();
        // A timeout only warns; the picture is still taken, of whatever the page shows by then.
        if (!QTest::qWaitFor([&] { return !page->property("listening").toBool(); }, 10000))
            qWarning("no answer for %s", qPrintable(name));
        QTest::qWait(1500); // pictures
        const QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        page->dispose();
        delete page;
        return shot;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText()));
        // Nothing here steps frames by hand: shoot() waits in real time, so the clock has to run
        // by itself.
        FrameClock::instance().setManual(false);
        QVERIFY(loadAppLook(fx.page.engine));
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
        QVERIFY(showPhoneWindow(window));
    }
    void init()
    {
        fx.reset();
        Constants::APP_DATA = {{"school_color", "#2E7D32"}};
        Constants::INTERNAL_HEADER_2_HEIGHT = 140 * Constants::SCALE_FACTOR;
        Constants::ROSTER_SELECTED_SPORT = 0;
    }

    void roster()
    {
        const QImage shot =
            shoot(ViewFactory::create<RosterHomeContentView>("screens/roster/RosterHomeContentViewView.qml", nullptr),
                  "roster-list");
        // A row's background below the level selector.
        QCOMPARE(QColor(shot.pixel(5, 100)), QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR));
    }
    void basicProfile()
    {
        QVERIFY(fx.loadStudent(503));
        const QImage shot =
            shoot(ViewFactory::create<RosterBasicScreen>("screens/roster/RosterBasicScreenView.qml", nullptr),
                  "roster-basic");
        // QColor made from an RGB number ignores its alpha byte, so only red, green and blue are
        // compared.
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x1F252B));
        QCOMPARE(QColor(shot.pixel(5, 300)), QColor(0x191E22)); // the info block
    }
    void proProfile()
    {
        QVERIFY(fx.loadStudent(501));
        shoot(ViewFactory::create<ProRoster>("screens/roster/ProRosterView.qml", nullptr), "pro-roster");
    }
    void mediaTabs_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::newRow("photos") << "Photos";
        QTest::newRow("news") << "News";
        QTest::newRow("videos") << "Videos";
    }
    void mediaTabs()
    {
        QFETCH(QString, tab);
        QVERIFY(fx.loadStudent(501));
        // The tab to open is passed through this global, so it is set before the page is created.
        Constants::MORE_CONTENT_TAB_BAR_LABEL = tab;
        shoot(ViewFactory::create<ProRosterMoreContent>("screens/roster/ProRosterMoreContentView.qml", nullptr),
              "pro-media-" + tab.toLower());
    }

    // The heaviest page, from the answer it is drawn from.
    void proProfileBuild()
    {
        QVERIFY(fx.loadStudent(501));
        // The student is loaded outside the measured block, so the time covers building,
        // initializing and tearing down the page, not the request.
        QBENCHMARK
        {
            auto *page = ViewFactory::create<ProRoster>("screens/roster/ProRosterView.qml", nullptr);
            page->setParentItem(window->contentItem());
            page->initialize();
            page->dispose();
            delete page;
        }
    }
};

QTEST_MAIN(TestRosterScreenshot)
#include "tst_roster_screenshot.moc"
