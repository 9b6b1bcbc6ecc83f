/*
 * Checks GameHeaderData, which turns a game's answer, its sport and the kind of page into what the
 * header shows: two teams, a centre and a table of scores by round. The helpers at the top build
 * answers in the service's form, and the data-driven tests pass them through header() and compare
 * one part of the result. The rows cover the differences between sports, between the pre-game and
 * post-game pages, and between missing, null and empty values. The last tests leave the display
 * and cover who may score and the hand-off to the score sheet, which works through the
 * application's globals.
 */
#include "common/AppButton.h"
#include "constants/Constants.h"
#include "constants/SportIds.h"
#include "gadgets/BroltInternalHeader.h"
#include "screens/game/GameHeaderData.h"
#include "support/ProbeScreen.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "views/frame/ScreenNavigator.h"

#include <QtTest>

using Page = GameHeaderData::Page;
using Kind = GameHeaderData::Centre::Kind;
// Lets the two enums travel through the test tables as QVariant values, for addColumn and QFETCH.
Q_DECLARE_METATYPE(Page)
Q_DECLARE_METATYPE(Kind)

namespace {

// One round as the service sends it, with team a as the school. The status key is left out unless
// a status is given. QVariant::fromValue(nullptr) counts as given, because it is valid though
// null, so a test can tell a null status from a missing one.
QVariantMap row(int round, const QVariant &a, const QVariant &b, const QVariant &time = QString(),
                const QVariant &status = {})
{
    QVariantMap r{{"round", round}, {"team_a_score", a}, {"team_b_score", b}, {"time", time}};
    if (status.isValid())
        r.insert("round_status", status);
    return r;
}

// The "getEvent" penalty row: school's and opponent's kicks in order.
QVariantMap penaltyRow(int round, QList<std::pair<bool, bool>> kicks)
{
    // Each pair is one turn, with the school's kick first and true for a goal. The round's own
    // scores stay 0, so a count shown for it can only come from this list.
    QVariantList list;
    for (const auto &[school, opp] : kicks)
        list.append(QVariantMap{{"team_a_flag", school}, {"team_b_flag", opp}});
    return {{"round", round}, {"team_a_score", 0}, {"team_b_score", 0}, {"time", ""}, {"panelty_kick", list}};
}

// Appending wraps each map in a QVariant of its own, which gives the list of maps that a parsed
// JSON array would give.
QVariantList rows(std::initializer_list<QVariantMap> list)
{
    QVariantList out;
    for (const auto &r : list)
        out.append(r);
    return out;
}

// A complete answer for one game. The totals of 21 and 14 differ from the sums of the rows used in
// the tests, so a result shows which of the two it came from. One total is a number and the other
// a text, as both forms have to work. isEndGame is absent until a test inserts it.
QVariantMap game(const QString &vsAt, const QVariant &scores)
{
    return {{"game_vs_at", vsAt},
            {"school_name", "Harbor Point"},
            {"school_nick", "Herons"},
            {"opp_name", "Lakeshore"},
            {"opp_nick", "Lakers"},
            {"school_logo", "school.png"},
            {"opp_logo", "opp.png"},
            {"school_score", 21},
            {"opp_score", "14"},
            {"record", "3-1"},
            {"scores", scores},
            {"isAdmin", 1},
            {"game_date", "Tuesday, March 8"},
            {"formal_date", "2024-03-08"}};
}

// The sport's side of the input. Scoring is a property of the sport and not of the game, so it
// travels in a map of its own.
const QVariantMap SCORED{{"is_scoring_allowed", 1}};
const QVariantMap NOT_SCORED{{"is_scoring_allowed", 0}};

// Takes the page as the plain enum and expands it with PageKind::of, which holds what differs by
// page, such as the name limit. Tests that say nothing about the sport get one that is scored.
GameHeaderData header(const QVariantMap &g, int rootSport, Page page, const QVariantMap &sport = SCORED)
{
    return GameHeaderData(g, sport, rootSport, GameHeaderData::PageKind::of(page));
}

} // namespace

