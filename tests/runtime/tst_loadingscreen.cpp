/*
 * Puts the loading overlay and the alert box into a real window and drives them with mouse and key
 * events. initTestCase() builds one scene, attaches the pop-up layer to its window and sets the
 * stage size; all later cases share these. Tap and key counters in the scene show whether input
 * got past an overlay. Each case therefore has to take down what it puts up and restore the window
 * size it changed. Overlays and boxes may go a little after they are dismissed, so their absence
 * is usually awaited.
 */
#include "common/Alert.h"
#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "support/AlertRecorder.h"
#include "support/ScreenshotStage.h"

#include <QQmlComponent>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

// Refers to the statically linked QML module by name; without this the linker could leave its
// registration out of the executable.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// A screen with a tap counter over its whole area, and a tab bar outside it.
static const char *const scene = R"(
import QtQuick
Item {
    width: 400; height: 600
    Item {
        objectName: "screen"; width: 400; height: 500
        MouseArea { objectName: "beneath"; anchors.fill: parent; property int taps: 0; onClicked: taps++ }
    }
    MouseArea { objectName: "tabBar"; y: 500; width: 400; height: 100; property int taps: 0; onClicked: taps++ }
    Item { objectName: "keys"; property int keys: 0; Keys.onPressed: keys++ }
}
)";

class TestLoadingScreen : public QObject
{
    Q_OBJECT
    QQuickView view;
    QQuickItem *root = nullptr;
    QQuickItem *screen = nullptr;

    // The counters live in the scene and are never reset, so they run on from one case to the
    // next.
    int taps(const char *name) { return root->findChild<QObject *>(name)->property("taps").toInt(); }
    // The middle of the 400 by 500 screen item. The tab bar starts at y = 500, so a tap at 550
    // lands on the bar alone.
    void tapScreen() { QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 250)); }
    void tapTabBar() { QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 550)); }
    // Searches the object tree, so an overlay that has been dismissed but not yet deleted still
    // counts. Callers wait for the number with QTRY_COMPARE.
    int overlaysOnScreen() { return int(screen->findChildren<LoadingOverlay *>().size()); }

