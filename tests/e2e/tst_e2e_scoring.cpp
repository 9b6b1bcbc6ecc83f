#include "RunningApp.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Live scoring as the demo coach does it, through the running app's window:
// today's football game started, a quarter scored and ended, the game ended.
class TestE2eScoring : public QObject
{
    Q_OBJECT
    RunningApp app;

    PointerHarness &finger() { return *app.finger; }

    // Ends the current quarter with the button `name` and a typed highlight.
    bool endRound(const QString &name, const QString &highlight, int endRoundsBefore)
    {
        PointerHarness &f = finger();
        return f.tap(name) && (highlight.isEmpty() || f.type("highlightField", highlight)) && f.tap("submitBtn")
               && app.waitForRequest("endRound", endRoundsBefore + 1);
    }

private slots:
    void initTestCase() { QVERIFY2(app.prepare(), qPrintable(app.server.errorText())); }
    void cleanup() { app.stop(); }

    void coachScoresTodaysGame_data() { RunningApp::inputKinds(); }

    void coachScoresTodaysGame()
    {
        QFETCH(int, input);
        QVERIFY(app.start(PointerHarness::Input(input)));
        QVERIFY2(app.signIn(RunningApp::CoachEmail, RunningApp::CoachPassword), finger().why());
        QVERIFY2(app.closeDrawer(), finger().why());

        // Today's game from the sport home, then its score sheet.
        QVERIFY2(finger().tap("nextGame"), finger().why());
        QVERIFY2(finger().tap("scoreGameBtn"), finger().why());
        QVERIFY2(finger().tap("gameManagerStartBtn"), finger().why());
        QVERIFY2(app.waitForRequest("startGame"), "START GAME sent nothing");
        QCOMPARE(app.lastParams("startGame")["game_id"].toString(), QString("1006"));

        // The first quarter: scores and clock typed, the row's update pressed.
        QVERIFY2(finger().type(PointerHarness::inside("round1", "teamAField"), "7"), finger().why());
        QVERIFY2(finger().type(PointerHarness::inside("round1", "timeField"), "123"), finger().why());
        QVERIFY2(finger().type(PointerHarness::inside("round1", "teamBField"), "3"), finger().why());
        QVERIFY2(finger().tap(PointerHarness::inside("round1", "updateEditButton")), finger().why());
        QVERIFY2(app.waitForRequest("updateScore"), "update sent nothing");
        QJsonObject score = app.lastParams("updateScore");
        QCOMPARE(score["team_a_score"].toString(), QString("7"));
        QCOMPARE(score["team_b_score"].toString(), QString("3"));
        QCOMPARE(score["time"].toString(), QString("1:23"));
        QCOMPARE(score["round"].toString(), QString("1"));

        // END QUARTER with a highlight: the round ends, the second opens.
        QVERIFY2(endRound("endQuarterBtn", "Opening drive", 0), finger().why());
        QCOMPARE(app.lastParams("endRound")["highlight"].toString(), QString("Opening drive"));
        QCOMPARE(app.lastParams("endRound")["round"].toString(), QString("1"));
        QVERIFY2(finger().waitFor(PointerHarness::inside("round2", "teamAField")), finger().why());
        app.shoot(QStringLiteral("scoring-round-ended"));

        // The second and third quarters end as they stand; the fourth ends the game.
        QVERIFY2(endRound("endQuarterBtn", {}, 1), finger().why());
        QVERIFY2(endRound("endQuarterBtn", {}, 2), finger().why());
        QVERIFY2(endRound("endBtn", "Final", 3), finger().why());
        const QJsonObject last = app.lastParams("endRound");
        QCOMPARE(last["round"].toString(), QString("4"));
        QCOMPARE(last["isEndGame"].toString(), QString("true"));
        const QJsonObject box = app.server.getAction("boxScore", "sport_id=1&game_id=1006").json().toObject();
        QCOMPARE(box["isEndGame"].toInt(), 1);

        // Back on the game page: the game is over, so it shows the result.
        QVERIFY2(finger().tap(PointerHarness::button("backFromGameManager")), finger().why());
        QVERIFY2(finger().waitFor(PointerHarness::text("Final")), finger().why());
        app.shoot(QStringLiteral("scoring-post-game"));
    }
};

RUNNING_APP_MAIN(TestE2eScoring)
#include "tst_e2e_scoring.moc"
