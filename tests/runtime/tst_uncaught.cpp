/*
 * Makes callbacks throw at the places where the framework calls into the program and checks that
 * the error is logged and posted once while the program goes on. The sources are timers, queued
 * calls, stage events, the frame clock, and functions called from QML. Posts go into a list
 * instead of to a server, and that list and the log are emptied before each test. The test runs
 * under the program's own Application object, so main() is written out.
 */
#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "core/Application.h"
#include "core/FrameClock.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "screens/scoring/GameManager.h"
#include "screens/drawer/MenuDrawerRows.h"
#include "screens/drawer/MenuDrawerView.h"
#include "utils/EmailableTraceTarget.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <memory>

#include <stdexcept>

class TestUncaught : public QObject
{
    Q_OBJECT
    QStringList posted;

private slots:
    void initTestCase()
    {
        // Must come before the first error, because the tests read the log back through this
        // target.
        EmailableTraceTarget::install();
        UncaughtErrors::setDiagnosticsPost([this](const QString &message) { posted << message; });
    }
    void init()
    {
        posted.clear();
        EmailableTraceTarget::clearLogOutput();
    }

    void escapesAreLoggedAndPostedAndTheAppGoesOn_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("timer") << "timer";
        QTest::newRow("queued slot") << "queued";
        QTest::newRow("stage handler") << "stage";
        QTest::newRow("frame clock") << "clock";
    }
    void escapesAreLoggedAndPostedAndTheAppGoesOn()
    {
        QFETCH(QString, source);
        // Each branch below lets this run from the event loop. Thrown straight from the test
        // function it would pass through QTest and never meet the code under test.
        auto fail = [] { throw std::runtime_error("kaput"); };
        QObject owner;
        if (source == "timer") {
            QTimer::singleShot(0, &owner, fail);
        } else if (source == "queued") {
            QMetaObject::invokeMethod(&owner, fail, Qt::QueuedConnection);
        } else if (source == "stage") {
            Stage::instance().addEventListener("boom", &owner, [&](const StageEvent &) { fail(); });
            // Dispatched from a timer, so the event too starts from the event loop.
            QTimer::singleShot(0, &owner, [] { Stage::instance().dispatchEvent("boom"); });
        } else {
            FrameClock::instance().delayedCall(0, &owner, fail);
        }
        bool later = false;
        // Due after the failing callback. It can only fire if the exception did not end the event
        // loop, in which QTRY_VERIFY waits.
        QTimer::singleShot(20, &owner, [&] { later = true; });
        QTRY_VERIFY(later); // the event loop is still running
        QCOMPARE(posted.size(), 1);
        // The post and the log differ by one character: the post has a space before the bracket,
        // the log does not.
        QVERIFY2(posted.first().startsWith("std::runtime_error kaput\n [uncaught in "), qPrintable(posted.first()));
        const QString log = EmailableTraceTarget::getLogOutput();
        QVERIFY2(log.contains(" ERROR - Main - std::runtime_error kaput\n[uncaught in "), qPrintable(log));
    }

    // An exception that unwinds through a QML handler leaves that handler
    // dead: each entry point QML calls stops it at the boundary instead.
    void qmlHandlerStillWorksAfterAThrow_data()
    {
        // A piece of QML that is inserted into the click handler below. Each is written so that
        // both clicks cause a change and so the signal: hideFooter() gets false, then true, and
        // alpha gets 0.1, then 0.2.
        QTest::addColumn<QString>("call");
        QTest::newRow("invokable") << "target.hideFooter(clicks % 2 === 0)";
        QTest::newRow("property setter") << "target.alpha = clicks / 10";
        QTest::newRow("invokable rebuilding a list") << "target.resetList()";
    }
    void qmlHandlerStillWorksAfterAThrow()
    {
        QFETCH(QString, call);
        // Connected to a signal that the called C++ function emits, so the exception starts below
        // that function and has to pass through it on the way to QML.
        auto fail = [] { throw std::runtime_error("handler failed"); };
        std::unique_ptr<QObject> target;
        QQuickItem footer;
        QQuickItem footerBar;
        if (call.contains("hideFooter")) {
            target = std::make_unique<GameManager>();
            footer.setProperty("layoutGroup", QVariant::fromValue(&footerBar));
            // A global pointer to an item on this function's stack, which is why it is set back to
            // null at the end.
            Constants::INTERNAL_FOOTER = &footer;
            connect(&footerBar, &QQuickItem::visibleChanged, this, fail);
        } else if (call.contains("alpha")) {
            auto *overlay = new LoadingOverlay;
            target.reset(overlay);
            connect(overlay, &LoadingOverlay::alphaChanged, this, fail);
        } else {
            auto *menu = new MenuDrawerView;
            target.reset(menu);
            connect(menu->rows(), &QAbstractItemModel::modelReset, this, fail);
        }

        QQmlEngine engine;
        QQmlComponent component(&engine);
        // clicks is raised before the call, so it counts the runs of the handler even if the call
        // goes wrong.
        component.setData(QStringLiteral("import QtQuick\n"
                                         "MouseArea { property var target; property int clicks: 0;"
                                         " width: 100; height: 100; onClicked: { clicks++; %1 } }")
                              .arg(call)
                              .toUtf8(),
                          QUrl());
        // Declared after the target and the engine and so destroyed before them; the QML object
        // never outlives what it refers to.
        std::unique_ptr<QObject> root(
            component.createWithInitialProperties({{"target", QVariant::fromValue(target.get())}}));
        auto *area = qobject_cast<QQuickItem *>(root.get());
        QVERIFY2(area, qPrintable(component.errorString()));
        QQuickWindow window;
        window.resize(100, 100);
        area->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The second click is the real check: a handler left dead by the first exception would
        // neither raise clicks to 2 nor add a second post.
        for (int click = 1; click <= 2; ++click) {
            QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50));
            QTRY_COMPARE(area->property("clicks").toInt(), click);
            QTRY_COMPARE(posted.size(), click);
        }
        QVERIFY2(posted.first().startsWith("std::runtime_error handler failed"), qPrintable(posted.first()));
        Constants::INTERNAL_FOOTER = nullptr;
    }

    // An error met without an exception takes the same route: logged and posted.
    void reportedErrorsAreLoggedAndPosted()
    {
        // No exception is involved, so the text says "[in" and not "[uncaught in".
        UncaughtErrors::report("the list cannot be merged", "schedule answer");
        QCOMPARE(posted, QStringList{"the list cannot be merged\n [in schedule answer]"});
        QVERIFY(EmailableTraceTarget::getLogOutput().contains(
            " ERROR - Main - the list cannot be merged\n[in schedule answer]"));
    }

    void failingPostDoesNotEscape()
    {
        // Posting an error can fail itself. That second exception has to end in the log, not in
        // the caller of handle().
        UncaughtErrors::setDiagnosticsPost([](const QString &) { throw std::logic_error("post down"); });
        UncaughtErrors::handle("first", " [event]");
        QVERIFY(EmailableTraceTarget::getLogOutput().contains("Diagnostics post failed: std::logic_error post down"));
        // The replaced post function would stay in force for later tests, since it is set
        // globally.
        UncaughtErrors::setDiagnosticsPost([this](const QString &message) { posted << message; });
    }
};

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    TestUncaught test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_uncaught.moc"
