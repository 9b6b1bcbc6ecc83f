/*
 * Renders the drawer, the welcome screen and the school pickers in a phone-sized window and saves
 * the pictures. initTestCase sets up the server, look, services and window once; init then
 * restores the global state and app data before each test. Screens are built through shootScreen
 * or, for the drawer, as a frame inside an AppEntry, and both ways end in shoot. Some tests also
 * sample a few pixels, so a wrong background fails without anyone looking.
 */
#include "DrawerFixture.h"
#include "support/ScreenshotStage.h"
#include "common/ViewFactory.h"
#include "images/AssetManager.h"
#include "screens/schools/SchoolListContentView.h"
#include "screens/schools/SchoolListView.h"
#include "screens/welcome/WelcomeMain.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "screens/frame/OuterFrame.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Refers to the statically linked QML plugin by name, so that the linker keeps it and its types
// are registered.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the drawer open over the sport section, the welcome screen and both
// school pickers at phone size from the sample web service's answers, saved
// as <name>-screenshot.png in the build folder, for a look by eye.
class TestDrawerScreenshot : public QObject
{
    Q_OBJECT
    DrawerFixture fx;
    // Members are destroyed from the bottom up: the window goes first, then the logos, then this
    // engine, and the fixture with its server last.
    QQmlEngine engine;
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<QQuickWindow> window;

    QImage shoot(const QString &name)
    {
        // Pictures arrive asynchronously; qWait keeps the event loop running while they load,
        // where a plain sleep would hold them up.
        QTest::qWait(1500); // pictures
        const QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        return shot;
    }
    // Shows one screen in the shared window. The screen is created without a parent, so it is
    // deleted by hand after the grab; otherwise it would stay in the window under the next test's
    // screen.
    template <class T>
    QImage shootScreen(const QString &view, const QString &name)
    {
        T *screen = ViewFactory::create<T>(view, nullptr);
        screen->setParentItem(window->contentItem());
        screen->setSize({414, 896});
        // Screens derived from NavigatorScreen get their initialize call here; for other types the
        // branch isn't compiled, so they need no such method.
        if constexpr (std::is_base_of_v<NavigatorScreen, T>)
            screen->initialize();
        const QImage shot = shoot(name);
        delete screen;
        return shot;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        // Must follow fx.start(), which switches the clock to manual; the drawer's slide needs
        // frames that advance by themselves.
        FrameClock::instance().setManual(false);
        QVERIFY(loadAppLook(engine));
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        // The services are handed over as raw pointers, so logos keeps ownership and has to
        // outlive the screens that use it.
        AppEntry::setServices({&AssetManager::instance(), nullptr, logos.get(), nullptr, nullptr});
        QVERIFY(showPhoneWindow(window));
    }
    void init()
    {
        // The reset comes first because it restores the defaults and would wipe the values below.
        // It also sets the scale factor, 414 / 1242 = 1/3, which makes the header 265 / 3, about
        // 88 pixels.
        fx.reset();
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::INTERNAL_HEADER_HEIGHT = 265 * Constants::SCALE_FACTOR;
        Constants::CONFIG_MENU_LIST_BG_COLOR = 0x262D32;
        Constants::CONFIG_MENU_LIST_HEADER_BG_COLOR = 0x181C21;
        Constants::APP_DATA = fx.appData();
        Constants::SPONSOR_BUTTON_NAME = Constants::APP_DATA.value("sponsorButtonName").toString();
        Constants::SELECTED_SPORT = "Football";
    }

    void drawerOverTheSportSection()
    {
        // Loaded here and not in initTestCase, since the reset before each test drops the
        // notifications model.
        QVERIFY(fx.loadFavourites());
        Constants::SHOW_SCHOOL_SELECTION = true;
        Shared_Object::updateOther("isFirstTime", false);
        auto *entry = new AppEntry(window->contentItem());
        entry->setSize({414, 896});
        auto *frame = new OuterFrame(entry);
        frame->SetupScreen();
        QVERIFY(frame->drawers()->isLeftDrawerOpen());
        QTest::qWait(400); // the slide
        const QImage shot = shoot("drawer-open");
        // The drawer's panel, its rows' background and the sport section beside it.
        QCOMPARE(QColor(shot.pixel(5, 100)), QColor(0x282D34));
        delete entry;
    }

    void drawerSignedIn()
    {
        // The reset clears the login and name keys but not isFirstTime, so both drawer tests set
        // it themselves.
        Shared_Object::updateOther("isFirstTime", false);
        Shared_Object::updateOther("isLogin", true);
        Shared_Object::updateOther("firstName", "Sam");
        Shared_Object::updateOther("lastName", "Rivera");
        // Changes this test's app data alone; init fetches a fresh copy for the next one.
        Constants::APP_DATA.remove("has_livestream");
        auto *entry = new AppEntry(window->contentItem());
        entry->setSize({414, 896});
        auto *frame = new OuterFrame(entry);
        frame->SetupScreen();
        QTest::qWait(400);
        shoot("drawer-signed-in");
        delete entry;
    }

    void welcome()
    {
        const QImage shot = shootScreen<WelcomeMain>("screens/welcome/WelcomeMainView.qml", "welcome");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    }

    void welcomeNotched()
    {
        Constants::IS_LIKE_IPHONEX = true;
        Constants::APP_DATA.insert("app_name", "Herons");
        shootScreen<WelcomeMain>("screens/welcome/WelcomeMainView.qml", "welcome-notched");
    }

    void schoolPicker()
    {
        fx.loadSchools();
        const QImage shot = shootScreen<SchoolListView>(SchoolListView::VIEW, "school-picker");
        // The status bar is 20 pixels high, so y = 5 falls within its strip and y = 40 below it,
        // where the head has its own colour.
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
        QCOMPARE(QColor(shot.pixel(5, 40)), QColor(SchoolListView::HEAD_BACKGROUND));
    }

    void switchSchools()
    {
        fx.loadSchools();
        shootScreen<SchoolListContentView>("screens/schools/SchoolListContentViewView.qml", "switch-schools");
    }
};

// Real windows are drawn here, so the test needs the full GUI application.
QTEST_MAIN(TestDrawerScreenshot)
#include "tst_drawer_screenshot.moc"
