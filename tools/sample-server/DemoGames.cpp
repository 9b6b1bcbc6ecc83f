// Schedules, game records and live scoring of the demo school.
#include "DemoSchool.h"

#include <QJsonDocument>
#include <QLocale>

namespace {

// 11, 12 and 13 take "th" despite their last digit, so the last two digits are looked at first: 21
// gives "21st", 12 gives "12th". The same test keeps 111 to 113 right.
QString ordinalDay(int day)
{
    const int tens = day % 100;
    const char *suffix = (tens >= 11 && tens <= 13) ? "th"
                         : day % 10 == 1            ? "st"
                         : day % 10 == 2            ? "nd"
                         : day % 10 == 3            ? "rd"
                                                    : "th";
    return QString::number(day) + QLatin1String(suffix);
}

// For these two roots totals() counts rounds won instead of adding up points.
bool isVolleyball(int root)
{
    return root == 17 || root == 18;
}

} // namespace

// Gives the number of regulation rounds, the number of extra rounds that may follow, and whether a
// penalty round can come after them. The sum is the highest round number a game can reach: root 10
// allows 2 + 2 = 4, root 2 allows 4 + 5 = 9. updateScore and endRound keep to that sum, and
// deleteRound protects the regulation rounds.
void DemoSchool::roundModel(int root, int *regulation, int *extra, bool *penalties)
{
    *penalties = root == 10 || root == 11 || root == 26;
    switch (root) {
    case 10:
    case 11:
    case 26:
        *regulation = 2;
        *extra = 2;
        break;
    case 2:
    case 3:
    case 6:
    case 8:
    case 19:
    case 20:
        *regulation = 4;
        *extra = 5;
        break;
    case 9:
        *regulation = 2;
        *extra = 5;
        break;
    case 17:
    case 18:
        *regulation = 2;
        *extra = 3;
        break;
    case 1:
    case 12:
        *regulation = 7;
        *extra = 5;
        break;
    case 34:
    case 35:
        *regulation = 3;
        *extra = 3;
        break;
    // Also the branch for root 0, which rootOf returns when the sport is not found: one round and
    // nothing after it.
    default:
        *regulation = 1;
        *extra = 0;
        break;
    }
}

// Cross country, swimming, track and field: places, not wins.
bool DemoSchool::isRace(int root)
{
    // Games of these roots get no result and no scores in the lists, so they do not count in a
    // season record either.
    return root == 5 || root == 13 || root == 16;
}

int DemoSchool::rootOf(const Game &g) const
{
    const Sport *s = findSport(g.sportId);
    return s ? s->root : 0;
}

// Adds up the points of all rounds, or counts rounds won for volleyball. Finished sets of 25-20
// and 23-25 with a third running at 10-5 give 1-1: an unfinished set counts for nobody, and
// neither does a level one. Penalty kicks are left to result().
QPair<qint64, qint64> DemoSchool::totals(const Game &g) const
{
    qint64 school = 0, opp = 0;
    const bool sets = isVolleyball(rootOf(g));
    for (const Round &r : g.rounds) {
        if (sets) {
            school += r.finished && r.school > r.opp;
            opp += r.finished && r.opp > r.school;
        } else {
            school += r.school;
            opp += r.opp;
        }
    }
    return {school, opp};
}

// Empty until the game has ended, and for races at any time; otherwise "W", "L" or "T" from the
// school's side. It is worked out from the rounds on each call, so a score corrected after the end
// changes the result and the season record by itself.
QString DemoSchool::result(const Game &g) const
{
    if (!g.ended || isRace(rootOf(g)))
        return {};
    auto [school, opp] = totals(g);
    // Kicks decide a level game and nothing else: 2-2 with kicks of 4 to 3 becomes 6-5, a win. The
    // sums are local, so the score shown elsewhere remains 2-2.
    if (school == opp && g.hasPenalties) {
        for (const Kick &k : g.kicks) {
            school += k.school;
            opp += k.opp;
        }
    }
    const Sport *s = findSport(g.sportId);
    const bool lowWins = s && s->name.contains(QLatin1String("golf"), Qt::CaseInsensitive);
    if (school == opp)
        return QStringLiteral("T");
    // In golf the lower total wins, so the comparison is turned round: 150 against 160 is not
    // greater, which differs from lowWins being true, and gives "W". Ties must be dealt with
    // before this, or they would come out as a win or a loss.
    return (school > opp) != lowWins ? QStringLiteral("W") : QStringLiteral("L");
}

