#include "app/Main.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "services/PushNotificationService.h"
#include "support/StartupFixture.h"
#include "support/WebTestMain.h"
#include "views/AppEntry.h"
#include "screens/frame/OuterFrame.h"
#include "views/frame/ScreenNavigator.h"
#include "screens/sport/AppEntryInternal.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Marks the time a mouse release spends being delivered through a window:
// from its arrival until control is back in the event loop.
class ReleaseWatch : public QObject
{
public:
    explicit ReleaseWatch(QObject *watched) { watched->installEventFilter(this); }
    bool delivering = false;
    QStringList seen; // what happened while a release was being delivered

    // Notes the object's destruction if it happens during a release.
    void watchDestruction(QObject *object, const QString &name)
    {
        connect(object, &QObject::destroyed, this, [this, name] {
            if (delivering)
                seen << name;
        });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && !delivering) {
            delivering = true;
            // Posted before anything the release itself posts.
            QTimer::singleShot(0, this, [this] { delivering = false; });
        }
        return false;
    }
};

// The whole app in its window against the sample web service, opened on a
// page by a tapped notification; a card or row on that page is then pressed
// and released with the mouse where the user sees it, and the page it opens
// is checked through the real router.
class TestCardTaps : public QObject, StartupFixture
{
    Q_OBJECT
    QString userId;

    static AppEntryInternal *section(const Main &main)
    {
        auto *frame = main.appEntry() ? qobject_cast<OuterFrame *>(main.appEntry()->frame()) : nullptr;
        return frame ? qobject_cast<AppEntryInternal *>(frame->navigator()->activeScreen()) : nullptr;
    }
    static QString innerPage(const Main &main)
    {
        AppEntryInternal *sport = section(main);
        return sport ? sport->navigator()->activeScreenID() : QString();
    }

    // The shown item of that name nearest the top of the window whose centre lies in it.
    static QQuickItem *firstShown(QQuickItem *root, const QString &name, QQuickWindow *window)
    {
        QQuickItem *best = nullptr;
        double bestY = 0;
        QList<QQuickItem *> todo{root};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (!item->isVisible())
                continue;
            todo += item->childItems();
            if (item->objectName() != name || item->width() <= 0 || item->height() <= 0)
                continue;
            const QPointF centre = item->mapToScene({item->width() / 2, item->height() / 2});
            if (centre.x() < 0 || centre.y() < 0 || centre.x() >= window->width() || centre.y() >= window->height())
                continue;
            if (!best || centre.y() < bestY) {
                best = item;
                bestY = centre.y();
            }
        }
        return best;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        QVERIFY(server.reset());
        QCoreApplication::setApplicationVersion(QStringLiteral("2.0.0"));
        Constants::DEVICE_ID = "card-taps";
        userId = knownUserId(QStringLiteral("card-taps"));
    }

    // Every card or row of these pages opens its page once the release has
    // been delivered: nothing of the page goes while Qt still delivers it.
    void aTapOpensItsPage_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("opens");
        QTest::newRow("pro athlete's news tab")
            << R"("screenName": "proRosterMoreContent", "sportId": 1, "levelId": 11, "schoolId": "1",
                  "studentId": 501, "tabBarLabel": "News")"
            << "proRosterMoreContent"
            << "newsCard"
            << "newsDetail";
        QTest::newRow("news tab") << R"("screenName": "newsHome", "sportId": 1, "levelId": 11, "schoolId": "1")"
                                  << "newsHome"
                                  << "newsCard"
                                  << "newsDetail";
        QTest::newRow("roster") << R"("screenName": "rosterList", "sportId": 1, "levelId": 11, "schoolId": "1")"
                                << "rosterList"
                                << "listRow"
                                << "proRoster";
        QTest::newRow("pro athlete") << R"("screenName": "proRoster", "sportId": 1, "levelId": 11, "schoolId": "1",
                                           "studentId": 501)"
                                     << "proRoster"
                                     << "newsCard"
                                     << "newsDetail";
    }
    void aTapOpensItsPage()
    {
        QFETCH(QString, route);
        QFETCH(QString, page);
        QFETCH(QString, target);
        QFETCH(QString, opens);

        QTemporaryDir dir;
        const LaunchOptions options = demoLaunch(dir, userId);
        QVERIFY(!options.configFile.isEmpty());
        FrameClock::instance().setManual(true);
        Main main(options);
        QVERIFY(!main.failed());
        QQuickWindow *window = main.window();
        QVERIFY(window);
        PushNotificationService::deliverLaunchPayload(QStringLiteral(R"({"zarv": {%1}})").arg(route));
        QVERIFY2(waitFor([&] { return innerPage(main) == page; }), qPrintable("on " + innerPage(main)));
        QPointer<QQuickItem> card;
        QVERIFY2(waitFor([&] { return (card = firstShown(window->contentItem(), target, window)); }),
                 qPrintable(target + " not shown"));
        // Let the page settle (pictures, slides) so that the press lands on the card.
        waitFor([] { return false; }, 500);
        card = firstShown(window->contentItem(), target, window);
        QVERIFY(card);
        QPointer<QQuickItem> shownPage = section(main)->navigator()->activeScreen();
        const QPoint centre = card->mapToScene({card->width() / 2, card->height() / 2}).toPoint();

        ReleaseWatch watch(window);
        watch.watchDestruction(card, target);
        watch.watchDestruction(shownPage, page);
        QTest::mousePress(window, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre, 20);
        QVERIFY2(waitFor([&] { return innerPage(main) == opens; }), qPrintable(innerPage(main)));
        QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(", ") + " went while the release was delivered"));
        // The page left behind goes after the event.
        QVERIFY(waitFor([&] { return !card; }));
    }
};

APP_WEB_TEST_MAIN(TestCardTaps)
#include "tst_cardtaps.moc"
