/*
 * Answers the requests of a school sports app from JSON fixture files held in memory. load names
 * the folder, and reset builds a complete new object from it that replaces the current one only
 * when every file could be read. Requests enter through handle, which looks the action up in a
 * table, checks the application key, the school and, for some actions, the session, and then runs
 * the handler. Checks and handlers share m_requestSchool, set anew for each request, and stop
 * early by throwing a Refusal that handle turns into an error reply. Fixtures give days as
 * offsets, which become calendar dates when an answer is built.
 */
#include "DemoSchool.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QTime>

// ---------------------------------------------------------------- loading

QJsonObject DemoSchool::readFixture(const QString &name, QString *error) const
{
    // Failure is reported through *error plus an empty object. loadAll has to look at *error,
    // because a fixture holding just {} also yields an empty object. On success *error is left
    // untouched, so the caller must clear it beforehand.
    QFile file(QDir(m_dir).filePath(name));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return {};
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    // This covers both broken JSON and a well-formed file whose top level is an array, since the
    // callers look values up by key.
    if (!doc.isObject()) {
        *error = QStringLiteral("%1: %2").arg(file.fileName(), parseError.errorString());
        return {};
    }
    return doc.object();
}

bool DemoSchool::load(const QString &dir, QString *error)
{
    // The folder must be stored first, because reset takes no path and reads m_dir.
    m_dir = dir;
    return reset(error);
}

// Goes back to the fixture state by loading into a separate object. If a file fails, the function
// returns before the move, so the content served so far stays whole instead of being half
// replaced.
bool DemoSchool::reset(QString *error)
{
    const QString dir = m_dir;
    DemoSchool fresh;
    fresh.m_dir = dir;
    // The session lifetime is a setting and not fixture data, so like the folder it has to be
    // carried over by hand. A further setting that should survive a reset needs its own line here.
    fresh.m_sessionLifetimeMs = m_sessionLifetimeMs;
    if (!fresh.loadAll(error))
        return false;
    *this = std::move(fresh);
    return true;
}

// Fills a hash for lookup by id and a list that keeps the file order, which a QHash does not. Ids
// must be unique across both schools, because they share the same containers: a repeated id would
// replace the earlier record and put the id in the order list twice. A record without the key is
// filed under 0.
static void indexById(const QJsonArray &list, const QString &key, QHash<int, QJsonObject> *index, QList<int> *order)
{
    for (const QJsonValue &v : list) {
        const QJsonObject o = v.toObject();
        const int id = o.value(key).toInt();
        index->insert(id, o);
        order->append(id);
    }
}

