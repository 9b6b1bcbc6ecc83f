/*
 * Works out the values a game header shows from a game record, a sport record and a root sport
 * number, without drawing anything. The constructor first settles the home or away side and the
 * score rows, because the team, centre and box-score steps that follow all read them. Score rows
 * are either a list or null, and a null, an empty and a filled list can each lead to a different
 * result. The header widget then reads the finished parts through the getters. The hand-off to the
 * score sheet stands apart: it works on the shared Constants and the navigator, not on an
 * instance.
 */
#include "screens/game/GameHeaderData.h"

#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "constants/SportIds.h"
#include "models/scoring/PenaltyKickRecord.h"
#include "models/scoring/RootSportRoundModel.h"
#include "models/scoring/ScoreValue.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "views/frame/ScreenNavigator.h"
#include "screens/sport/AppEntryInternal.h"

#include <QStringList>

namespace {

QString key(const char *name)
{
    return QString::fromLatin1(name);
}

bool isOneOf(int value, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), value) != ids.end();
}

// Gives an empty list for anything that is not a list, so callers can loop or test isEmpty()
// without a check of their own. That merges "no rows yet" with "no list at all"; code that must
// tell them apart asks m_scores.isNull() instead.
QVariantList scoreRows(const QVariant &scores)
{
    return Toolbelt::isList(scores) ? scores.toList() : QVariantList();
}

bool isPenaltyRow(const QVariant &row)
{
    return PenaltyKickRecord::isPenaltyEntry(row);
}

int roundOf(const QVariant &row)
{
    return int(ScoreValue::integerValue(row.toMap().value(key("round"))));
}

// The clock of a timed sport: "" reads as the start of the round, no value as nothing.
QString clockText(const QVariant &row)
{
    const QVariant time = row.toMap().value(key("time"));
    if (!time.isValid() || time.isNull())
        return QString();
    const QString text = Toolbelt::toText(time);
    return text.isEmpty() ? QStringLiteral("00:00") : text;
}

const QStringList &ordinals()
{
    // The list is static because roundName keeps a pointer to it after this call returns; a list
    // built for each call would leave that pointer dangling.
    static const QStringList list{key("1st"), key("2nd"), key("3rd"), key("4th"),  key("5th"),  key("6th"),
                                  key("7th"), key("8th"), key("9th"), key("10th"), key("11th"), key("12th")};
    return list;
}

// How many regulation rounds keep their number as column title; 0 for the
// groups that number every column.
std::optional<int> numberedRounds(int rootSport)
{
    using S = SportIds;
    // The limit decides where overtime begins in columnTitles: with 2, a soccer game's round 2 is
    // titled 2 and its round 3 becomes OT.
    if (isOneOf(rootSport, {S::GIRLS_LACROSSE, S::BOYS_SOCCER, S::GIRLS_SOCCER, S::FIELD_HOCKEY}))
        return 2;
    if (isOneOf(rootSport, {S::BOYS_BASKETBALL, S::GIRLS_BASKETBALL, S::FOOTBALL, S::BOYS_LACROSSE, S::BOYS_WATERPOLO,
                            S::GIRLS_WATERPOLO}))
        return 4;
    if (isOneOf(rootSport, {S::BOYS_HOCKEY, S::GIRLS_HOCKEY}))
        return 3;
    // An empty optional and not 0, since columnTitles tests whether a limit is present. With a
    // limit of 0, round 1 would already count as overtime.
    return std::nullopt;
}

} // namespace

// Starts from the member defaults, which are the pre-game values, and overrides them for the
// post-game page. A new field therefore needs a default that suits the pre-game page.
GameHeaderData::PageKind GameHeaderData::PageKind::of(Page page)
{
    PageKind kind;
    kind.page = page;
    if (page == Page::PostGame) {
        kind.teamBoxWidth = 400;
        kind.nameLimit = 19;
        kind.rightNameGap = 50;
        kind.countAllSets = true;
        kind.keepScoresWithoutRows = true;
        kind.gameEnd = true;
    }
    return kind;
}

