/*
 * Drives a live score-entry screen against the fixture's server, saves a picture of its main
 * states and checks state and layout on the way. The picture cases go through open(), which
 * selects a game, builds the whole app section and waits for the sheet to settle. A case that
 * enters scores then acts on the sheet and calls idle() before it relies on the result. The
 * section and the sheet are shared members that cleanup() tears down after each case, so no
 * pointer into them may outlive its case. The closing benchmark builds a sheet on its own, without
 * the section.
 */
#include "ScoringFixture.h"

#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "screens/game/GameHeaderData.h"
#include "support/DemoLook.h"
#include "support/ScreenshotStage.h"
#include "views/AppEntry.h"
#include "screens/frame/OuterFrame.h"
#include "screens/sport/AppEntryInternal.h"

#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin has to be named in the program, or the linker may drop it and its
// QML module is not found at run time.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the score sheet inside the sport section (its header above, its
// footer below) at phone size, signed in as the demo administrator, and saves
// each state as <name>-screenshot.png in the build folder, for a look by eye.
class TstScoreSheetScreenshot : public QObject
{
    Q_OBJECT
    ScoringFixture fx;
    // Declared after fx and so destroyed before it, while the engine the window was prepared with
    // still exists.
    std::unique_ptr<QQuickWindow> window;
    AppEntry *entry = nullptr; // the window's content owns it between shots
    // Turns null by itself when the section deletes the sheet, which lets closeSection() test it
    // at any time.
    QPointer<GameManager> sheet;

