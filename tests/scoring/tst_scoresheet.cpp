/*
 * Drives a score sheet through football, soccer and baseball games against the sample web service
 * and compares the outgoing requests as strings. A test opens the sheet in one of two ways:
 * without its view, feeding rows and button groups by direct calls, or with the QML view in a
 * phone-sized window, using simulated presses and keys. A second channel goes straight to the
 * service, to prepare a game, play another scorer, or read back what was stored. The fixture, the
 * window and the Constants statics are shared by the whole run, so a game is picked afresh before
 * each test. Because requests finish asynchronously, results are checked after waiting for calls,
 * loader and rows to settle.
 */
#include "ScoringFixture.h"

#include "common/AppLabel.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "popup/NetIOError.h"
#include "screens/scoring/GameStartOverlay.h"
#include "support/ScreenshotStage.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <QJsonArray>
#include <QScopeGuard>
#include <QtQml/qqmlextensionplugin.h>

#include <cmath>

// The plugin is linked statically, so it has to be imported by name here; otherwise the QML engine
// could not find the module's types when a view is loaded.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

using State = GameManager::State;

// The score sheet driven through whole games against the sample web service,
// signed in as the demo administrator; each run checks the requests exactly
// as the client sent them.
class TstScoreSheet : public QObject
{
    Q_OBJECT
    ScoringFixture fx;
    std::unique_ptr<QQuickWindow> window;
    // Leading parameters shared by the sheet's update, end and delete requests. The tests compare
    // whole strings, so the order user, sport, game matters as much as the values.
    const QString foot = "user_id=9001&sport_id=1&game_id=1006";
    const QString soccer = "user_id=9001&sport_id=2&game_id=1025";

