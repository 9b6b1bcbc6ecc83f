/*
 * Opens real pages of the app in one window, saves a picture of each and asserts a single pixel
 * near the top left corner. Data is loaded through the shared fixture, a page is built by
 * ViewFactory and configured, and shoot() then takes it over from initialisation to deletion. The
 * fixture and the global constants are reset before each test, so the tests can run in any order.
 */
#include "DemoUser.h"
#include "support/ScreenshotStage.h"
#include "screens/favorites/FavoriteSportsMain.h"
#include "screens/favorites/FavoritesDrawerItemRenderer.h"
#include "screens/notifications/NotificationPromptScreen.h"
#include "screens/notifications/NotificationScreen.h"
#include "screens/notifications/NotificationsCenter.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"

#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be imported by name, or its types are not registered with
// the engine.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws each page with its view at phone size from the sample web service's
// answers and saves it as <page>-screenshot.png in the build folder, for a look by eye.
class TestNotificationsScreenshot : public QObject
{
    Q_OBJECT
    PageFixture fx;
    // Members are destroyed in reverse order: the window goes first, then the textures, then the
    // fixture with its engine.
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<QQuickWindow> window;

    // Takes ownership of the page and deletes it, so the caller's pointer is dead afterwards.
    // afterInit runs once the page is initialised but before the wait, so what it opens is in the
    // picture.
    QImage shoot(NavigatorScreen *page, const QString &name, const std::function<void()> &afterInit = {})
    {
        page->setParentItem(window->contentItem());
        page->setSize({414, 896});
        page->initialize();
        if (afterInit)
            afterInit();
        // Waiting this way keeps the event loop running, so replies and image loads can still be
        // delivered before the grab.
        QTest::qWait(1500); // answers and pictures
        const QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        page->dispose();
        delete page;
        return shot;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        QVERIFY(prepareScreenshotStage(fx.engine, window));
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
    }
    void init()
    {
        fx.reset();
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::DEVICE_TYPE = QStringLiteral("DESKTOP");
    }

    void prompt()
    {
        const QImage shot = shoot(ViewFactory::create<NotificationPromptScreen>(
                                      "screens/notifications/NotificationPromptScreenView.qml", nullptr),
                                  "notification-prompt");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    }
    void favoritesWithADrawerOpen()
    {
        DemoUser::load(fx, 9002);
        auto *page = ViewFactory::create<FavoriteSportsMain>("screens/favorites/FavoriteSportsMainView.qml", nullptr);
        page->setIsPrompt(true);
        // Rows are looked up only after initialize(). A row without an entry is skipped, and only
        // sport 2 outside the favourites is tapped.
        const QImage shot = shoot(page, "favorite-sports", [page] {
            for (FavoritesDrawerItemRenderer *row : page->rows())
                if (row->entry() && !row->entry()->isInFavorites && row->entry()->sportId == 2)
                    row->tapPanel();
        });
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_BG_COLOR));
    }
    void settingsOfAFavourite()
    {
        DemoUser::load(fx, 9002);
        Constants::NotificationOpenFrom = QStringLiteral("external");
        auto *page =
            ViewFactory::create<NotificationScreen>("screens/notifications/NotificationScreenView.qml", nullptr);
        // Level and settings are put in place before shoot() initialises the page.
        page->setCurrentLevel(11);
        page->setCurrentSettings(QVariant::fromValue(NotificationsModel::getInstance().getSettingsForSport(1)));
        const QImage shot = shoot(page, "notification-settings");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x151A1E)); // its own header
    }
    void notificationCentre()
    {
        DemoUser::load(fx);
        const QImage shot = shoot(
            ViewFactory::create<NotificationsCenter>("screens/notifications/NotificationsCenterView.qml", nullptr),
            "notification-centre");
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
    }
};

QTEST_MAIN(TestNotificationsScreenshot)
#include "tst_notifications_screenshot.moc"