// Counts the current season alone. Games without a result match none of the three letters and add
// nothing, so a team that has not finished a game has "0-0". Ties appear just when there are some:
// "5-2", but "5-2-1".
QString DemoSchool::seasonRecord(int sportId, int levelId) const
{
    int w = 0, l = 0, t = 0;
    for (const Game &g : m_games) {
        if (g.sportId != sportId || g.levelId != levelId || g.season != m_seasonId)
            continue;
        const QString res = result(g);
        w += res == QLatin1String("W");
        l += res == QLatin1String("L");
        t += res == QLatin1String("T");
    }
    return t ? QStringLiteral("%1-%2-%3").arg(w).arg(l).arg(t) : QStringLiteral("%1-%2").arg(w).arg(l);
}

// Rounds as the game pages read them: team a is always the school.
QJsonValue DemoSchool::scoresForEvent(const Game &g) const
{
    // A null tells a game that has not begun from one that has a list of rounds.
    if (!g.started)
        return QJsonValue();
    QJsonArray list;
    for (int i = 0; i < g.rounds.size(); ++i) {
        const Round &r = g.rounds.at(i);
        list.append(QJsonObject{{QStringLiteral("round"), i + 1},
                                {QStringLiteral("team_a_score"), r.school},
                                {QStringLiteral("team_b_score"), r.opp},
                                {QStringLiteral("time"), r.time},
                                {QStringLiteral("round_status"), r.finished ? QJsonValue(2) : QJsonValue()}});
    }
    // The penalty round is not part of g.rounds. It is added as one more entry, numbered 5 after
    // four rounds, with a score of 0-0 and the kicks as true or false for each side.
    if (g.hasPenalties) {
        QJsonArray kicks;
        for (const Kick &k : g.kicks)
            kicks.append(
                QJsonObject{{QStringLiteral("team_a_flag"), k.school}, {QStringLiteral("team_b_flag"), k.opp}});
        list.append(QJsonObject{{QStringLiteral("round"), g.rounds.size() + 1},
                                {QStringLiteral("team_a_score"), 0},
                                {QStringLiteral("team_b_score"), 0},
                                {QStringLiteral("time"), QString()},
                                {QStringLiteral("round_status"), g.ended ? QJsonValue(2) : QJsonValue()},
                                {QStringLiteral("panelty_kick"), kicks}});
    }
    return list;
}

// The base for the schedule, the game page and the sport home: gameRecord adds to this object and
// homeGame picks fields from it. Each call works out the season record by walking through m_games.
QJsonObject DemoSchool::gameListItem(const Game &g) const
{
    const QDate day = dayAt(g.dayOffset);
    const QJsonObject opp = opponent(g.fixture.value(QStringLiteral("opponent")).toString());
    const auto [school, oppScore] = totals(g);
    const QString res = result(g);
    const QString time = g.fixture.value(QStringLiteral("time")).toString();
    // Without a start, or in a race, both scores are null, so that 0-0 is shown for games really
    // under way or over.
    const bool scored = g.started && !isRace(rootOf(g));
    return {{QStringLiteral("game_id"), g.id},
            {QStringLiteral("sport_id"), g.sportId},
            {QStringLiteral("level_id"), g.levelId},
            {QStringLiteral("sort_date"), sortDate(day, time)},
            {QStringLiteral("game_date"), listDate(day)},
            {QStringLiteral("formal_date"), isoDate(day)},
            {QStringLiteral("day_of_week"), QLocale::c().dayName(day.dayOfWeek())},
            {QStringLiteral("game_time"), time},
            {QStringLiteral("gameFlag"), g.ended ? 2 : 1},
            {QStringLiteral("game_vs_at"), g.home ? QStringLiteral("Home") : QStringLiteral("Away")},
            {QStringLiteral("opp_name"), opp.value(QStringLiteral("name"))},
            {QStringLiteral("opp_nick"), opp.value(QStringLiteral("nick"))},
            {QStringLiteral("opp_logo"), opp.value(QStringLiteral("logo"))},
            {QStringLiteral("school_score"), scored ? QJsonValue(school) : QJsonValue()},
            {QStringLiteral("opp_score"), scored ? QJsonValue(oppScore) : QJsonValue()},
            {QStringLiteral("game_result"), res.isEmpty() ? QJsonValue() : QJsonValue(res)},
            {QStringLiteral("record"), seasonRecord(g.sportId, g.levelId)},
            {QStringLiteral("screen"), QStringLiteral("Game vs ") + opp.value(QStringLiteral("nick")).toString()}};
}

