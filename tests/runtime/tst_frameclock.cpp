/*
 * Checks the shared FrameClock: delayed calls, tweens, cancelling, and how the application's
 * activity stops and starts it. Most cases move time by hand with advance(), in seconds, so their
 * results do not depend on the speed of the machine. Two cases switch manual mode off and watch
 * the real timer instead. The activity case feeds application states through AppServices and
 * records what the Stage announces.
 */
#include "app/AppServices.h"
#include "core/FrameClock.h"
#include "core/Stage.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>

#include <memory>

class TestFrameClock : public QObject
{
    Q_OBJECT
    FrameClock &clock = FrameClock::instance();

private slots:
    // Runs before every case and data row. The clock is a single shared object, so this undoes the
    // stopped or automatic state that an earlier case left behind.
    void init()
    {
        clock.setActive(true);
        clock.setManual(true);
    }

    void delayedCallsFireInOrderOfTheirTime()
    {
        QStringList calls;
        clock.delayedCall(0.3, nullptr, [&] { calls << "late"; });
        clock.delayedCall(0.1, nullptr, [&] { calls << "early"; });
        const auto cancelled = clock.delayedCall(0.2, nullptr, [&] { calls << "cancelled"; });
        // 0.15 s is past the call at 0.1 but short of those at 0.2 and 0.3, so one of them can
        // still be cancelled in time.
        clock.advance(0.15);
        QCOMPARE(calls, QStringList{"early"});
        clock.cancel(cancelled);
        QVERIFY(!clock.isPending(cancelled));
        clock.advance(1);
        QCOMPARE(calls, (QStringList{"early", "late"}));
    }

    void stopsWhileInactiveAndGoesOnWhereItStood()
    {
        bool fired = false;
        const auto id = clock.delayedCall(1.0, nullptr, [&] { fired = true; });
        // Only active time counts towards the 1.0 s: 0.6 here, nothing for the 5 s spent inactive,
        // then 0.3 makes 0.9 and the last 0.1 makes the call due.
        clock.advance(0.6);
        const double stoodAt = clock.now();
        clock.setActive(false);
        clock.advance(5);
        QCOMPARE(clock.now(), stoodAt);
        QVERIFY(!fired && clock.isPending(id));
        clock.setActive(true);
        clock.advance(0.3);
        QVERIFY(!fired);
        clock.advance(0.1);
        QVERIFY(fired);
    }

    // Active from launch whatever the window focus; the first focus is not
    // an "activate"; later the stage hears each change once, with the clock
    // still running on the way out and running again on the way back.
    void activityFromLaunch_data()
    {
        QTest::addColumn<QList<int>>("states");
        QTest::addColumn<QStringList>("heard");
        QTest::addColumn<bool>("runningAtEnd");
        const int active = Qt::ApplicationActive, inactive = Qt::ApplicationInactive;
        const int hidden = Qt::ApplicationHidden, suspended = Qt::ApplicationSuspended;
        QTest::newRow("never focused (bare X server)") << QList<int>{} << QStringList{} << true;
        QTest::newRow("first focus") << QList<int>{inactive, active} << QStringList{} << true;
        // The first focus is silent. Losing it gives "deactivate", and the suspended and inactive
        // states that follow add nothing because the app already counts as away. Regaining it
        // gives "activate", and hidden gives the last "deactivate".
        QTest::newRow("focus lost and regained")
            << QList<int>{active, inactive, suspended, inactive, active, hidden}
            << QStringList{"deactivate running", "activate running", "deactivate running"} << false;
        QTest::newRow("background before any focus")
            << QList<int>{hidden, active} << QStringList{"deactivate running", "activate running"} << true;
        // Before the first focus, inactive counts as being in use, so it ends the suspension here.
        // In the row where focus was lost, the same state leaves the app away.
        QTest::newRow("back from the background, still unfocused")
            << QList<int>{suspended, inactive} << QStringList{"deactivate running", "activate running"} << true;
    }
    void activityFromLaunch()
    {
        QFETCH(QList<int>, states);
        QFETCH(QStringList, heard);
        QFETCH(bool, runningAtEnd);
        // Starts from a stopped clock, so the check after connectActivity() shows that this call
        // is what starts it, even without focus.
        clock.setActive(false);
        QVERIFY(QGuiApplication::applicationState() != Qt::ApplicationActive); // no window here
        AppServices::connectActivity(*qApp);
        QVERIFY(clock.isActive());

        QStringList got;
        QObject listener;
        for (const QString type : {"activate", "deactivate"})
            Stage::instance().addEventListener(type, &listener, [&, type](const StageEvent &) {
                // Reads the clock inside the handler, which fixes the order: it stops only after
                // "deactivate" has been delivered and starts before "activate" is.
                got << type + (clock.isActive() ? " running" : " stopped");
            });
        // Emits the signal without any real change of state, so the outcome follows from the
        // signal's argument, not from what applicationState() reports.
        for (int state : states)
            QMetaObject::invokeMethod(qApp, "applicationStateChanged",
                                      Q_ARG(Qt::ApplicationState, Qt::ApplicationState(state)));
        QCOMPARE(got, heard);
        QCOMPARE(clock.isActive(), runningAtEnd);
    }