    // The sport section as the game page leaves it, with the sheet pushed.
    bool open(int sportId, int levelId, int gameId, const QString &sportName, const std::function<void()> &prepare = {})
    {
        fx.pickGame(sportId, levelId, gameId, sportName);
        // Runs before any sheet exists, so whatever it changes on the server is already part of
        // the first answer the sheet loads.
        if (prepare)
            prepare();
        if (!DemoLook::apply())
            return false;
        Constants::BASE_URL_FOR_POST = fx.server.baseUrl();
        Constants::BASE_URL = fx.server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
        Constants::SCALE_FACTOR = 414.0 / 1242;
        Constants::STATUS_BAR_HEIGHT = Constants::IOS_IPHONE_NATIVE_STATUS_BAR_HEIGHT;
        Constants::INTERNAL_HEADER_HEIGHT = units(265);
        Constants::INTERNAL_FOOTER_HEIGHT = units(190);
        // A copy, so the selection can be put back after the wait below, whatever the section does
        // to it while starting.
        const QVariant game = Constants::GAME_DATA;
        Shared_Object::updateOther("isFirstTime", false);
        entry = new AppEntry(window->contentItem());
        entry->setSize({414, 896});
        auto *frame = new OuterFrame(entry);
        frame->setPendingRouteCheck([] { return true; });
        frame->SetupScreen();
        fx.layer.setParentItem(window->contentItem());
        // Siblings under the content item are drawn in z order, so this keeps the fixture's layer
        // above the section.
        fx.layer.setZ(1000);
        // The sports home under the sheet asks for its own data first.
        QTest::qWait(500);
        // Sport, game and data go back together, directly before the hand-off that reads the
        // sheet's selection.
        Constants::SELECTED_SPORT_ID = sportId;
        Constants::SELECTED_GAME_ID = gameId;
        Constants::GAME_DATA = game;
        GameHeaderData::handOffToScoreSheet();
        auto *navigator = qobject_cast<ScreenNavigator *>(Constants::INTERNAL_NAVIGATOR.data());
        if (!navigator) {
            qWarning("no sport section: %s", qPrintable(frame->navigator()->activeScreenID()));
            return false;
        }
        sheet = qobject_cast<GameManager *>(navigator->activeScreen());
        if (!sheet) {
            qWarning("no sheet on %s", qPrintable(navigator->activeScreenID()));
            return false;
        }
        // Settled means three things at once: the state has left Loading, no scoring call is
        // waiting and the loader is down. After 10 seconds the wait gives up and open() returns
        // false.
        return QTest::qWaitFor(
            [&] {
                return sheetState(*sheet) != GameManager::State::Loading && !ScoringCalls::isWaiting(sheet)
                       && !Webservice::isLoaderUp();
            },
            10000);
    }
    // Also runs when open() stopped halfway or was not called: a null sheet is skipped and
    // deleting a null entry does nothing. The sheet is disposed while its section still stands,
    // and entry is cleared so the next call cannot delete it twice.
    void closeSection()
    {
        if (sheet)
            sheet->dispose();
        delete entry;
        entry = nullptr;
    }
    // Needs an open sheet. The condition is tested before the first wait, so the request to wait
    // for must already be under way when this is called. A sheet without a penalty row counts as
    // done on that point.
    bool idle()
    {
        return QTest::qWaitFor(
            [&] {
                if (ScoringCalls::isWaiting(sheet) || Webservice::isLoaderUp())
                    return false;
                for (RoundBar *bar : sheet->scoreRows())
                    if (bar->isSending())
                        return false;
                return !penaltyRow(*sheet) || !penaltyRow(*sheet)->isSending();
            },
            10000);
    }
    // The returned image is the same grab that was saved, so a case can test pixels of exactly
    // what the picture shows.
    QImage shoot(const QString &name)
    {
        QTest::qWait(1200); // slide, pictures, the row's opening
        const QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        return shot;
    }
    // Goes through focus, edit and leave in the order of a user's typing, so the row's handling of
    // each step runs.
    static void type(RoundBar *bar, int field, const QString &text)
    {
        bar->fieldFocused(field);
        bar->fieldEdited(field, text);
        bar->fieldLeft(field);
    }
    // Talks to the server past the app's client, so a game can be moved on with no sheet open. The
    // session token is read anew on each call.
    void direct(const QString &action, const QString &params)
    {
        fx.server.bearer = Shared_Object::getFromOther(WebTransfer::SESSION_TOKEN_KEY).toString().toLatin1();
        fx.server.getAction(action, params);
    }
    // The point in stage units of a design-unit position on the 1242-wide screen.
    static QPoint at(double x, double y) { return QPoint(int(x * 414 / 1242), int(y)); }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.startAll(), qPrintable(fx.server.errorText()));
        QVERIFY(prepareScreenshotStage(fx.engine, window));
    }
    // Qt Test calls this after a failed check too, so a case that returns early still leaves no
    // section behind.
    void cleanup() { closeSection(); }

    void notStarted()
    {
        QVERIFY(open(1, 11, 1006, "Football"));
        QCOMPARE(sheetState(*sheet), GameManager::State::NotStarted);
        const QImage shot = shoot("scoresheet-not-started");
        QVERIFY(!shot.isNull());
        // The dark cover lies over the column, not over the section's header or footer.
        const QRect sheetArea = sheet->mapRectToScene(sheet->boundingRect()).toRect();
        // Samples 5 pixels in from the left and 5 up from the sheet's bottom edge. Lightness runs
        // from 0 to 255, so below 30 is close to black.
        const QColor covered(shot.pixel(5, sheetArea.bottom() - 5));
        QVERIFY2(covered.lightness() < 30, qPrintable(covered.name()));
    }

    void inPlayAndClosing()
    {
        QVERIFY(open(1, 11, 1006, "Football"));
        sheet->startBtnHandler();
        QVERIFY(idle());
        RoundBar *q1 = sheet->row(0);
        QTRY_VERIFY(q1->isOpen());
        type(q1, 0, "7");
        type(q1, 1, "1234");
        type(q1, 2, "3");
        q1->buttonPressed();
        QVERIFY(idle());
        // Closing a round takes two steps, the button and then the submit; only after both does
        // the second row open.
        sheet->currentGroup()->buttonPressed("endQuarterBtn");
        sheet->currentGroup()->submitPressed();
        QVERIFY(idle());
        RoundBar *q2 = sheet->row(1);
        QTRY_VERIFY(q2->isOpen());
        type(q2, 0, "14");
        type(q2, 2, "10");
        shoot("scoresheet-in-play");
        // Each group holds its row and, below it, its buttons; groups follow one another.
        for (int i = 0; i < sheet->property("roundCount").toInt(); ++i) {
            RoundGroup *g = sheet->group(i);
            QVERIFY(g->bar()->height() > 0);
            QVERIFY(g->height() >= g->bar()->height());
            if (i > 0)
                QVERIFY(g->y() >= sheet->group(i - 1)->y() + sheet->group(i - 1)->height());
        }
        // The second group must be taller than its row by more than 170 design units, which leaves
        // room for the buttons below it.
        QVERIFY(sheet->currentGroup()->height() > q2->height() + units(170));
        QCOMPARE(q2->numberText(), QStringLiteral("2"));

        // Without submitPressed() this time, so the sheet stays in Closing for the picture.
        sheet->currentGroup()->buttonPressed("endQuarterBtn");
        sheet->currentGroup()->highlightEdited("Herons score on a long drive");
        QCOMPARE(sheetState(*sheet), GameManager::State::Closing);
        shoot("scoresheet-closing");
    }

    void ended()
    {
        QVERIFY(open(1, 11, 1006, "Football", [this] {
            direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
            // Indexed by r - 1. The rounds add up to 1011 against 24, a four-digit sum beside a
            // two-digit one.
            const int a[] = {7, 7, 7, 990}, b[] = {3, 7, 7, 7};
            for (int r = 1; r <= 4; ++r) {
                direct("updateScore", QStringLiteral("user_id=9001&sport_id=1&game_id=1006&round=%1&team_a_score=%2"
                                                     "&time=00:00&team_b_score=%3&isHomeGame=true")
                                          .arg(r)
                                          .arg(a[r - 1])
                                          .arg(b[r - 1]));
                // The highlight is left empty and the last round's flag is appended behind it:
                // round 4 ends in "highlight=&isEndGame=true", the others in "highlight=".
                direct("endRound", QStringLiteral("user_id=9001&sport_id=1&game_id=1006&round=%1&highlight=%2")
                                       .arg(r)
                                       .arg(r == 4 ? "&isEndGame=true" : ""));
            }
        }));
        // No button was pressed here; the sheet reaches this state from the loaded answer alone.
        QCOMPARE(sheetState(*sheet), GameManager::State::Ended);
        shoot("scoresheet-ended");
    }

    void soccerWithPenalties()
    {
        QVERIFY(open(2, 21, 1021, "Boys Soccer"));
        QVERIFY(penaltyRow(*sheet));
        shoot("scoresheet-penalties");
    }

    // The heaviest sheet (two halves, two overtimes and the penalty row, ended)
    // built with its views from an answer already at hand, as the client delivers it.
    void buildFromHeldAnswer()
    {
        fx.pickGame(2, 21, 1021, "Boys Soccer");
        fx.server.bearer = Shared_Object::getFromOther(WebTransfer::SESSION_TOKEN_KEY).toString().toLatin1();
        // Fetched once outside the measured block, so the network is not part of the timing.
        const QVariant answer = fx.server.getAction("boxScore", "sport_id=2&game_id=1021").json().toVariant();
        const QVariantMap detail{{"action", "boxScore"},
                                 {"params", "sport_id=2&game_id=1021"},
                                 {"method", "GET"},
                                 {"isCallFromCache", false}};
        // The block may run many times, so each pass creates, disposes and deletes its own sheet.
        // The answer is dispatched after initialize(), and the penalty row is expected at once,
        // with no wait between.
        QBENCHMARK
        {
            auto *gm = ViewFactory::create<GameManager>(QStringLiteral("screens/scoring/GameManagerView.qml"), nullptr);
            gm->setParentItem(window->contentItem());
            gm->setSize({414, 700});
            gm->initialize();
            Stage::instance().dispatchEvent(Webservice::RESPONSE_EVENT, answer, detail);
            QVERIFY(penaltyRow(*gm));
            gm->dispose();
            delete gm;
        }
    }
};

// The class is declared in a .cpp file, so the moc output included below has to be compiled into
// this same unit.
QTEST_MAIN(TstScoreSheetScreenshot)
#include "tst_scoresheet_screenshot.moc"