// Expects a freshly constructed object, since it appends to the lists and never empties them.
// reset provides one.
bool DemoSchool::loadAll(QString *error)
{
    // An empty *error means "no failure so far" in the lines below. Text left over from an earlier
    // call would make the later reads be skipped and the load fail.
    error->clear();
    m_today = QDate::currentDate();
    m_service = readFixture(QStringLiteral("service.json"), error);
    // Each read runs only while no error is recorded, so the first failure is the one reported and
    // a later file cannot overwrite its message.
    const QJsonObject sports = error->isEmpty() ? readFixture(QStringLiteral("sports.json"), error) : QJsonObject();
    const QJsonObject schedule = error->isEmpty() ? readFixture(QStringLiteral("schedule.json"), error) : QJsonObject();
    const QJsonObject people = error->isEmpty() ? readFixture(QStringLiteral("people.json"), error) : QJsonObject();
    const QJsonObject media = error->isEmpty() ? readFixture(QStringLiteral("media.json"), error) : QJsonObject();
    const QJsonObject pages = error->isEmpty() ? readFixture(QStringLiteral("school.json"), error) : QJsonObject();
    const QJsonObject second =
        error->isEmpty() ? readFixture(QStringLiteral("second-school.json"), error) : QJsonObject();
    const QJsonObject accounts = error->isEmpty() ? readFixture(QStringLiteral("accounts.json"), error) : QJsonObject();
    if (!error->isEmpty())
        return false;

    for (const QJsonValue &k : m_service.value(QStringLiteral("api_keys")).toArray())
        m_apiKeys << k.toString();
    m_schoolId = m_service.value(QStringLiteral("demo_school_id")).toInt();
    // The season ids must be known before addContent runs, because seasonOf falls back to
    // m_seasonId for fixtures that name no season. Both schools use the season given in
    // sports.json.
    m_seasonId = sports.value(QStringLiteral("season")).toObject().value(QStringLiteral("season_id")).toInt();
    m_previousSeasonId =
        sports.value(QStringLiteral("season")).toObject().value(QStringLiteral("previous_season_id")).toInt();

    // The demo school's content comes in five files; a second school's in one.
    const auto addContent = [this](int school, const QJsonObject &f) {
        // Sports of both schools end up in one list, told apart by s.school. That field is what
        // findSport compares with the school of the request.
        for (const QJsonValue &v : f.value(QStringLiteral("sports")).toArray()) {
            const QJsonObject o = v.toObject();
            Sport s;
            s.id = o.value(QStringLiteral("sport_id")).toInt();
            s.name = o.value(QStringLiteral("sport_name")).toString();
            s.root = o.value(QStringLiteral("root_sport")).toInt();
            s.scoring = o.value(QStringLiteral("is_scoring_allowed")).toInt();
            s.school = school;
            s.icon = o.value(QStringLiteral("icon")).toString();
            s.photo = o.value(QStringLiteral("sport_photo")).toString();
            s.social = o.value(QStringLiteral("social")).toObject();
            s.screens = o.value(QStringLiteral("screens")).toObject();
            for (const QJsonValue &l : o.value(QStringLiteral("levels")).toArray())
                s.levels.append({l[QStringLiteral("level_id")].toInt(), l[QStringLiteral("level_name")].toString()});
            m_sports.append(s);
        }
        // Opponents are keyed by text and not by school, so the two schools must not use the same
        // key for different opponents: the one added last would win.
        for (const QJsonValue &v : f.value(QStringLiteral("opponents")).toArray())
            m_opponents.insert(v[QStringLiteral("key")].toString(), v.toObject());

        for (const QJsonValue &v : f.value(QStringLiteral("games")).toArray()) {
            const QJsonObject o = v.toObject();
            Game g;
            // The whole fixture object is kept beside the parsed fields, so values not copied here
            // can still be looked up later.
            g.fixture = o;
            g.id = o.value(QStringLiteral("game_id")).toInt();
            g.sportId = o.value(QStringLiteral("sport_id")).toInt();
            g.levelId = o.value(QStringLiteral("level_id")).toInt();
            g.dayOffset = o.value(QStringLiteral("day_offset")).toInt();
            g.season = seasonOf(o);
            g.home = o.value(QStringLiteral("home")).toBool();
            g.ended = o.value(QStringLiteral("final")).toBool();
            // A game in progress marks its current round unfinished.
            for (const QJsonValue &r : o.value(QStringLiteral("rounds")).toArray())
                g.rounds.append({r[QStringLiteral("school")].toInt(), r[QStringLiteral("opp")].toInt(),
                                 r[QStringLiteral("time")].toString(), r[QStringLiteral("finished")].toBool(true)});
            // A game counts as started once it is final or has at least one round. For example, a
            // game with one round marked unfinished is started but not ended, and one with no
            // rounds and no final flag is neither.
            g.started = g.ended || !g.rounds.isEmpty();
            const QJsonArray kicks = o.value(QStringLiteral("penalty_kicks")).toArray();
            // Having kicks in the fixture is what marks a shoot-out; there is no separate flag to
            // keep in step.
            g.hasPenalties = !kicks.isEmpty();
            for (const QJsonValue &k : kicks)
                g.kicks.append({k[QStringLiteral("school")].toBool(), k[QStringLiteral("opp")].toBool()});
            for (const QJsonValue &h : o.value(QStringLiteral("highlights")).toArray())
                g.highlights << h.toString();
            m_games.append(g);
        }
        // Practices and events share one list and one layout, and the last field tells them apart.
        // The initializer is positional, so its order must follow the member order of the item
        // type.
        const auto addItems = [this](const QJsonArray &list, bool practice) {
            for (const QJsonValue &v : list) {
                const QJsonObject o = v.toObject();
                m_items.append({o, o.value(QStringLiteral("id")).toInt(), o.value(QStringLiteral("sport_id")).toInt(),
                                o.value(QStringLiteral("level_id")).toInt(),
                                o.value(QStringLiteral("day_offset")).toInt(), seasonOf(o), practice});
            }
        };
        addItems(f.value(QStringLiteral("practices")).toArray(), true);
        addItems(f.value(QStringLiteral("events")).toArray(), false);

        indexById(f.value(QStringLiteral("students")).toArray(), QStringLiteral("student_id"), &m_students,
                  &m_studentOrder);
        indexById(f.value(QStringLiteral("staff")).toArray(), QStringLiteral("staff_id"), &m_staff, &m_staffOrder);
        indexById(f.value(QStringLiteral("news")).toArray(), QStringLiteral("news_id"), &m_news, &m_newsOrder);
        indexById(f.value(QStringLiteral("albums")).toArray(), QStringLiteral("album_id"), &m_albums, &m_albumOrder);
        indexById(f.value(QStringLiteral("videos")).toArray(), QStringLiteral("video_id"), &m_videos, &m_videoOrder);
    };
    // The demo school's parts are merged into one object so that addContent can treat both schools
    // alike. insert replaces a key that is already there, so two of these files must not use the
    // same top-level name: a "games" list in media.json would hide the one from schedule.json.
    QJsonObject demo = sports;
    for (const QJsonObject &part : {schedule, people, media})
        for (auto it = part.begin(); it != part.end(); ++it)
            demo.insert(it.key(), it.value());
    // The demo school is added first, so its records come first in the shared lists and searches
    // meet them first.
    addContent(m_schoolId, demo);
    m_pages.insert(m_schoolId, pages);
    const int secondId = second.value(QStringLiteral("school_id")).toInt();
    addContent(secondId, second);
    // The second school's pages sit inside its single file under "pages", while the demo school's
    // whole school.json is its pages object.
    m_pages.insert(secondId, second.value(QStringLiteral("pages")).toObject());

    for (const QJsonValue &v : accounts.value(QStringLiteral("accounts")).toArray()) {
        const QJsonObject o = v.toObject();
        Account a;
        // User ids are 64-bit, unlike the other ids, hence toInteger here and qint64 in userParam.
        a.userId = o.value(QStringLiteral("user_id")).toInteger();
        a.email = o.value(QStringLiteral("email")).toString();
        a.firstName = o.value(QStringLiteral("first_name")).toString();
        a.lastName = o.value(QStringLiteral("last_name")).toString();
        a.salt = o.value(QStringLiteral("salt")).toString();
        a.passwordHash = o.value(QStringLiteral("password_sha256")).toString();
        a.image = o.value(QStringLiteral("user_image")).toString();
        for (const QJsonValue &s : o.value(QStringLiteral("admin_of_sports")).toArray())
            a.adminOfSports.insert(s.toInt());
        // Favourites belong to the user record and not to the account, so they are stored through
        // user() while the account is filled separately.
        User &u = user(a.userId);
        for (const QJsonValue &f : o.value(QStringLiteral("favourites")).toArray())
            u.favourites.insert({f[0].toInt(), f[1].toInt()});
        // Keeps the next free id above every id loaded. With accounts 7 and 5, the first raises it
        // to at least 8 and the second leaves it alone, so the order in the file does not matter.
        m_nextUserId = qMax(m_nextUserId, a.userId + 1);
        m_accounts.append(a);
    }
    return true;
}