GameHeaderData::GameHeaderData(const QVariantMap &game, const QVariantMap &sportHome, int rootSport, PageKind kind)
    : m_game(game)
    , m_sportHome(sportHome)
    , m_rootSport(rootSport)
    , m_kind(kind)
{
    // The match is exact, including case. Any other text leaves HomeAway::None, which switches off
    // names, logos, the record and the table.
    const QString vsAt = Toolbelt::toText(game.value(key("game_vs_at")));
    if (vsAt == QLatin1String("Home"))
        m_homeAway = HomeAway::Home;
    else if (vsAt == QLatin1String("Away"))
        m_homeAway = HomeAway::Away;
    const QVariant scores = game.value(key("scores"));
    // m_scores stays null unless the record holds a list. An empty list is stored as it is, so
    // scoreRowsMissing() is false for it although there is nothing to draw.
    if (Toolbelt::isList(scores))
        m_scores = scores;
    buildTeams();
    buildCentre();
    buildBoxScore();
}

bool GameHeaderData::isVolleyball(int rootSport)
{
    return rootSport == SportIds::BOYS_VOLLEYBALL || rootSport == SportIds::GIRLS_VOLLEYBALL;
}

QString GameHeaderData::teamName(const QVariant &name, const QVariant &nick, int limit)
{
    return Toolbelt::stringMax(name, nick, limit);
}

// Compares the two scores row by row; a tie counts for neither side and penalty rows are passed
// over. With finishedOnly, a row that has a status other than 2 is skipped, while a row without a
// status still counts. For 25-20, 18-25 and a running 10-8 with status 1, the result is 1 and 1
// with finishedOnly, and 2 and 1 without it.
std::pair<int, int> GameHeaderData::setsWon(const QVariantList &rows, bool finishedOnly)
{
    int school = 0;
    int opponent = 0;
    for (const QVariant &row : rows) {
        if (isPenaltyRow(row))
            continue;
        const QVariantMap map = row.toMap();
        const QVariant status = map.value(key("round_status"));
        if (finishedOnly && Toolbelt::hasValue(status) && !Toolbelt::looseEqualsNumber(status, 2))
            continue;
        const qint64 a = ScoreValue::integerValue(map.value(key("team_a_score")));
        const qint64 b = ScoreValue::integerValue(map.value(key("team_b_score")));
        if (a > b)
            ++school;
        else if (b > a)
            ++opponent;
    }
    return {school, opponent};
}

void GameHeaderData::buildTeams()
{
    const bool scoringAllowed = Toolbelt::looseEqualsNumber(m_sportHome.value(key("is_scoring_allowed")), 1);
    TeamBox school;
    TeamBox opponent;
    // Without a team order both boxes keep their empty defaults, and the loop further down still
    // gives them a score of 0 or a blank.
    if (hasTeamOrder()) {
        school.name = teamName(m_game.value(key("school_name")), m_game.value(key("school_nick")), m_kind.nameLimit);
        opponent.name = teamName(m_game.value(key("opp_name")), m_game.value(key("opp_nick")), m_kind.nameLimit);
        school.logo = m_game.value(key("school_logo"));
        opponent.logo = m_game.value(key("opp_logo"));
        const QVariant record = m_game.value(key("record"));
        school.bottomScore = Toolbelt::hasValue(record, true) ? Toolbelt::toText(record) : QStringLiteral("(0-0-0)");
        if (scoringAllowed) {
            school.score = m_game.value(key("school_score"));
            opponent.score = m_game.value(key("opp_score"));
        } else {
            school.score = QString();
            opponent.score = QString();
        }
        // Volleyball replaces the scores set above, even where the sport does not allow scoring.
        // An ended game shows sets won over all rows; a game still running shows the points of its
        // last row. With rows 25-20 and 10-12 that is 1 and 1 once ended, but 10 and 12 before.
        if (isVolleyball(m_rootSport) && !m_scores.isNull()) {
            const QVariantList rows = scoreRows(m_scores);
            if (ScoreValue::integerValue(m_game.value(key("isEndGame"))) != 0) {
                const auto [a, b] = setsWon(rows, false);
                school.score = a;
                opponent.score = b;
            } else if (!rows.isEmpty()) {
                const QVariantMap last = rows.constLast().toMap();
                school.score = ScoreValue::integerValue(last.value(key("team_a_score")));
                opponent.score = ScoreValue::integerValue(last.value(key("team_b_score")));
            } else {
                school.score = 0;
                opponent.score = 0;
            }
        }
    }
    // The missing score becomes 0 first and is blanked second, so the blank has the last word: a
    // pre-game header without rows shows no score, while the post-game one shows 0.
    for (TeamBox *team : {&school, &opponent}) {
        if (!team->score.isValid() || team->score.isNull())
            team->score = 0;
        if (!m_kind.keepScoresWithoutRows && scoreRows(m_scores).isEmpty())
            team->score = QString();
    }
    // The visiting team comes first.
    if (m_homeAway == HomeAway::Away) {
        m_left = school;
        m_right = opponent;
    } else {
        // An unknown order ends here too, not just a home game.
        m_left = opponent;
        m_right = school;
    }
}

