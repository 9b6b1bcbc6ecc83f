#include "common/ViewFactory.h"
#include "support/ScreenshotStage.h"
#include "views/frame/DrawersContainer.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "images/AssetManager.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"
#include "screens/frame/OuterFrame.h"
#include "views/frame/ScreenNavigator.h"
#include "screens/sport/AppEntryInternal.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the sport section at phone size: on its sports home, and on a game
// page opened by a route (Schedule tab, back button), saved as
// sport-home.png and sport-route.png in the build folder, for a look by eye.
class TestSportScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void section()
    {
        QQmlEngine engine;
        QVERIFY(loadAppLook(engine));

        QTemporaryDir dir;
        Shared_Object::setStorageDir(dir.path());
        Shared_Object::updateOther("isFirstTime", false);
        FrameClock::instance().setManual(true);

        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::INTERNAL_FOOTER_HEIGHT = units(190);
        Constants::SCHOOL_ID = "1";
        Constants::SELECTED_SPORT = "Football";
        Constants::SELECTED_SPORT_ID = 1;
        Constants::APP_DATA = {{"school_color", "#2E8BFF"}, {"school_name", "Harbor Point High School"}};

        QQuickWindow window;
        window.resize(414, 896);
        auto *entry = new AppEntry(window.contentItem());
        entry->setSize({414, 896});
        auto *frame = new OuterFrame(entry);
        frame->setPendingRouteCheck([] { return true; }); // drawer closed
        frame->SetupScreen();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *sport = qobject_cast<AppEntryInternal *>(frame->navigator()->activeScreen());
        QVERIFY(sport);
        QCOMPARE(sport->size(), QSizeF(414, 896));

        const QString out = qEnvironmentVariable("APP_BINARY_DIR");
        QTest::qWait(50);
        QVERIFY(window.grabWindow().save(out + "/sport-home.png"));

        // A tap on the strip beside the open drawer closes it: the two overlays
        // there (the frame's and the section's) must not both take it.
        frame->OpenLeftDrawer(false);
        QVERIFY(frame->drawers()->isLeftDrawerOpen());
        QTest::qWait(50);
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(380, 400));
        QTRY_VERIFY(!frame->drawers()->isLeftDrawerOpen());

        RouteVO vo(Constants::SCHEDULE_DETAIL, {}, 1, 11);
        vo.setData(QVariantMap{{"eventId", 1006}, {"scheduleType", Constants::SCHEDULE_TYPE_GAME}});
        sport->route(vo);
        FrameClock::instance().advance(1);
        QTest::qWait(50);
        QCOMPARE(sport->footer()->selectedIndex(), 0);
        QVERIFY(window.grabWindow().save(out + "/sport-route.png"));
        delete entry;
    }
};

QTEST_MAIN(TestSportScreenshot)
#include "tst_sport_screenshot.moc"