// ---------------------------------------------------------------- dispatch

DemoSchool::Answer DemoSchool::refusal(const Refusal &r)
{
    // The body has status 0 and one entry under errors, keyed by the field at fault: a bad sport
    // gives {"status": 0, "errors": {"sport_id": "Unknown sport"}}. The HTTP status and the
    // authenticate value travel beside the body.
    Answer answer{
        QJsonObject{{QStringLiteral("status"), 0}, {QStringLiteral("errors"), QJsonObject{{r.field, r.message}}}},
        r.httpStatus};
    answer.authenticate = r.authenticate;
    return answer;
}

// For these actions handle leaves m_requestSchool at 0, and with 0 findSport searches the sports
// of every school.
QSet<QString> DemoSchool::actionsWithoutSchool()
{
    // The school picker asks before a school is chosen; the favourites post
    // names only the user.
    return {QStringLiteral("getSchools"), QStringLiteral("updateFavouriteList")};
}

// The table is a function-local static, built on the first call and shared by all instances. That
// is why a handler receives the school object as its first argument. Two lambdas bind the flag
// that separates favourite from unFavourite, and getGame runs the same code as getEvent. A new
// action needs an entry here, or handle answers 404.
const QHash<QString, DemoSchool::Handler> &DemoSchool::handlers()
{
    static const QHash<QString, Handler> table{
        {QStringLiteral("getSchools"), &DemoSchool::getSchools},
        {QStringLiteral("getAppData"), &DemoSchool::getAppData},
        {QStringLiteral("deviceRegister"), &DemoSchool::deviceRegister},
        {QStringLiteral("getList"), &DemoSchool::getList},
        {QStringLiteral("updateDeviceToken"), &DemoSchool::updateDeviceToken},
        {QStringLiteral("getAdDetail"), &DemoSchool::getAdDetail},
        {QStringLiteral("getSport"), &DemoSchool::getSport},
        {QStringLiteral("favourite"), [](DemoSchool *s, const FrameRequest &r) { return s->favourite(r, true); }},
        {QStringLiteral("unFavourite"), [](DemoSchool *s, const FrameRequest &r) { return s->favourite(r, false); }},
        {QStringLiteral("getEventList"), &DemoSchool::getEventList},
        {QStringLiteral("getEvent"), &DemoSchool::getEvent},
        {QStringLiteral("getGame"), &DemoSchool::getEvent},
        {QStringLiteral("followGame"), &DemoSchool::followGame},
        {QStringLiteral("getLivestream"), &DemoSchool::getLivestream},
        {QStringLiteral("boxScore"), &DemoSchool::boxScore},
        {QStringLiteral("startGame"), &DemoSchool::startGame},
        {QStringLiteral("updateScore"), &DemoSchool::updateScore},
        {QStringLiteral("endRound"), &DemoSchool::endRound},
        {QStringLiteral("deleteRound"), &DemoSchool::deleteRound},
        {QStringLiteral("getRoster"), &DemoSchool::getRoster},
        {QStringLiteral("getStudent"), &DemoSchool::getStudent},
        {QStringLiteral("getNewsList"), &DemoSchool::getNewsList},
        {QStringLiteral("getNews"), &DemoSchool::getNews},
        {QStringLiteral("getMedia"), &DemoSchool::getMedia},
        {QStringLiteral("getAlbum"), &DemoSchool::getAlbum},
        {QStringLiteral("getStaffList"), &DemoSchool::getStaffList},
        {QStringLiteral("getSocial"), &DemoSchool::getSocial},
        {QStringLiteral("signIn"), &DemoSchool::signIn},
        {QStringLiteral("resetPassword"), &DemoSchool::resetPassword},
        {QStringLiteral("signUp"), &DemoSchool::signUp},
        {QStringLiteral("editProfile"), &DemoSchool::editProfile},
        {QStringLiteral("updateFavouriteList"), &DemoSchool::updateFavouriteList},
        {QStringLiteral("notification"), &DemoSchool::notification},
        {QStringLiteral("getUserMessages"), &DemoSchool::getUserMessages},
        {QStringLiteral("getSponsorList"), &DemoSchool::getSponsorList},
        {QStringLiteral("getSponsor"), &DemoSchool::getSponsor},
        {QStringLiteral("getSchool"), &DemoSchool::getSchool},
        {QStringLiteral("getAboutCompany"), &DemoSchool::getAboutCompany},
    };
    return table;
}