    // The sheet with its view in a phone window, as the navigator shows it.
    std::unique_ptr<GameManager> shown()
    {
        std::unique_ptr<GameManager> gm(
            ViewFactory::create<GameManager>(QStringLiteral("screens/scoring/GameManagerView.qml"), nullptr));
        // The sheet joins the window and takes its size before initialize(), so that its items
        // have scene positions inside the window, which the simulated presses rely on.
        gm->setParentItem(window->contentItem());
        gm->setSize({414, 896});
        gm->initialize();
        // The QTRY macros contain a bare return on failure, which would not compile in a function
        // that returns a value, hence the lambda. After a timeout the failure is recorded but the
        // sheet is still handed back, and the caller goes on.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(sheetState(*gm) != State::Loading, 10000); }();
        return gm;
    }
    // The visible item of that name under `root`.
    static QQuickItem *item(QQuickItem *root, const QString &name)
    {
        // Depth first: each child is tested before its own descendants. A hidden child with the
        // right name is passed over but still searched, so the result can come from deeper down or
        // from a later sibling.
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == name && child->isVisible())
                return child;
            if (QQuickItem *found = item(child, name))
                return found;
        }
        return nullptr;
    }
    // A team's total in the result box (its blocks join the box once it is built).
    static TextGadget *score(GameManager &gm, const char *name)
    {
        // The teams change sides with home and away, so both blocks are searched. The result is
        // null while neither holds a text of that name.
        for (QQuickItem *team : {gm.leftTeam(), gm.rightTeam()}) {
            if (auto *found = PointerHarness::itemIn<TextGadget>(team, name))
                return found;
        }
        return nullptr;
    }
    // The cover that offers to start the game, on the pop-up layer.
    QQuickItem *startOverlay() { return PointerHarness::itemIn(&fx.layer, "gameStartOverlay"); }
    // A finger's press and release at the item's centre, through the window.
    void press(QQuickItem *target)
    {
        // QVERIFY leaves only this helper. After a failed press the calling test continues, so
        // later failures in the same test may be mere consequences of this one.
        QVERIFY(target);
        const QPoint at = target->mapToScene(target->boundingRect().center()).toPoint();
        // A click outside the window would reach no item and the test would then fail somewhere
        // unrelated. The check fails here instead and prints the point.
        QVERIFY2(QRect(QPoint(), window->size()).contains(at), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        QTest::mousePress(window.get(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, at);
    }
    // Looks only in the group of buttons the sheet currently shows. A missing or hidden button
    // gives null, which the overload above reports as a failure.
    void press(GameManager &gm, const QString &name) { press(item(gm.currentGroup(), name)); }
    // Taps a row's field and types into it with the keyboard.
    void typeKeys(RoundBar *bar, int field, const QString &text)
    {
        // The position in this list is the field index used throughout: 0 is team A, 1 the time, 2
        // team B.
        static const QStringList names{"teamAField", "timeField", "teamBField"};
        press(item(bar, names.at(field)));
        // Key events go to whichever item has the focus in the window, so typing has to wait until
        // the row reports the tapped field as focused.
        QTRY_COMPARE(bar->focusedField(), field);
        for (const QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }
    // The rounds of game 1006 as the service holds them.
    QJsonArray boxScoreRounds() { return direct("boxScore", "sport_id=1&game_id=1006")["scores"].toArray(); }

    // Builds the sheet without its QML view, for tests that call handlers directly. Presses
    // through the window are no use with it; take shown() for those.
    std::unique_ptr<GameManager> open()
    {
        auto gm = std::make_unique<GameManager>();
        gm->initialize();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!ScoringCalls::isWaiting(gm.get()), 10000); }();
        return gm;
    }
    // A request is over only when the sheet no longer waits for a call, the loader is down and no
    // row, penalty row included, is still sending. Checks made earlier could see half-applied
    // state.
    static void waitIdle(GameManager &gm)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!ScoringCalls::isWaiting(&gm) && !Webservice::isLoaderUp(), 10000);
        for (RoundBar *bar : gm.scoreRows())
            QTRY_VERIFY_WITH_TIMEOUT(!bar->isSending(), 10000);
        if (penaltyRow(gm))
            QTRY_VERIFY_WITH_TIMEOUT(!penaltyRow(gm)->isSending(), 10000);
    }
    // Goes through the same focus, edit and leave steps as a user, without a view. The leaving
    // step matters for the clock: after all three calls a typed "123" reads back as "1:23".
    static void type(RoundBar *bar, int field, const QString &text)
    {
        bar->fieldFocused(field);
        bar->fieldEdited(field, text);
        bar->fieldLeft(field);
    }
    static void tap(GameManager &gm, const QString &name) { gm.currentGroup()->buttonPressed(name); }
    static QStringList buttons(GameManager &gm) { return gm.currentGroup()->property("buttonNames").toStringList(); }
    // Closes the current round with `name` and a highlight, and submits.
    static void closeRound(GameManager &gm, const QString &name, const QString &highlight = {})
    {
        // The tapped button decides what the close will do (next round, overtime, penalties, end
        // or save); nothing goes out until Submit. No result is checked here, so callers must look
        // at the state or the requests themselves.
        tap(gm, name);
        if (!highlight.isEmpty())
            gm.currentGroup()->highlightEdited(highlight);
        gm.currentGroup()->submitPressed();
        waitIdle(gm);
    }
    // Sets the service's game up directly, as the administrator.
    QJsonValue direct(const QString &action, const QString &params)
    {
        // The request carries whatever token the client has stored at that moment, so a test that
        // signed in someone else must call signInCoach() first. These requests bypass the client
        // and therefore never show up in fx.sent, though the server does count them.
        fx.server.bearer = Shared_Object::getFromOther(WebTransfer::SESSION_TOKEN_KEY).toString().toLatin1();
        return fx.server.getAction(action, params).json();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.startAll(), qPrintable(fx.server.errorText()));
        QVERIFY(loadAppLook(fx.engine));
        QVERIFY(showPhoneWindow(window));
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        fx.layer.setParentItem(window->contentItem());
        // The layer and the sheets are siblings under the window's content item. The high z keeps
        // pop-ups such as the start cover above a sheet that is added later.
        fx.layer.setZ(1000);
        NetIOError::setTickIntervalMs(10);
    }
    // Football is the default game. Tests of another sport call pickGame() again, which resets the
    // service and the shared Constants a second time.
    void init() { fx.pickGame(1, 11, 1006, "Football"); }
    // A sheet dropped without dispose() leaves its cover on the pop-up layer.
    void cleanup()
    {
        // childItems() returns a copy of the list, so pop-ups can be removed while looping. Qt
        // Test also runs this after a failed test, which keeps a leftover cover from taking the
        // next test's presses.
        for (QQuickItem *popUp : fx.layer.childItems())
            if (qobject_cast<GameStartOverlay *>(popUp))
                PopUpManager::instance().removePopUp(popUp);
    }

    void quarterGameFromNotStartedIntoOvertimeAndEnd()
    {
        auto gm = open();
        QCOMPARE(sheetState(*gm), State::NotStarted);
        QVERIFY(startOverlay());
        QCOMPARE(Constants::ACTIVE_POPUP.data(), startOverlay());
        // Comparing with the whole list, not only its last entry, also proves that the sheet asked
        // exactly once.
        QCOMPARE(fx.sentOf("boxScore"), QStringList{"sport_id=1&game_id=1006"});
        QCOMPARE(gm->columnHeading(), QStringLiteral("TIME"));
        QCOMPARE(gm->property("roundCount").toInt(), 4);
        QCOMPARE(buttons(*gm), QStringList{"endQuarterBtn"});
        QCOMPARE(gm->currentGroup()->buttons().first().toMap().value("label").toString(),
                 QStringLiteral("END QUARTER"));
        // The sheet builds all four quarter rows at once, but only the current one is active.
        for (int i = 1; i < 4; ++i)
            QVERIFY(!gm->row(i)->isBarActive());
        QCOMPARE(gm->property("teamAScoreTxt").toString(), QStringLiteral("0"));
        const QVariantMap game = Constants::GAME_DATA.toMap();
        const QString school = Toolbelt::stringMax(game.value("school_name"), game.value("school_nick"), 15);
        QVERIFY(!school.isEmpty());
        QCOMPARE(gm->property("rightName").toString(), school);
        QVERIFY(gm->isHomeGame());
        QCOMPARE(gm->property("dateDay").toString(), QStringLiteral("TUE"));
        QTRY_VERIFY(gm->row(0)->isOpen());
        QCOMPARE(gm->row(0)->caption(), QStringLiteral("update"));

        gm->startBtnHandler();
        waitIdle(*gm);
        QCOMPARE(fx.sentOf("startGame"), QStringList{"sport_id=1&game_id=1006&user_id=9001"});
        QCOMPARE(sheetState(*gm), State::RoundInPlay);
        QVERIFY(!Constants::ACTIVE_POPUP);
        // The shared game data is updated along with the sheet, so pages reading
        // Constants::GAME_DATA afterwards see the game as started.
        QCOMPARE(Constants::GAME_DATA.toMap().value("gameFlag").toInt(), 1);

        // The row's own send: the typed running score, the time as formatted.
        RoundBar *q1 = gm->row(0);
        type(q1, 0, "7");
        type(q1, 1, "123");
        type(q1, 2, "3");
        QCOMPARE(q1->input2(), QStringLiteral("1:23"));
        q1->buttonPressed();
        // The row's own send puts round after the scores, while Submit below puts it before them.
        // The two formats are kept apart on purpose in the comparisons, so a change in one does
        // not pass for the other.
        waitIdle(*gm);
        QCOMPARE(fx.sentOf("updateScore").last(),
                 foot + "&team_a_score=7&time=1%3A23&team_b_score=3&round=1&isHomeGame=true");
        QCOMPARE(gm->property("teamAScore").toInt(), 7);
        QCOMPARE(gm->property("teamBScore").toInt(), 3);

        // END QUARTER: the highlight goes encoded, as typed.
        tap(*gm, "endQuarterBtn");
        QCOMPARE(sheetState(*gm), State::Closing);
        QCOMPARE(gm->currentGroup()->highlightPrompt(), QStringLiteral("Enter in quarter highlight"));
        gm->currentGroup()->highlightEdited("Drive & score=7");
        gm->currentGroup()->submitPressed();
        waitIdle(*gm);
        QCOMPARE(fx.sentOf("updateScore").last(),
                 foot + "&round=1&team_a_score=7&time=1%3A23&team_b_score=3&isHomeGame=true");
        QCOMPARE(fx.sentOf("endRound"), QStringList{foot + "&round=1&highlight=Drive%20%26%20score%3D7"});
        // One Submit sends the score and then closes the round; once both are answered, the sheet
        // moves on. Rows are counted from 0 but rounds from 1, so index 1 is round 2.
        QCOMPARE(sheetState(*gm), State::RoundInPlay);
        QCOMPARE(gm->property("roundBarIndex").toInt(), 1);
        RoundBar *q2 = gm->row(1);
        QVERIFY(q2->isBarActive());
        // A new round starts with the running totals, 7 and 3, in its fields, not with zeros; only
        // the clock begins anew.
        QCOMPARE((QStringList{q2->input1(), q2->input2(), q2->input3()}), (QStringList{"7", "00:00", "3"}));
        QCOMPARE(q1->buttonState(), QStringLiteral("edit"));
        QVERIFY(Constants::gmIsHighlightBoxActive.isEmpty());

        // A running total below the earlier rounds is refused, nothing sent.
        const int before = fx.sentOf("updateScore").size();
        QTRY_VERIFY(q2->isOpen());
        // The first quarter already gave team A 7, so a running total of 6 would mean minus one
        // point for this quarter. The refusal leaves the sheet in Closing, with the typed values
        // still there to correct.
        type(q2, 0, "6");
        type(q2, 2, "10");
        tap(*gm, "endQuarterBtn");
        gm->currentGroup()->submitPressed();
        QVERIFY(!fx.alerts.alerts.isEmpty());
        QCOMPARE(fx.alerts.alerts.last().message, RoundBar::REFUSAL);
        QCOMPARE(fx.sentOf("updateScore").size(), before);
        QCOMPARE(sheetState(*gm), State::Closing);
        // Only team A is retyped; the 10 typed for team B is still in its field. Submit sends this
        // quarter's share of the running totals, 14 - 7 = 7 and 10 - 3 = 7, while the header shows
        // 14 and 10.
        type(q2, 0, "14");
        gm->currentGroup()->submitPressed();
        waitIdle(*gm);
        QCOMPARE(fx.sentOf("updateScore").last(),
                 foot + "&round=2&team_a_score=7&time=00%3A00&team_b_score=7&isHomeGame=true");
        QCOMPARE(gm->property("teamAScore").toInt(), 14);
        QCOMPARE(gm->property("teamBScore").toInt(), 10);

        closeRound(*gm, "endQuarterBtn");
        // The fourth quarter offers overtime and the end.
        QCOMPARE(gm->property("roundBarIndex").toInt(), 3);
        QCOMPARE(buttons(*gm), (QStringList{"oTBtn", "endBtn"}));
        // Tapping adds the fifth row at once, but it stays inactive until Submit has closed the
        // fourth quarter.
        tap(*gm, "oTBtn");
        QCOMPARE(gm->property("roundCount").toInt(), 5);
        QVERIFY(!gm->row(4)->isBarActive());
        QCOMPARE(gm->row(4)->numberText(), QStringLiteral("OT"));
        gm->currentGroup()->submitPressed();
        waitIdle(*gm);
        // No isOT here, although an overtime follows: the round being closed is a regular quarter.
        // Round 5 below is itself an overtime and does carry the flag.
        QCOMPARE(fx.sentOf("endRound").last(), foot + "&round=4&highlight=");
        QCOMPARE(gm->property("roundBarIndex").toInt(), 4);
        QCOMPARE(buttons(*gm), (QStringList{"btn-delete-round", "oTBtn", "endBtn"}));
        // The delete button holds the round number counted from 1, so it is 5 while roundBarIndex
        // is 4.
        QCOMPARE(gm->currentGroup()->deleteButton()->round, 5);

        // Overtime closed into a second one carries isOT.
        closeRound(*gm, "oTBtn");
        QCOMPARE(fx.sentOf("endRound").last(), foot + "&round=5&highlight=&isOT=true");
        QCOMPARE(gm->row(5)->numberText(), QStringLiteral("2OT"));

        closeRound(*gm, "endBtn", "Final");
        // Ending the game replaces the overtime flag: round 6 is an overtime, yet its request has
        // isEndGame alone.
        QCOMPARE(fx.sentOf("endRound").last(), foot + "&round=6&highlight=Final&isEndGame=true");
        QCOMPARE(sheetState(*gm), State::Ended);
        QCOMPARE(buttons(*gm), QStringList{"btn-delete-round"});
        QCOMPARE(direct("boxScore", "sport_id=1&game_id=1006")["isEndGame"].toInt(), 1);
        gm->dispose();
        // dispose() clears the school info that the game pages had handed over, so another sheet
        // needs it set again.
        QVERIFY(!Constants::GAME_MANAGER_SCHOOL_INFO.isValid());
    }

    // The header is the kit's result box: the visitor left, the home team
    // right, each total beside its logo facing the centre, the date between.
    void headerTeamsTotalsAndDate_data()
    {
        QTest::addColumn<int>("sport");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("home");
        QTest::newRow("home game: the opponent left") << 1 << 11 << 1006 << true;
        QTest::newRow("away game: the school left") << 2 << 21 << 1025 << false;
    }
    void headerTeamsTotalsAndDate()
    {
        QFETCH(int, sport);
        QFETCH(int, level);
        QFETCH(int, game);
        QFETCH(bool, home);
        // init() has already picked the football game; this replaces it with the game of the data
        // row.
        fx.pickGame(sport, level, game, "Any");
        const QVariantMap data = Constants::GAME_DATA.toMap();
        const QString school = Toolbelt::stringMax(data.value("school_name"), data.value("school_nick"), 15);
        const QString opponent = Toolbelt::stringMax(data.value("opp_name"), data.value("opp_nick"), 15);
        auto gm = open();
        QCOMPARE(gm->isHomeGame(), home);
        ScheduleResultBox *box = PointerHarness::itemIn<ScheduleResultBox>(gm.get(), "resultBox");
        QVERIFY(box);
        QCOMPARE(box->parentItem(), gm.get());
        QCOMPARE(box->height(), units(280));
        QCOMPARE(box->leftTeam(), gm->leftTeam());
        QCOMPARE(box->rightTeam(), gm->rightTeam());
        QCOMPARE(gm->leftTeam()->objectName(), QStringLiteral("leftTeam"));
        const auto text = [](IconWithTextGadget *team, IconWithTextGadget::Slot slot) {
            return qobject_cast<TextGadget *>(team->text(slot))->labelText()->text();
        };
        QCOMPARE(text(gm->leftTeam(), IconWithTextGadget::TopText), home ? opponent : school);
        QCOMPARE(text(gm->rightTeam(), IconWithTextGadget::TopText), home ? school : opponent);
        // An empty record is shown as "(0-0-0)". Only the school has a record line, so the
        // opponent's bottom text is expected to be empty on whichever side it stands.
        const QString record = data.value("record").toString().isEmpty() ? "(0-0-0)" : data.value("record").toString();
        QCOMPARE(text(home ? gm->rightTeam() : gm->leftTeam(), IconWithTextGadget::BottomText), record);
        QCOMPARE(text(home ? gm->leftTeam() : gm->rightTeam(), IconWithTextGadget::BottomText), QString());
        QCOMPARE(gm->leftTeam()->text(IconWithTextGadget::RightText), score(*gm, "leftScore"));
        QCOMPARE(gm->rightTeam()->text(IconWithTextGadget::LeftText), score(*gm, "rightScore"));
        QVERIFY(!gm->leftTeam()->text(IconWithTextGadget::LeftText));
        QCOMPARE(score(*gm, "leftScore")->labelText()->text(), QStringLiteral("0"));
        QCOMPARE(gm->dateText()->labelText()->text(),
                 QStringLiteral("TUE<br><b>") + gm->property("dateMonthDay").toString() + "</b>");
        QCOMPARE(box->centerText(), gm->dateText());
    }

    // A total past 999 is drawn smaller, on both sides, and stays so.
    void bigTotalsDrawnSmaller()
    {
        direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
        // The quarters add up to 7 + 7 + 7 + 990 = 1011 for team A and 4 x 3 = 12 for team B, so
        // only one side passes 999.
        const int a[] = {7, 7, 7, 990};
        for (int r = 1; r <= 4; ++r) {
            direct("updateScore", QStringLiteral("user_id=9001&sport_id=1&game_id=1006&round=%1&team_a_score=%2"
                                                 "&time=00:00&team_b_score=3&isHomeGame=true")
                                      .arg(r)
                                      .arg(a[r - 1]));
            // The text put in for the last round begins with "&", so the highlight itself stays
            // empty and isEndGame becomes a parameter of its own. The earlier rounds get an empty
            // highlight and no flag.
            direct("endRound", QStringLiteral("user_id=9001&sport_id=1&game_id=1006&round=%1&highlight=%2")
                                   .arg(r)
                                   .arg(r == 4 ? "&isEndGame=true" : ""));
        }
        auto gm = open();
        QCOMPARE(sheetState(*gm), State::Ended);
        QCOMPARE(score(*gm, "leftScore")->labelText()->text(), QStringLiteral("1011"));
        QCOMPARE(score(*gm, "rightScore")->labelText()->text(), QStringLiteral("12"));
        // Both totals must have the smaller size, even though 12 alone would fit in the larger
        // one; otherwise the two sides would not match.
        for (TextGadget *total : {score(*gm, "leftScore"), score(*gm, "rightScore")})
            QCOMPARE(total->labelText()->renderer().fontSize, std::round(units(70)));
        // Editing the last quarter back under 1000 keeps the smaller size.
        RoundBar *q4 = gm->row(3);
        // On a finished row the first press opens it for editing and the second, after typing,
        // sends it.
        q4->buttonPressed();
        QTRY_VERIFY(q4->isOpen());
        // Here the field takes the quarter's own points, not a running total: 9 replaces 990, and
        // the new total is 7 + 7 + 7 + 9 = 30.
        type(q4, 0, "9");
        q4->buttonPressed();
        waitIdle(*gm);
        QCOMPARE(score(*gm, "leftScore")->labelText()->text(), QStringLiteral("30"));
        QCOMPARE(score(*gm, "leftScore")->labelText()->renderer().fontSize, std::round(units(70)));
    }

    // Rounds out of the fields' range, as another service might send them,
    // are loaded within it: no total overflows or turns negative.
    void loadedRoundsAreBounded()
    {
        GameManager gm;
        // The event loop does not run between here and the checks, so the made-up answer
        // dispatched below is handled before the service's real one can arrive. The checks right
        // after the dispatch also depend on its being delivered synchronously.
        gm.initialize();
        const auto round = [](const QVariant &a, const QVariant &b) {
            return QVariantMap{{"team_a_score", a}, {"team_b_score", b}, {"time", "00:00"}};
        };
        const QVariantMap answer{{"isEndGame", 0},
                                 {"root_sport", 6},
                                 {"scores", QVariantList{round(2147483647, 0), round("2147483647", -5)}}};
        Stage::instance().dispatchEvent(Webservice::RESPONSE_EVENT, answer,
                                        {{"action", "boxScore"},
                                         {"params", "sport_id=1&game_id=1006"},
                                         {"method", "GET"},
                                         {"isCallFromCache", false},
                                         {"httpStatus", 200}});
        QCOMPARE(sheetState(gm), State::RoundInPlay);
        // Each round is limited to 0 to 999 before adding, so -5 counts as 0 and the second row's
        // running total is 999 + 999 = 1998. The limit applies to a single round, not to the
        // total, which may go past 999.
        QCOMPARE(gm.row(0)->getTeamAScore(), 999);
        QCOMPARE(gm.row(1)->getTeamAScore(), 999);
        QCOMPARE(gm.row(1)->getTeamBScore(), 0);
        QCOMPARE(gm.row(1)->input1(), QStringLiteral("1998"));
        QCOMPARE(gm.property("teamAScoreTxt").toString(), QStringLiteral("1998"));
        QCOMPARE(gm.property("teamBScoreTxt").toString(), QStringLiteral("0"));
        gm.dispose();
    }

    void soccerThroughOvertimesPenaltiesAndEnd()
    {
        fx.pickGame(2, 21, 1025, "Boys Soccer");
        auto gm = open();
        QVERIFY(!gm->isHomeGame());
        gm->startBtnHandler();
        waitIdle(*gm);
        // Soccer has two regular rounds: the first offers only its end, the second already offers
        // overtime or the end of the game.
        QCOMPARE(buttons(*gm), QStringList{"endQuarterBtn"});
        closeRound(*gm, "endQuarterBtn");
        QCOMPARE(fx.sentOf("endRound").last(), soccer + "&round=1&highlight=");
        QCOMPARE(buttons(*gm), (QStringList{"oTBtn", "endBtn"}));
        closeRound(*gm, "oTBtn");
        QCOMPARE(buttons(*gm), (QStringList{"btn-delete-round", "oTBtn", "endBtn"}));
        closeRound(*gm, "oTBtn");
        QCOMPARE(fx.sentOf("endRound").last(), soccer + "&round=3&highlight=&isOT=true");
        // After the second overtime the button for another one gives way to penalty kicks.
        QCOMPARE(buttons(*gm), (QStringList{"btn-delete-round", "pkBtn", "endBtn"}));
        QCOMPARE(gm->currentGroup()->addButton()->label, QStringLiteral("Add Penalty Kicks"));

        // The percent-encoded JSON of an untouched penalty row: five kicks with both flags false
        // under the key "panelty_kick", spelled exactly as the service expects it.
        const QString none = "%7B%22panelty_kick%22%3A%5B"
                             + QStringList(5, "%7B%22team_a_flag%22%3Afalse%2C%22team_b_flag%22%3Afalse%7D").join("%2C")
                             + "%5D%7D";
        closeRound(*gm, "pkBtn");
        QCOMPARE(fx.sentOf("endRound").last(), soccer + "&round=4&highlight=&isOT=true&addPK=true");
        QCOMPARE(sheetState(*gm), State::PenaltyInPlay);
        QVERIFY(penaltyRow(*gm));
        // Closing with penalties also sends the new row once, with no kick scored. That request
        // has no round parameter, and its time is 0.
        QCOMPARE(fx.sentOf("updateScore").last(),
                 soccer + "&team_a_score=0&time=0&team_b_score=0&panelty_kick=" + none + "&isHomeGame=false");
        QCOMPARE(buttons(*gm), (QStringList{"btn-delete-round", "endBtn"}));
        QCOMPARE(gm->currentGroup()->deleteButton()->label, QStringLiteral("Delete<br>PK"));

        // The school's third kick (the lower toggle) is team_a_flag.
        penaltyRow(*gm)->togglePressed(5);
        penaltyRow(*gm)->buttonPressed();
        waitIdle(*gm);
        QVERIFY(
            fx.sentOf("updateScore")
                .last()
                .contains("%7B%22team_a_flag%22%3Atrue%2C%22team_b_flag%22%3Afalse%7D%2C%7B%22team_a_flag%22%3Afalse"));
        // Read back from the service, the kick sent as team_a_flag appears as team_b_score of kick
        // index 2. In this away game the stored side is the other one, so do not "correct" the
        // letter to match the request.
        QCOMPARE(direct("boxScore", "sport_id=2&game_id=1025")["scores"]
                     .toArray()
                     .last()["panelty_kick"]
                     .toArray()
                     .at(2)["team_b_score"]
                     .toInt(),
                 1);

        closeRound(*gm, "endBtn");
        QCOMPARE(fx.sentOf("endRound").last(), soccer + "&round=5&highlight=&isEndGame=true");
        QCOMPARE(sheetState(*gm), State::Ended);
        QCOMPARE(buttons(*gm), QStringList{"btn-delete-round"});

        gm->currentGroup()->buttonPressed("btn-delete-round");
        waitIdle(*gm);
        // The penalty row is deleted as round 5, the number after the four played rounds, and
        // needs penalty_kick=true besides isOT.
        QCOMPARE(fx.sentOf("deleteRound"), QStringList{soccer + "&round=5&isOT=true&penalty_kick=true"});
        QVERIFY(!penaltyRow(*gm));
        QCOMPARE(gm->property("roundCount").toInt(), 4);
        // The game had already been ended, so the remaining overtime offers saveBtn where a game
        // in play would offer endBtn.
        QCOMPARE(buttons(*gm), (QStringList{"btn-delete-round", "pkBtn", "saveBtn"}));
        QVERIFY(!direct("boxScore", "sport_id=2&game_id=1025")["scores"].toArray().last().toObject().contains(
            "panelty_kick"));
        gm->dispose();
    }

    void endedGameGetsAnOvertimeSavedWithoutEndRound()
    {
        direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
        for (int r = 1; r <= 4; ++r)
            direct("endRound", QStringLiteral("user_id=9001&sport_id=1&game_id=1006&round=%1&highlight=%2")
                                   .arg(r)
                                   .arg(r == 4 ? "&isEndGame=true" : ""));
        auto gm = open();
        QCOMPARE(sheetState(*gm), State::Ended);
        // After the end each quarter can be corrected on its own, so all the rows offer "edit" and
        // none is the current one.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(gm->row(i)->buttonState(), QStringLiteral("edit"));
        QCOMPARE(buttons(*gm), QStringList{"oTBtn"});
        QVERIFY(!gm->currentGroup()->addButton()->small);

        tap(*gm, "oTBtn");
        // A state of its own: the game is over for the service, yet one row is open. The add
        // button stays visible but inactive until that row is saved.
        QCOMPARE(sheetState(*gm), State::AddedAfterEnd);
        RoundBar *ot = gm->row(4);
        QCOMPARE((QStringList{ot->input1(), ot->input2(), ot->input3()}), (QStringList{"0", "00:00", "0"}));
        QCOMPARE(buttons(*gm), (QStringList{"oTBtn", "saveBtn"}));
        QVERIFY(!gm->currentGroup()->addButton()->active);
        QTRY_VERIFY(ot->isOpen());
        type(ot, 2, "6");
        closeRound(*gm, "saveBtn");
        // The whole list is compared, so saving sends exactly one score. No endRound follows,
        // since the service already holds the game as ended.
        QCOMPARE(fx.sentOf("updateScore"),
                 QStringList{foot + "&round=5&team_a_score=0&time=00%3A00&team_b_score=6&isHomeGame=true"});
        QVERIFY(fx.sentOf("endRound").isEmpty());
        QCOMPARE(sheetState(*gm), State::Ended);
        QCOMPARE(buttons(*gm), (QStringList{"btn-delete-round", "oTBtn"}));

        // Deleting the only overtime leaves the last quarter with "Add Overtime" alone.
        gm->currentGroup()->buttonPressed("btn-delete-round");
        waitIdle(*gm);
        QCOMPARE(fx.sentOf("deleteRound"), QStringList{foot + "&round=5&isOT=true"});
        QCOMPARE(gm->property("roundCount").toInt(), 4);
        QCOMPARE(buttons(*gm), QStringList{"oTBtn"});
        // No row is left to open after the deletion, so no delayed activation may remain pending.
        QVERIFY(!gm->property("activationPending").toBool());
        QCOMPARE(direct("boxScore", "sport_id=1&game_id=1006")["scores"].toArray().size(), 4);
        gm->dispose();
    }

    void leavingDuringACloseAndComingBack()
    {
        direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
        auto gm = open();
        QCOMPARE(sheetState(*gm), State::RoundInPlay);
        QTRY_VERIFY(gm->row(0)->isOpen());
        type(gm->row(0), 0, "21");
        tap(*gm, "endQuarterBtn");
        gm->currentGroup()->highlightEdited("Pick six");
        // The sheet is disposed of and destroyed in the middle of a close, before anything was
        // submitted. The typed score and the highlight can only come back through the Constants
        // caches, which outlive the sheet.
        gm->dispose();
        gm.reset();

        auto again = open();
        QCOMPARE(sheetState(*again), State::Closing);
        QVERIFY(again->currentGroup()->highlightShown());
        QCOMPARE(again->currentGroup()->highlightText(), QStringLiteral("Pick six"));
        QVERIFY(again->currentGroup()->submitShown());
        QCOMPARE(again->row(0)->input1(), QStringLiteral("21"));
        again->currentGroup()->submitPressed();
        waitIdle(*again);
        QCOMPARE(fx.sentOf("endRound").last(), foot + "&round=1&highlight=Pick%20six");
        // A successful close empties the cache; otherwise the old text would turn up again on the
        // next visit.
        QVERIFY(Constants::gmTextFieldCache.isEmpty());
        again->dispose();
    }

    void failuresKeepTheSheetAsItWas_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("mode");
        // Each row breaks one of the two requests that a Submit sends, so the failure comes either
        // before or after the score was accepted.
        QTest::newRow("updateScore refused") << "updateScore"
                                             << "http500";
        QTest::newRow("updateScore unreadable") << "updateScore"
                                                << "html";
        QTest::newRow("endRound null") << "endRound"
                                       << "null";
        QTest::newRow("endRound unreadable") << "endRound"
                                             << "html";
        QTest::newRow("endRound refused") << "endRound"
                                          << "http500";
    }
    void failuresKeepTheSheetAsItWas()
    {
        QFETCH(QString, action);
        QFETCH(QString, mode);
        direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
        auto gm = open();
        QTRY_VERIFY(gm->row(0)->isOpen());
        type(gm->row(0), 0, "3");
        tap(*gm, "endQuarterBtn");
        gm->currentGroup()->highlightEdited("Kick");
        // Armed just before Submit, because failNext applies to the next request of that action,
        // whoever sends it.
        QVERIFY(fx.server.failNext(action, mode));
        gm->currentGroup()->submitPressed();
        waitIdle(*gm);
        QCOMPARE(sheetState(*gm), State::Closing);
        QVERIFY(gm->currentGroup()->highlightShown());
        QCOMPARE(gm->currentGroup()->highlightText(), QStringLiteral("Kick"));
        QVERIFY(gm->currentGroup()->submitActive());
        // Both caches still hold their entry, so the unfinished close would survive leaving the
        // sheet as well as the failure.
        QCOMPARE(Constants::gmIsHighlightBoxActive.size(), 1);
        QCOMPARE(Constants::gmTextFieldCache.size(), 1);
        // One alert: the client's for an unreadable answer, else the sheet's.
        QCOMPARE(fx.alerts.alerts.size(), 1);
        // When the score was not accepted, the row goes back from the typed 3 to its earlier 0, so
        // the totals do not show points the service lacks. If only endRound failed, the score had
        // already been stored, and this check does not apply.
        if (action == "updateScore")
            QCOMPARE(gm->row(0)->getTeamAScore(), 0);
        // The next Submit sends both again.
        const int updates = fx.sentOf("updateScore").size();
        // The retry does not remember which half succeeded: it sends the score again even if only
        // endRound had failed, hence exactly one more updateScore.
        gm->currentGroup()->submitPressed();
        waitIdle(*gm);
        QCOMPARE(fx.sentOf("updateScore").size(), updates + 1);
        QCOMPARE(fx.sentOf("endRound").last(), foot + "&round=1&highlight=Kick");
        QCOMPARE(sheetState(*gm), State::RoundInPlay);
        gm->dispose();
    }

    void failedDeleteAndRowSendPutThingsBack()
    {
        direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
        // The fourth round is closed without isEndGame, so the service goes on to an overtime:
        // five rounds, with index 4 current.
        for (int r = 1; r <= 4; ++r)
            direct("endRound", QStringLiteral("user_id=9001&sport_id=1&game_id=1006&round=%1&highlight=").arg(r));
        auto gm = open();
        QCOMPARE(gm->property("roundBarIndex").toInt(), 4);
        QTRY_VERIFY(gm->row(4)->isOpen());
        QVERIFY(fx.server.failNext("deleteRound", "http500"));
        gm->currentGroup()->buttonPressed("btn-delete-round");
        waitIdle(*gm);
        QCOMPARE(gm->property("roundCount").toInt(), 5);
        QCOMPARE(fx.alerts.alerts.size(), 1);

        // The refusal rebuilt the sheet from the service's state.
        RoundBar *ot = gm->row(4);
        QTRY_VERIFY(ot->isOpen());
        // The value is taken before the failed send, to compare with afterwards. The row's score
        // must return to it while the field keeps the typed "9", so the user can press again
        // without retyping.
        const int a = ot->getTeamAScore();
        type(ot, 0, "9");
        QVERIFY(fx.server.failNext("updateScore", "null"));
        ot->buttonPressed();
        waitIdle(*gm);
        QCOMPARE(ot->getTeamAScore(), a);
        QVERIFY(!ot->isSending());
        QCOMPARE(ot->input1(), QStringLiteral("9"));
        // One alert for the refused delete and one for the failed row send.
        QCOMPARE(fx.alerts.alerts.size(), 2);
        gm->dispose();
    }

    void refusedWithoutTheRightAndNothingChanges_data()
    {
        QTest::addColumn<QString>("who");
        QTest::newRow("not an administrator") << "fan";
        QTest::newRow("no token") << "none";
    }
    void refusedWithoutTheRightAndNothingChanges()
    {
        QFETCH(QString, who);
        if (who == "fan")
            fx.signIn("fan@harborpoint.example", "herons-fan", "9002");
        else
            Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QString());
        // Reading the box score works in both cases, so the sheet opens normally; it is the start
        // that gets refused. The cover must then still be there for another try.
        auto gm = open();
        QCOMPARE(sheetState(*gm), State::NotStarted);
        gm->startBtnHandler();
        waitIdle(*gm);
        QCOMPARE(sheetState(*gm), State::NotStarted);
        QVERIFY(startOverlay());
        QCOMPARE(fx.alerts.alerts.size(), 1);
        QVERIFY(fx.server.requests("startGame").size() == 1);
        // direct() uses the stored token, so the coach has to be signed in again before the
        // service can be asked. Null scores show that the game was never started there.
        fx.signInCoach();
        QVERIFY(direct("boxScore", "sport_id=1&game_id=1006")["scores"].isNull());
        gm->dispose();
    }

    // The inning row's own Update sends the half its arrows show, for a
    // loaded inning and for one opened by END INNING alike.
    void inningRowSendsTheHalfOfItsArrows()
    {
        fx.pickGame(6, 61, 1104, "Baseball");
        auto gm = shown();
        // This game is already under way in its third inning, so no start cover is involved.
        QCOMPARE(sheetState(*gm), State::RoundInPlay);
        RoundBar *third = gm->row(2);
        QTRY_VERIFY(third->isOpen());
        // In baseball the time parameter carries the half of the inning, "top" or "bottom", taken
        // from the arrows instead of a typed clock.
        QCOMPARE(third->arrowDirection(), QStringLiteral("top"));
        press(item(third, "arrowBottom"));
        QCOMPARE(third->arrowDirection(), QStringLiteral("bottom"));
        press(item(third, "updateEditButton"));
        waitIdle(*gm);
        const QString baseball = "user_id=9001&sport_id=6&game_id=1104";
        QCOMPARE(fx.sentOf("updateScore").last(),
                 baseball + "&team_a_score=0&time=bottom&team_b_score=3&round=3&isHomeGame=true");

        press(*gm, "endQuarterBtn");
        press(*gm, "submitBtn");
        waitIdle(*gm);
        // The new inning must start at "top" and not take over the "bottom" of the one before; no
        // arrow is pressed in it.
        RoundBar *fourth = gm->row(3);
        QCOMPARE(gm->property("roundBarIndex").toInt(), 3);
        QTRY_VERIFY(fourth->isOpen());
        typeKeys(fourth, 2, "2");
        press(item(fourth, "updateEditButton"));
        waitIdle(*gm);
        QCOMPARE(fx.sentOf("updateScore").last(),
                 baseball + "&team_a_score=0&time=top&team_b_score=2&round=4&isHomeGame=true");
        // Reading both innings back shows that closing the third did not overwrite its "bottom"
        // and that the fourth was stored separately.
        const QJsonArray rounds = direct("boxScore", "sport_id=6&game_id=1104")["scores"].toArray();
        QCOMPARE(rounds.at(2)["time"].toString(), QStringLiteral("bottom"));
        QCOMPARE(rounds.at(3)["time"].toString(), QStringLiteral("top"));
    }

    // The clock typed into a row shows in full once formatted, as it is sent.
    void typedClockShowsInFull_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The last two digits become the seconds: "1234" gives 12:34 and "123" gives 1:23, while
        // "5" is filled up to 00:05. Only the first four digits count, and they are not checked as
        // a real time, so "98765" gives 98:76.
        QTest::newRow("four digits") << "1234"
                                     << "12:34";
        QTest::newRow("three digits") << "123"
                                      << "1:23";
        QTest::newRow("one digit") << "5"
                                   << "00:05";
        QTest::newRow("five digits typed, four kept") << "98765"
                                                      << "98:76";
    }
    void typedClockShowsInFull()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
        auto gm = this->shown();
        RoundBar *q1 = gm->row(0);
        QTRY_VERIFY(q1->isOpen());
        typeKeys(q1, 1, typed);
        // Tapping the next field leaves the clock.
        typeKeys(q1, 2, "3");
        // The row's value and the text on screen are compared separately, since the field could
        // show a cut-off text while the row holds the right one. The text is checked again after
        // sending.
        QCOMPARE(q1->input2(), shown);
        QQuickItem *clock = item(q1, "timeField");
        QCOMPARE(clock->property("text").toString(), shown);
        press(item(q1, "updateEditButton"));
        waitIdle(*gm);
        QVERIFY(fx.sentOf("updateScore").last().contains("&time=" + QUrl::toPercentEncoding(shown) + "&"));
        QCOMPARE(clock->property("text").toString(), shown);
    }

    // When the service refuses a request because another scorer changed the
    // game, the sheet is rebuilt from the service's "boxScore".
    void refusedRequestRebuildsTheSheet_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("started and scored by another scorer") << "start";
        QTest::newRow("ended by another scorer") << "end";
    }
    void refusedRequestRebuildsTheSheet()
    {
        QFETCH(QString, change);
        const QString update = foot + "&round=1&team_a_score=%1&time=00:00&team_b_score=%2&isHomeGame=true";
        // The game must be running before the sheet opens, so that the sheet has a round to close.
        // In the other case it opens on a game not yet started and is overtaken afterwards.
        if (change == "end")
            direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
        auto gm = shown();
        if (change == "start") {
            direct("startGame", "sport_id=1&game_id=1006&user_id=9001");
            direct("updateScore", update.arg(6).arg(2));
            // The sheet has not heard of the other scorer's changes, so it still offers to start.
            // Pressing the button is what brings the refusal.
            QCOMPARE(sheetState(*gm), State::NotStarted);
            press(item(startOverlay(), "gameManagerStartBtn"));
        } else {
            direct("endRound", foot + "&round=1&highlight=Over&isEndGame=true");
            QTRY_VERIFY(gm->row(0)->isOpen());
            press(*gm, "endQuarterBtn");
            press(*gm, "submitBtn");
        }
        waitIdle(*gm);
        QTRY_VERIFY(!ScoringCalls::isWaiting(gm.get()));
        QCOMPARE(fx.alerts.alerts.size(), 1);
        // One request from opening and one from the rebuild. The count has to be taken before
        // boxScoreRounds(), which asks the service for the box score again.
        QCOMPARE(fx.server.requests("boxScore").size(), 2);
        const QJsonArray rounds = boxScoreRounds();
        QCOMPARE(sheetState(*gm), change == "start" ? State::RoundInPlay : State::Ended);
        QVERIFY(!startOverlay());
        QCOMPARE(gm->row(0)->getTeamAScore(), rounds.at(0)["team_a_score"].toInt());
        QCOMPARE(gm->row(0)->getTeamBScore(), rounds.at(0)["team_b_score"].toInt());
        // When the game was ended elsewhere, only the other scorer's "Over" may be stored; the
        // refused Submit must not have added a highlight.
        QCOMPARE(direct("getEvent", "user_id=9001&sport_id=1&level_id=11&season_id=12&event_id=1006")["highlights"]
                     .toArray()
                     .size(),
                 change == "end" ? 1 : 0);
        gm->dispose();
    }

    // Every answer of a scoring session is lost once (it comes after the
    // client's timeout) and the connectivity bar sends the request again:
    // the service takes each repeat as done, and in the end the sheet shows
    // what the service holds.
    void sessionWithEveryAnswerLostEndsInAgreement()
    {
        const int timeout = WebTransfer::timeoutMs();
        // The timeout is shared by all tests, and a failing check returns early, so the guard
        // restores it on every way out.
        const auto restore = qScopeGuard([timeout] { WebTransfer::setTimeoutMs(timeout); });
        // The answers are delayed by 1500 ms, so with a 400 ms timeout the client gives up well
        // before they come, although the service has already carried out the request.
        WebTransfer::setTimeoutMs(400);
        // A lost answer waits out the timeout, the late answer and the bar's
        // retry; a loaded machine stretches each of them.
        constexpr int kRetryWait = 15000;
        const auto lose = [&](const QStringList &actions) {
            for (const QString &action : actions)
                QVERIFY(fx.server.failNext(action, "delay", 1, 1500));
        };
        auto gm = shown();
        QCOMPARE(sheetState(*gm), State::NotStarted);
        lose({"startGame"});
        press(item(startOverlay(), "gameManagerStartBtn"));
        waitIdle(*gm);
        QTRY_COMPARE_WITH_TIMEOUT(sheetState(*gm), State::RoundInPlay, kRetryWait);

        RoundBar *q1 = gm->row(0);
        QTRY_VERIFY_WITH_TIMEOUT(q1->isOpen(), kRetryWait);
        typeKeys(q1, 0, "7");
        typeKeys(q1, 2, "3");
        lose({"updateScore"});
        press(item(q1, "updateEditButton"));
        waitIdle(*gm);
        // Running totals to type for the first three quarters. The first pair is blank because 7
        // and 3 were already typed and sent above, and the loop skips typing for quarter 0.
        const char *const typed[][2] = {{"", ""}, {"14", "10"}, {"17", "10"}};
        for (int quarter = 0; quarter < 3; ++quarter) {
            RoundBar *row = gm->row(quarter);
            QTRY_VERIFY_WITH_TIMEOUT(row->isOpen(), kRetryWait);
            if (quarter > 0) {
                typeKeys(row, 0, typed[quarter][0]);
                typeKeys(row, 2, typed[quarter][1]);
            }
            press(*gm, "endQuarterBtn");
            // Submit sends two requests in a row, so both losses are armed before the press.
            lose({"updateScore", "endRound"});
            press(*gm, "submitBtn");
            waitIdle(*gm);
            QTRY_COMPARE_WITH_TIMEOUT(gm->property("roundBarIndex").toInt(), quarter + 1, kRetryWait);
        }
        QTRY_VERIFY_WITH_TIMEOUT(gm->row(3)->isOpen(), kRetryWait);
        press(*gm, "oTBtn");
        lose({"updateScore", "endRound"});
        press(*gm, "submitBtn");
        waitIdle(*gm);
        QTRY_COMPARE_WITH_TIMEOUT(gm->property("roundBarIndex").toInt(), 4, kRetryWait);
        // Deleting the overtime reopens the fourth quarter, which is then closed a second time,
        // now with the end of the game.
        lose({"deleteRound"});
        press(*gm, "btn-delete-round");
        waitIdle(*gm);
        QTRY_COMPARE_WITH_TIMEOUT(gm->property("roundCount").toInt(), 4, kRetryWait);
        QTRY_VERIFY_WITH_TIMEOUT(gm->row(3)->isOpen(), kRetryWait);
        typeKeys(gm->row(3), 2, "13");
        press(*gm, "endBtn");
        lose({"updateScore", "endRound"});
        press(*gm, "submitBtn");
        waitIdle(*gm);
        QTRY_COMPARE_WITH_TIMEOUT(sheetState(*gm), State::Ended, kRetryWait);

        // Each request went twice: lost, then sent again by the bar.
        QCOMPARE(fx.server.requests("startGame").size(), 2);
        // Five closes, each sent twice: quarters one to three, the fourth into overtime, and the
        // fourth again to end the game. A repeat that counted as a new close would show up as an
        // extra round or a wrong total below.
        QCOMPARE(fx.server.requests("endRound").size(), 10);
        QCOMPARE(fx.server.requests("deleteRound").size(), 2);
        const QJsonValue box = direct("boxScore", "sport_id=1&game_id=1006");
        QCOMPARE(box["isEndGame"].toInt(), 1);
        const QJsonArray rounds = box["scores"].toArray();
        QCOMPARE(rounds.size(), gm->property("roundCount").toInt());
        for (int i = 0; i < rounds.size(); ++i) {
            QCOMPARE(gm->row(i)->getTeamAScore(), rounds.at(i)["team_a_score"].toInt());
            QCOMPARE(gm->row(i)->getTeamBScore(), rounds.at(i)["team_b_score"].toInt());
        }
        // The fourth quarter keeps team A at 17 and brings team B from 10 to 13, so a repeated
        // update must not have added its points twice.
        QCOMPARE(gm->property("teamAScore").toInt(), 17);
        QCOMPARE(gm->property("teamBScore").toInt(), 13);
        gm->dispose();
    }

    void backOrATabWhileNotStartedLeavesCleanly()
    {
        auto gm = open();
        QVERIFY(Constants::ACTIVE_POPUP);
        // What the router does on back and on a tab.
        PopUpManager::instance().removePopUp(Constants::ACTIVE_POPUP);
        Constants::ACTIVE_POPUP = nullptr;
        gm->dispose();
        QVERIFY(!Constants::GAME_MANAGER_REF);
        QVERIFY(!ScoringCalls::isWaiting(gm.get()));
        QVERIFY(!gm->property("activationPending").toBool());
        gm.reset();
        // Gives late answers and timers a chance to run after the sheet is deleted; one that still
        // pointed at it would show itself here.
        QTest::qWait(200);
    }
};

// The test class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TstScoreSheet)
#include "tst_scoresheet.moc"