// The right is held per sport, so it covers all games of that sport. No user, or a user without an
// account, is no administrator.
bool DemoSchool::isAdminOf(std::optional<qint64> userId, const Game &g) const
{
    if (!userId)
        return false;
    for (const Account &a : m_accounts)
        if (a.userId == *userId)
            return a.adminOfSports.contains(g.sportId);
    return false;
}

QJsonObject DemoSchool::gameRecord(const Game &g, std::optional<qint64> userId) const
{
    // Starts from the list item, and later inserts replace its values under the same key:
    // game_date changes here from the list form to weekday, month and day.
    QJsonObject o = gameListItem(g);
    const QDate day = dayAt(g.dayOffset);
    const QJsonObject app = pages().value(QStringLiteral("appData")).toObject();
    const QJsonObject &f = g.fixture;
    o.insert(QStringLiteral("id"), g.id);
    o.insert(QStringLiteral("root_sport"), rootOf(g));
    o.insert(QStringLiteral("game_date"), QLocale::c().toString(day, QStringLiteral("dddd, MMMM d")));
    o.insert(QStringLiteral("school_name"), app.value(QStringLiteral("school_name")));
    // The service data keeps school ids as text, hence the detour through toString() before the
    // comparison. If no school matches, school_nick is left out.
    for (const QJsonValue &school : m_service.value(QStringLiteral("schools")).toArray())
        if (school[QStringLiteral("id")].toString().toInt() == m_requestSchool)
            o.insert(QStringLiteral("school_nick"), school[QStringLiteral("mascot")]);
    o.insert(QStringLiteral("school_logo"), app.value(QStringLiteral("school_logo")));
    o.insert(QStringLiteral("isEndGame"), g.ended ? 1 : 0);
    o.insert(QStringLiteral("scores"), scoresForEvent(g));
    o.insert(QStringLiteral("highlights"), QJsonArray::fromStringList(g.highlights));
    o.insert(QStringLiteral("isAdmin"), isAdminOf(userId, g) ? 1 : 0);
    // Scoring opens at day offset 0 and stays open for lower offsets; a game at offset 1 counts as
    // active just when it has been started.
    o.insert(QStringLiteral("isScoreGameActive"), g.dayOffset <= 0 || g.started ? 1 : 0);
    o.insert(QStringLiteral("follow"), userId && g.followers.contains(*userId) ? 1 : 0);
    // A key the fixture lacks yields an undefined value, and inserting that leaves the key out of
    // the object instead of writing a null.
    for (const char *key :
         {"description", "dismissal", "departure", "location_name", "location_address", "location_image"})
        o.insert(QLatin1String(key), f.value(QLatin1String(key)));
    o.insert(QStringLiteral("game_photos"),
             byIds(f.value(QStringLiteral("album_ids")).toArray(), m_albums, &DemoSchool::gameAlbum));
    o.insert(QStringLiteral("game_news"),
             byIds(f.value(QStringLiteral("news_ids")).toArray(), m_news, &DemoSchool::newsShort));
    o.insert(QStringLiteral("game_video"),
             byIds(f.value(QStringLiteral("video_ids")).toArray(), m_videos, &DemoSchool::videoRecord));
    return o;
}

// Practices carry no description in the list. itemRecord adds it for both kinds when the fixture
// has one.
QJsonObject DemoSchool::itemListItem(const Item &i) const
{
    const QDate day = dayAt(i.dayOffset);
    const QJsonObject &f = i.fixture;
    QJsonObject o{{QStringLiteral("id"), i.id},
                  {QStringLiteral("sport_id"), i.sportId},
                  {QStringLiteral("level_id"), i.levelId},
                  {QStringLiteral("sort_date"), sortDate(day, f.value(QStringLiteral("time_start")).toString())},
                  {QStringLiteral("date"), listDate(day)},
                  {QStringLiteral("formal_date"), isoDate(day)},
                  {QStringLiteral("day_of_week"), QLocale::c().dayName(day.dayOfWeek())},
                  {QStringLiteral("time_start"), f.value(QStringLiteral("time_start"))},
                  {QStringLiteral("time_end"), f.value(QStringLiteral("time_end"))},
                  {QStringLiteral("title"), f.value(QStringLiteral("title"))}};
    if (!i.practice)
        o.insert(QStringLiteral("description"), f.value(QStringLiteral("description")));
    return o;
}