// The order of the checks decides which error a client sees when several things are wrong: unknown
// action, then key, then school, then session, then whatever the handler checks. Only Refusal is
// caught here; other exceptions pass on to the caller.
DemoSchool::Answer DemoSchool::handle(const FrameRequest &r)
{
    try {
        const QString action = r.action();
        const auto handler = handlers().constFind(action);
        if (handler == handlers().cend())
            throw Refusal{404, QStringLiteral("action"), QStringLiteral("Unknown action")};
        // GETs carry the application id in the address; the account forms
        // carry it as a field. The favourites post carries neither.
        const bool needsKey = r.method == QLatin1String("GET") || r.form.contains(QStringLiteral("api_key"))
                              || action == QLatin1String("signUp") || action == QLatin1String("editProfile");
        // signUp and editProfile are refused even when the form leaves the key out, whereas
        // another POST without an api_key field skips this check.
        if (needsKey && !m_apiKeys.contains(r.param(QStringLiteral("api_key"))))
            throw Refusal{401, QStringLiteral("api_key"), QStringLiteral("Unknown application")};
        // Cleared on every request, because the value is a member and would otherwise still hold
        // the previous request's school for the actions that name none. Handlers read it through
        // findSport, so one object can serve only one request at a time.
        m_requestSchool = 0;
        if (!actionsWithoutSchool().contains(action)) {
            const int school = intParam(r, QStringLiteral("school_id"));
            // Three cases follow: a school with content is remembered for the handlers, a school
            // merely listed in service.json may ask for getAppData only, and any other id is
            // refused. In the listed case m_requestSchool stays 0.
            if (hasContent(school)) {
                m_requestSchool = school;
            } else {
                bool listed = false;
                // Ids in the schools list are JSON strings, so "12" has to go through toString
                // before toInt. Calling toInt directly on a JSON string would yield 0.
                for (const QJsonValue &s : m_service.value(QStringLiteral("schools")).toArray())
                    listed = listed || s[QStringLiteral("id")].toString().toInt() == school;
                if (!listed)
                    throw Refusal{404, QStringLiteral("school_id"), QStringLiteral("Unknown school")};
                if (action != QLatin1String("getAppData"))
                    throw Refusal{404, QStringLiteral("school_id"), QStringLiteral("This school has no content here")};
            }
        }
        // The session is checked only after the school is settled and before the handler runs, so
        // a handler for these actions need not check it again.
        if (sessionActions().contains(action))
            checkSession(r);
        // The iterator points at the stored Handler, which is called with this object as its first
        // argument. A Refusal thrown inside it lands in the catch below.
        return (*handler)(this, r);
    } catch (const Refusal &refused) {
        return refusal(refused);
    }
}

DemoSchool::Answer DemoSchool::diagnostics(const FrameRequest &)
{
    return {QJsonObject{{QStringLiteral("status"), 1}}};
}

// ---------------------------------------------------------------- checks

int DemoSchool::intParam(const FrameRequest &r, const QString &name) const
{
    // Frame::toInt can return more than an int holds, so the range is tested before the cast:
    // 2147483647 passes, while 2147483648 is refused with 400 instead of wrapping to a negative
    // id. Missing or non-numeric text gets the same reply, naming the field.
    const auto value = Frame::toInt(r.param(name));
    if (!value || *value < INT_MIN || *value > INT_MAX)
        throw Refusal{400, name, QStringLiteral("Expected a whole number")};
    return int(*value);
}

// Absent, empty and marker values all give nullopt, but text that is not a number still throws 400
// through intParam. Some handlers call this for that check alone.
std::optional<int> DemoSchool::optionalIntParam(const FrameRequest &r, const QString &name) const
{
    if (!r.has(name) || r.param(name).isEmpty())
        return std::nullopt;
    const int value = intParam(r, name);
    if (value == -9001009) // the app's marker for "none"
        return std::nullopt;
    return value;
}

// Only the sports of the school that the request names.
const DemoSchool::Sport *DemoSchool::findSport(int id) const
{
    // With m_requestSchool at 0 any school's sport matches. The pointer refers to an element of
    // m_sports, so it must not be kept beyond the request: a reset replaces the list.
    for (const Sport &s : m_sports)
        if (s.id == id && (m_requestSchool == 0 || s.school == m_requestSchool))
            return &s;
    return nullptr;
}

// A sport that exists but belongs to another school gets the same 404 as one that does not exist.
// The reference points into m_sports, like the result of findSport.
const DemoSchool::Sport &DemoSchool::sportParam(const FrameRequest &r) const
{
    const Sport *s = findSport(intParam(r, QStringLiteral("sport_id")));
    if (!s)
        throw Refusal{404, QStringLiteral("sport_id"), QStringLiteral("Unknown sport")};
    return *s;
}

// Never refuses an unknown level but falls back to the sport's first one. With levels 3 and 4, a
// request for 4 gives 4, while a request for 9 or for none gives 3. A sport without levels gives
// 0, and a level_id that is not a number throws 400.
int DemoSchool::levelOf(const Sport &sport, const FrameRequest &r) const
{
    const std::optional<int> wanted = optionalIntParam(r, QStringLiteral("level_id"));
    for (const Level &l : sport.levels)
        if (wanted && l.id == *wanted)
            return l.id;
    return sport.levels.isEmpty() ? 0 : sport.levels.first().id;
}

int DemoSchool::checkSeason(const FrameRequest &r) const
{
    // Deep links carry "NotUsed" for the season by design.
    const QString season = r.param(QStringLiteral("season_id"));
    if (season.isEmpty() || season == QLatin1String("NotUsed"))
        return m_seasonId;
    // Last season by its id; any other id (the app starts out with "1") is this one.
    const int asked = intParam(r, QStringLiteral("season_id"));
    // With this season 12 and last season 11, asking for 11 gives 11, while 12 and 1 both give 12.
    // Callers can therefore rely on getting one of the two known ids.
    return asked == m_previousSeasonId ? asked : m_seasonId;
}

// A fixture without a numeric season_id belongs to the current season, so only last season's
// records need to name theirs.
int DemoSchool::seasonOf(const QJsonObject &fixture) const
{
    return fixture.value(QStringLiteral("season_id")).toInt(m_seasonId);
}

std::optional<qint64> DemoSchool::userParam(const FrameRequest &r) const
{
    const QString text = r.param(QStringLiteral("user_id"));
    // "undefined" and "null" are what JavaScript produces when a missing value is turned into
    // text, so they count as no user and not as a malformed number.
    if (text.isEmpty() || text == QLatin1String("undefined") || text == QLatin1String("null"))
        return std::nullopt;
    const auto id = Frame::toInt(text);
    if (!id)
        throw Refusal{400, QStringLiteral("user_id"), QStringLiteral("Expected a whole number")};
    return *id;
}

