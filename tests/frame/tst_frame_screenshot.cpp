/*
 * Builds the outer frame in a real window with a small set of school data, lets it draw, and saves
 * one picture with the drawer closed and one with it open. The assertions cover just the drawer's
 * state and the saving of the files. Settings, clock, QML engine and school data are put in place
 * before the frame is set up, since it starts from them.
 */
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "screens/frame/OuterFrame.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The plugin is linked statically; this reference keeps the linker from dropping it.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the frame at phone size with the drawer closed and open, saved as
// frame-closed.png and frame-open.png in the build folder, for a look by eye.
class TestFrameScreenshot : public QObject
{
    Q_OBJECT

private slots:
    void frame()
    {
        // The style has to be chosen before any QML that uses the controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        QTemporaryDir dir;
        Shared_Object::setStorageDir(dir.path());
        // A stored false makes this a later run, which starts in the school's section instead of
        // the welcome screen.
        Shared_Object::updateOther("isFirstTime", false);
        FrameClock::instance().setManual(true);
        QQmlEngine engine;
        ViewFactory::setEngine(&engine);

        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCHOOL_ID = "1";
        Constants::SELECTED_SPORT = "Football";
        Constants::APP_DATA = {{"school_name", "Westfield High"},
                               {"has_livestream", "1"},
                               {"sport_list", QVariantList{QVariantMap{{"sport_id", 1}, {"sport_name", "Football"}},
                                                           QVariantMap{{"sport_id", 2}, {"sport_name", "Soccer"}}}}};

        QQuickWindow window;
        window.resize(414, 896);
        auto *entry = new AppEntry(window.contentItem());
        entry->setSize({414, 896});
        auto *frame = new OuterFrame(entry);
        frame->setPendingRouteCheck([] { return true; }); // drawer closed at first
        frame->SetupScreen();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QString out = qEnvironmentVariable("APP_BINARY_DIR");
        QVERIFY(!frame->drawers()->isLeftDrawerOpen());
        QVERIFY(window.grabWindow().save(out + "/frame-closed.png"));

        frame->OpenLeftDrawer(true);
        // The clock is moved by hand, so the drawer's slide gets its time here before the picture
        // is taken.
        FrameClock::instance().advance(0.31);
        QVERIFY(frame->drawers()->isLeftDrawerOpen());
        QVERIFY(window.grabWindow().save(out + "/frame-open.png"));
        delete entry;
    }
};

QTEST_MAIN(TestFrameScreenshot)
#include "tst_frame_screenshot.moc"
