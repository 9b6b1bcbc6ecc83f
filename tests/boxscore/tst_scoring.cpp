/*
 * Checks the round table that RootSportRoundModel::lookup serves for a root sport, and the
 * five-round penalty record. Table entries are compared field by field with expected rows, then
 * with the globals and the label helper shared with other code. The penalty record is read from
 * two answer shapes, box score and event, whose team letters mean opposite sides, and is written
 * back as JSON. The last test sends such a record through a running sample server, after a
 * sign-in, a game start and four ended rounds, and reads it back in both shapes.
 */
#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "models/scoring/PenaltyKickRecord.h"
#include "models/scoring/RootSportRoundModel.h"
#include "support/SampleServer.h"
#include "core/QueryBuilder.h"
#include "models/scoring/getPenaltyShotLabel.h"

#include <QFile>
#include <QJsonDocument>
#include <QtTest>

using Entry = RootSportRoundEntry;
// QTest::addColumn and QFETCH carry these types through the meta-type system, so they are declared
// at global scope, ahead of their first use in a column.
Q_DECLARE_METATYPE(Entry::Penalty)
Q_DECLARE_METATYPE(Entry::RowKind)
Q_DECLARE_METATYPE(Entry::FreshRoundFill)
Q_DECLARE_METATYPE(Entry::HeaderTotal)