// For handlers that cannot do without a user: no id and an id not in m_users both end in 404, and
// no record is created for the unknown one. Malformed text is refused earlier with 400.
qint64 DemoSchool::knownUser(const FrameRequest &r)
{
    const std::optional<qint64> id = userParam(r);
    if (!id || !m_users.contains(*id))
        throw Refusal{404, QStringLiteral("user_id"), QStringLiteral("Unknown user")};
    return *id;
}

// ---------------------------------------------------------------- formats

QString DemoSchool::listDate(const QDate &d)
{
    // The C locale keeps month names in English whatever the machine is set to. 5 March 2024
    // becomes "Mar 5 2024".
    return QLocale::c().toString(d, QStringLiteral("MMM d yyyy"));
}
QString DemoSchool::isoDate(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// Gives a number to order entries by. "7:30 PM" is read as 19:30, and text that does not match the
// pattern, such as "TBA", counts as noon, which places the entry between that day's morning and
// evening ones. The date and time are taken as local time.
qint64 DemoSchool::sortDate(const QDate &d, const QString &time)
{
    const QTime t = QLocale::c().toTime(time, QStringLiteral("h:mm AP"));
    return QDateTime(d, t.isValid() ? t : QTime(12, 0)).toSecsSinceEpoch();
}

// An unknown key gives an empty object and not an error, so lookups on the result yield undefined
// values.
QJsonObject DemoSchool::opponent(const QString &key) const
{
    return m_opponents.value(key);
}

QJsonObject DemoSchool::photo(int id, const QString &name) const
{
    // One file name serves both sizes: "a.jpg" becomes "img:thumb/a.jpg" and "img:photo/a.jpg".
    return {{QStringLiteral("photo_id"), id},
            {QStringLiteral("photo_thumb"), QStringLiteral("img:thumb/") + name},
            {QStringLiteral("photo_large"), QStringLiteral("img:photo/") + name}};
}

// An empty album object gives an empty list. getStudent depends on this when a pro album id is not
// in m_albums.
QJsonArray DemoSchool::albumPhotos(const QJsonObject &album) const
{
    QJsonArray out;
    for (const QJsonValue &p : album.value(QStringLiteral("photos")).toArray())
        out.append(photo(p[QStringLiteral("photo_id")].toInt(), p[QStringLiteral("name")].toString()));
    return out;
}

// The short form is shared by the news list, the single article and the pro section of a student,
// so a change here shows in all three. A field the fixture lacks is left out of the reply, because
// QJsonObject drops a key whose value is undefined.
QJsonObject DemoSchool::newsShort(const QJsonObject &n) const
{
    return {{QStringLiteral("news_id"), n.value(QStringLiteral("news_id"))},
            {QStringLiteral("news_title"), n.value(QStringLiteral("news_title"))},
            {QStringLiteral("news_photo"), n.value(QStringLiteral("news_photo"))},
            {QStringLiteral("news_date"), isoDate(dayAt(n.value(QStringLiteral("day_offset")).toInt()))},
            {QStringLiteral("screen"), QStringLiteral("News: ") + n.value(QStringLiteral("news_title")).toString()}};
}

QJsonObject DemoSchool::videoRecord(const QJsonObject &v) const
{
    return {{QStringLiteral("video_id"), v.value(QStringLiteral("video_id"))},
            {QStringLiteral("video_title"), v.value(QStringLiteral("video_title"))},
            {QStringLiteral("video_url"), v.value(QStringLiteral("video_url"))},
            {QStringLiteral("video_type"), v.value(QStringLiteral("video_type"))},
            {QStringLiteral("video_cover"), v.value(QStringLiteral("video_cover"))},
            {QStringLiteral("video_date"), isoDate(dayAt(v.value(QStringLiteral("day_offset")).toInt()))},
            {QStringLiteral("screen"), QStringLiteral("Video: ") + v.value(QStringLiteral("video_title")).toString()}};
}

// Describes the same stored album as mediaAlbum but with other key names and another date form:
// "03/05/2024" here, "March 5, 2024" there. The two are not interchangeable for a client.
QJsonObject DemoSchool::gameAlbum(const QJsonObject &a) const
{
    return {{QStringLiteral("album_id"), a.value(QStringLiteral("album_id"))},
            {QStringLiteral("photo_album_name"), a.value(QStringLiteral("album_name"))},
            {QStringLiteral("photo_album_date"),
             dayAt(a.value(QStringLiteral("day_offset")).toInt()).toString(QStringLiteral("MM/dd/yyyy"))},
            {QStringLiteral("photos"), albumPhotos(a)}};
}

QJsonObject DemoSchool::mediaAlbum(const QJsonObject &a) const
{
    return {{QStringLiteral("album_id"), a.value(QStringLiteral("album_id"))},
            {QStringLiteral("album_name"), a.value(QStringLiteral("album_name"))},
            {QStringLiteral("album_date"), QLocale::c().toString(dayAt(a.value(QStringLiteral("day_offset")).toInt()),
                                                                 QStringLiteral("MMMM d, yyyy"))},
            {QStringLiteral("screen"), QStringLiteral("Album: ") + a.value(QStringLiteral("album_name")).toString()},
            {QStringLiteral("photos"), albumPhotos(a)}};
}

// Turns a list of ids into records in the order of the ids, using the member function passed as
// make. Ids missing from the index are skipped, so one stale reference in a fixture does not fail
// the whole request.
QJsonArray DemoSchool::byIds(const QJsonArray &ids, const QHash<int, QJsonObject> &index,
                             QJsonObject (DemoSchool::*make)(const QJsonObject &) const) const
{
    QJsonArray out;
    for (const QJsonValue &id : ids)
        if (index.contains(id.toInt()))
            out.append((this->*make)(index.value(id.toInt())));
    return out;
}

// ---------------------------------------------------------------- start-up

DemoSchool::Answer DemoSchool::getSchools(const FrameRequest &)
{
    // The list goes out just as it stands in service.json, including schools that have no content
    // here.
    return {m_service.value(QStringLiteral("schools")).toArray()};
}

DemoSchool::Answer DemoSchool::getAppData(const FrameRequest &r)
{
    const int school = intParam(r, QStringLiteral("school_id"));
    // handle has already refused ids that are not in the list, so the loop finds its entry and
    // returns.
    if (!hasContent(school)) {
        // Schools without content answer with their name and logo only.
        for (const QJsonValue &s : m_service.value(QStringLiteral("schools")).toArray()) {
            if (s[QStringLiteral("id")].toString().toInt() != school)
                continue;
            return {QJsonObject{{QStringLiteral("appData"),
                                 QJsonObject{{QStringLiteral("school_name"), s[QStringLiteral("name")]},
                                             {QStringLiteral("school_logo"), s[QStringLiteral("logo")]},
                                             {QStringLiteral("school_color"), QStringLiteral("#555555")},
                                             {QStringLiteral("app_name"), s[QStringLiteral("name")]},
                                             {QStringLiteral("slug"), QStringLiteral("school-%1").arg(school)},
                                             {QStringLiteral("sport_list"), QJsonArray()}}}}};
        }
    }
    // This is a copy, so adding the sport list below does not alter the loaded pages.
    QJsonObject app = pages().value(QStringLiteral("appData")).toObject();
    QJsonArray list;
    for (const Sport &s : m_sports)
        if (s.school == school)
            list.append(QJsonObject{{QStringLiteral("sport_id"), s.id},
                                    {QStringLiteral("sport_name"), s.name},
                                    {QStringLiteral("path"), s.icon},
                                    {QStringLiteral("screen"),
                                     app.value(QStringLiteral("app_name")).toString() + QLatin1Char(' ') + s.name}});
    // insert replaces any sport_list in the pages file, so the list sent always comes from
    // m_sports.
    app.insert(QStringLiteral("sport_list"), list);
    return {QJsonObject{{QStringLiteral("appData"), app}}};
}

DemoSchool::Answer DemoSchool::getAdDetail(const FrameRequest &)
{
    return {QJsonObject{{QStringLiteral("ad_details"), pages().value(QStringLiteral("ads"))}}};
}

// ---------------------------------------------------------------- team content

DemoSchool::Answer DemoSchool::getRoster(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    // Students are filtered by this resolved level, so an unknown level shows the sport's first
    // team and not an empty roster. For a sport without levels it is 0, which matches students
    // whose fixture has no level_id.
    const int level = levelOf(sport, r);
    // Called for its check alone: a malformed season_id gives 400, but the roster is the same for
    // both seasons.
    checkSeason(r);
    QJsonArray list;
    // Walks the order list and not the hash, so players appear in fixture order on every run.
    for (int id : m_studentOrder) {
        const QJsonObject s = m_students.value(id);
        if (s.value(QStringLiteral("sport_id")).toInt() != sport.id
            || s.value(QStringLiteral("level_id")).toInt() != level)
            continue;
        list.append(QJsonObject{{QStringLiteral("student_id"), id},
                                {QStringLiteral("student_number"), s.value(QStringLiteral("student_number"))},
                                {QStringLiteral("student_photo"), s.value(QStringLiteral("photo"))},
                                {QStringLiteral("student_name"), s.value(QStringLiteral("first_name")).toString()
                                                                     + QLatin1Char(' ')
                                                                     + s.value(QStringLiteral("last_name")).toString()},
                                {QStringLiteral("student_height"), s.value(QStringLiteral("student_height"))},
                                {QStringLiteral("student_weight"), s.value(QStringLiteral("student_weight"))},
                                {QStringLiteral("student_position"), s.value(QStringLiteral("student_position"))},
                                {QStringLiteral("pLevel"), s.value(QStringLiteral("pLevel"))},
                                {QStringLiteral("pro_flag"), s.value(QStringLiteral("pro")).toBool() ? 1 : 0},
                                {QStringLiteral("screen"),
                                 QStringLiteral("Athlete: ") + s.value(QStringLiteral("first_name")).toString()}});
    }
    return {QJsonObject{{QStringLiteral("student_list"), list}}};
}

DemoSchool::Answer DemoSchool::getStudent(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    checkSeason(r);
    const int id = intParam(r, QStringLiteral("student_id"));
    if (!m_students.contains(id))
        throw Refusal{404, QStringLiteral("student_id"), QStringLiteral("Unknown student")};
    const QJsonObject s = m_students.value(id);
    const bool pro = s.value(QStringLiteral("pro")).toBool();
    // For a student who is not pro, pro_cover_photo is sent as null. QJsonValue() is null and not
    // undefined, so the key stays in the record.
    QJsonObject record{{QStringLiteral("student_id"), id},
                       {QStringLiteral("first_name"), s.value(QStringLiteral("first_name"))},
                       {QStringLiteral("last_name"), s.value(QStringLiteral("last_name"))},
                       {QStringLiteral("student_number"), s.value(QStringLiteral("student_number"))},
                       {QStringLiteral("student_year"), s.value(QStringLiteral("student_year"))},
                       {QStringLiteral("student_position"), s.value(QStringLiteral("student_position"))},
                       {QStringLiteral("student_height"), s.value(QStringLiteral("student_height"))},
                       {QStringLiteral("student_weight"), s.value(QStringLiteral("student_weight"))},
                       {QStringLiteral("student_photo"), s.value(QStringLiteral("photo"))},
                       {QStringLiteral("pro_head_photo"), s.value(QStringLiteral("photo"))},
                       {QStringLiteral("pro_cover_photo"), pro ? s.value(QStringLiteral("cover")) : QJsonValue()},
                       {QStringLiteral("pro_flag"), pro ? 1 : 0}};
    QJsonArray proSports;
    if (pro) {
        QJsonArray photos;
        // The photos of all the student's pro albums are joined into one flat list, in the order
        // of the album ids.
        for (const QJsonValue &a : s.value(QStringLiteral("pro_album_ids")).toArray())
            for (const QJsonValue &p : albumPhotos(m_albums.value(a.toInt())))
                photos.append(p);
        proSports.append(
            QJsonObject{{QStringLiteral("sport_id"), s.value(QStringLiteral("sport_id"))},
                        {QStringLiteral("sport_name"), sport.name},
                        {QStringLiteral("photos"), photos},
                        {QStringLiteral("news"),
                         byIds(s.value(QStringLiteral("pro_news_ids")).toArray(), m_news, &DemoSchool::newsShort)},
                        {QStringLiteral("videos"), byIds(s.value(QStringLiteral("pro_video_ids")).toArray(), m_videos,
                                                         &DemoSchool::videoRecord)}});
    }
    // The record goes into a one-element array under the key "0", beside custom_fields and
    // pro_sports. pro_sports is an empty array for a student who is not pro, so the client finds
    // the key either way.
    return {QJsonObject{{QStringLiteral("0"), QJsonArray{record}},
                        {QStringLiteral("custom_fields"), s.value(QStringLiteral("custom_fields"))},
                        {QStringLiteral("pro_sports"), proSports}}};
}

DemoSchool::Answer DemoSchool::getNewsList(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    // Only checks that level_id and season_id are well formed. The list itself is chosen by sport
    // alone.
    levelOf(sport, r);
    checkSeason(r);
    QJsonArray list;
    for (int id : m_newsOrder)
        if (m_news.value(id).value(QStringLiteral("sport_id")).toInt() == sport.id)
            list.append(newsShort(m_news.value(id)));
    return {QJsonObject{{QStringLiteral("news_list"), list}}};
}

DemoSchool::Answer DemoSchool::getNews(const FrameRequest &r)
{
    const int id = intParam(r, QStringLiteral("news_id"));
    // The sport is optional for an article, but when one is sent it must belong to the school, or
    // the request ends in 404.
    if (r.has(QStringLiteral("sport_id")))
        sportParam(r);
    if (!m_news.contains(id))
        throw Refusal{404, QStringLiteral("news_id"), QStringLiteral("Unknown article")};
    QJsonObject article = newsShort(m_news.value(id));
    article.insert(QStringLiteral("news_content"), m_news.value(id).value(QStringLiteral("news_content")));
    article.insert(QStringLiteral("news_credit"), m_news.value(id).value(QStringLiteral("news_credit")));
    // "news_list" holds a single object here, whereas getNewsList puts an array under the same
    // key.
    return {QJsonObject{{QStringLiteral("news_list"), article}}};
}

DemoSchool::Answer DemoSchool::getMedia(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    levelOf(sport, r);
    const int season = checkSeason(r);
    // student_id does not narrow the result. It is parsed so that text which is not a number is
    // refused.
    optionalIntParam(r, QStringLiteral("student_id"));
    QJsonArray albums, videos;
    // Albums are filtered by sport and season, the videos below by sport only, so a request for
    // last season changes the albums and leaves the videos as they are.
    for (int id : m_albumOrder)
        if (m_albums.value(id).value(QStringLiteral("sport_id")).toInt() == sport.id
            && seasonOf(m_albums.value(id)) == season)
            albums.append(mediaAlbum(m_albums.value(id)));
    for (int id : m_videoOrder)
        if (m_videos.value(id).value(QStringLiteral("sport_id")).toInt() == sport.id)
            videos.append(videoRecord(m_videos.value(id)));
    return {QJsonObject{{QStringLiteral("albums"),
                         QJsonObject{{QStringLiteral("album"), albums}, {QStringLiteral("videos"), videos}}}}};
}

DemoSchool::Answer DemoSchool::getAlbum(const FrameRequest &r)
{
    sportParam(r);
    checkSeason(r);
    const int id = intParam(r, QStringLiteral("album_id"));
    if (!m_albums.contains(id))
        throw Refusal{404, QStringLiteral("album_id"), QStringLiteral("Unknown album")};
    // The album is the whole body, without the wrapping key that the list answers have.
    return {mediaAlbum(m_albums.value(id))};
}

DemoSchool::Answer DemoSchool::getStaffList(const FrameRequest &)
{
    QJsonArray list;
    for (int id : m_staffOrder) {
        // A copy, because take below removes sport_id from it. The stored record must keep that
        // field, or the next request would find no sport for this person.
        QJsonObject s = m_staff.value(id);
        // take does two jobs: it yields the id for the lookup and keeps it out of the reply.
        // findSport looks only within the requested school, which drops the other school's staff.
        if (!findSport(s.take(QStringLiteral("sport_id")).toInt()))
            continue;
        list.append(s);
    }
    return {QJsonObject{{QStringLiteral("staff_list"), list}}};
}

DemoSchool::Answer DemoSchool::getSocial(const FrameRequest &r)
{
    const Sport &sport = sportParam(r);
    levelOf(sport, r);
    return {sport.social};
}

// ---------------------------------------------------------------- school pages

DemoSchool::Answer DemoSchool::getLivestream(const FrameRequest &)
{
    const QJsonObject live = pages().value(QStringLiteral("livestream")).toObject();
    // The next stream is given as a day offset, so its date moves along with the day the fixtures
    // are counted from. The text reads like "Tuesday, March 5 at 7:00 PM", with the time copied as
    // written in the fixture.
    const QDate next = dayAt(live.value(QStringLiteral("next_stream_day_offset")).toInt());
    return {QJsonObject{{QStringLiteral("liveStreamUrl"), live.value(QStringLiteral("liveStreamUrl"))},
                        {QStringLiteral("liveStreamDesc"), live.value(QStringLiteral("liveStreamDesc"))},
                        {QStringLiteral("liveStreamNextDate"),
                         QLocale::c().toString(next, QStringLiteral("dddd, MMMM d")) + QStringLiteral(" at ")
                             + live.value(QStringLiteral("next_stream_time")).toString()}}};
}

DemoSchool::Answer DemoSchool::getSponsorList(const FrameRequest &)
{
    QJsonArray list;
    // Only id, name and logo are listed. The full entry comes from getSponsor.
    for (const QJsonValue &s : pages().value(QStringLiteral("sponsors")).toArray())
        list.append(QJsonObject{{QStringLiteral("sponsor_id"), s[QStringLiteral("sponsor_id")]},
                                {QStringLiteral("sponsor_name"), s[QStringLiteral("sponsor_name")]},
                                {QStringLiteral("sponsor_logo"), s[QStringLiteral("sponsor_logo")]}});
    return {QJsonObject{{QStringLiteral("sponsor_list"), list}}};
}

DemoSchool::Answer DemoSchool::getSponsor(const FrameRequest &r)
{
    const int id = intParam(r, QStringLiteral("sponsor_id"));
    for (const QJsonValue &s : pages().value(QStringLiteral("sponsors")).toArray())
        if (s[QStringLiteral("sponsor_id")].toInt() == id)
            return {s};
    // Reached only when no sponsor has the id; a match returns its entry unchanged from inside the
    // loop.
    throw Refusal{404, QStringLiteral("sponsor_id"), QStringLiteral("Unknown sponsor")};
}

DemoSchool::Answer DemoSchool::getSchool(const FrameRequest &)
{
    return {pages().value(QStringLiteral("school"))};
}

DemoSchool::Answer DemoSchool::getAboutCompany(const FrameRequest &)
{
    return {pages().value(QStringLiteral("company"))};
}

DemoSchool::Answer DemoSchool::getUserMessages(const FrameRequest &r)
{
    // The user must exist, but the messages come from the school's pages and are the same for
    // every user.
    knownUser(r);
    QJsonArray groups;
    QJsonArray current;
    // The starting value is never shown: current is still empty when the first entry arrives, so a
    // flush at that point adds no group.
    int currentDay = 1;
    // Closes the group being collected, dated by currentDay. It captures by reference, so it must
    // run before currentDay moves to the new entry's day, or the group would carry the wrong date.
    const auto flush = [&] {
        if (!current.isEmpty())
            groups.append(QJsonObject{{QStringLiteral("date"),
                                       QLocale::c().toString(dayAt(currentDay), QStringLiteral("dddd, MMMM d, yyyy"))},
                                      {QStringLiteral("notifications"), current}});
        current = QJsonArray();
    };
    // Only neighbouring entries are grouped, so the fixture must keep equal days together. Offsets
    // 0, 0, -1 give two groups of two and one; 0, -1, 0 would give three, with the same date shown
    // twice.
    for (const QJsonValue &v : pages().value(QStringLiteral("messages")).toArray()) {
        const QJsonObject m = v.toObject();
        const int day = m.value(QStringLiteral("day_offset")).toInt();
        if (day != currentDay)
            flush();
        currentDay = day;
        // Null when the sport belongs to another school. The label built from name and level, such
        // as "Soccer (Varsity)", then stays empty and the fixture's own sport_label is used. The
        // same happens when the level is not one of the sport's.
        const Sport *sport = findSport(m.value(QStringLiteral("sport_id")).toInt());
        QString sportLabel;
        QJsonValue route;
        if (sport) {
            const int level = m.value(QStringLiteral("level_id")).toInt();
            for (const Level &l : sport->levels)
                if (l.id == level)
                    sportLabel = sport->name + QStringLiteral(" (") + l.name + QLatin1Char(')');
        }
        if (sportLabel.isEmpty())
            sportLabel = m.value(QStringLiteral("sport_label")).toString(); // another school's sport
        if (m.value(QStringLiteral("route")).isObject()) {
            // The ids of the entry overwrite any of the same name inside the route, so the link
            // and the message cannot point at different teams. schoolId is sent as a string and
            // defaults to the requested school.
            QJsonObject rt = m.value(QStringLiteral("route")).toObject();
            rt.insert(QStringLiteral("sportId"), m.value(QStringLiteral("sport_id")));
            rt.insert(QStringLiteral("levelId"), m.value(QStringLiteral("level_id")));
            // An entry may point into another school of the service.
            rt.insert(QStringLiteral("schoolId"),
                      QString::number(m.value(QStringLiteral("school_id")).toInt(m_requestSchool)));
            route = rt;
        }
        current.append(QJsonObject{{QStringLiteral("time"), m.value(QStringLiteral("time"))},
                                   {QStringLiteral("sport"), sportLabel},
                                   {QStringLiteral("category"), m.value(QStringLiteral("category"))},
                                   {QStringLiteral("message"), m.value(QStringLiteral("message"))},
                                   {QStringLiteral("route"), route.isUndefined() ? QJsonValue() : route}});
    }
    // The loop flushes only when the day changes, so the last group is still open here. With no
    // messages this adds nothing and the answer is an empty array.
    flush();
    return {groups};
}
