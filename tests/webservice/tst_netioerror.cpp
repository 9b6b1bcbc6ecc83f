/*
 * Drives the NetIOError bar with a real timer and checks its countdown texts, its place in the
 * layer and the retry callbacks it runs. The first setup step hands PopUpManager a bare 400 by 800
 * item and shortens the tick to 20 ms; a test then shows the bar, waits until it is gone and
 * compares what ran. The bar and its tick count are static state shared by the tests, so cleanup
 * hides the bar after each one.
 */
#include "constants/Constants.h"
#include "core/PopUpManager.h"
#include "popup/NetIOError.h"

#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QTest>

class TestNetIOError : public QObject
{
    Q_OBJECT
    QQmlEngine engine;
    QQuickItem layer;
    QStringList m_seen;

public slots:
    void recordMessage()
    {
        const QString text = sender()->property("message").toString();
        // On an empty list the index is -1, for which value() returns an empty string, so the
        // first text needs no bounds check. A repeat of the last text is not recorded twice.
        if (!text.isEmpty() && text != m_seen.value(m_seen.size() - 1))
            m_seen << text;
    }

private slots:
    void initTestCase()
    {
        Constants::STAGE_WIDTH = 400;
        Constants::STAGE_HEIGHT = 800;
        layer.setSize({400, 800});
        PopUpManager::instance().setLayer(&layer, &engine);
        NetIOError::setTickIntervalMs(20);
    }
    void cleanup() { NetIOError::hideTopNotification(); }

    void countsDownThenRetriesOnce()
    {
        QStringList seen;
        int runs = 0;
        NetIOError::showTopNotification(
            "bottom", this, [&] { ++runs; }, 0x990000);
        QVERIFY(NetIOError::isShown());
        QQuickItem *view = NetIOError::view();
        QVERIFY(view);
        // The strip is 40 high, so its top lies at 800 - 40 = 760.
        QCOMPARE(view->y(), 760.0);
        QCOMPARE(view->height(), 40.0);
        QCOMPARE(view->width(), 400.0);
        QCOMPARE(view->property("color").value<QColor>(), QColor(0x99, 0, 0));
        QVERIFY(view->z() > 1e4);
        // Every text the bar shows, however late this thread gets to look.
        m_seen = {view->property("message").toString()};
        // The slot is looked up by its name at run time, so recordMessage has to stay a slot under
        // exactly this name.
        QVERIFY(QQmlProperty(view, "message").connectNotifySignal(this, SLOT(recordMessage())));
        QTRY_VERIFY(!NetIOError::isShown());
        seen = m_seen;
        QCOMPARE(seen, (QStringList{"No Internet Connection. (Retry: 3)", "No Internet Connection. (Retry: 2)",
                                    "No Internet Connection. (Retry: 1)", "Connecting..."}));
        QCOMPARE(runs, 1);
        // Three ticks change the text: 3 to 2, 2 to 1, and 1 to "Connecting...".
        QCOMPARE(NetIOError::tickCount(), 3);
        QTRY_VERIFY(layer.childItems().isEmpty());
        // Five tick lengths, enough for a timer left running to show itself as a second run.
        QTest::qWait(100);
        QCOMPARE(runs, 1);
    }

    void oneBarKeepsOneRetryPerClient()
    {
        QObject a, b, gone;
        QStringList ran;
        NetIOError::showTopNotification(
            "bottom", &a, [&] { ran << "a1"; }, 0x990000);
        QTest::qWait(25);
        const int countAfterFirstTick = NetIOError::tickCount();
        NetIOError::showTopNotification("top", &b, [&] { ran << "b"; });
        // Client a already has an entry. It loses a1, and a2 joins behind b, which gives the order
        // b, a2, gone.
        NetIOError::showTopNotification("bottom", &a, [&] { ran << "a2"; });
        NetIOError::showTopNotification("bottom", &gone, [&] { ran << "gone"; });
        QCOMPARE(NetIOError::tickCount(), countAfterFirstTick); // not restarted
        QCOMPARE(NetIOError::view()->y(), 760.0);               // position stays
        QCOMPARE(NetIOError::pendingRetries(), 3);
        {
            // The client dies while its retry is waiting, and that retry must then not run.
            QObject *dead = new QObject;
            NetIOError::showTopNotification("bottom", dead, [&] { ran << "dead"; });
            delete dead;
        }
        QTRY_VERIFY(!NetIOError::isShown());
        QCOMPARE(ran, (QStringList{"b", "a2", "gone"}));
        QCOMPARE(NetIOError::pendingRetries(), 0);
    }

    void failureDuringRetryBringsAFreshBar()
    {
        int runs = 0;
        bool shownAgain = false;
        QString freshText;
        // Declared before it is assigned, because the lambda captures the variable by reference to
        // pass itself on again.
        std::function<void()> retry;
        retry = [&] {
            if (++runs == 1) {
                NetIOError::showTopNotification("bottom", this, retry, 0x990000);
                // Read at once: the test's ticks are shorter than a poll.
                shownAgain = NetIOError::isShown();
                freshText = NetIOError::text();
            }
        };
        NetIOError::showTopNotification("bottom", this, retry, 0x990000);
        QTRY_COMPARE(runs, 1);
        QVERIFY(shownAgain);
        QCOMPARE(freshText, QString("No Internet Connection. (Retry: 3)"));
        QTRY_COMPARE(runs, 2);
        QTRY_VERIFY(!NetIOError::isShown());
    }

    void placesTheStrip_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<double>("top");
        QTest::newRow("top") << "top" << 0.0;
        QTest::newRow("bottom") << "bottom" << 760.0;
        // (800 - 40) / 2 = 380.
        QTest::newRow("middle") << "middle" << 380.0;
    }
    void placesTheStrip()
    {
        QFETCH(QString, position);
        QFETCH(double, top);
        QCOMPARE(NetIOError::barTop(position), top);
    }
};

QTEST_MAIN(TestNetIOError)
#include "tst_netioerror.moc"