namespace {

// Reads a JSON fixture below the folder named by APP_TEST_FIXTURES. A file that can't be opened
// gives an invalid QVariant with no message of its own, so a wrong folder shows up as a failure in
// the calling test.
QVariant fixture(const QString &name)
{
    QFile file(qEnvironmentVariable("APP_TEST_FIXTURES") + "/boxscore/" + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).toVariant();
}

// The sample service may still wrap some answers as {"data": ...}.
QVariant unwrapped(const QJsonValue &answer)
{
    // toObject gives an empty object for an answer that isn't one, so a bare list or value fails
    // the key check and passes through unchanged.
    const QJsonObject object = answer.toObject();
    return object.contains(QStringLiteral("data")) ? object.value(QStringLiteral("data")).toVariant()
                                                   : answer.toVariant();
}

// Builds a record from {school, opponent} pairs, with the first pair stored at index 0. Rounds
// left out of the list keep their default, a miss for both sides, so {{true, false}} means one
// school goal and four empty rounds.
PenaltyKickRecord record(std::initializer_list<PenaltyKickRecord::Round> rounds)
{
    PenaltyKickRecord r;
    int i = 0;
    for (const auto &round : rounds)
        r.setRound(i++, round);
    return r;
}

} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so the sport globals that
    // agreesWithSharedHelpers overwrites don't reach another test.
    void init() { Constants::resetToDefaults(); }

    void roundModel_data()
    {
        QTest::addColumn<QVariant>("rootSport");
        QTest::addColumn<int>("totalRound");
        QTest::addColumn<int>("totalOT");
        QTest::addColumn<Entry::Penalty>("penalty");
        QTest::addColumn<QString>("endBtnName");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<Entry::RowKind>("rowKind");
        QTest::addColumn<QString>("gameEnd");
        QTest::addColumn<QString>("addExtra");
        QTest::addColumn<QString>("deleteExtra");
        QTest::addColumn<bool>("timeHeading");
        QTest::addColumn<Entry::FreshRoundFill>("freshFill");
        QTest::addColumn<bool>("zeroFill");
        QTest::addColumn<Entry::HeaderTotal>("headerTotal");
        QTest::addColumn<bool>("timeField");

        using P = Entry::Penalty;
        using R = Entry::RowKind;
        using F = Entry::FreshRoundFill;
        using H = Entry::HeaderTotal;
        const QString half = "END HALF", halfPrompt = "Enter in half highlight";
        const QString quarter = "END QUARTER", quarterPrompt = "Enter in quarter highlight";
        const QString game = "End Game", ot = "Add Overtime", delOt = "Delete<br>OT";
        // Fills the columns that are the same for these timed sports, so a row states just its
        // differences. The order of the << values must follow the addColumn calls above, since
        // QTest matches them by position and type.
        const auto timedRow = [&](const char *name, QVariant id, int rounds, int extra, P penalty, const QString &end,
                                  const QString &prompt, bool heading, bool zero) {
            QTest::newRow(name) << id << rounds << extra << penalty << end << prompt << R::Timed << game << ot << delOt
                                << heading << F::RunningTotalsAndTime << zero << H::SumOfRounds << true;
        };
        timedRow("10 boys soccer", 10, 2, 2, P::Kicks, half, halfPrompt, true, true);
        timedRow("11 girls soccer", 11, 2, 2, P::Kicks, half, halfPrompt, true, true);
        timedRow("26 field hockey", 26, 2, 2, P::Shots, half, halfPrompt, true, true);
        for (int id : {2, 3, 6, 19, 20})
            timedRow(qPrintable(QString("%1 quarters").arg(id)), id, 4, 5, P::None, quarter, quarterPrompt, true, true);
        // Both lacrosse rows share the timed layout but expect no zero fill of the extra round
        // after a game, unlike the quarter sports above.
        timedRow("8 boys lacrosse", 8, 4, 5, P::None, quarter, quarterPrompt, true, false);
        timedRow("9 girls lacrosse", 9, 2, 5, P::None, half, halfPrompt, true, false);
        timedRow("34 boys hockey", 34, 3, 3, P::None, "END PERIOD", "Enter in period highlight", false, false);
        // The id is passed as text here: the lookup has to find the same kind of entry for "35" as
        // for a number.
        timedRow("35 girls hockey as text", QString("35"), 3, 3, P::None, "END PERIOD", "Enter in period highlight",
                 false, false);
        // Sets start empty instead of carrying running totals, and the header counts sets won, not
        // the sum of the rounds. With 2 + 3 the table allows five rows.
        for (int id : {17, 18})
            QTest::newRow(qPrintable(QString("%1 volleyball").arg(id)))
                << QVariant(id) << 2 << 3 << P::None << "END SET"
                << "Enter in set highlight" << R::Set << "End Match"
                << "Add Set"
                << "Delete<br>Set" << false << F::Empty << false << H::SetsWon << false;
        for (int id : {1, 12})
            QTest::newRow(qPrintable(QString("%1 innings").arg(id)))
                << QVariant(id) << 7 << 5 << P::None << "END INNING"
                << "Enter inning highlight" << R::Inning << "End Game"
                << "Add Inning"
                << "Delete<br>Inning" << false << F::Empty << false << H::SumOfRounds << false;
        // Ids without an entry of their own share one fallback: a single untitled round and no
        // extras. Conversions must stay strict, as 6.5 may not become quarter sport 6, nor true
        // become inning sport 1. The row kind is Timed although no time field shows, so the one
        // can't be derived from the other.
        for (const QVariant &id : {QVariant(4), QVariant(0), QVariant(99), QVariant(-1), QVariant(23), QVariant(39),
                                   QVariant("six"), QVariant(true), QVariant(6.5), QVariant()})
            QTest::newRow(qPrintable("other " + id.toString()))
                << id << 1 << 0 << P::None << "End Game"
                << "Enter highlight" << R::Timed << "End Game"
                << ""
                << "" << false << F::RunningTotalsAndTime << false << H::SumOfRounds << false;
    }

    // QTEST compares a field with the column of that name in the current row. The checks after
    // those cover values worked out from the fields, which need no columns.
    void roundModel()
    {
        QFETCH(QVariant, rootSport);
        const Entry &e = RootSportRoundModel::lookup(rootSport);
        QTEST(e.totalRound, "totalRound");
        QTEST(e.totalOT, "totalOT");
        QTEST(e.penalty, "penalty");
        QTEST(e.endBtnName, "endBtnName");
        QTEST(e.highligPrompt, "prompt");
        QTEST(e.rowKind, "rowKind");
        QTEST(e.gameEndLabel, "gameEnd");
        QTEST(e.addExtraRoundLabel, "addExtra");
        QTEST(e.deleteExtraRoundLabel, "deleteExtra");
        QTEST(e.timeHeading, "timeHeading");
        QTEST(e.freshRoundFill, "freshFill");
        QTEST(e.postGameExtraRoundZeroFill, "zeroFill");
        QTEST(e.headerTotal, "headerTotal");
        QTEST(e.showsTimeField(), "timeField");
        QCOMPARE(e.maxScoreRows(), e.totalRound + e.totalOT);
        QCOMPARE(e.showsRoundNumber(), e.named);
        // The penalty sports in the rows have 2 + 2 = 4 ordinary rounds, so the trigger is the
        // last of these, round 4, and the penalty round follows as 5.
        if (e.hasPenaltyRound()) {
            QCOMPARE(e.penaltyTriggerRound(), 4);
            QCOMPARE(e.penaltyRound(), 5);
        } else {
            // Zero stands for no penalty round; real rounds count from 1.
            QCOMPARE(e.penaltyRound(), 0);
        }
    }

    void penaltyWords_data()
    {
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<QString>("add");
        QTest::addColumn<QString>("remove");
        QTest::newRow("kicks") << 11 << "Add Penalty Kicks"
                               << "Delete<br>PK";
        QTest::newRow("shots") << 26 << "Add Penalty Shots"
                               << "Delete<br>PS";
    }

    // Sport 11 has kicks and sport 26 shots, so the pair covers both wordings of the add and
    // delete buttons.
    void penaltyWords()
    {
        QFETCH(int, rootSport);
        QTEST(RootSportRoundModel::lookup(rootSport).addPenaltyLabel(), "add");
        QTEST(RootSportRoundModel::lookup(rootSport).deletePenaltyLabel(), "remove");
    }

    // The scored-sport flag and the penalty words elsewhere in the app agree with the table.
    void agreesWithSharedHelpers()
    {
        // The range runs past both ends of the ids used in the table rows, so unknown ids must
        // agree as well.
        for (int id = -2; id <= 41; ++id) {
            // setActiveSport takes no argument, so the current sport has to be in the global
            // before the call.
            Constants::CURRENT_ROOT_SPORT = id;
            CommonFunctions().setActiveSport();
            const Entry &e = RootSportRoundModel::lookup(id);
            QVERIFY2(Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT == e.named, qPrintable(QString::number(id)));
            QCOMPARE(getPenaltyShotLabel(false), e.penaltyLabel(false));
            QCOMPARE(getPenaltyShotLabel(true), e.penaltyLabel(true));
        }
    }

    // Overtimes are numbered from the end of regular play: round 6 of a four-quarter sport is 6 -
    // 4 = 2, hence "2OT", and the first one has no number. Extra innings and sets keep counting as
    // ordinals instead, with 11 and 12 taking TH. A single-round sport has an empty label.
    void roundLabels_data()
    {
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<int>("round");
        QTest::addColumn<QString>("label");
        QTest::newRow("quarter 1") << 2 << 1 << "1ST";
        QTest::newRow("quarter 2") << 2 << 2 << "2ND";
        QTest::newRow("quarter 3") << 2 << 3 << "3RD";
        QTest::newRow("quarter 4") << 2 << 4 << "4TH";
        QTest::newRow("first overtime") << 2 << 5 << "OT";
        QTest::newRow("second overtime") << 2 << 6 << "2OT";
        QTest::newRow("girls lacrosse fifth overtime") << 9 << 7 << "5OT";
        QTest::newRow("hockey overtime") << 34 << 4 << "OT";
        QTest::newRow("extra inning") << 1 << 8 << "8TH";
        QTest::newRow("twelfth inning") << 12 << 12 << "12TH";
        QTest::newRow("eleventh inning") << 1 << 11 << "11TH";
        QTest::newRow("extra set") << 17 << 3 << "3RD";
        QTest::newRow("single round") << 4 << 1 << "";
    }

    void roundLabels()
    {
        QFETCH(int, rootSport);
        QFETCH(int, round);
        QTEST(RootSportRoundModel::lookup(rootSport).roundLabel(round), "label");
    }

    void newPenaltyRoundIsFiveMisses()
    {
        const QJsonObject written = QJsonDocument::fromJson(PenaltyKickRecord().toJson()).object();
        // The key's spelling is part of the format: the same word is the parameter name sent to
        // the service below and the key read back from the event form.
        QCOMPARE(written.keys(), QStringList{"panelty_kick"});
        const QJsonArray rounds = written.value("panelty_kick").toArray();
        QCOMPARE(rounds.size(), 5);
        for (const QJsonValue &round : rounds) {
            QCOMPARE(round.toObject().size(), 2);
            // The flags must be JSON booleans; a 0 or a missing member would not equal
            // QJsonValue(false).
            QCOMPARE(round["team_a_flag"], QJsonValue(false));
            QCOMPARE(round["team_b_flag"], QJsonValue(false));
        }
    }

    // "boxScore" names the opponent team a; the written record names the school team a.
    void boxScoreFormReadsLetterSwapped()
    {
        const auto read =
            PenaltyKickRecord::fromBoxScoreScores(fixture("boxscore_penalty.json").toMap().value("scores"));
        QVERIFY(read.has_value());
        // Pairs are {school, opponent} after the swap. The school scores in rounds 2 and 5 and the
        // opponent in rounds 1 and 2, which gives two each.
        QCOMPARE(*read, record({{false, true}, {true, true}, {false, false}, {false, false}, {true, false}}));
        QCOMPARE(read->schoolScore(), 2);
        QCOMPARE(read->opponentScore(), 2);

        // Equal totals can't reveal swapped sides, so the written letters are checked in rounds
        // where one side alone scored: the opponent in the first, the school in the fifth.
        const QJsonArray written = QJsonDocument::fromJson(read->toJson()).object().value("panelty_kick").toArray();
        QCOMPARE(written.at(0)["team_b_flag"], QJsonValue(true));
        QCOMPARE(written.at(0)["team_a_flag"], QJsonValue(false));
        QCOMPARE(written.at(4)["team_a_flag"], QJsonValue(true));
    }

    void eventFormReadsFlags()
    {
        const QVariant scores = fixture("event_penalty.json").toMap().value("scores");
        // The first round's null list is not the penalty round.
        QVERIFY(!PenaltyKickRecord::isPenaltyEntry(scores.toList().first()));
        const auto read = PenaltyKickRecord::fromEventScores(scores);
        QVERIFY(read.has_value());
        QCOMPARE(read->schoolScore(), 3);
        QCOMPARE(read->opponentScore(), 1);
        // Writing the record and reading its list again must give an equal record, since the
        // written form uses the same letters as the event form.
        QCOMPARE(PenaltyKickRecord::fromEventKicks(
                     QJsonDocument::fromJson(read->toJson()).toVariant().toMap().value("panelty_kick")),
                 *read);
    }

    void readsWithoutPenaltyRound()
    {
        // The penalty round is the last entry of this fixture; without it both readers must return
        // no value instead of a record full of misses.
        QVariantList scores = fixture("boxscore_penalty.json").toMap().value("scores").toList();
        scores.removeLast();
        QVERIFY(!PenaltyKickRecord::fromBoxScoreScores(scores).has_value());
        QVERIFY(!PenaltyKickRecord::fromEventScores(scores).has_value());
        QVERIFY(!PenaltyKickRecord::fromBoxScoreScores(QVariant()).has_value());
        // A short list reads the missing rounds as misses; extra entries are ignored.
        const QVariantList two{QVariantMap{{"team_a_flag", 1}}, QVariantMap{{"team_b_flag", "1"}}};
        // The number 1 and the text "1" both count as a goal, and an absent flag counts as a miss
        // for that side.
        QCOMPARE(PenaltyKickRecord::fromEventKicks(two), record({{true, false}, {false, true}}));
        // All seven entries are goals for both sides, yet the score stops at 5 because the record
        // holds five rounds.
        QVariantList seven(7, QVariantMap{{"team_a_score", 1}, {"team_b_score", 1}});
        QCOMPARE(PenaltyKickRecord::fromBoxScoreKicks(seven).schoolScore(), 5);
    }

    // The written record, sent as the penalty row sends it, comes back equal in both read forms.
    void sampleServiceRoundTrip()
    {
        SampleServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        const QString game = "sport_id=2&game_id=1025";
        const QString coach = "user_id=9001&" + game;
        // The token must be stored before the calls below, which act for the signed-in coach.
        server.bearer = server.getAction("signIn", "email=coach%40harborpoint.example&paswd=herons-coach").sessionToken;
        const auto status = [&](const QString &action, const QString &params) {
            return server.getAction(action, params).httpStatus;
        };
        QCOMPARE(status("startGame", coach), 200);
        // Plays rounds 1 to 4 without a goal, saving the score before ending the round. The
        // request for a penalty round goes with the end of round 4, the trigger round in the
        // table.
        for (int round = 1; round <= 4; ++round) {
            QCOMPARE(
                status("updateScore",
                       coach
                           + QString("&round=%1&team_a_score=0&time=10:00&team_b_score=0&isHomeGame=false").arg(round)),
                200);
            QCOMPARE(
                status(
                    "endRound",
                    coach
                        + QString("&round=%1&highlight=h&isOT=true%2").arg(round).arg(round == 4 ? "&addPK=true" : "")),
                200);
        }
        // The sides differ in three of the rounds and in their totals, 3 to 2, so a swap of team
        // letters on the way can't go unnoticed.
        const PenaltyKickRecord sent =
            record({{true, false}, {false, true}, {true, true}, {false, false}, {true, false}});
        // JSON contains quotes and braces, so it is encoded before it joins the query string.
        const QString value = QueryBuilder::encode(QString::fromUtf8(sent.toJson()));
        QCOMPARE(status("updateScore",
                        coach + "&team_a_score=0&time=0&team_b_score=0&panelty_kick=" + value + "&isHomeGame=false"),
                 200);

        // The box score reader swaps the letters and the event reader below does not; both must
        // arrive at the record that was sent.
        const SampleServer::Reply box = server.getAction("boxScore", game);
        QCOMPARE(box.httpStatus, 200);
        const auto fromBox = PenaltyKickRecord::fromBoxScoreScores(unwrapped(box.json()).toMap().value("scores"));
        QVERIFY(fromBox.has_value());
        QCOMPARE(*fromBox, sent);

        const SampleServer::Reply event =
            server.getAction("getEvent", "user_id=9001&sport_id=2&level_id=21&season_id=12&event_id=1025");
        QCOMPARE(event.httpStatus, 200);
        const QVariantMap gameRecord = unwrapped(event.json()).toMap();
        const auto fromEvent = PenaltyKickRecord::fromEventScores(gameRecord.value("scores"));
        QVERIFY(fromEvent.has_value());
        QCOMPARE(*fromEvent, sent);
    }
};

// No test here opens a window, so the core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