    void ticksByItselfOnlyWhileActive()
    {
        clock.setManual(false);
        bool fired = false;
        clock.setActive(false);
        // Scheduled while the clock is stopped. The 100 ms wait is five times its delay, so a
        // clock that kept running would have fired it.
        clock.delayedCall(0.02, nullptr, [&] { fired = true; });
        QTest::qWait(100); // inactive: no frames
        QVERIFY(!fired);
        clock.setActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
    }

    // Only something that moves keeps the clock waking at the frame rate;
    // a later call is one sleep, and nothing pending wakes nothing.
    void wakesOnlyForWhatIsDue()
    {
        // Counts the timer events on their way to the clock's own timer.
        struct Wakeups : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::Timer)
                    ++count;
                // Lets the event through, so the clock works as usual while it is being counted.
                return false;
            }
        } wakeups;
        // Relies on the clock's timer being its QObject child.
        QTimer *timer = clock.findChild<QTimer *>();
        QVERIFY(timer);
        timer->installEventFilter(&wakeups);
        clock.setManual(false);

        QTest::qWait(100);
        QCOMPARE(wakeups.count, 0);

        bool fired = false;
        QElapsedTimer since;
        since.start();
        clock.delayedCall(0.4, nullptr, [&] { fired = true; });
        QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
        // Leaves 10 ms of slack, as a timer may fire slightly early.
        QVERIFY(since.elapsed() >= 390);
        // Ticking every 16 ms would take about 25 wakeups to cover 0.4 s, so three or fewer means
        // the clock slept through the wait.
        QVERIFY2(wakeups.count <= 3, qPrintable(QString::number(wakeups.count)));

        wakeups.count = 0;
        bool done = false;
        clock.tween(
            0.3, nullptr, [](double) {}, [&] { done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 2000);
        // At 16 ms a tick, 0.3 s allows about 18 wakeups; asking for eight leaves room for a slow
        // machine.
        QVERIFY2(wakeups.count >= 8, qPrintable(QString::number(wakeups.count)));
        QVERIFY(!clock.isAnimating());
        timer->removeEventFilter(&wakeups);
    }

    void tweenReportsEasedProgressThenCompletes_data()
    {
        QTest::addColumn<int>("easing");
        QTest::addColumn<double>("atQuarter");
        QTest::newRow("linear") << int(Easing::Linear) << 0.25;
        // The curves are cubic. At a quarter of the time, easing in gives 0.25³ = 0.015625, easing
        // out gives 1 - 0.75³ = 0.578125, and easing both ways gives 4 × 0.25³ = 0.0625.
        QTest::newRow("easeIn") << int(Easing::EaseIn) << 0.015625;
        QTest::newRow("easeOut") << int(Easing::EaseOut) << 0.578125;
        QTest::newRow("easeInOut") << int(Easing::EaseInOut) << 0.0625;
    }
    void tweenReportsEasedProgressThenCompletes()
    {
        QFETCH(int, easing);
        QFETCH(double, atQuarter);
        QList<double> progress;
        int completed = 0;
        clock.tween(
            2.0, nullptr, [&](double p) { progress << p; }, [&] { ++completed; }, Easing(easing));
        // 0.5 of 2.0 s is the quarter that the rows are made for. The next step overshoots the end
        // by far, yet progress must stop at exactly 1.0 and completion must come once.
        clock.advance(0.5);
        clock.advance(5);
        QCOMPARE(progress.size(), 2);
        QVERIFY(qAbs(progress.at(0) - atQuarter) < 1e-9);
        QCOMPARE(progress.at(1), 1.0);
        QCOMPARE(completed, 1);
        clock.advance(1);
        QCOMPARE(completed, 1);
    }

    void destroyedContextCancels()
    {
        auto context = std::make_unique<QObject>();
        bool fired = false;
        const auto id = clock.delayedCall(0.1, context.get(), [&] { fired = true; });
        // The context goes before the call is due, so the next advance must not run a callback
        // whose owner is gone.
        context.reset();
        clock.advance(1);
        QVERIFY(!fired);
        QVERIFY(!clock.isPending(id));
    }

    void callbacksMayScheduleAndThrow()
    {
        QStringList calls;
        clock.delayedCall(0.1, nullptr, [&] {
            calls << "first";
            // Even with no delay, a call made during an advance waits for the next one. That is
            // why "next" is missing after the 0.5 s step and appears after the 0.01 s step.
            clock.delayedCall(0, nullptr, [&] { calls << "next"; });
            throw std::runtime_error("late failure");
        });
        clock.delayedCall(0.2, nullptr, [&] { calls << "other"; });
        // Has to be set before the advance. The test also fails if this message never comes, so
        // the exception must be logged and must not keep "other" from running.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("late failure"));
        clock.advance(0.5);
        QCOMPARE(calls, (QStringList{"first", "other"}));
        clock.advance(0.01);
        QCOMPARE(calls.last(), QString("next"));
    }
};

QTEST_MAIN(TestFrameClock)
#include "tst_frameclock.moc"