QJsonObject DemoSchool::itemRecord(const Item &i) const
{
    QJsonObject o = itemListItem(i);
    const QDate day = dayAt(i.dayOffset);
    const QJsonObject &f = i.fixture;
    const Sport *s = findSport(i.sportId);
    o.insert(QStringLiteral("root_sport"), s ? s->root : 0);
    // Replaces the list form of the date by weekday, month, ordinal day and year. The pattern ends
    // in a blank so that the day, which QLocale cannot write as an ordinal, follows directly.
    o.insert(QStringLiteral("date"), QLocale::c().toString(day, QStringLiteral("dddd, MMMM ")) + ordinalDay(day.day())
                                         + QLatin1Char(' ') + QString::number(day.year()));
    o.insert(QStringLiteral("time"), f.value(QStringLiteral("time_start")).toString() + QLatin1Char('-')
                                         + f.value(QStringLiteral("time_end")).toString());
    for (const char *key :
         {"description", "dismissal", "departure", "location_name", "location_address", "location_image"})
        o.insert(QLatin1String(key), f.value(QLatin1String(key)));
    o.insert(QStringLiteral("photos"),
             byIds(f.value(QStringLiteral("album_ids")).toArray(), m_albums, &DemoSchool::gameAlbum));
    o.insert(QStringLiteral("news"),
             byIds(f.value(QStringLiteral("news_ids")).toArray(), m_news, &DemoSchool::newsShort));
    o.insert(QStringLiteral("video"),
             byIds(f.value(QStringLiteral("video_ids")).toArray(), m_videos, &DemoSchool::videoRecord));
    return o;
}

QJsonObject DemoSchool::homeGame(const Game &g) const
{
    const QJsonObject item = gameListItem(g);
    QJsonObject o;
    for (const char *key : {"game_id", "level_id", "day_of_week", "game_time", "opp_name", "opp_nick", "opp_logo",
                            "screen", "game_result", "school_score", "opp_score"})
        o.insert(QLatin1String(key), item.value(QLatin1String(key)));
    // This object carries the ISO date, where the list item's own game_date has the list form, so
    // it is set apart from the copied keys.
    o.insert(QStringLiteral("game_date"), isoDate(dayAt(g.dayOffset)));
    return o;
}

// ---------------------------------------------------------------- sport home and schedule

DemoSchool::Answer DemoSchool::getSport(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    const int level = levelOf(sport, r);
    const Game *last = nullptr;
    const Game *next = nullptr;
    // Finds the latest ended game and the nearest one still to come. With ended games at offsets
    // -9 and -2 and open ones at 0 and 5, last is -2 and next is 0. A past game that was never
    // ended is neither. The pointers lead into m_games, which is not changed while they are in
    // use.
    for (const Game &g : m_games) {
        if (g.sportId != sport.id || g.levelId != level || g.season != m_seasonId)
            continue;
        if (g.ended && (!last || g.dayOffset > last->dayOffset))
            last = &g;
        if (!g.ended && g.dayOffset >= 0 && (!next || g.dayOffset < next->dayOffset))
            next = &g;
    }
    QJsonArray levels;
    for (const Level &l : sport.levels)
        levels.append(QJsonObject{{QStringLiteral("level_id"), l.id}, {QStringLiteral("level_name"), l.name}});
    QJsonValue video, news;
    QJsonArray photos;
    // The first video in the given order wins, as the value stops being null once it is set. The
    // news loop below works the same way.
    for (int id : m_videoOrder)
        if (video.isNull() && m_videos.value(id).value(QStringLiteral("sport_id")).toInt() == sport.id) {
            QJsonObject v = videoRecord(m_videos.value(id));
            // Moves the cover to the key used in this answer; take() removes the old key in the
            // same step.
            v.insert(QStringLiteral("video_video_cover"), v.take(QStringLiteral("video_cover")));
            video = v;
        }
    for (int id : m_newsOrder)
        if (news.isNull() && m_news.value(id).value(QStringLiteral("sport_id")).toInt() == sport.id)
            news = newsShort(m_news.value(id));
    // Tests for an empty list, so an album without photos does not end the search and the sport's
    // next album is tried.
    for (int id : m_albumOrder)
        if (photos.isEmpty() && m_albums.value(id).value(QStringLiteral("sport_id")).toInt() == sport.id)
            photos = albumPhotos(m_albums.value(id));
    // The season's name turns over in July: October 2030 and March 2031 both give "2030-2031".
    const QString year = QString::number(m_today.month() >= 7 ? m_today.year() : m_today.year() - 1);
    return {QJsonObject{
        {QStringLiteral("sport_id"), sport.id},
        {QStringLiteral("sport_name"), sport.name},
        {QStringLiteral("level_id"), level},
        {QStringLiteral("season_list"),
         QJsonObject{{QStringLiteral("season_id"), m_seasonId},
                     {QStringLiteral("season_name"), year + QLatin1Char('-') + QString::number(year.toInt() + 1)}}},
        {QStringLiteral("sport_levels"), levels},
        {QStringLiteral("sport_photo"), sport.photo},
        {QStringLiteral("sport_record"), QStringLiteral("Record: ") + seasonRecord(sport.id, level)},
        {QStringLiteral("is_scoring_allowed"), sport.scoring},
        {QStringLiteral("last_game"), last ? QJsonValue(homeGame(*last)) : QJsonValue()},
        {QStringLiteral("next_game"), next ? QJsonValue(homeGame(*next)) : QJsonValue()},
        {QStringLiteral("latest_video"), video},
        {QStringLiteral("latest_news"), news},
        {QStringLiteral("latest_photos"), photos},
        {QStringLiteral("screens"), sport.screens}}};
}