class TestGameHeader : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well as each test function, so globals set by one do not reach
    // the next.
    void init() { Constants::resetToDefaults(); }

    // The visiting team stands on the left. The answer's record belongs to the school, so "3-1"
    // moves with the school and the other side stays empty.
    void teamOrder_data()
    {
        QTest::addColumn<QString>("vsAt");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("leftRecord");
        QTest::addColumn<QString>("rightRecord");
        QTest::addColumn<bool>("table");
        QTest::newRow("home: opponent visits") << "Home"
                                               << "Lakeshore"
                                               << "Harbor Point"
                                               << ""
                                               << "3-1" << true;
        QTest::newRow("away: school visits") << "Away"
                                             << "Harbor Point"
                                             << "Lakeshore"
                                             << "3-1"
                                             << "" << true;
        // With neither Home nor Away there is no visitor: both names stay empty and the table is
        // hidden, even though the score rows are good.
        QTest::newRow("neither") << "Neutral"
                                 << ""
                                 << ""
                                 << ""
                                 << "" << false;
    }
    void teamOrder()
    {
        QFETCH(QString, vsAt);
        const QVariant scores = rows({row(1, 7, 3), row(2, 0, 10)});
        const GameHeaderData data = header(game(vsAt, scores), SportIds::FOOTBALL, Page::PostGame);
        QFETCH(QString, left);
        QCOMPARE(data.leftTeam().name, left);
        QFETCH(QString, right);
        QCOMPARE(data.rightTeam().name, right);
        QFETCH(QString, leftRecord);
        QCOMPARE(data.leftTeam().bottomScore, leftRecord);
        QFETCH(QString, rightRecord);
        QCOMPARE(data.rightTeam().bottomScore, rightRecord);
        QFETCH(bool, table);
        QCOMPARE(data.showsTable(true), table);
        // A neutral game has no order of teams to compare, so the checks on the table end here.
        if (!table)
            return;
        // The table lists the visiting team in its upper row too.
        const QVariantMap box = *data.boxScore();
        QCOMPARE(box.value("teamName1").toString(), data.leftTeam().name);
        const QVariantList upper = box.value("team1Scores").toList();
        const bool schoolFirst = vsAt == "Away";
        // At home the opponent is on top, with 3 in the first round and 3 + 10 = 13 in total; away
        // it is the school, with 7 and 7 + 0 = 7. The totals are summed from the rows and not
        // taken from the game's 21 and 14.
        QCOMPARE(upper.value(0).toInt(), schoolFirst ? 7 : 3);
        QCOMPARE(box.value("finalScore1").toLongLong(), schoolFirst ? 7 : 13);
        QCOMPARE(box.value("finalScore2").toLongLong(), schoolFirst ? 13 : 7);
        QCOMPARE(box.value("lastColumnHeaderTitle").toString(), QString("Total"));
    }

    // An empty record is replaced by "(0-0-0)", while a missing logo stays an invalid QVariant
    // instead of becoming an empty text. The game is at home, so the school is the right team.
    void missingRecordAndLogo()
    {
        QVariantMap g = game("Home", QVariant());
        g.insert("record", "");
        g.remove("opp_logo");
        const GameHeaderData data = header(g, SportIds::FOOTBALL, Page::PreGame);
        QCOMPARE(data.rightTeam().bottomScore, QString("(0-0-0)"));
        QVERIFY(!data.leftTeam().logo.isValid());
        QCOMPARE(data.rightTeam().logo.toString(), QString("school.png"));
    }

    // A name or nick counts as fitting when it is within the limit. If both fit, the longer is
    // shown; if only the nick fits, the nick. If both are too long, the name is cut to the limit
    // and "..." is added, so a limit of 18 gives 21 characters. An empty name leaves the choice to
    // the nick, which is cut the same way.
    void teamNames_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<QVariant>("nick");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("shown");
        const QString long25 = "Twenty Five Characters Ab";
        const QString long22 = "Twenty Two Characters.";
        QTest::newRow("long name, short nick") << QVariant(long25) << QVariant("Ten Chars.") << 18 << "Ten Chars.";
        QTest::newRow("both too long, pre") << QVariant(long25) << QVariant(long22) << 18 << long25.left(18) + "...";
        QTest::newRow("both too long, post") << QVariant(long25) << QVariant(long22) << 19 << long25.left(19) + "...";
        QTest::newRow("both fit: the longer") << QVariant("Herons") << QVariant("Harbor Point") << 18 << "Harbor Point";
        QTest::newRow("only nick") << QVariant("") << QVariant(long25) << 18 << long25.left(18) + "...";
        QTest::newRow("none") << QVariant() << QVariant("") << 18 << "";
    }
    void teamNames()
    {
        QFETCH(QVariant, name);
        QFETCH(QVariant, nick);
        QFETCH(int, limit);
        QFETCH(QString, shown);
        QCOMPARE(GameHeaderData::teamName(name, nick, limit), shown);
        // The limit in the row also picks the page: 19 belongs to the post-game page and 18 to the
        // pre-game page. This ties the numbers used above to the ones the pages really have.
        QCOMPARE(GameHeaderData::PageKind::of(limit == 19 ? Page::PostGame : Page::PreGame).nameLimit, limit);
    }

    // Scores facing the centre, school's first (the home game puts it on the right).
    void teamScores_data()
    {
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QVariantMap>("sport");
        QTest::addColumn<QVariant>("scores");
        QTest::addColumn<int>("isEndGame");
        QTest::addColumn<QVariant>("school");
        QTest::addColumn<QVariant>("opponent");
        // The round says 7 to 3 while the game says 21 to 14, so the expected values show that
        // football takes the game's totals.
        const QVariant played = rows({row(1, 7, 3)});
        QTest::newRow("scored, post") << SportIds::FOOTBALL << Page::PostGame << SCORED << played << 1 << QVariant(21)
                                      << QVariant("14");
        QTest::newRow("scored, pre, playing")
            << SportIds::FOOTBALL << Page::PreGame << SCORED << played << 0 << QVariant(21) << QVariant("14");
        QTest::newRow("not scored") << SportIds::FOOTBALL << Page::PostGame << NOT_SCORED << played << 1 << QVariant("")
                                    << QVariant("");
        // Before a game has score rows the pre-game page hides the totals, even though the answer
        // carries them. A missing list and an empty one count the same here.
        QTest::newRow("pre, not started")
            << SportIds::FOOTBALL << Page::PreGame << SCORED << QVariant() << 0 << QVariant("") << QVariant("");
        QTest::newRow("pre, empty list") << SportIds::FOOTBALL << Page::PreGame << SCORED << QVariant(QVariantList())
                                         << 0 << QVariant("") << QVariant("");
        // The post-game page does not depend on the rows for its totals, so they remain when the
        // list is missing.
        QTest::newRow("post keeps totals without rows")
            << SportIds::FOOTBALL << Page::PostGame << SCORED << QVariant() << 1 << QVariant(21) << QVariant("14");
        const QVariant sets = rows({row(1, 25, 20, "0", 2), row(2, 18, 25, "0", 2), row(3, 10, 8, "0", 1)});
        // While a volleyball match runs, the header shows the points of the last set, 10 to 8, and
        // neither the sets won nor the game's totals.
        QTest::newRow("volleyball running: last set")
            << SportIds::GIRLS_VOLLEYBALL << Page::PreGame << SCORED << sets << 0 << QVariant(10) << QVariant(8);
        // Once the match has ended the sets won are counted: the school takes 25-20 and 15-10, the
        // opponent 25-18, and the 25-25 set goes to nobody, which makes 2 to 1.
        const QVariant ended = rows({row(1, 25, 20), row(2, 18, 25), row(3, 25, 25), row(4, 15, 10)});
        QTest::newRow("volleyball ended: sets won, tie for none")
            << SportIds::BOYS_VOLLEYBALL << Page::PostGame << SCORED << ended << 1 << QVariant(2) << QVariant(1);
        // An empty list gives volleyball zeros even for a sport that is not scored, where the
        // football row above gives empty texts.
        QTest::newRow("volleyball empty list: zeros") << SportIds::GIRLS_VOLLEYBALL << Page::PostGame << NOT_SCORED
                                                      << QVariant(QVariantList()) << 0 << QVariant(0) << QVariant(0);
    }
    void teamScores()
    {
        QFETCH(int, rootSport);
        QFETCH(Page, page);
        QFETCH(QVariantMap, sport);
        QFETCH(QVariant, scores);
        QFETCH(int, isEndGame);
        QVariantMap g = game("Home", scores);
        // The flag separates a running volleyball match from an ended one; game() does not set it.
        g.insert("isEndGame", isEndGame);
        const GameHeaderData data = header(g, rootSport, page, sport);
        QFETCH(QVariant, school);
        // Compared as text because the scores may be numbers or strings: the school's 21 is an
        // int, the opponent's 14 is not.
        QCOMPARE(data.rightTeam().score.toString(), school.toString());
        QFETCH(QVariant, opponent);
        QCOMPARE(data.leftTeam().score.toString(), opponent.toString());
    }

    void nullScoreBecomesZero()
    {
        QVariantMap g = game("Neutral", rows({row(1, 1, 0)}));
        // This is the form a JSON null takes as a QVariant: valid but null, and so not the same as
        // a missing key. It must show as "0" and not as an empty text.
        g.insert("school_score", QVariant::fromValue(nullptr));
        const GameHeaderData data = header(g, SportIds::FOOTBALL, Page::PreGame);
        QCOMPARE(data.leftTeam().score.toString(), QString("0"));
        QCOMPARE(data.rightTeam().score.toString(), QString("0"));
    }

    // The centre is a kind, two lines of text and an arrow. The last score row drives it, and the
    // sport decides which of these parts are filled.
    void preGameCentre_data()
    {
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<QVariant>("scores");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("arrow");
        QTest::newRow("not started") << SportIds::FOOTBALL << QVariant() << Kind::AtSign << "@"
                                     << ""
                                     << "";
        // The clock comes from the fifth and last row. Football has four quarters, so round 5 is
        // named as overtime.
        QTest::newRow("football OT") << SportIds::FOOTBALL
                                     << QVariant(
                                            rows({row(1, 7, 0, "00:00"), row(2, 0, 0, "00:00"), row(3, 0, 7, "00:00"),
                                                  row(4, 0, 0, "00:00"), row(5, 3, 0, "04:12")}))
                                     << Kind::Clock << "04:12"
                                     << "Over Time"
                                     << "";
        // The name follows the row's round number and not its position: this is the only row, yet
        // it reads "2nd Q". An empty clock is shown as 00:00.
        QTest::newRow("basketball empty clock")
            << SportIds::BOYS_BASKETBALL << QVariant(rows({row(2, 10, 12, "")})) << Kind::Clock << "00:00"
            << "2nd Q"
            << "";
        // Null is kept apart from the empty text of the row above: here the clock line stays
        // blank.
        QTest::newRow("null clock shows nothing")
            << SportIds::GIRLS_WATERPOLO << QVariant(rows({row(1, 1, 2, QVariant::fromValue(nullptr))})) << Kind::Clock
            << ""
            << "1st Q"
            << "";
        // Girls' lacrosse is played in two halves here, so overtime begins at round 3 and its
        // number is the round less two: round 7 gives "Over Time 5". The first overtime carries no
        // number.
        QTest::newRow("girls lacrosse round 3")
            << SportIds::GIRLS_LACROSSE << QVariant(rows({row(3, 1, 1, "02:00")})) << Kind::Clock << "02:00"
            << "Over Time"
            << "";
        QTest::newRow("girls lacrosse round 7")
            << SportIds::GIRLS_LACROSSE << QVariant(rows({row(7, 1, 1, "02:00")})) << Kind::Clock << "02:00"
            << "Over Time 5"
            << "";
        // Boys' lacrosse names round 5 by its ordinal in the centre, although the table titles the
        // same round "OT".
        QTest::newRow("boys lacrosse round 5: ordinal")
            << SportIds::BOYS_LACROSSE << QVariant(rows({row(5, 1, 1, "03:00")})) << Kind::Clock << "03:00"
            << "5th"
            << "";
        QTest::newRow("soccer 2nd half") << SportIds::GIRLS_SOCCER << QVariant(rows({row(2, 1, 1, "12:00")}))
                                         << Kind::Clock << "12:00"
                                         << "2nd Half"
                                         << "";
        // The penalty row has an empty time, so the clock is taken from the fourth row, and the
        // round has no name.
        QTest::newRow("soccer penalties: 4th row's clock, no name")
            << SportIds::BOYS_SOCCER
            << QVariant(rows({row(1, 1, 0, "40:00"), row(2, 0, 1, "40:00"), row(3, 0, 0, "10:00"),
                              row(4, 0, 0, "07:30"), penaltyRow(5, {{true, true}})}))
            << Kind::Clock << "07:30"
            << ""
            << "";
        // A round beyond the sport's names still shows its clock; only the second line is empty.
        QTest::newRow("field hockey past the names")
            << SportIds::FIELD_HOCKEY << QVariant(rows({row(5, 0, 0, "1:00")})) << Kind::Clock << "1:00"
            << ""
            << "";
        // For baseball and softball the time field holds the half of the inning instead of a
        // clock. "top" and an empty text give the arrow up, "bottom" the arrow down. The inning
        // goes in the first line.
        QTest::newRow("baseball top") << SportIds::BASEBALL << QVariant(rows({row(3, 1, 0, "top")})) << Kind::Innings
                                      << "3rd"
                                      << "" << GameHeaderData::ARROW_UP;
        QTest::newRow("baseball empty half")
            << SportIds::SOFTBALL << QVariant(rows({row(1, 1, 0, "")})) << Kind::Innings << "1st"
            << "" << GameHeaderData::ARROW_UP;
        QTest::newRow("baseball bottom") << SportIds::BASEBALL << QVariant(rows({row(12, 1, 0, "bottom")}))
                                         << Kind::Innings << "12th"
                                         << "" << GameHeaderData::ARROW_DOWN;
        // The set's name goes in the second line and the first stays empty, so the "0" in the time
        // field is not shown.
        QTest::newRow("volleyball") << SportIds::GIRLS_VOLLEYBALL
                                    << QVariant(rows(
                                           {row(1, 25, 20, "0", 2), row(2, 18, 25, "0", 2), row(3, 10, 8, "0", 1)}))
                                    << Kind::Sets << ""
                                    << "3rd Set"
                                    << "";
        // Hockey leaves the centre empty even when its last row has a running clock.
        QTest::newRow("hockey stays empty")
            << SportIds::BOYS_HOCKEY << QVariant(rows({row(4, 1, 1, "05:00")})) << Kind::Empty << ""
            << ""
            << "";
        QTest::newRow("other sport") << SportIds::CROSS_COUNTRY << QVariant(rows({row(1, 1, 1)})) << Kind::Empty << ""
                                     << ""
                                     << "";
    }
    void preGameCentre()
    {
        QFETCH(int, rootSport);
        QFETCH(QVariant, scores);
        const GameHeaderData data = header(game("Home", scores), rootSport, Page::PreGame);
        QFETCH(Kind, kind);
        QCOMPARE(data.centre().kind, kind);
        QFETCH(QString, first);
        QCOMPARE(data.centre().firstLine, first);
        QFETCH(QString, second);
        QCOMPARE(data.centre().secondLine, second);
        QFETCH(QString, arrow);
        QCOMPARE(data.centre().arrowTexture, arrow);
    }

    // The post-game page shows "Final" for a scored sport. Without scoring there is no result to
    // announce, so it falls back to the "@" of a game that has not started.
    void postGameCentre()
    {
        const QVariant scores = rows({row(1, 1, 0)});
        QCOMPARE(header(game("Home", scores), SportIds::FOOTBALL, Page::PostGame).centre().firstLine, QString("Final"));
        QCOMPARE(header(game("Away", scores), SportIds::FOOTBALL, Page::PostGame, NOT_SCORED).centre().firstLine,
                 QString("@"));
    }

    // Column titles, cells and totals of the table, in the order of the rows.
    void boxScore_data()
    {
        // The expected cells are the displayed values and the totals are what is counted from
        // them. The two can differ, as for penalty kicks and for texts.
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<Page>("page");
        QTest::addColumn<QVariant>("scores");
        QTest::addColumn<QVariantList>("titles");
        QTest::addColumn<QVariantList>("school");
        QTest::addColumn<QVariantList>("opponent");
        QTest::addColumn<qint64>("schoolTotal");
        QTest::addColumn<qint64>("opponentTotal");
        // A score sent as text keeps its type in the cell but still counts: 7 + 7 + 0 + 0 + 3 = 17
        // for the school. The fifth column is titled "OT" instead of 5.
        QTest::newRow("football round 5")
            << SportIds::FOOTBALL << Page::PreGame
            << QVariant(rows({row(1, 7, 0), row(2, "7", 3), row(3, 0, 0), row(4, 0, 7), row(5, 3, 0)}))
            << QVariantList{1, 2, 3, 4, "OT"} << QVariantList{7, "7", 0, 0, 3} << QVariantList{0, 3, 0, 7, 0}
            << qint64(17) << qint64(10);
        // Overtime starts with the third column, and from the second one on its number goes in
        // front: round 7 is "5OT", as 7 less the two halves is 5.
        QTest::newRow("girls lacrosse round 7")
            << SportIds::GIRLS_LACROSSE << Page::PostGame
            << QVariant(rows(
                   {row(1, 1, 1), row(2, 1, 1), row(3, 0, 0), row(4, 0, 0), row(5, 0, 0), row(6, 0, 0), row(7, 1, 0)}))
            << QVariantList{1, 2, "OT", "2OT", "3OT", "4OT", "5OT"} << QVariantList{1, 1, 0, 0, 0, 0, 1}
            << QVariantList{1, 1, 0, 0, 0, 0, 0} << qint64(3) << qint64(2);
        QTest::newRow("boys lacrosse round 5")
            << SportIds::BOYS_LACROSSE << Page::PreGame
            << QVariant(rows({row(1, 1, 1), row(2, 1, 1), row(3, 1, 1), row(4, 1, 1), row(5, 1, 0)}))
            << QVariantList{1, 2, 3, 4, "OT"} << QVariantList{1, 1, 1, 1, 1} << QVariantList{1, 1, 1, 1, 0} << qint64(5)
            << qint64(4);
        // Hockey has three periods, so its overtime is already the fourth column.
        QTest::newRow("hockey round 4") << SportIds::GIRLS_HOCKEY << Page::PostGame
                                        << QVariant(rows({row(1, 1, 0), row(2, 0, 1), row(3, 0, 0), row(4, 1, 0)}))
                                        << QVariantList{1, 2, 3, "OT"} << QVariantList{1, 0, 0, 1}
                                        << QVariantList{0, 1, 0, 0} << qint64(2) << qint64(1);
        // The PK cell counts the goals in the list of kicks: the school scores on turns 1, 2 and
        // 4, the opponent on 1 and 3, hence 3 and 2. They stay out of the totals, which remain 1
        // to 1.
        QTest::newRow("soccer penalty kicks")
            << SportIds::BOYS_SOCCER << Page::PostGame
            << QVariant(
                   rows({row(1, 1, 0), row(2, 0, 1), row(3, 0, 0), row(4, 0, 0),
                         penaltyRow(5, {{true, true}, {true, false}, {false, true}, {true, false}, {false, false}})}))
            << QVariantList{1, 2, "OT", "2OT", "PK"} << QVariantList{1, 0, 0, 0, 3} << QVariantList{0, 1, 0, 0, 2}
            << qint64(1) << qint64(1);
        // Field hockey titles this round "PS". The one shot scored fills the cell and, as in
        // soccer, leaves the total at 0.
        QTest::newRow("field hockey penalty shots")
            << SportIds::FIELD_HOCKEY << Page::PreGame
            << QVariant(rows({row(1, 0, 0), row(2, 0, 0), row(3, 0, 0), row(4, 0, 0), penaltyRow(5, {{true, false}})}))
            << QVariantList{1, 2, "OT", "2OT", "PS"} << QVariantList{0, 0, 0, 0, 1} << QVariantList{0, 0, 0, 0, 0}
            << qint64(0) << qint64(0);
        const QVariant sets =
            rows({row(1, 25, 20, "0", 2), row(2, 18, 25, "0", QVariant::fromValue(nullptr)), row(3, 10, 8, "0", 1)});
        // The total is the number of sets won. Before the game ends, the third set with status 1
        // is not counted, while the second with a null status is, so the sets stand at 1 to 1.
        QTest::newRow("volleyball pre: finished sets")
            << SportIds::GIRLS_VOLLEYBALL << Page::PreGame << sets << QVariantList{1, 2, 3} << QVariantList{25, 18, 10}
            << QVariantList{20, 25, 8} << qint64(1) << qint64(1);
        // The same rows on the post-game page: the status no longer matters and the 10-8 set
        // counts too, which gives 2 to 1.
        QTest::newRow("volleyball post: every set")
            << SportIds::GIRLS_VOLLEYBALL << Page::PostGame << sets << QVariantList{1, 2, 3} << QVariantList{25, 18, 10}
            << QVariantList{20, 25, 8} << qint64(2) << qint64(1);
        QTest::newRow("baseball innings")
            << SportIds::BASEBALL << Page::PreGame << QVariant(rows({row(1, 1, 0, "top"), row(2, 0, 2, "bottom")}))
            << QVariantList{1, 2} << QVariantList{1, 0} << QVariantList{0, 2} << qint64(1) << qint64(2);
        // A text that is not a number is drawn unchanged and adds 0 to the total.
        QTest::newRow("text scores add nothing")
            << SportIds::BOYS_BASKETBALL << Page::PostGame << QVariant(rows({row(1, "n/a", 4)})) << QVariantList{1}
            << QVariantList{"n/a"} << QVariantList{4} << qint64(0) << qint64(4);
        // Each score is brought into the range 0 to 999 before it is drawn and added, also when it
        // comes as text: -2 becomes 0 and 1000 becomes 999. The total has no such limit, so 999 +
        // 999 gives 1998.
        QTest::newRow("rounds out of range drawn and counted within it")
            << SportIds::FOOTBALL << Page::PostGame
            << QVariant(rows({row(1, 2147483647, -2), row(2, "2147483647", 1000)})) << QVariantList{1, 2}
            << QVariantList{qint64(999), qint64(999)} << QVariantList{qint64(0), qint64(999)} << qint64(1998)
            << qint64(999);
        // An empty list still yields a table after the game: no columns and totals of 0.
        QTest::newRow("post, empty list")
            << SportIds::FOOTBALL << Page::PostGame << QVariant(QVariantList()) << QVariantList{} << QVariantList{}
            << QVariantList{} << qint64(0) << qint64(0);
    }
    void boxScore()
    {
        QFETCH(int, rootSport);
        QFETCH(Page, page);
        QFETCH(QVariant, scores);
        // Away: the school is the upper row.
        const GameHeaderData data = header(game("Away", scores), rootSport, page);
        // Checked before the optional is dereferenced in the next line.
        QVERIFY(data.boxScore().has_value());
        const QVariantMap box = *data.boxScore();
        QFETCH(QVariantList, titles);
        QCOMPARE(box.value("columnHeaderTitles").toList(), titles);
        QFETCH(QVariantList, school);
        QCOMPARE(box.value("team1Scores").toList(), school);
        QFETCH(QVariantList, opponent);
        QCOMPARE(box.value("team2Scores").toList(), opponent);
        QFETCH(qint64, schoolTotal);
        QCOMPARE(box.value("finalScore1").toLongLong(), schoolTotal);
        QFETCH(qint64, opponentTotal);
        QCOMPARE(box.value("finalScore2").toLongLong(), opponentTotal);
        QCOMPARE(box.value("teamName1").toString(), QString("Harbor Point"));
    }

    // The pre-game page needs at least one row for a table. The post-game page only needs the
    // scores to be a list, so an empty one is enough there, but null or a text is not.
    void noTable_data()
    {
        QTest::addColumn<Page>("page");
        QTest::addColumn<QVariant>("scores");
        QTest::addColumn<bool>("table");
        QTest::newRow("pre, null") << Page::PreGame << QVariant::fromValue(nullptr) << false;
        QTest::newRow("pre, empty") << Page::PreGame << QVariant(QVariantList()) << false;
        QTest::newRow("post, null") << Page::PostGame << QVariant::fromValue(nullptr) << false;
        QTest::newRow("post, not a list") << Page::PostGame << QVariant("oops") << false;
        QTest::newRow("post, empty") << Page::PostGame << QVariant(QVariantList()) << true;
    }
    void noTable()
    {
        QFETCH(Page, page);
        QFETCH(QVariant, scores);
        const GameHeaderData data = header(game("Home", scores), SportIds::FOOTBALL, page);
        QFETCH(bool, table);
        QCOMPARE(data.showsTable(true), table);
        // The argument can only hide the table: with false it stays hidden even in the row that
        // has one.
        QVERIFY(!data.showsTable(false));
        // Depends on the type alone and not on the page: scores that are not a list count as
        // missing.
        QCOMPARE(data.scoreRowsMissing(), !Toolbelt::isList(scores));
    }

    // Names end where a sport's list of them ends, and the result is then empty rather than an
    // error. Soccer numbers overtime from its two halves, so round 4 is "Over Time 2"; basketball
    // from its four quarters, so 9 is "Over Time 5" and 10 has no name. Softball's 11 checks the
    // ordinal "11th", which does not follow 1st. Round 0 is no round at all.
    void roundNames_data()
    {
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<int>("round");
        QTest::addColumn<QString>("name");
        QTest::newRow("soccer 4") << SportIds::GIRLS_SOCCER << 4 << "Over Time 2";
        QTest::newRow("soccer 5 (penalties)") << SportIds::BOYS_SOCCER << 5 << "";
        QTest::newRow("basketball 9") << SportIds::GIRLS_BASKETBALL << 9 << "Over Time 5";
        QTest::newRow("basketball 10") << SportIds::GIRLS_BASKETBALL << 10 << "";
        QTest::newRow("volleyball 5") << SportIds::BOYS_VOLLEYBALL << 5 << "5th Set";
        QTest::newRow("softball 11") << SportIds::SOFTBALL << 11 << "11th";
        QTest::newRow("round 0") << SportIds::BASEBALL << 0 << "";
        QTest::newRow("hockey") << SportIds::BOYS_HOCKEY << 1 << "";
    }
    void roundNames()
    {
        QFETCH(int, rootSport);
        QFETCH(int, round);
        QFETCH(QString, name);
        QCOMPARE(GameHeaderData::roundName(rootSport, round), name);
    }

    // Scoring is open only when the sport allows it and the user is an admin of the game. The
    // flags may come as numbers or as texts, and an invalid value closes the gate.
    void gate_data()
    {
        QTest::addColumn<QVariant>("scoringAllowed");
        QTest::addColumn<QVariant>("isAdmin");
        QTest::addColumn<bool>("open");
        QTest::newRow("admin of a scored sport") << QVariant(1) << QVariant(1) << true;
        QTest::newRow("texts") << QVariant("1") << QVariant("1") << true;
        QTest::newRow("not admin") << QVariant(1) << QVariant(0) << false;
        QTest::newRow("sport not scored") << QVariant(0) << QVariant(1) << false;
        QTest::newRow("no admin field") << QVariant(1) << QVariant() << false;
    }
    void gate()
    {
        QFETCH(QVariant, scoringAllowed);
        QFETCH(QVariant, isAdmin);
        QVariantMap g = game("Home", {});
        // Replaces the 1 that game() sets. In the last row the key remains, with an invalid value.
        g.insert("isAdmin", isAdmin);
        QFETCH(bool, open);
        QCOMPARE(GameHeaderData::adminGateOpen(g, {{"is_scoring_allowed", scoringAllowed}}), open);
    }

    // Runs the hand-off with a bare navigator and header, and no sport section around them, so
    // just the data passed on and the change of screen can be seen.
    void handOff()
    {
        ScreenNavigator navigator;
        navigator.addScreen(Constants::GAME_MANAGER, ScreenNavigatorItem::of<ProbeScreen>());
        navigator.addScreen("scheduleDetail", ScreenNavigatorItem::of<ProbeScreen>());
        // The detail is on the stack first, as when a game is opened from the schedule. The two
        // entries expected below show that the score sheet goes on top of it instead of replacing
        // it.
        navigator.pushScreen("scheduleDetail");
        std::unique_ptr<BroltInternalHeader> header(BroltInternalHeader::create(nullptr));
        // The hand-off takes no arguments: the navigator, the header and the game all reach it
        // through these globals, so they are set before the call.
        Constants::INTERNAL_NAVIGATOR = &navigator;
        Constants::INTERNAL_HEADER = header.get();
        Constants::GAME_DATA = game("Away", {});

        GameHeaderData::handOffToScoreSheet();

        const QVariantMap info = Constants::GAME_MANAGER_SCHOOL_INFO.toMap();
        // Comparing whole maps also catches an extra key: only these six values go over, without
        // scores or record. The school's logo becomes "icon_1" in place of the answer's
        // "school.png", while the opponent's passes unchanged.
        QCOMPARE(info, (QVariantMap{{"school_name", "Harbor Point"},
                                    {"opp_name", "Lakeshore"},
                                    {"school_logo", "icon_1"},
                                    {"opp_logo", "opp.png"},
                                    {"game_date", "Tuesday, March 8"},
                                    {"formal_date", "2024-03-08"}}));
        QCOMPARE(navigator.activeScreenID(), Constants::GAME_MANAGER);
        QCOMPARE(navigator.stackIDs().size(), 2);
        // The back button is the sport section's (tst_gamehandoff); a header outside a section gets none.
        QVERIFY(!header->leftItem());
        // Both globals point to objects local to this function, so they are cleared before those
        // are destroyed.
        Constants::INTERNAL_NAVIGATOR = nullptr;
        Constants::INTERNAL_HEADER = nullptr;
    }
};

// The test class is defined in this source file, so the moc output has to be included after it;
// otherwise its meta-object would be missing at link time.
QTEST_MAIN(TestGameHeader)
#include "tst_gameheader.moc"
