/*
 * Exercises the screen navigator with three registrations, a, b and c, that all make a
 * ProbeScreen, a test screen that counts how often it is made, disposed and reached by events. The
 * tests show the life of a screen: the stack and the active screen change at once, the screen left
 * behind is disposed but stays alive for its slide, and it is deleted afterwards. The clock is
 * manual, so slides move just when a test advances it.
 */
#include "core/FrameClock.h"
#include "core/Stage.h"
#include "support/ProbeScreen.h"
#include "views/frame/ScreenNavigator.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestNavigator : public QObject
{
    Q_OBJECT
    std::unique_ptr<ScreenNavigator> nav;

    // Deferred deletes normally wait for the event loop, which does not run between the lines of a
    // test. Sending them by hand lets a test see an object gone.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    void init()
    {
        FrameClock::instance().setManual(true);
        nav = std::make_unique<ScreenNavigator>();
        nav->setSize({400, 800});
        for (const char *id : {"a", "b", "c"})
            nav->addScreen(QString::fromLatin1(id), ScreenNavigatorItem::of<ProbeScreen>());
        // The counters are static and would carry over from the test before.
        ProbeScreen::made = ProbeScreen::disposed = 0;
    }
    void cleanup()
    {
        // The navigator goes first, so that deletes queued by its end are also carried out before
        // the next test.
        nav.reset();
        flushDeletes();
    }

    void coveredScreenGoesAndIsMadeAnewOnPop()
    {
        auto *first = qobject_cast<ProbeScreen *>(nav->showRootScreen("a"));
        QVERIFY(first);
        QCOMPARE(first->initialized, 1);
        QPointer<ProbeScreen> covered = first;

        // Set on the registration after the first screen was made, so it can reach just the
        // instance that the pop makes later.
        nav->getScreen("a")->setProperty("sponsorId", "7");
        auto *second = qobject_cast<ProbeScreen *>(nav->pushScreen("b"));
        QCOMPARE(nav->stackIDs(), (QStringList{"a", "b"}));
        QCOMPARE(nav->activeScreenID(), QString("b"));
        // Disposal comes with the push itself, while the object lives on until its slide is over.
        QCOMPARE(ProbeScreen::disposed, 1);
        // The covered screen slides out but hears nothing more.
        Stage::instance().dispatchEvent("WebServiceResponse");
        QCOMPARE(second->answers, 1);
        QVERIFY(covered);
        QCOMPARE(covered->answers, 0);
        QVERIFY(!covered->isEnabled());
        QVERIFY(second->isEnabled());

        FrameClock::instance().advance(0.31);
        flushDeletes();
        QVERIFY(!covered);
        QCOMPARE(second->x(), 0.0);

        auto *again = qobject_cast<ProbeScreen *>(nav->popScreen());
        QVERIFY(again);
        QCOMPARE(again->screenID(), QString("a"));
        QCOMPARE(again->sponsorIdAtInit, QString("7")); // the registration's property, set before initialize
        // Three were made: a, b, and a once more for the pop.
        QCOMPARE(ProbeScreen::made, 3);
        QCOMPARE(nav->stackIDs(), QStringList{"a"});
        QVERIFY(!nav->popScreen()); // the root stays
        QCOMPARE(nav->activeScreen(), again);
    }

    void slidesTakeTheirTimeButStateChangesAtOnce()
    {
        nav->showRootScreen("a");
        auto *pushed = nav->pushScreen("b");
        // A pushed screen starts one full width to the right, at 400; a popped one comes from the
        // left, at -400.
        QCOMPARE(pushed->x(), 400.0);
        FrameClock::instance().advance(0.15);
        QVERIFY(pushed->x() > 0 && pushed->x() < 400);
        QVERIFY(nav->property("leavingScreen").value<NavigatorScreen *>()->x() < 0);
        // A second change while sliding ends the first slide at once.
        QPointer<NavigatorScreen> firstLeaving = nav->property("leavingScreen").value<NavigatorScreen *>();
        auto *popped = nav->popScreen();
        QCOMPARE(popped->x(), -400.0);
        flushDeletes();
        QVERIFY(!firstLeaving);
        FrameClock::instance().advance(0.31);
        QCOMPARE(popped->x(), 0.0);
        QVERIFY(!nav->property("leavingScreen").value<NavigatorScreen *>());
    }

    void replaceRootAndUnknownIds()
    {
        nav->showRootScreen("a");
        nav->pushScreen("b");
        nav->replaceScreen("c");
        // Replacing swaps just the top entry, so a stays below.
        QCOMPARE(nav->stackIDs(), (QStringList{"a", "c"}));
        QVERIFY(!nav->pushScreen("nope"));
        // An unknown id gives null and leaves the stack and the active screen as they were.
        QVERIFY(!nav->replaceScreen("nope"));
        QCOMPARE(nav->stackIDs(), (QStringList{"a", "c"}));
        QCOMPARE(nav->activeScreenID(), QString("c"));
        nav->showRootScreen("b");
        QCOMPARE(nav->stackIDs(), QStringList{"b"});
        nav->clearScreen();
        QVERIFY(!nav->activeScreen());
        QCOMPARE(ProbeScreen::disposed, ProbeScreen::made);
        // Clearing disposes the screens but keeps their registrations.
        QCOMPARE(nav->property("screenIDs").toStringList(), (QStringList{"a", "b", "c"}));
    }

    void screenEventRunsTheMappingWhileTheSenderIsOnTheStack()
    {
        QStringList seen;
        nav->getScreen("a")->on("next", [&](const QVariantMap &data) {
            seen << data.value("isPrompt").toString();
            // This push disposes the sender while its own event is still being handled.
            nav->pushScreen("b");
        });
        auto *first = nav->showRootScreen("a");
        first->dispatchScreenEvent("next", {{"isPrompt", true}});
        QCOMPARE(seen, QStringList{"true"});
        QCOMPARE(nav->activeScreenID(), QString("b"));
        // A disposed screen's events go nowhere.
        first->dispatchScreenEvent("next", {});
        // The sender can still be called because no deferred delete has been flushed, but it is
        // off the stack, so the handler did not run again.
        QCOMPARE(seen.size(), 1);
    }

    void undeclaredPropertyIsNotSet()
    {
        nav->getScreen("a")->setProperty("noSuchThing", 1);
        auto *screen = nav->showRootScreen("a");
        // QObject would accept an unknown name as a dynamic property, so the navigator has to
        // check for a declared one before it sets it.
        QVERIFY(!screen->property("noSuchThing").isValid());
    }

    void resizeReachesTheActiveScreen()
    {
        auto *screen = nav->showRootScreen("a");
        nav->setSize({300, 500});
        QCOMPARE(screen->size(), QSizeF(300, 500));
    }
};

QTEST_MAIN(TestNavigator)
#include "tst_navigator.moc"