DemoSchool::Answer DemoSchool::getEventList(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    const int level = levelOf(sport, r);
    const int season = checkSeason(r);
    QJsonArray games, practices, events;
    for (const Game &g : m_games)
        if (g.sportId == sport.id && g.levelId == level && g.season == season)
            games.append(gameListItem(g));
    // Practices and events share m_items and are told apart by the flag. Both arms of the choice
    // are variables, so append() works on the chosen array itself and not on a copy.
    for (const Item &i : m_items)
        if (i.sportId == sport.id && i.levelId == level && i.season == season)
            (i.practice ? practices : events).append(itemListItem(i));
    return {QJsonObject{{QStringLiteral("game_list"), games},
                        {QStringLiteral("event_list"), events},
                        {QStringLiteral("practice_list"), practices}}};
}

// Returns the stored game for changing, and throws instead of returning nothing, so callers need
// no null test. The parameter's name is passed in so that the refusal can point at it.
DemoSchool::Game &DemoSchool::gameParam(const FrameRequest &r, const QString &name)
{
    const int id = intParam(r, name);
    for (Game &g : m_games)
        if (g.id == id)
            return g;
    throw Refusal{404, name, QStringLiteral("Unknown game")};
}

// "getEvent" names a game, a practice or an event by one id; "getGame" a game.
DemoSchool::Answer DemoSchool::getEvent(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    levelOf(sport, r);
    checkSeason(r);
    // A missing or stale session does not refuse the page; it just loses the personal fields, with
    // isAdmin and follow at 0.
    const std::optional<qint64> userId = vouchedUser(r);
    const QString idName = r.has(QStringLiteral("event_id")) ? QStringLiteral("event_id") : QStringLiteral("game_id");
    const int id = intParam(r, idName);
    // Games are searched first, so a game is returned if an item has the same id. The sport has to
    // match as well, or the answer is 404.
    for (const Game &g : m_games)
        if (g.id == id && g.sportId == sport.id)
            return {gameRecord(g, userId)};
    for (const Item &i : m_items)
        if (i.id == id && i.sportId == sport.id)
            return {itemRecord(i)};
    throw Refusal{404, idName, QStringLiteral("Unknown game or event")};
}

DemoSchool::Answer DemoSchool::followGame(const FrameRequest &r)
{
    sportParam(r);
    Game &g = gameParam(r, QStringLiteral("game_id"));
    const qint64 userId = knownUser(r);
    // Read before the followers change, so a request with a bad value has no effect. Any number
    // but 0 means follow, and the answer brings it down to 1.
    const int follow = intParam(r, QStringLiteral("follow"));
    if (follow)
        g.followers.insert(userId);
    else
        g.followers.remove(userId);
    if (r.has(QStringLiteral("device_token")))
        user(userId).deviceToken = r.param(QStringLiteral("device_token"));
    return {QJsonObject{{QStringLiteral("status"), 1}, {QStringLiteral("follow"), follow ? 1 : 0}}};
}

// Turns the refusal of checkSession into "no user", for pages that anyone may read. userParam
// stands outside the try block, so what it throws still reaches the caller. An anonymous user's id
// comes back without a token, as checkSession lets it pass.
std::optional<qint64> DemoSchool::vouchedUser(const FrameRequest &r) const
{
    const std::optional<qint64> id = userParam(r);
    try {
        checkSession(r);
    } catch (const Refusal &) {
        return std::nullopt;
    }
    return id;
}

// ---------------------------------------------------------------- live scoring