// Rounds count from 1, and a round outside the sport's list gives "" instead of failing. Boys'
// soccer round 4 is "Over Time 2"; volleyball round 6 has no entry and gives "".
QString GameHeaderData::roundName(int rootSport, int round)
{
    using S = SportIds;
    static const QStringList halves{key("1st Half"), key("2nd Half"), key("Over Time"), key("Over Time 2")};
    static const QStringList quarters{key("1st Q"),       key("2nd Q"),       key("3rd Q"),
                                      key("4th Q"),       key("Over Time"),   key("Over Time 2"),
                                      key("Over Time 3"), key("Over Time 4"), key("Over Time 5")};
    static const QStringList sets{key("1st Set"), key("2nd Set"), key("3rd Set"), key("4th Set"), key("5th Set")};
    // Overtime starts at round 3, in step with the limit of 2 in numberedRounds; change one and
    // the centre text and the column titles disagree.
    static const QStringList lacrosse{key("1st Q"),       key("2nd Q"),       key("Over Time"),  key("Over Time 2"),
                                      key("Over Time 3"), key("Over Time 4"), key("Over Time 5")};
    const QStringList *names = nullptr;
    if (isOneOf(rootSport, {S::BOYS_SOCCER, S::GIRLS_SOCCER, S::FIELD_HOCKEY}))
        names = &halves;
    else if (isOneOf(rootSport,
                     {S::BOYS_BASKETBALL, S::GIRLS_BASKETBALL, S::FOOTBALL, S::BOYS_WATERPOLO, S::GIRLS_WATERPOLO}))
        names = &quarters;
    else if (isVolleyball(rootSport))
        names = &sets;
    else if (isOneOf(rootSport, {S::BASEBALL, S::BOYS_LACROSSE, S::SOFTBALL}))
        names = &ordinals();
    else if (rootSport == S::GIRLS_LACROSSE)
        names = &lacrosse;
    if (!names || round < 1 || round > names->size())
        return QString();
    return names->at(round - 1);
}

