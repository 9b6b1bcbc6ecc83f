#include "screens_sponsors/PageFixture.h"
#include "support/ScreenshotStage.h"

#include "common/AppButton.h"
#include "gadgets/BroltInternalHeader.h"
#include "common/ViewFactory.h"
#include "images/AssetManager.h"
#include "screens/staff/StaffDetails.h"
#include "screens/staff/StaffHome.h"
#include "screens/staff/StaffList.h"
#include "services/GoogleAnalyticsService.h"
#include "support/AnalyticsRecorders.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"
#include "views/frame/ScreenNavigator.h"
#include "support/PointerHarness.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the staff directory with its views at phone size from the sample web
// service: the list, then a profile page after an arrow tap, saved as
// staff-*-screenshot.png in the build folder for a look by eye.
class TestStaffScreenshot : public QObject
{
    Q_OBJECT
    PageFixture fx;
    RecordingGoogleAnalyticsPlugin analytics;
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<QQuickWindow> window;

    QImage shoot(const QString &name)
    {
        QTest::qWait(1500); // pictures and slides
        QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/staff-" + name + "-screenshot.png");
        return shot;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        FrameClock::instance().setManual(false);
        QVERIFY(loadAppLook(fx.engine));
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
        QVERIFY(showPhoneWindow(window));
    }

    void listAndProfile()
    {
        fx.reset();
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::INTERNAL_HEADER_HEIGHT = 265 * Constants::SCALE_FACTOR;
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("/harbor");
        std::unique_ptr<StaffHome> home(ViewFactory::create<StaffHome>("screens/staff/StaffHomeView.qml", nullptr));
        home->setParentItem(window->contentItem());
        home->initialize();
        ScreenNavigator *nav = home->navigator();
        auto *list = qobject_cast<StaffList *>(nav->activeScreen());
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(!list->property("listening").toBool(), 10000);
        const QImage listShot = shoot("list");
        QCOMPARE(QColor(listShot.pixel(5, 5)), QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));

        // The row's tap goes through the list's selection to the directory.
        list->rows()->select(1);
        auto *pager = qobject_cast<StaffDetails *>(nav->activeScreen());
        QVERIFY(pager);
        QCOMPARE(pager->pageInView(), 1);
        QVERIFY(pager->findChild<QQuickItem *>("pager"));
        // The right arrow scrolls the drawn pager, which reports the settled page.
        analytics.screens.clear();
        QTest::qWait(500);
        PointerHarness::itemIn<AppButton>(&*pager, "rightArrow")->tap();
        QTRY_COMPARE(pager->pageInView(), 2);
        QCOMPARE(analytics.screens.size(), 1);
        shoot("profile");
        home->dispose();
    }
};

QTEST_MAIN(TestStaffScreenshot)
#include "tst_staff_screenshot.moc"