namespace {

// Applies to one side's score in one round, not to the total of the game.
constexpr int kMaxScore = 999;

} // namespace

// The gate of startGame, updateScore, endRound and deleteRound: each calls it before touching the
// game, and a returned game has passed all the checks. They run from the game itself to the sport,
// the session, the administrator's right and last the sport's scoring switch.
DemoSchool::Game &DemoSchool::scorableGame(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    Game &g = gameParam(r, QStringLiteral("game_id"));
    if (g.sportId != sport.id)
        throw Refusal{404, QStringLiteral("game_id"), QStringLiteral("The game is not of this sport")};
    const std::optional<qint64> userId = userParam(r);
    // The right is the signed-in user's: user_id must be the token's account.
    if (!userId || sessionUser(r) != *userId)
        throw Refusal{403, QStringLiteral("user_id"), QStringLiteral("Sign in again to score this game")};
    if (!isAdminOf(userId, g))
        throw Refusal{403, QStringLiteral("user_id"),
                      QStringLiteral("Only an administrator of this game may score it")};
    if (!sport.scoring)
        throw Refusal{403, QStringLiteral("sport_id"), QStringLiteral("This sport is not scored live")};
    return g;
}

// The score sheet's form: team a is the left, visiting side; the penalty
// entries name the opponent as team a and the school as team b.
DemoSchool::Answer DemoSchool::boxScore(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    const Game &g = gameParam(r, QStringLiteral("game_id"));
    if (g.sportId != sport.id)
        throw Refusal{404, QStringLiteral("game_id"), QStringLiteral("The game is not of this sport")};
    // Stays null until the game has started, as in scoresForEvent.
    QJsonValue scores;
    if (g.started) {
        QJsonArray list;
        for (int i = 0; i < g.rounds.size(); ++i) {
            const Round &rd = g.rounds.at(i);
            // The side depends on the venue. With the school at 3 and the opponent at 1, a home
            // game lists team a 1 and team b 3, an away game the other way round. scoresForEvent
            // does not swap.
            list.append(QJsonObject{{QStringLiteral("round"), i + 1},
                                    {QStringLiteral("team_a_score"), g.home ? rd.opp : rd.school},
                                    {QStringLiteral("team_b_score"), g.home ? rd.school : rd.opp},
                                    {QStringLiteral("time"), rd.time},
                                    {QStringLiteral("round_status"), rd.finished ? QJsonValue(2) : QJsonValue()}});
        }
        // Unlike the rounds above, the kicks keep their sides for home and away games alike, and
        // they are written as 1 or 0 rather than true or false.
        if (g.hasPenalties) {
            QJsonArray kicks;
            for (const Kick &k : g.kicks)
                kicks.append(QJsonObject{{QStringLiteral("team_a_score"), k.opp ? 1 : 0},
                                         {QStringLiteral("team_b_score"), k.school ? 1 : 0}});
            list.append(QJsonObject{{QStringLiteral("round"), g.rounds.size() + 1},
                                    {QStringLiteral("team_a_score"), 0},
                                    {QStringLiteral("team_b_score"), 0},
                                    {QStringLiteral("time"), QString()},
                                    {QStringLiteral("panelty_kick"), kicks}});
        }
        scores = list;
    }
    return {QJsonObject{{QStringLiteral("isEndGame"), g.ended ? 1 : 0},
                        {QStringLiteral("root_sport"), rootOf(g)},
                        {QStringLiteral("game_id"), g.id},
                        {QStringLiteral("scores"), scores}}};
}

DemoSchool::Answer DemoSchool::startGame(const FrameRequest &r)
{
    Game &g = scorableGame(r);
    // A repeat whose first answer was lost is answered as the first was:
    // the game is as the start left it (one round, nothing scored or closed).
    const bool fresh = g.rounds.size() == 1 && !g.rounds.first().finished && g.rounds.first().school == 0
                       && g.rounds.first().opp == 0 && g.highlights.isEmpty();
    if (g.started && !g.ended && fresh)
        return {QJsonObject{{QStringLiteral("status"), 1}, {QStringLiteral("game_id"), g.id}}};
    // Reached for a game with scores, closed rounds or highlights, and for an ended one. Starting
    // it again would wipe its rounds.
    if (g.started)
        throw Refusal{409, QStringLiteral("game_id"), QStringLiteral("The game has already started")};
    g.started = true;
    // The first round exists from the start, so updateScore and endRound find round 1 in place.
    // Forgetting the last close keeps endRound from taking this game's first close for a repeat.
    g.rounds = {Round{0, 0, QStringLiteral("00:00"), false}};
    g.lastEndRound.clear();
    return {QJsonObject{{QStringLiteral("status"), 1}, {QStringLiteral("game_id"), g.id}}};
}

