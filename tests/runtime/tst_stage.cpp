/*
 * Checks the order and the upkeep of event listeners: by priority, then by time of subscription,
 * with changes, nested events, deleted owners and exceptions in the middle of a dispatch. All
 * tests use the one Stage instance, so listeners would pass from test to test; init() removes
 * those for "e" and empties the log first. Most listeners only append their name to that log, and
 * a test compares it with the expected order.
 */
#include "core/Stage.h"

#include <QTest>

#include <memory>

class TestStage : public QObject
{
    Q_OBJECT
    Stage &stage = Stage::instance();
    QStringList calls;
    QObject a, b, c;

    // The name is captured by value because the handler runs long after this call has returned.
    void listen(const QString &type, const QObject *owner, const QString &name, int priority = 0)
    {
        stage.addEventListener(
            type, owner, [this, name](const StageEvent &) { calls << name; }, priority);
    }

private slots:
    // Runs before each test and each data row. It clears type "e" only, so a test that listens to
    // another type has to clean up itself.
    void init()
    {
        calls.clear();
        for (const QObject *o : {&a, &b, &c})
            stage.removeEventListener("e", o);
    }

    void ordersByPriorityThenSubscription()
    {
        listen("e", &a, "a");
        listen("e", &b, "b", 5);
        listen("e", &c, "c");
        stage.dispatchEvent("e");
        // Priority 5 puts b first although it subscribed second; a and c share priority 0 and keep
        // their order.
        QCOMPARE(calls, (QStringList{"b", "a", "c"}));
    }

    void reAddingReplacesTheListener()
    {
        listen("e", &a, "first");
        listen("e", &b, "b");
        // A listener is identified by type and owner. Adding a again drops "first" and puts
        // "second" at the end, behind b, rather than in the old place.
        listen("e", &a, "second");
        stage.dispatchEvent("e");
        QCOMPARE(calls, (QStringList{"b", "second"}));
        stage.removeEventListener("e", &a);
        QVERIFY(!stage.hasEventListener("e", &a));
        QVERIFY(stage.hasEventListener("e", &b));
    }

    void deliversDataAndDetail()
    {
        StageEvent got;
        stage.addEventListener("e", &a, [&](const StageEvent &e) { got = e; });
        stage.dispatchEvent("e", QVariantMap{{"btnName", "menuBtn"}}, {{"action", "getSport"}});
        QCOMPARE(got.type, QString("e"));
        QCOMPARE(got.data.toMap().value("btnName"), QVariant("menuBtn"));
        QCOMPARE(got.detail.value("action"), QVariant("getSport"));
    }

    void reentrantDispatchRunsNestedEventFirst()
    {
        stage.addEventListener("e", &a, [&](const StageEvent &) {
            // The nested dispatch finishes before this handler returns, so "inner" is logged
            // between a and b.
            calls << "a";
            stage.dispatchEvent("inner");
        });
        listen("e", &b, "b");
        listen("inner", &c, "inner");
        stage.dispatchEvent("e");
        // Needed because init() does not cover "inner".
        stage.removeEventListener("inner", &c);
        QCOMPARE(calls, (QStringList{"a", "inner", "b"}));
    }

    void changesDuringDispatch_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("second");
        // a runs first and changes the list; b and c follow.
        QTest::newRow("removes itself") << "self" << QStringList{"a", "b", "c"} << QStringList{"b", "c"};
        QTest::newRow("removes a later one") << "later" << QStringList{"a", "c"} << QStringList{"a", "c"};
        QTest::newRow("adds one") << "add" << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c", "new"};
    }
    void changesDuringDispatch()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, first);
        QFETCH(QStringList, second);
        // Lives only as long as this data row, and its listener goes with it.
        QObject added;
        bool changed = false;
        stage.addEventListener("e", &a, [&](const StageEvent &) {
            calls << "a";
            // The change is made in the first dispatch only. In the "add" row that gives a, b, c
            // at first, and a, b, c, new in the second round: a listener added during a dispatch
            // waits for the next one.
            if (changed)
                return;
            changed = true;
            if (change == "self")
                stage.removeEventListener("e", &a);
            else if (change == "later")
                stage.removeEventListener("e", &b);
            else
                listen("e", &added, "new");
        });
        listen("e", &b, "b");
        listen("e", &c, "c");
        stage.dispatchEvent("e");
        QCOMPARE(calls, first);
        calls.clear();
        stage.dispatchEvent("e");
        QCOMPARE(calls, second);
    }

    void destroyedOwnerIsDropped()
    {
        auto owner = std::make_unique<QObject>();
        listen("e", owner.get(), "gone");
        listen("e", &a, "a");
        // No listener is removed by hand: the destruction of the owner alone has to drop it.
        owner.reset();
        stage.dispatchEvent("e");
        QCOMPARE(calls, QStringList{"a"});
    }

    void ownerDestroyedByAnEarlierListener()
    {
        auto *owner = new QObject;
        // Priority 1 makes this run before the owner's own listener, which was already due in the
        // same dispatch and must now be skipped.
        stage.addEventListener(
            "e", &a, [&](const StageEvent &) { delete owner; }, 1);
        listen("e", owner, "gone");
        stage.dispatchEvent("e");
        QVERIFY(calls.isEmpty());
    }

    void throwingHandlerDoesNotStopTheOthers()
    {
        // The exception has to be caught and logged by the dispatch; b still gets its turn
        // afterwards.
        stage.addEventListener("e", &a, [](const StageEvent &) { throw std::runtime_error("boom"); });
        listen("e", &b, "b");
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("boom"));
        stage.dispatchEvent("e");
        QCOMPARE(calls, QStringList{"b"});
    }
};

QTEST_GUILESS_MAIN(TestStage)
#include "tst_stage.moc"