void GameHeaderData::buildCentre()
{
    using S = SportIds;
    // The post-game centre depends on the scoring flag alone and never looks at the rows.
    if (m_kind.page == Page::PostGame) {
        const bool scoringAllowed = Toolbelt::looseEqualsNumber(m_sportHome.value(key("is_scoring_allowed")), 1);
        m_centre.kind = scoringAllowed ? Centre::Kind::Final : Centre::Kind::AtSign;
        m_centre.firstLine = scoringAllowed ? FINAL : AT_SIGN;
        return;
    }
    const QVariantList rows = scoreRows(m_scores);
    if (rows.isEmpty()) {
        m_centre.kind = Centre::Kind::AtSign;
        m_centre.firstLine = AT_SIGN;
        return;
    }
    // The last row is taken as the round being played, so the rows must arrive in playing order.
    const QVariant last = rows.constLast();
    // The penalty row has no round name.
    const QString lastName = isPenaltyRow(last) ? QString() : roundName(m_rootSport, roundOf(last));
    if (isOneOf(m_rootSport, {S::BASEBALL, S::SOFTBALL})) {
        // For these two sports "time" holds the half of the inning and not a clock. An empty value
        // counts as the top half; any text other than "top" turns the arrow down.
        const QString half = Toolbelt::toText(last.toMap().value(key("time")));
        m_centre.kind = Centre::Kind::Innings;
        m_centre.firstLine = lastName;
        m_centre.arrowTexture = half.isEmpty() || half == QLatin1String("top") ? ARROW_UP : ARROW_DOWN;
    } else if (isOneOf(m_rootSport, {S::BOYS_SOCCER, S::GIRLS_SOCCER, S::FIELD_HOCKEY})) {
        // The fourth row is read with value(3), which yields an invalid QVariant when there are
        // fewer rows. clockText then returns a null string, so a short list leaves the clock blank
        // instead of reading out of range.
        m_centre.kind = Centre::Kind::Clock;
        // During penalties the clock of the second overtime stays up.
        m_centre.firstLine = clockText(isPenaltyRow(last) ? rows.value(3) : last);
        m_centre.secondLine = lastName;
    } else if (isOneOf(m_rootSport, {S::BOYS_BASKETBALL, S::GIRLS_BASKETBALL, S::FOOTBALL, S::BOYS_LACROSSE,
                                     S::GIRLS_LACROSSE, S::BOYS_WATERPOLO, S::GIRLS_WATERPOLO})) {
        m_centre.kind = Centre::Kind::Clock;
        m_centre.firstLine = clockText(last);
        m_centre.secondLine = lastName;
    } else if (isVolleyball(m_rootSport)) {
        m_centre.kind = Centre::Kind::Sets;
        m_centre.secondLine = lastName;
    } else {
        m_centre.kind = Centre::Kind::Empty;
    }
}

// Appends exactly one title for each row, penalty rows included, because buildBoxScore also
// appends one score per row and the two lists are matched by position.
QVariantList GameHeaderData::columnTitles(int rootSport, const QVariantList &rows)
{
    const std::optional<int> numbered = numberedRounds(rootSport);
    const QString penalty = RootSportRoundModel::lookup(rootSport).penaltyLabel(true);
    QVariantList titles;
    // Counts the overtime rows met so far and ignores their round numbers. Football rounds 1 to 6
    // become 1, 2, 3, 4, OT, 2OT.
    int overtime = 1;
    for (const QVariant &row : rows) {
        if (isPenaltyRow(row)) {
            titles.append(penalty);
            continue;
        }
        const int round = roundOf(row);
        if (numbered) {
            if (round <= *numbered) {
                titles.append(round);
            } else {
                titles.append(overtime == 1 ? key("OT") : QString::number(overtime) + key("OT"));
                ++overtime;
            }
        } else if (isVolleyball(rootSport)) {
            // From the third set on, the title is the column's position, not the stored number:
            // rounds 1, 2 and 4 are titled 1, 2 and 3.
            titles.append(round <= 2 ? round : int(titles.size()) + 1);
        } else if (isOneOf(rootSport, {SportIds::BASEBALL, SportIds::SOFTBALL})) {
            titles.append(round);
        } else {
            // Such sports never show the table; the empty title keeps the cells in line.
            titles.append(QString());
        }
    }
    return titles;
}