DemoSchool::Answer DemoSchool::updateScore(const FrameRequest &r)
{
    Game &g = scorableGame(r);
    if (!g.started)
        throw Refusal{409, QStringLiteral("game_id"), QStringLiteral("The game has not started")};
    // Anything but the exact text "true" counts as an away game.
    const bool homeGame = r.param(QStringLiteral("isHomeGame")) == QLatin1String("true");
    // The mere presence of this parameter selects the penalty form of the request, which is
    // handled and answered here without reading a round or a score.
    if (r.has(QStringLiteral("panelty_kick"))) {
        int regulation, extra;
        bool penalties;
        roundModel(rootOf(g), &regulation, &extra, &penalties);
        // An ended game gets its penalty round from the sheet's first record.
        if (!g.hasPenalties && !(penalties && g.ended && g.rounds.size() == regulation + extra))
            throw Refusal{409, QStringLiteral("panelty_kick"), QStringLiteral("The game has no penalty round")};
        // The parameter holds an object with the list under the same name again. Broken JSON or a
        // missing key ends up as an empty list, which the size test below refuses before anything
        // is stored.
        const QJsonArray list = QJsonDocument::fromJson(r.param(QStringLiteral("panelty_kick")).toUtf8())
                                    .object()
                                    .value(QStringLiteral("panelty_kick"))
                                    .toArray();
        if (list.size() != 5)
            throw Refusal{400, QStringLiteral("panelty_kick"), QStringLiteral("Expected five penalty rounds")};
        g.hasPenalties = true;
        g.kicks.clear();
        // toBool() accepts real JSON booleans; a 1 or the text "true" reads as false.
        for (const QJsonValue &k : list)
            g.kicks.append({k[QStringLiteral("team_a_flag")].toBool(), k[QStringLiteral("team_b_flag")].toBool()});
        return {QJsonObject{{QStringLiteral("status"), 1}}};
    }
    int regulation, extra;
    bool penalties;
    roundModel(rootOf(g), &regulation, &extra, &penalties);
    const int round = intParam(r, QStringLiteral("round"));
    const int left = intParam(r, QStringLiteral("team_a_score"));
    const int right = intParam(r, QStringLiteral("team_b_score"));
    // The sheet may write to an existing round or open the next one, but not skip ahead. With two
    // rounds present and a model of 2 + 2, rounds 1 to 3 are allowed; with four present the
    // model's limit holds and 5 is refused.
    if (round < 1 || round > qMin(int(g.rounds.size()) + 1, regulation + extra))
        throw Refusal{400, QStringLiteral("round"), QStringLiteral("No such round")};
    if (left < 0 || right < 0)
        throw Refusal{400, QStringLiteral("team_a_score"), QStringLiteral("Scores cannot be negative")};
    if (left > kMaxScore || right > kMaxScore)
        throw Refusal{400, left > kMaxScore ? QStringLiteral("team_a_score") : QStringLiteral("team_b_score"),
                      QStringLiteral("A round's score is at most %1").arg(kMaxScore)};
    // Comes after all the checks, so a refused score does not leave an empty round behind. Rounds
    // count from 1 in requests and from 0 in the list.
    if (round == g.rounds.size() + 1)
        g.rounds.append(Round{});
    Round &rd = g.rounds[round - 1];
    // The sheet has the visitors on the left, so at home the school's score is the right one. This
    // undoes the swap made in boxScore. The round's finished mark is left alone.
    rd.school = homeGame ? right : left;
    rd.opp = homeGame ? left : right;
    rd.time = r.param(QStringLiteral("time")).left(16);
    return {QJsonObject{{QStringLiteral("status"), 1}}};
}

