#include "core/AppServices.h"
#include "core/FrameClock.h"
#include "core/Stage.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestFrameClock : public QObject
{
    Q_OBJECT
    FrameClock &clock = FrameClock::instance();

private slots:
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

    void followsTheApplicationState()
    {
        QSignalSpy spy(&clock, &FrameClock::activeChanged);
        clock.connectToApplication();
        QCOMPARE(clock.isActive(), QGuiApplication::applicationState() == Qt::ApplicationActive);
        QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationSuspended));
        QVERIFY(!clock.isActive());
        QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
        QVERIFY(clock.isActive());
        QVERIFY(spy.count() >= 2);
    }

    // The stage hears one "deactivate" per stay in the background, with the
    // clock still running, and one "activate" once it runs again.
    void stageHearsEachActivityChangeOnce()
    {
        auto setState = [](Qt::ApplicationState state) {
            QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, state));
        };
        AppServices::connectActivity(*qApp);
        setState(Qt::ApplicationActive);
        QStringList heard;
        QObject listener;
        for (const QString type : {"activate", "deactivate"})
            Stage::instance().addEventListener(type, &listener, [&, type](const StageEvent &) {
                heard << type + (clock.isActive() ? " running" : " stopped");
            });
        for (auto state : {Qt::ApplicationInactive, Qt::ApplicationSuspended, Qt::ApplicationInactive,
                           Qt::ApplicationActive, Qt::ApplicationHidden})
            setState(state);
        QCOMPARE(heard, (QStringList{"deactivate running", "activate running", "deactivate running"}));
        setState(Qt::ApplicationActive);
    }

    void ticksByItselfOnlyWhileActive()
    {
        clock.setManual(false);
        bool fired = false;
        clock.setActive(false);
        clock.delayedCall(0.02, nullptr, [&] { fired = true; });
        QTest::qWait(100); // inactive: no frames
        QVERIFY(!fired);
        clock.setActive(true);
        QTRY_VERIFY_WITH_TIMEOUT(fired, 2000);
    }

    void tweenReportsEasedProgressThenCompletes_data()
    {
        QTest::addColumn<int>("easing");
        QTest::addColumn<double>("atQuarter");
        QTest::newRow("linear") << int(Easing::Linear) << 0.25;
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
        clock.tween(2.0, nullptr, [&](double p) { progress << p; }, [&] { ++completed; }, Easing(easing));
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
            clock.delayedCall(0, nullptr, [&] { calls << "next"; });
            throw std::runtime_error("late failure");
        });
        clock.delayedCall(0.2, nullptr, [&] { calls << "other"; });
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("late failure"));
        clock.advance(0.5);
        QCOMPARE(calls, (QStringList{"first", "other"}));
        clock.advance(0.01);
        QCOMPARE(calls.last(), QString("next"));
    }
};

QTEST_MAIN(TestFrameClock)
#include "tst_frameclock.moc"