private slots:
    void initTestCase()
    {
        QQmlComponent component(view.engine());
        component.setData(scene, QUrl());
        root = qobject_cast<QQuickItem *>(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        // An item created from a component has no visual parent, so nothing would be drawn or
        // tapped until it is placed in the window's content item.
        root->setParentItem(view.contentItem());
        screen = root->findChild<QQuickItem *>("screen");
        view.resize(400, 600);
        view.show();
        // The simulated clicks and the later window grab need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        PopUpManager::instance().attachToWindow(&view, view.engine());
        Constants::STAGE_WIDTH = 400;
        Constants::STAGE_HEIGHT = 600;
        Constants::tabBar_ref = root->findChild<QQuickItem *>("tabBar");
        // Holds for the whole class: from here the loading icon changes only when a case calls
        // advance().
        FrameClock::instance().setManual(true);
    }

    void swallowsTouchesAndBlocksTheTabBarUntilRemoved()
    {
        LoadingScreen loading;
        tapScreen();
        tapTabBar();
        // These counts are absolute, so this has to stay the first case that taps.
        QCOMPARE(taps("beneath"), 1);
        QCOMPARE(taps("tabBar"), 1);

        loading.AddLoader(screen);
        QVERIFY(loading.isLoadingScreenActive());
        // The tab bar comes after the screen in the scene and so lies above the overlay. Covering
        // the screen would not stop its taps, which is why it has to be disabled separately.
        tapScreen();
        tapTabBar();
        QCOMPARE(taps("beneath"), 1);
        QCOMPARE(taps("tabBar"), 1);

        // The icon runs on the frame clock, centred across with its top at half height.
        LoadingAnimation *animation = loading.animation();
        QVERIFY(animation);
        QCOMPARE(animation->parentItem(), PopUpManager::instance().layer());
        QCOMPARE(animation->property("topY").toDouble(), 300.0);
        QCOMPARE(animation->frameName(), QString("loadingIcon0001"));
        FrameClock::instance().advance(1.0 / 60);
        QCOMPARE(animation->frameName(), QString("loadingIcon0002"));
        // Ticks of 16 ms, as the clock makes them, still show 60 frames a second.
        for (int tick = 0; tick < 3; ++tick)
            FrameClock::instance().advance(0.016);
        // The total is 1/60 + 3 × 0.016 = 0.0647 s, or 3.88 frames at 60 a second. Three whole
        // frames have passed, so the fourth picture shows. Moving on one picture per tick would
        // already show the fifth.
        QCOMPARE(animation->frameName(), QString("loadingIcon0004"));

        loading.RemoveLoader(screen);
        QVERIFY(!loading.isLoadingScreenActive());
        QTRY_COMPARE(overlaysOnScreen(), 0);
        tapScreen();
        tapTabBar();
        QCOMPARE(taps("beneath"), 2);
        QCOMPARE(taps("tabBar"), 2);
    }

    // The overlay covers the window as it is resized, and holds the keys
    // until it goes, when the focus goes back where it was.
    void overlayFollowsTheWindowAndTakesTheKeys()
    {
        auto *keys = root->findChild<QQuickItem *>("keys");
        // Without the focus the key presses would not reach the counter at all, and a count that
        // stays put later would prove nothing.
        keys->forceActiveFocus();
        QTest::keyClick(&view, Qt::Key_A);
        QCOMPARE(keys->property("keys").toInt(), 1);

        LoadingScreen loading;
        loading.AddLoader(screen);
        LoadingOverlay *overlay = screen->findChild<LoadingOverlay *>();
        QCOMPARE(overlay->size(), QSizeF(400, 600));
        view.resize(500, 700);
        QTRY_COMPARE(overlay->size(), QSizeF(500, 700));
        // Half of the new height of 700: the icon is placed again on a resize, not only when it is
        // added.
        QCOMPARE(loading.animation()->property("topY").toDouble(), 350.0);
        QTest::keyClick(&view, Qt::Key_A);
        QTest::keyClick(&view, Qt::Key_Back);
        QCOMPARE(keys->property("keys").toInt(), 1);

        loading.RemoveLoader(screen);
        // Checked without waiting: the focus must be back as soon as RemoveLoader() returns, even
        // if the overlay itself is deleted later.
        QVERIFY(keys->hasActiveFocus());
        QTest::keyClick(&view, Qt::Key_A);
        QCOMPARE(keys->property("keys").toInt(), 2);
        // The tap positions of the other cases assume a window of 400 by 600.
        view.resize(400, 600);
        QTRY_COMPARE(view.contentItem()->size(), QSizeF(400, 600));
    }

    void secondAddLoaderReplacesTheFirst()
    {
        LoadingScreen loading;
        QSignalSpy active(&loading, &LoadingScreen::activeChanged);
        QSignalSpy tabBar(Constants::tabBar_ref.data(), &QQuickItem::enabledChanged);
        loading.AddLoader(screen);
        loading.AddLoader(screen, 0.7);
        // Never down in between: the tab bar does not answer for a moment.
        QCOMPARE(active.count(), 1);
        // Taking the first loader down before putting up the second would disable, enable and
        // disable the bar again, giving three signals instead of one.
        QCOMPARE(tabBar.count(), 1);
        QVERIFY(!Constants::tabBar_ref->isEnabled());
        QTRY_COMPARE(overlaysOnScreen(), 1);
        // The second loader's own value, which shows that the overlay left over is the new one and
        // not the first.
        QCOMPARE(screen->findChild<LoadingOverlay *>()->alpha(), 0.7);
        // The icon hangs in the pop-up layer rather than in the screen, so a leftover from the
        // first loader has to be looked for there.
        QTRY_COMPARE(PopUpManager::instance().layer()->findChildren<LoadingAnimation *>().size(), 1);
        loading.RemoveLoader(screen);
        QTRY_COMPARE(overlaysOnScreen(), 0);
        const int before = taps("beneath");
        tapScreen();
        QCOMPARE(taps("beneath"), before + 1);
    }

    void removeWithoutAddOnlyClearsState()
    {
        LoadingScreen loading;
        // Disables the bar by hand, so the check below shows that RemoveLoader() enables it even
        // with no loader up and a null parent.
        Constants::tabBar_ref->setEnabled(false);
        loading.RemoveLoader(nullptr);
        QVERIFY(!loading.isLoadingScreenActive());
        QVERIFY(Constants::tabBar_ref->isEnabled());
    }

    void desktopAlertShowsTheMessageAndOkCloses()
    {
        QVariantList clicks;
        QObject listener;
        // Collects what the Stage announces for each click, so the case can tell a tapped button
        // from a box closed by code.
        Stage::instance().addEventListener("buttonClicked", &listener, [&](const StageEvent &e) { clicks << e.data; });
        showAlert("Error", "Uh oh, an error has occurred. Try again.");
        auto *box = PopUpManager::instance().layer()->findChild<AlertBox *>();
        QVERIFY(box);
        const auto *message = box->findChild<QQuickItem *>("alertMessage");
        QCOMPARE(message->property("text").toString(), QString("Uh oh, an error has occurred. Try again."));
        for (const QQuickItem *item : box->findChildren<QQuickItem *>())
            QVERIFY(item->property("text").toString() != "Error"); // the title is not shown
        auto *ok = box->findChild<QQuickItem *>("alertOk");
        // mouseClick() takes window coordinates, so the button's centre is mapped out of its own
        // coordinates first.
        QTest::mouseClick(&view, Qt::LeftButton, {}, ok->mapToScene(ok->boundingRect().center()).toPoint());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().toMap().value("btnName"), QVariant(QString("")));
        QTRY_VERIFY(!PopUpManager::instance().layer()->findChild<AlertBox *>());

        const AlertCloser close = showAlert("t", "closed by its result");
        QVERIFY(PopUpManager::instance().layer()->findChild<AlertBox *>());
        // Closing through the returned function takes the box down without announcing a click, so
        // the count below stays at one.
        close();
        QTRY_VERIFY(!PopUpManager::instance().layer()->findChild<AlertBox *>());
        QCOMPARE(clicks.size(), 1);
    }

    // A message longer than the screen scrolls inside a box that keeps to
    // the screen, with "OK" in view and working.
    void longAlertKeepsToTheScreen()
    {
        // About 3,480 characters, far more than fit on a screen of 400 by 600.
        showAlert("t", QString("A long message that goes on. ").repeated(120));
        auto *box = PopUpManager::instance().layer()->findChild<AlertBox *>();
        QVERIFY(box);
        const QRectF screenRect(QPointF(0, 0), view.size());
        // The box's rectangle means nothing until it has been laid out.
        QTRY_VERIFY(box->width() > 0);
        const QRectF boxRect = box->mapRectToScene(box->boundingRect());
        QVERIFY2(
            screenRect.contains(boxRect),
            qPrintable(
                QString("%1,%2 %3x%4").arg(boxRect.x()).arg(boxRect.y()).arg(boxRect.width()).arg(boxRect.height())));
        auto *scroller = box->findChild<QQuickItem *>("alertScroller");
        QVERIFY(scroller);
        QVERIFY(scroller->property("interactive").toBool());
        // The text is taller than the area that shows it, so it is really scrolled and not merely
        // cut to fit.
        QVERIFY(scroller->property("contentHeight").toDouble() > scroller->height());
        auto *ok = box->findChild<QQuickItem *>("alertOk");
        const QRectF okRect = ok->mapRectToScene(ok->boundingRect());
        QVERIFY(screenRect.contains(okRect));
        QTest::mouseClick(&view, Qt::LeftButton, {}, okRect.center().toPoint());
        QTRY_VERIFY(!PopUpManager::instance().layer()->findChild<AlertBox *>());
    }

    // "OK" is drawn in the middle of its button, whatever its text measures.
    void okIsCentredInItsButton()
    {
        QVERIFY(loadAppLook(*view.engine()));
        const AlertCloser close = showAlert("", "Saved");
        auto *box = PopUpManager::instance().layer()->findChild<AlertBox *>();
        QVERIFY(box);
        auto *ok = box->findChild<QQuickItem *>("alertOk");
        // Waits until the button is clearly wider than its text. Measured sooner, the button could
        // still change size after its rectangle was taken.
        QTRY_VERIFY(ok->width()
                    > ok->findChild<QQuickItem *>("alertOkLabel")->property("contentWidth").toDouble() + 20);
        // Gives the window time to draw the settled layout before it is grabbed.
        QTest::qWait(50);
        const QRect button = ok->mapRectToScene(ok->boundingRect()).toRect();
        const QImage shot = view.grabWindow();
        // The label is light on the button's dark picture.
        int left = button.right(), right = button.left();
        // Both bounds start at the opposite edge of the button, and each light pixel pulls them
        // outwards. If no pixel is light, left stays at or beyond right and the check below fails.
        for (int y = button.top(); y <= button.bottom(); ++y)
            for (int x = button.left(); x <= button.right(); ++x)
                if (QColor(shot.pixel(x, y)).lightness() > 150) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY2(left < right, "no label drawn");
        // Compares the two midpoints. For a button from 100 to 200 and a label from 131 to 171,
        // this is 151 - 150 = 1, within the two pixels allowed.
        const double offset = (left + right) / 2.0 - (button.left() + button.right()) / 2.0;
        QVERIFY2(
            std::abs(offset) <= 2,
            qPrintable(
                QString("label %1..%2 in button %3..%4").arg(left).arg(right).arg(button.left()).arg(button.right())));
        close();
        QTRY_VERIFY(!PopUpManager::instance().layer()->findChild<AlertBox *>());
    }

    void recordingPresenterTakesTheAlerts()
    {
        RecordingAlertPresenter recorder;
        // The presenter is passed as a pointer to a local object, so it has to be unset before
        // this case returns.
        setAlertPresenter(&recorder);
        const AlertCloser close = showAlert("Title", "Message");
        close();
        setAlertPresenter(nullptr);
        QCOMPARE(recorder.alerts.size(), 1);
        QCOMPARE(recorder.alerts.first().title, QString("Title"));
        // Calling the returned function reaches the presenter too, which marks its record as
        // closed.
        QVERIFY(recorder.alerts.first().closed);
        QVERIFY(!PopUpManager::instance().layer()->findChild<AlertBox *>());
    }
};

QTEST_MAIN(TestLoadingScreen)
#include "tst_loadingscreen.moc"