DemoSchool::Answer DemoSchool::endRound(const FrameRequest &r)
{
    Game &g = scorableGame(r);
    if (!g.started || g.rounds.isEmpty())
        throw Refusal{409, QStringLiteral("game_id"), QStringLiteral("The game has not started")};
    int regulation, extra;
    bool penalties;
    roundModel(rootOf(g), &regulation, &extra, &penalties);
    const int round = intParam(r, QStringLiteral("round"));
    // All five fields that shape the outcome go into one text, which serves as the mark of this
    // request. The highlight is taken at full length here and cut later.
    const QString request =
        QStringList{QString::number(round), r.param(QStringLiteral("highlight")), r.param(QStringLiteral("isEndGame")),
                    r.param(QStringLiteral("isOT")), r.param(QStringLiteral("addPK"))}
            .join(QLatin1Char('\n'));
    // The same close again (its first answer lost) is done already.
    if (request == g.lastEndRound)
        return {QJsonObject{{QStringLiteral("status"), 1}}};
    // After the end a final score changes only through "updateScore".
    if (g.ended)
        throw Refusal{409, QStringLiteral("game_id"), QStringLiteral("The game has ended")};
    // With penalties the number after the last round means the penalty round: 5 when there are
    // four. Such a round has no entry in g.rounds, so the index below must not be used for it.
    const bool penaltyRound = g.hasPenalties && round == g.rounds.size() + 1;
    if (!penaltyRound && (round < 1 || round > g.rounds.size()))
        throw Refusal{400, QStringLiteral("round"), QStringLiteral("No such round")};
    const bool endGame = r.param(QStringLiteral("isEndGame")) == QLatin1String("true");
    // Ending the game takes priority, so addPK is ignored when both are set.
    const bool addPenalties = !endGame && r.param(QStringLiteral("addPK")) == QLatin1String("true");
    // Refuse before anything changes, so a refused request leaves no trace.
    if (addPenalties && (!penalties || round != regulation + extra))
        throw Refusal{400, QStringLiteral("addPK"), QStringLiteral("No penalty round follows this round")};
    if (!penaltyRound)
        g.rounds[round - 1].finished = true;
    const QString highlight = r.param(QStringLiteral("highlight")).left(250);
    if (!highlight.isEmpty())
        g.highlights << highlight;
    if (endGame) {
        g.ended = true;
        // Closes all rounds, also earlier ones left open, since totals() leaves unfinished
        // volleyball sets out of the count.
        for (Round &rd : g.rounds)
            rd.finished = true;
    } else if (addPenalties) {
        // Ending the last extra round again keeps the kicks already entered.
        if (!g.hasPenalties)
            g.kicks = QList<Kick>(5);
        // Five kicks are laid out for a new penalty round, the same number that updateScore
        // insists on.
        g.hasPenalties = true;
    } else if (!penaltyRound && round == g.rounds.size() && round < regulation + extra) {
        // Closing the newest round opens the next as long as the model has room: in a 4 + 5 game
        // closing round 4 opens round 5, while closing round 9 opens none. Closing an older round
        // again adds nothing.
        g.rounds.append(Round{});
    }
    // Stored after everything has succeeded, so a refused request is judged afresh when it is sent
    // again.
    g.lastEndRound = request;
    return {QJsonObject{{QStringLiteral("status"), 1}}};
}

DemoSchool::Answer DemoSchool::deleteRound(const FrameRequest &r)
{
    Game &g = scorableGame(r);
    int regulation, extra;
    bool penalties;
    roundModel(rootOf(g), &regulation, &extra, &penalties);
    const int round = intParam(r, QStringLiteral("round"));
    // Deleting what is gone already (a repeat whose first answer was lost) is done.
    if (r.param(QStringLiteral("penalty_kick")) == QLatin1String("true")) {
        // Takes the penalty round away together with its kicks. The last close is forgotten as
        // well; otherwise sending the same addPK close again would pass for a repeat and not bring
        // the penalty round back.
        g.hasPenalties = false;
        g.kicks.clear();
        g.lastEndRound.clear();
        return {QJsonObject{{QStringLiteral("status"), 1}}};
    }
    // Recognises the repeat by its number: after round 5 of a game with four regulation rounds is
    // deleted, four are left, and 5 is again one past the end. With penalties present that number
    // means the penalty round, so the shortcut does not apply.
    if (!g.hasPenalties && round == g.rounds.size() + 1 && round > regulation)
        return {QJsonObject{{QStringLiteral("status"), 1}}};
    // Only the last extra round can go; regulation rounds stay.
    if (round != g.rounds.size() || round <= regulation)
        throw Refusal{400, QStringLiteral("round"), QStringLiteral("Only the last extra round can be deleted")};
    // The penalty round takes its number from the count of rounds, so removing a round beneath it
    // would renumber it.
    if (g.hasPenalties)
        throw Refusal{409, QStringLiteral("round"), QStringLiteral("Delete the penalty round first")};
    g.rounds.removeLast();
    // The round before is the last one again, and closing it must open a new extra round even if
    // the request is word for word the previous one.
    g.lastEndRound.clear();
    return {QJsonObject{{QStringLiteral("status"), 1}}};
}