// Leaves m_boxScore empty when it returns early, and showsTable() then refuses the table.
void GameHeaderData::buildBoxScore()
{
    if (!hasTeamOrder() || m_scores.isNull())
        return;
    const QVariantList rows = scoreRows(m_scores);
    // Only the pre-game page stops at an empty list; the post-game page goes on and gets a record
    // with no columns and totals of 0.
    if (m_kind.page == Page::PreGame && rows.isEmpty())
        return;

    QVariantList school;
    QVariantList opponent;
    qint64 schoolTotal = 0;
    qint64 opponentTotal = 0;
    for (const QVariant &row : rows) {
        const QVariantMap map = row.toMap();
        if (isPenaltyRow(row)) {
            // Penalty goals decide the game but stay out of the totals.
            const PenaltyKickRecord kicks = PenaltyKickRecord::fromEventKicks(map.value(key("panelty_kick")));
            school.append(kicks.schoolScore());
            opponent.append(kicks.opponentScore());
            continue;
        }
        // A number out of a round's range is drawn, and counted, within it.
        const auto bounded = [](const QVariant &v) {
            // Replaces the value only if it is a number that roundScore changes. Anything else
            // goes to the cell as the record holds it, while the totals below always add the
            // roundScore result.
            const qint64 within = ScoreValue::roundScore(v);
            return ScoreValue::number(v) && within != ScoreValue::integerValue(v) ? QVariant(within) : v;
        };
        const QVariant a = map.value(key("team_a_score"));
        const QVariant b = map.value(key("team_b_score"));
        school.append(bounded(a));
        opponent.append(bounded(b));
        schoolTotal += ScoreValue::roundScore(a);
        opponentTotal += ScoreValue::roundScore(b);
    }
    // Volleyball is decided by sets, so the summed points are thrown away: 25-20, 20-25 and 15-10
    // add up to 60 and 55, but the totals become 2 and 1. The pre-game page leaves out sets that
    // are still running.
    if (isVolleyball(m_rootSport)) {
        const auto [a, b] = setsWon(rows, !m_kind.countAllSets);
        schoolTotal = a;
        opponentTotal = b;
    }

    const QString schoolName =
        teamName(m_game.value(key("school_name")), m_game.value(key("school_nick")), BOX_SCORE_NAME_LIMIT);
    const QString opponentName =
        teamName(m_game.value(key("opp_name")), m_game.value(key("opp_nick")), BOX_SCORE_NAME_LIMIT);
    // The visiting team takes the first row, as it takes the left box. The early return ruled out
    // an unknown order, so not being at home means away here. Names, scores and totals must all
    // switch on this same flag, or numbers land beside the wrong team.
    const bool home = m_homeAway == HomeAway::Home;
    QVariantMap record;
    record.insert(key("teamName1"), home ? opponentName : schoolName);
    record.insert(key("teamName2"), home ? schoolName : opponentName);
    record.insert(key("team1Scores"), home ? opponent : school);
    record.insert(key("team2Scores"), home ? school : opponent);
    record.insert(key("finalScore1"), home ? opponentTotal : schoolTotal);
    record.insert(key("finalScore2"), home ? schoolTotal : opponentTotal);
    record.insert(key("columnHeaderTitles"), columnTitles(m_rootSport, rows));
    record.insert(key("lastColumnHeaderTitle"), key("Total"));
    m_boxScore = record;
}

bool GameHeaderData::adminGateOpen(const QVariantMap &game, const QVariantMap &sportHome)
{
    return Toolbelt::looseEqualsNumber(sportHome.value(key("is_scoring_allowed")), 1)
           && Toolbelt::looseEqualsNumber(game.value(key("isAdmin")), 1);
}

// Every listed key is inserted, with an invalid value if the game lacks it. The school logo is a
// fixed asset name and not the logo from the game record.
QVariantMap GameHeaderData::scoreSheetInfo(const QVariantMap &game)
{
    QVariantMap info;
    for (const char *field : {"school_name", "opp_name", "opp_logo", "game_date", "formal_date"})
        info.insert(key(field), game.value(key(field)));
    info.insert(key("school_logo"), SCHOOL_LOGO_FOR_SCORE_SHEET);
    return info;
}

void GameHeaderData::handOffToScoreSheet()
{
    // Filled before the push, so the score sheet finds this game's data when it reads it.
    Constants::GAME_MANAGER_SCHOOL_INFO = scoreSheetInfo(Constants::GAME_DATA.toMap());
    if (auto *navigator = qobject_cast<ScreenNavigator *>(Constants::INTERNAL_NAVIGATOR.data()))
        navigator->pushScreen(Constants::GAME_MANAGER);
    AppEntryInternal::showBackButtonInHeader(Commands::BACK_FROM_GAME_MANAGER);
}
