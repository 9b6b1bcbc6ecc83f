/*
 * Tests the sample server over HTTP as a client would: the shape of its answers, refusals, live
 * scoring, accounts, sessions and failures made on demand. One server serves the whole class and
 * is reset before each test and data row, so the demo data is the same at each start. Requests go
 * out through SampleServer, which sends the session token held in its bearer member; tests set it
 * by signing in and clear it to act without a session. Answers are JSON, and at() picks single
 * values out of them by a dotted path.
 */
#include "support/SampleServer.h"

#include <QBuffer>
#include <QImage>
#include <QtTest>

namespace {

// "a.b.0.c" into objects and lists; "" is the root itself.
QJsonValue at(QJsonValue v, const QString &path)
{
    if (path.isEmpty())
        return v;
    // Each part replaces v by the value one level down. For "scores.0.time" that is the list, its
    // first entry, then the text. A number is an index only where the value is a list; in an
    // object it is a key like others, as in the student answer, whose root has a key "0".
    for (const QString &part : path.split(QLatin1Char('.'))) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        // An index past the end gives Undefined, and so does a key that is missing or looked up in
        // something that is no object. Undefined then stays Undefined through the remaining parts,
        // so a wrong path ends there too, and tests use that to check that an entry is gone.
        if (isIndex && v.isArray())
            v = v.toArray().size() > index ? v.toArray().at(index) : QJsonValue(QJsonValue::Undefined);
        else
            v = v.toObject().value(part);
    }
    return v;
}

// Builds the fields of a POST in the order given. Values are passed unencoded, unlike the GET
// parameters in this class, which are encoded by hand where they need it.
QUrlQuery form(std::initializer_list<std::pair<QString, QString>> fields)
{
    QUrlQuery q;
    for (const auto &[k, v] : fields)
        q.addQueryItem(k, v);
    return q;
}

// A game that has not started in the fresh demo data, so tests can take it from startGame to the
// end. The same number is used as event_id when the game page is read.
const QString kFootballToday = QStringLiteral("sport_id=1&game_id=1006");
// The soccer game used for the penalty round; it too has not started after a reset.
const QString kSoccerToday = QStringLiteral("sport_id=2&game_id=1025");

} // namespace

class TestSampleServer : public QObject
{
    Q_OBJECT
    std::unique_ptr<SampleServer> server;

    // Reads an answer that should succeed. A status other than 200 is only written to the log with
    // the request, and the body is returned all the same, so the comparison in the calling test is
    // what fails.
    QJsonValue ok(const QString &action, const QString &params = {})
    {
        const SampleServer::Reply r = server->getAction(action, params);
        if (r.httpStatus != 200)
            qWarning() << action << params << r.httpStatus << r.body;
        return r.json();
    }
    // For requests where the status is the result, mostly refusals.
    int statusOf(const QString &action, const QString &params) { return server->getAction(action, params).httpStatus; }
    // Signs the demo account of a request's user id in and sends its session
    // with the next requests (an account's profile, favourites, options and
    // messages need it).
    void signInAs(const QString &request)
    {
        // Keyed by the user ids that appear in the requests, so a data row needs only the id to be
        // sent with the right session.
        static const QHash<QString, std::pair<QString, QString>> demo{
            {QStringLiteral("9001"), {QStringLiteral("coach@harborpoint.example"), QStringLiteral("herons-coach")}},
            {QStringLiteral("9002"), {QStringLiteral("fan@harborpoint.example"), QStringLiteral("herons-fan")}},
            {QStringLiteral("9003"), {QStringLiteral("parent@harborpoint.example"), QStringLiteral("herons-parent")}}};
        // Matches digits only. A request with "user_id=undefined", without a user id or with an id
        // that is not in the table leaves the function early and the bearer as it was, so it goes
        // out without a new session.
        static const QRegularExpression user(QStringLiteral("user_id=(\\d+)"));
        const auto account = demo.constFind(user.match(request).captured(1));
        if (account == demo.cend())
            return;
        // Keeps only the token of the answer. Each call signs in on the same device d1, and the
        // last one called decides whose session the next requests carry.
        server->bearer = server
                             ->getAction(QStringLiteral("signIn"),
                                         "user_id=undefined&email=" + QUrl::toPercentEncoding(account->first)
                                             + "&paswd=" + account->second + "&device_id=d1&device_id_old=123")
                             .sessionToken;
    }

    // Signs in on a device of the caller's choice and returns the user id as text together with
    // the token. It does not set the bearer itself, so a test can hold several sessions at once
    // and choose between them for each request.
    std::pair<QString, QByteArray> signInOn(const QString &email, const QString &password, const QString &device)
    {
        const SampleServer::Reply r = server->getAction(
            QStringLiteral("signIn"), "user_id=undefined&email=" + QUrl::toPercentEncoding(email) + "&paswd=" + password
                                          + "&device_id=" + device + "&device_id_old=123");
        return {QString::number(at(r.json(), QStringLiteral("user_id")).toInteger()), r.sessionToken};
    }

private slots:
    // A server that fails to start fails this function, and QTest then skips the tests of the
    // class instead of failing them one by one.
    void initTestCase()
    {
        server = std::make_unique<SampleServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->errorText()));
    }
    // Runs before each data row as well. The bearer is cleared along with the data, so that no row
    // starts out signed in by the one before it.
    void init()
    {
        server->bearer.clear();
        QVERIFY(server->reset());
    }

    // Every action answers with the fields its readers take, of the types
    // they read: "path:t" where t lists the allowed kinds, n number, s text,
    // b boolean, o object, a list, z null ("" is the root).
    void answerShapes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QString>("postForm");
        QTest::addColumn<QStringList>("fields");
        // A GET row leaves the form empty and a POST row leaves the parameters empty;
        // answerShapes() tells from the empty form which kind of request to send.
        const auto get = [](const char *name, const QString &action, const QString &params, const QStringList &fields) {
            QTest::newRow(name) << action << params << QString() << fields;
        };
        const auto post = [](const char *name, const QString &action, const QString &form, const QStringList &fields) {
            QTest::newRow(name) << action << QString() << form << fields;
        };
        // Shared by the rows for signing in, signing up and editing the profile, whose answers
        // have the same form. The picture may be null, since an account need not have one.
        const QStringList account{":o",           "status:n",    "user_id:n",          "email:s",
                                  "first_name:s", "last_name:s", "user_image_url:s|z", "is_admin:n"};
        const QStringList status{":o", "status:n"};
        // Ends in "&" so that it can be put in front of the other parameters. Scoring rows need
        // it: signInAs() finds the administrator's id in it.
        const QString coach = QStringLiteral("user_id=9001&");

        get("getSchools", "getSchools", "",
            {":a", "0.id:s", "0.name:s", "0.mascot:s", "0.city:s", "0.state:s", "0.apple_store:s", "0.google_store:s",
             "0.logo:s", "1.apple_store:s"});
        get("getAppData", "getAppData", "",
            {"appData:o",
             "appData.school_name:s",
             "appData.school_logo:s",
             "appData.school_color:s",
             "appData.school_color2:s",
             "appData.background_color:s",
             "appData.sport_list:a",
             "appData.sport_list.0.sport_id:n",
             "appData.sport_list.0.sport_name:s",
             "appData.sport_list.0.path:s",
             "appData.sport_list.0.screen:s",
             "appData.has_livestream:n",
             "appData.sponsorButtonName:s",
             "appData.gaprefix:s",
             "appData.analytics_key:s",
             "appData.slug:s",
             "appData.app_name:s",
             "appData.screens:o",
             "appData.screens.logout:s",
             "appData.screens.favorites:s"});
        get("deviceRegister", "deviceRegister", "device_id=d1&device_id_old=123&is_ios=0", {":n"});
        get("getList", "getList", "notification_groups=true&user_id=9002",
            {"status:n", "notification_list:a", "notification_list.0.sport_id:n", "notification_list.0.levels:a",
             "notification_list.0.levels.0.level_id:n", "notification_list.0.levels.0.level_name:s",
             "notification_list.0.levels.0.is_favorite:n", "notification_list.0.settings:a",
             "notification_list.0.settings.0.notification_uid:s", "notification_list.0.settings.0.notification_id:n",
             "notification_list.0.settings.0.notification_title:s",
             "notification_list.0.settings.0.notification_flag:n",
             "notification_list.0.settings.0.notification_group:s", "notification_list.0.settings.0.level_id:n",
             "notification_list.0.settings.0.level_name:s"});
        get("getList unknown user", "getList", "notification_groups=true&user_id=1", {"status:n", "errors:o"});
        get("updateDeviceToken", "updateDeviceToken", "user_id=9002&device_token=tok&device_id=d1&is_ios=0", status);
        get("getAdDetail", "getAdDetail", "",
            {"ad_details:a", "ad_details.0.id:n", "ad_details.0.length:n", "ad_details.0.order:n",
             "ad_details.0.banner_title:s", "ad_details.0.url:s", "ad_details.0.image:s", "ad_details.0.banner:s"});
        get("getSport several levels", "getSport", "sport_id=1&level_id=11",
            {"season_list:o",
             "season_list.season_id:n|s",
             "sport_levels:a",
             "sport_levels.2.level_id:n",
             "sport_levels.2.level_name:s",
             "sport_photo:s",
             "sport_record:s",
             "is_scoring_allowed:n",
             "last_game:o",
             "last_game.game_id:n",
             "last_game.game_result:s",
             "last_game.school_score:n",
             "last_game.opp_logo:s",
             "last_game.day_of_week:s",
             "last_game.game_date:s",
             "next_game:o",
             "next_game.game_time:s",
             "next_game.opp_name:s",
             "next_game.game_result:z",
             "latest_video:o",
             "latest_video.video_video_cover:s|z",
             "latest_video.video_url:s",
             "latest_video.video_type:s",
             "latest_news:o",
             "latest_news.news_id:n",
             "latest_news.news_title:s",
             "latest_photos:a",
             "latest_photos.0.photo_thumb:s",
             "screens:o"});
        get("getSport not scored", "getSport", "sport_id=5",
            {"sport_levels.0.level_id:n", "is_scoring_allowed:n", "next_game.game_id:n"});
        get("favourite", "favourite", "user_id=9002&sport_id=2&level_id=21", status);
        get("unFavourite", "unFavourite", "user_id=9002&sport_id=1&level_id=11", status);
        get("getEventList", "getEventList", "sport_id=1&level_id=11&season_id=12",
            {":o",
             "game_list:a",
             "event_list:a",
             "practice_list:a",
             "game_list.0.sort_date:n",
             "game_list.0.game_id:n",
             "game_list.0.game_date:s",
             "game_list.0.formal_date:s",
             "game_list.0.day_of_week:s",
             "game_list.0.game_time:s",
             "game_list.0.gameFlag:n",
             "game_list.0.game_vs_at:s",
             "game_list.0.opp_name:s",
             "game_list.0.opp_nick:s",
             "game_list.0.opp_logo:s",
             "game_list.0.school_score:n",
             "game_list.0.opp_score:n",
             "game_list.0.game_result:s",
             "game_list.0.record:s",
             "game_list.8.school_score:z",
             "game_list.8.game_result:z",
             "practice_list.0.id:n",
             "practice_list.0.date:s",
             "practice_list.0.sort_date:n",
             "practice_list.0.time_start:s",
             "practice_list.0.time_end:s",
             "practice_list.0.title:s",
             "event_list.0.title:s",
             "event_list.0.description:s",
             "event_list.0.formal_date:s"});
        get("getEvent game", "getEvent", "user_id=9002&sport_id=2&level_id=21&season_id=12&event_id=1021",
            {":o",
             "root_sport:n",
             "gameFlag:n",
             "game_vs_at:s",
             "school_name:s",
             "school_nick:s",
             "opp_name:s",
             "opp_nick:s",
             "school_logo:s",
             "opp_logo:s",
             "school_score:n",
             "opp_score:n",
             "record:s",
             "isEndGame:n",
             "scores:a",
             "scores.0.round:n",
             "scores.0.team_a_score:n",
             "scores.0.team_b_score:n",
             "scores.0.time:s",
             "scores.0.round_status:n",
             "scores.4.panelty_kick:a",
             "scores.4.panelty_kick.0.team_a_flag:b",
             "scores.4.panelty_kick.0.team_b_flag:b",
             "isAdmin:n",
             "follow:n",
             "isScoreGameActive:n",
             "game_date:s",
             "formal_date:s",
             "location_name:s",
             "location_address:s",
             "location_image:s",
             "description:s",
             "dismissal:s",
             "departure:s",
             "highlights:a",
             "game_photos:a",
             "game_photos.0.album_id:n",
             "game_photos.0.photo_album_name:s",
             "game_photos.0.photo_album_date:s",
             "game_photos.0.photos.0.photo_id:n",
             "game_photos.0.photos.0.photo_thumb:s",
             "game_photos.0.photos.0.photo_large:s",
             "game_news:a",
             "game_news.0.news_id:n",
             "game_news.0.news_title:s",
             "game_news.0.news_photo:s",
             "game_news.0.news_date:s",
             "game_video:a",
             "game_video.0.video_id:n",
             "game_video.0.video_title:s",
             "game_video.0.video_type:s",
             "game_video.0.video_url:s",
             "game_video.0.video_date:s",
             "game_video.0.video_cover:s|z"});
        get("getEvent game not started", "getEvent", "user_id=9002&sport_id=1&level_id=11&season_id=12&event_id=1006",
            {"scores:z", "school_score:z", "gameFlag:n"});
        get("getEvent practice", "getEvent", "user_id=9002&sport_id=1&level_id=11&season_id=12&event_id=2001",
            {":o",
             "root_sport:n",
             "title:s",
             "date:s",
             "time:s",
             "location_name:s",
             "location_address:s",
             "location_image:s",
             "description:s",
             "dismissal:s",
             "departure:s",
             "photos:a",
             "photos.0.album_id:n",
             "photos.0.photo_album_name:s",
             "photos.0.photos.0.photo_large:s",
             "news:a",
             "news.0.news_id:n",
             "news.0.news_date:s",
             "video:a",
             "video.0.video_url:s",
             "video.0.video_type:s"});
        get("getEvent event", "getEvent", "user_id=9002&sport_id=1&level_id=11&season_id=12&event_id=3001",
            {"title:s", "photos.0.photos.0.photo_thumb:s", "news.0.news_title:s", "video.0.video_title:s"});
        get("getGame", "getGame", "sport_id=1&level_id=11&season_id=12&game_id=1001",
            {":o", "root_sport:n", "gameFlag:n", "game_photos:a", "game_photos.1.album_id:n",
             "game_photos.0.photos.0.photo_large:s"});
        get("followGame", "followGame", "sport_id=1&game_id=1007&user_id=9002&follow=1&device_token=t&is_ios=0",
            {"status:n", "follow:n"});
        get("getLivestream", "getLivestream", "", {"liveStreamUrl:s", "liveStreamDesc:s", "liveStreamNextDate:s"});
        get("boxScore", "boxScore", "sport_id=2&game_id=1021",
            {"isEndGame:n", "root_sport:n", "game_id:n", "scores:a", "scores.3.time:s", "scores.3.team_a_score:n",
             "scores.4.panelty_kick:a", "scores.4.panelty_kick.4.team_b_score:n"});
        get("startGame", "startGame", coach + kFootballToday, status);
        get("updateScore", "updateScore",
            coach + "sport_id=6&game_id=1104&round=3&team_a_score=0&team_b_score=3&time=top&isHomeGame=true", status);
        get("endRound", "endRound", coach + "sport_id=6&game_id=1104&round=3&highlight=", status);
        get("deleteRound", "deleteRound", coach + "sport_id=2&game_id=1021&round=5&isOT=true&penalty_kick=true",
            status);
        get("getRoster", "getRoster", "sport_id=1&level_id=11&season_id=12",
            {"student_list:a", "student_list.0.student_id:n", "student_list.0.student_number:s",
             "student_list.0.student_photo:s", "student_list.0.student_name:s", "student_list.0.student_height:s",
             "student_list.0.student_weight:s", "student_list.0.student_position:s", "student_list.0.pLevel:s",
             "student_list.0.pro_flag:n", "student_list.0.screen:s"});
        get("getStudent pro", "getStudent", "sport_id=1&level_id=11&season_id=NotUsed&student_id=501",
            {"0:a", "0.0.first_name:s", "0.0.last_name:s", "0.0.student_year:s", "0.0.pro_head_photo:s",
             "0.0.pro_cover_photo:s", "0.0.pro_flag:n", "custom_fields:a", "custom_fields.0.custom_label:s",
             "custom_fields.0.custom_data:s", "pro_sports:a", "pro_sports.0.sport_id:n", "pro_sports.0.sport_name:s",
             "pro_sports.0.photos.0.photo_large:s", "pro_sports.0.news.0.news_title:s",
             "pro_sports.0.videos.0.video_url:s"});
        get("getNewsList", "getNewsList", "sport_id=1&level_id=11&season_id=12",
            {"news_list:a", "news_list.0.news_id:n", "news_list.0.news_title:s", "news_list.0.news_photo:s",
             "news_list.0.news_date:s", "news_list.0.screen:s"});
        get("getNews", "getNews", "news_id=801&sport_id=1",
            {"news_list:o", "news_list.news_title:s", "news_list.news_content:s", "news_list.news_credit:s",
             "news_list.news_date:s", "news_list.news_photo:s"});
        get("getMedia", "getMedia", "sport_id=1&season_id=12&student_id=1&level_id=-9001009",
            {"albums:o", "albums.album:a", "albums.album.0.album_id:n", "albums.album.0.album_name:s",
             "albums.album.0.album_date:s", "albums.album.0.screen:s", "albums.album.0.photos.0.photo_thumb:s",
             "albums.videos:a", "albums.videos.0.video_cover:s|z", "albums.videos.2.video_type:s",
             "albums.videos.0.screen:s"});
        get("getAlbum", "getAlbum", "sport_id=1&season_id=12&album_id=901",
            {":o", "album_id:n", "album_name:s", "album_date:s", "photos:a", "photos.5.photo_id:n",
             "photos.5.photo_large:s"});
        get("getStaffList", "getStaffList", "",
            {"staff_list:a", "staff_list.0.staff_id:n", "staff_list.0.staff_name:s", "staff_list.0.staff_title:s",
             "staff_list.0.staff_photo:s", "staff_list.0.staff_bio:s", "staff_list.0.staff_email:s",
             "staff_list.0.staff_phone:s"});
        get("getSocial", "getSocial", "sport_id=1&level_id=11", {":o", "facebook:s", "twitter:s", "instagram:s"});
        get("signIn", "signIn",
            "user_id=undefined&email=fan%40harborpoint.example&paswd=herons-fan&device_id=d1&device_id_old=123",
            account);
        get("signIn refused", "signIn",
            "user_id=undefined&email=fan%40harborpoint.example&paswd=wrong&device_id=d1&device_id_old=123",
            {"status:n", "errors:o"});
        get("resetPassword", "resetPassword", "email=fan@harborpoint.example", status);
        // The action travels in the form itself, and answerShapes() posts the text unchanged to
        // the base address. The user id is "undefined", so nobody is signed in for this row.
        post("signUp", "signUp",
             "school_id=1&api_key=demo-app-key&first_name=Pat&last_name=Lee&email=pat%40example.org&paswd=pw"
             "&user_image=null&udid=1234&action=signUp&user_id=undefined",
             account);
        // Names user 9002, so the row is sent with that account's session, which editing a profile
        // needs.
        post("editProfile", "editProfile",
             "school_id=1&api_key=demo-app-key&first_name=Sam&last_name=Rivers"
             "&email=fan%40harborpoint.example&user_id=9002&action=editProfile",
             account);
        // The encoded value is "[]": an empty list of favourites is a valid order and is answered
        // like a full one.
        post("updateFavouriteList", "updateFavouriteList",
             "action=updateFavouriteList&user_id=9002&favorites_json=%5B%5D", status);
        get("notification", "notification", "user_id=9002&sport_id=1&uid=11_news&flag=0&level_id=11", status);
        get("getUserMessages", "getUserMessages", "user_id=9002",
            {":a", "0.date:s", "0.notifications:a", "0.notifications.0.time:s", "0.notifications.0.sport:s",
             "0.notifications.0.category:s", "0.notifications.0.message:s", "0.notifications.0.route:o",
             "0.notifications.0.route.screenName:s", "0.notifications.0.route.schoolId:s",
             "0.notifications.0.route.sportId:n", "0.notifications.0.route.levelId:n"});
        get("getSponsorList", "getSponsorList", "",
            {"sponsor_list:a", "sponsor_list.0.sponsor_id:n", "sponsor_list.0.sponsor_name:s",
             "sponsor_list.0.sponsor_logo:s"});
        get("getSponsor", "getSponsor", "sponsor_id=42",
            {":o", "sponsor_color:s", "sponsor_tagline:s", "sponsor_video:s", "video_type:s", "video_cover:s|z",
             "sponsor_phone:s", "twitter_url:s"});
        get("getSchool", "getSchool", "",
            {":o", "school_logo:s", "school_tagline:s", "school_video:s", "zip:s", "school_phone:s",
             "instagram_url:s"});
        get("getAboutCompany", "getAboutCompany", "",
            {":o", "company_logo:s", "bg_color:s", "company_bio:s", "company_email:s", "review_android:s",
             "review_ios:s"});
    }
    void answerShapes()
    {
        QFETCH(QString, action);
        QFETCH(QString, params);
        QFETCH(QString, postForm);
        QFETCH(QStringList, fields);
        // One of the two texts is empty in each row, so joining them gives the request that will
        // be sent, and the user id is found in either.
        signInAs(params + postForm);
        const SampleServer::Reply reply = postForm.isEmpty() ? server->getAction(action, params)
                                                             : server->postBody(server->baseUrl(), postForm.toUtf8());
        server->bearer.clear();
        // Refusals with 400 and 404 are let through because some rows describe the shape of an
        // error answer. A 401 or 403 fails here, which shows at once that a row was sent without
        // the session it needs.
        QVERIFY2(reply.httpStatus == 200 || reply.httpStatus == 404 || reply.httpStatus == 400,
                 qPrintable(QString::number(reply.httpStatus)));
        const QJsonValue root = reply.json();
        QVERIFY2(!root.isUndefined(), reply.body.constData());
        // A field that is missing is Undefined, which none of these six letters stands for, so a
        // field listed by a row has to be present; null must be allowed by name with z.
        static const QHash<QChar, QJsonValue::Type> kinds{{'n', QJsonValue::Double}, {'s', QJsonValue::String},
                                                          {'b', QJsonValue::Bool},   {'o', QJsonValue::Object},
                                                          {'a', QJsonValue::Array},  {'z', QJsonValue::Null}};
        for (const QString &field : fields) {
            // Splits at the last colon. "season_list.season_id:n|s" gives the path and the two
            // kinds n and s, of which one must fit; ":o" has its colon at 0, so the path is empty
            // and at() returns the root.
            const qsizetype colon = field.lastIndexOf(QLatin1Char(':'));
            QVERIFY2(colon >= 0, qPrintable(field));
            const QJsonValue value = at(root, field.left(colon));
            bool allowed = false;
            for (const QString &kind : field.mid(colon + 1).split(QLatin1Char('|')))
                allowed =
                    allowed || (kind.size() == 1 && kinds.value(kind.at(0), QJsonValue::Undefined) == value.type());
            // The message gives the number of the type found and the start of the body, enough to
            // see which answer was wrong without running the row again.
            QVERIFY2(allowed, qPrintable(field + QStringLiteral(" is ") + QString::number(int(value.type()))
                                         + QStringLiteral(" in ") + QString::fromUtf8(reply.body.left(400))));
        }
        // Searches the raw text, so a short form of a picture address that was not expanded is
        // found in any field, also in those the row does not list.
        QVERIFY2(!reply.body.contains("img:") && !reply.body.contains("host:/"), "unexpanded picture reference");
        QVERIFY2(!reply.body.contains("\"data\":{"), "an answer in an envelope");
    }

    void deviceRegisterAnswersBareId()
    {
        const SampleServer::Reply reply = server->getAction(QStringLiteral("deviceRegister"),
                                                            QStringLiteral("device_id=abc&device_id_old=123&is_ios=0"));
        // The answer is a plain number and not an object, so at() is not needed to read it.
        QVERIFY(reply.json().isDouble());
        const QString id = QString::number(reply.json().toInteger());
        // The new id is used at once as a user id. The list knows it and answers status 1, while
        // 77777, which was never given out, gets status 0. No session is sent, as the id belongs
        // to a device and not to an account.
        QCOMPARE(at(ok(QStringLiteral("getList"), QStringLiteral("notification_groups=true&user_id=") + id),
                    QStringLiteral("status"))
                     .toInt(),
                 1);
        QCOMPARE(at(ok(QStringLiteral("getList"), QStringLiteral("notification_groups=true&user_id=77777")),
                    QStringLiteral("status"))
                     .toInt(),
                 0);
    }

    // Pictures and stand-in pages come from the server itself.
    void picturesAreServedHere_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("type");
        // QTest calls a data function before init() of its rows, but after initTestCase(), so the
        // server is already there to be asked for the addresses it gives out.
        const QString logo = at(ok(QStringLiteral("getAppData")), QStringLiteral("appData.school_logo")).toString();
        QTest::newRow("school logo") << logo << QByteArray("image/png");
        QTest::newRow("thumbnail") << at(ok(QStringLiteral("getAlbum"),
                                            QStringLiteral("sport_id=1&season_id=12&album_id=901")),
                                         QStringLiteral("photos.0.photo_thumb"))
                                          .toString()
                                   << QByteArray("image/jpeg");
        QTest::newRow("still") << server->rootUrl() + QStringLiteral("/vi/HeronsClip51/maxresdefault.jpg")
                               << QByteArray("image/jpeg");
        // The video id decodes to a script tag. The player page has to be delivered without that
        // tag in its text, which the test checks for each row.
        QTest::newRow("player") << server->rootUrl() + QStringLiteral("/players/youtube.php?videoId=%3Cscript%3E")
                                << QByteArray("text/html; charset=utf-8");
        QTest::newRow("video record") << server->rootUrl() + QStringLiteral("/api/v2/video/700052.json")
                                      << QByteArray("application/json");
    }
    void picturesAreServedHere()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, type);
        // Checked before the request: an address that leads to another host would make the test
        // depend on the network.
        QVERIFY2(address.startsWith(server->rootUrl() + QLatin1Char('/')), qPrintable(address));
        const SampleServer::Reply reply = server->get(address);
        QCOMPARE(reply.httpStatus, 200);
        QCOMPARE(reply.contentType, type);
        QVERIFY(!reply.body.contains("<script>"));
        // A right content type can still come with a broken body, so the picture has to decode as
        // well.
        if (type.startsWith("image/"))
            QVERIFY(!QImage::fromData(reply.body).isNull());
    }

    void badRequestsAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("httpStatus");
        const QString base = server->baseUrl();
        // Text that is no number is a malformed request and gives 400, whereas the well-formed but
        // unknown sport 99 below gives 404. The same split holds for schools: 400 when it is left
        // out, 404 when it is unknown.
        QTest::newRow("id not a number") << server->actionUrl("getSport", "sport_id=1;DROP") << 400;
        QTest::newRow("id with blank") << server->actionUrl("getRoster", "sport_id=1%200&level_id=11") << 400;
        QTest::newRow("unknown sport") << server->actionUrl("getSport", "sport_id=99") << 404;
        QTest::newRow("unknown action") << server->actionUrl("getSecrets", "") << 404;
        QTest::newRow("path in id") << server->actionUrl("getNews", "news_id=..%2F..%2Fetc%2Fpasswd&sport_id=1") << 400;
        // Written out from the base address, so that the key or the school can be left out or
        // changed. A missing key and a wrong one get the same 401.
        QTest::newRow("no api key") << base + "?school_id=1&action=getSchool" << 401;
        QTest::newRow("wrong api key") << base + "?school_id=1&api_key=nope&action=getSchool" << 401;
        QTest::newRow("unknown school") << base + "?school_id=77&api_key=demo-app-key&action=getSchool" << 404;
        QTest::newRow("no school") << base + "?api_key=demo-app-key&action=getSchool" << 400;
        QTest::newRow("picture name") << server->rootUrl() + "/img/logo/..%2Fsecret.png" << 404;
    }
    void badRequestsAreRefused()
    {
        QFETCH(QString, address);
        QFETCH(int, httpStatus);
        const SampleServer::Reply reply = server->get(address);
        QCOMPARE(reply.httpStatus, httpStatus);
        // Only the API answers refusals with JSON; the picture row has no such body. The default
        // of -1 keeps a missing status from being taken for 0.
        if (address.contains(QLatin1String("/v5")))
            QCOMPARE(at(reply.json(), QStringLiteral("status")).toInt(-1), 0);
    }

    void scoringNeedsAnAdministrator_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("params");
        // The football rows name a game that has not started. That must not matter: the request is
        // refused for its user with 403 before the state of the game is judged.
        QTest::newRow("startGame") << "startGame" << kFootballToday;
        QTest::newRow("updateScore") << "updateScore"
                                     << kFootballToday
                                            + "&round=1&team_a_score=7&time=10:00&team_b_score=0&isHomeGame=true";
        QTest::newRow("endRound") << "endRound" << kFootballToday + "&round=1&highlight=x";
        // Names a game that has rounds to lose, so that a deletion carried out in spite of the
        // refusal would show in the count at the end of the test.
        QTest::newRow("deleteRound") << "deleteRound"
                                     << "sport_id=2&game_id=1021&round=4&isOT=true";
    }
    void scoringNeedsAnAdministrator()
    {
        QFETCH(QString, action);
        QFETCH(QString, params);
        // The administrator without a session is refused too.
        for (const char *user : {"user_id=9002&", "user_id=undefined&", "", "user_id=9001&"})
            QCOMPARE(statusOf(action, QLatin1String(user) + params), 403);
        // The refused requests must also have left the data alone: the game still has its five
        // rounds, the penalty round included.
        QCOMPARE(at(ok(QStringLiteral("boxScore"), QStringLiteral("sport_id=2&game_id=1021")), QStringLiteral("scores"))
                     .toArray()
                     .size(),
                 5);
    }

    void unscoredSportIsRefused()
    {
        // Cross Country is not scored live, whoever asks.
        QCOMPARE(at(ok(QStringLiteral("getSport"), QStringLiteral("sport_id=5")), QStringLiteral("is_scoring_allowed"))
                     .toInt(),
                 0);
        // Signs in the administrator, so that the 403 below can only come from the sport and not
        // from a missing right.
        signInAs(QStringLiteral("user_id=9001"));
        QCOMPARE(statusOf(QStringLiteral("startGame"), QStringLiteral("user_id=9001&sport_id=5&game_id=1059")), 403);
        QVERIFY(at(ok(QStringLiteral("getEvent"), QStringLiteral("user_id=9001&sport_id=5&level_id=51&event_id=1059")),
                   QStringLiteral("scores"))
                    .isNull());
        // A race has places, not wins: its finals carry no result letter.
        const QJsonArray games =
            at(ok(QStringLiteral("getEventList"), QStringLiteral("sport_id=5&level_id=51&season_id=12")),
               QStringLiteral("game_list"))
                .toArray();
        // Without this check an empty list would let the loop below pass without testing anything.
        QVERIFY(!games.isEmpty());
        for (const QJsonValue &g : games) {
            QVERIFY(g[QStringLiteral("game_result")].isNull());
            QVERIFY(g[QStringLiteral("school_score")].isNull());
        }
    }

    // What the next screens need to be tried by hand and in tests.
    void demoCoversTheScreens_data()
    {
        // The root sport expected in the records, followed by the sport and the level that are
        // asked for.
        QTest::addColumn<int>("root");
        QTest::addColumn<int>("sport");
        QTest::addColumn<int>("level");
        QTest::newRow("innings") << 1 << 6 << 61;
        QTest::newRow("penalty shots") << 26 << 7 << 71;
        QTest::newRow("hockey") << 34 << 8 << 81;
    }
    void demoCoversTheScreens()
    {
        QFETCH(int, root);
        QFETCH(int, sport);
        QFETCH(int, level);
        const QString params = QStringLiteral("sport_id=%1&level_id=%2&season_id=12").arg(sport).arg(level);
        int finals = 0;
        for (const QJsonValue &g :
             at(ok(QStringLiteral("getEventList"), params), QStringLiteral("game_list")).toArray()) {
            // A gameFlag of 2 marks a finished game; a game in progress has 1. Only finished games
            // are sure to have rounds and a result.
            if (g[QStringLiteral("gameFlag")].toInt() != 2)
                continue;
            ++finals;
            // The list's game_id serves as the event_id of the game page, so this also shows that
            // each finished game in the list can be opened.
            const QJsonValue record =
                ok(QStringLiteral("getEvent"),
                   params + QStringLiteral("&event_id=%1").arg(g[QStringLiteral("game_id")].toInt()));
            QCOMPARE(at(record, QStringLiteral("root_sport")).toInt(), root);
            QVERIFY(at(record, QStringLiteral("scores")).toArray().size() >= 2);
            QVERIFY(!at(record, QStringLiteral("game_result")).toString().isEmpty());
        }
        // Makes sure that the loop found something to check: two finished games for each sport.
        QVERIFY(finals >= 2);
    }

    void demoHasTheRestOfItsCases()
    {
        // A game in progress: started, its current round open, not final.
        const QJsonValue live =
            ok(QStringLiteral("getEvent"), QStringLiteral("sport_id=6&level_id=61&season_id=12&event_id=1104"));
        // Read by index: the third round has a null status and is the open one, the second has
        // status 2 and is closed. Together with gameFlag 1 this is a game in its third round.
        QCOMPARE(at(live, QStringLiteral("gameFlag")).toInt(), 1);
        QVERIFY(at(live, QStringLiteral("scores.2.round_status")).isNull());
        QCOMPARE(at(live, QStringLiteral("scores.1.round_status")).toInt(), 2);
        // A penalty-shot final and a game with two albums.
        QVERIFY(at(ok(QStringLiteral("getEvent"), QStringLiteral("sport_id=7&level_id=71&event_id=1112")),
                   QStringLiteral("scores.4.panelty_kick"))
                    .isArray());
        QCOMPARE(at(ok(QStringLiteral("getEvent"), QStringLiteral("sport_id=1&level_id=11&event_id=1001")),
                    QStringLiteral("game_photos"))
                     .toArray()
                     .size(),
                 2);
        // Last season: its own games and album, none of this season's.
        const QJsonValue last =
            ok(QStringLiteral("getEventList"), QStringLiteral("sport_id=1&level_id=11&season_id=11"));
        // The number of games and the first id belong to season 11 alone; a season_id that was
        // ignored would bring the games of season 12 and fail both checks.
        QCOMPARE(at(last, QStringLiteral("game_list")).toArray().size(), 2);
        QCOMPARE(at(last, QStringLiteral("game_list.0.game_id")).toInt(), 1131);
        QCOMPARE(at(ok(QStringLiteral("getMedia"), QStringLiteral("sport_id=1&season_id=11&level_id=11")),
                    QStringLiteral("albums.album.0.album_id"))
                     .toInt(),
                 921);
        // The stream address carries a query of its own.
        QVERIFY(QUrl(at(ok(QStringLiteral("getLivestream")), QStringLiteral("liveStreamUrl")).toString()).hasQuery());

        // Notification-centre routes of every kind, one into another school.
        QSet<QString> kinds;
        // Sets, because the same kind of route and the same school may appear in several messages;
        // only their presence counts.
        QSet<QString> schools;
        // Messages belong to an account and are given out only under its own session.
        signInAs(QStringLiteral("user_id=9002"));
        const QJsonArray days = ok(QStringLiteral("getUserMessages"), QStringLiteral("user_id=9002")).toArray();
        server->bearer.clear();
        for (const QJsonValue &day : days)
            for (const QJsonValue &n : day[QStringLiteral("notifications")].toArray()) {
                kinds.insert(n[QStringLiteral("route")][QStringLiteral("screenName")].toString());
                schools.insert(n[QStringLiteral("route")][QStringLiteral("schoolId")].toString());
            }
        // The kinds listed must all occur. Further kinds in the demo data are no error.
        for (const char *kind : {"scheduleHome", "rosterList", "newsHome", "photo", "video", "newsDetail",
                                 "scheduleDetail", "proRoster", "proRosterMoreContent", "mediaAlbumGalleryDetailView"})
            QVERIFY2(kinds.contains(QLatin1String(kind)), kind);
        // School 4 is the other school of the demo data, so following this message means changing
        // schools.
        QVERIFY(schools.contains(QStringLiteral("4")));
    }

    void secondSchoolHasContent()
    {
        // Builds the address by hand because ok() and statusOf() have no way to name another
        // school. The three values are filled in by one arg() call, so a percent sign in params is
        // not mistaken for another placeholder.
        const auto atSchool = [&](const QString &action, const QString &params) {
            const QString url = server->baseUrl()
                                + QStringLiteral("?school_id=4&api_key=%1&action=%2&%3")
                                      .arg(QLatin1String(SampleServer::ApiKey), action, params);
            return server->get(url);
        };
        const SampleServer::Reply app = atSchool(QStringLiteral("getAppData"), {});
        QCOMPARE(app.httpStatus, 200);
        const QJsonArray sports = at(app.json(), QStringLiteral("appData.sport_list")).toArray();
        QVERIFY(!sports.isEmpty());
        // From here each step takes its ids from the answer before: the sport from the app data,
        // the level from the sport's page, then the games and the roster of that level. The demo
        // ids of this school can change without touching the test.
        const int sport = sports.at(0)[QStringLiteral("sport_id")].toInt();
        const QJsonValue home = atSchool(QStringLiteral("getSport"), QStringLiteral("sport_id=%1").arg(sport)).json();
        QVERIFY(at(home, QStringLiteral("last_game.game_id")).isDouble());
        const QString level = QString::number(at(home, QStringLiteral("sport_levels.0.level_id")).toInt());
        QVERIFY(!at(atSchool(QStringLiteral("getEventList"),
                             QStringLiteral("sport_id=%1&level_id=%2").arg(sport).arg(level))
                        .json(),
                    QStringLiteral("game_list"))
                     .toArray()
                     .isEmpty());
        QVERIFY(
            !at(atSchool(QStringLiteral("getRoster"), QStringLiteral("sport_id=%1&level_id=%2").arg(sport).arg(level))
                    .json(),
                QStringLiteral("student_list"))
                 .toArray()
                 .isEmpty());
        QCOMPARE(atSchool(QStringLiteral("getStaffList"), {}).json()[QStringLiteral("staff_list")].toArray().size(), 1);
        // The account is the same in both schools, but the list must have one entry for each sport
        // of the school asked, not of the one where it signed in.
        signInAs(QStringLiteral("user_id=9002"));
        QVERIFY(atSchool(QStringLiteral("getList"), QStringLiteral("notification_groups=true&user_id=9002"))
                    .json()[QStringLiteral("notification_list")]
                    .toArray()
                    .size()
                == sports.size());
        // Each school sees only its own sports.
        QCOMPARE(atSchool(QStringLiteral("getSport"), QStringLiteral("sport_id=1")).httpStatus, 404);
        // The same rule from the other side: this sport exists, but the first school does not have
        // it.
        QCOMPARE(statusOf(QStringLiteral("getSport"), QStringLiteral("sport_id=%1").arg(sport)), 404);
    }

    void liveScoringShowsOnTheGamePages()
    {
        const QString coach = QStringLiteral("user_id=9001&") + kFootballToday;
        // The text holds the administrator's id, so the session set here covers all scoring
        // requests of the test.
        signInAs(coach);
        const QString event = QStringLiteral("getEvent");
        const QString eventParams = QStringLiteral("user_id=9001&sport_id=1&level_id=11&season_id=12&event_id=1006");
        QCOMPARE(at(ok(event, eventParams), QStringLiteral("isAdmin")).toInt(), 1);
        // Before the start there is no list of rounds at all, not an empty one.
        QVERIFY(at(ok(event, eventParams), QStringLiteral("scores")).isNull());
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 200);
        // Home game: the left side (team a) is the opponent.
        QCOMPARE(statusOf(QStringLiteral("updateScore"),
                          coach + "&round=1&team_a_score=3&time=02:10&team_b_score=7&isHomeGame=true"),
                 200);
        // Refused with 409 because a score has been entered since. A second start right after the
        // first, before any score, is taken as a repeat and answered with 200, as
        // repeatsOfAppliedScoringAreDone() shows.
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 409);
        // A refused close changes nothing: no highlight, the round stays open.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=1&highlight=Refused&addPK=true"), 400);
        QVERIFY(at(ok(QStringLiteral("boxScore"), kFootballToday), QStringLiteral("scores.0.round_status")).isNull());
        // The text is sent encoded and must come back in the game page as "Opening drive & score".
        // Closing round 1 also opens round 2, which the next request fills.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=1&highlight=Opening%20drive%20%26%20score"), 200);
        QCOMPARE(statusOf(QStringLiteral("updateScore"),
                          coach + "&round=2&team_a_score=0&time=00:00&team_b_score=14&isHomeGame=true"),
                 200);
        // Round 9 has not been opened, so its score has no place to go.
        QCOMPARE(statusOf(QStringLiteral("updateScore"),
                          coach + "&round=9&team_a_score=0&time=00:00&team_b_score=1&isHomeGame=true"),
                 400);

        // The same first round seen from two sides: the score sheet gives back 3 and 7 as entered,
        // with the opponent as team a, while the game page puts the school first and so shows 7
        // for team a.
        const QJsonValue box = ok(QStringLiteral("boxScore"), kFootballToday);
        QCOMPARE(at(box, QStringLiteral("scores.0.team_a_score")).toInt(), 3);
        QCOMPARE(at(box, QStringLiteral("scores.0.team_b_score")).toInt(), 7);
        const QJsonValue record = ok(event, eventParams);
        QCOMPARE(at(record, QStringLiteral("scores.0.team_a_score")).toInt(), 7); // the school
        // 7 from the first round and 14 from the second. The refused point for round 9 would have
        // made it 22.
        QCOMPARE(at(record, QStringLiteral("school_score")).toInt(), 21);
        QCOMPARE(at(record, QStringLiteral("highlights.0")).toString(), QStringLiteral("Opening drive & score"));

        QCOMPARE(statusOf(QStringLiteral("deleteRound"), coach + "&round=2"), 400); // regulation rounds stay
        // Ends the game in its second round; it need not have run through all regulation rounds.
        // With 21 to 3 for the school the result below is "W".
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=2&highlight=&isEndGame=true"), 200);
        const QJsonValue final = ok(event, eventParams);
        QCOMPARE(at(final, QStringLiteral("gameFlag")).toInt(), 2);
        QCOMPARE(at(final, QStringLiteral("game_result")).toString(), QStringLiteral("W"));
    }

    void penaltyRoundRoundTrip()
    {
        const QString coach = QStringLiteral("user_id=9001&") + kSoccerToday;
        signInAs(coach);
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 200);
        // Plays four rounds, each scored and then closed. The comparison round == 1 turns into 1
        // or 0, so the single goal falls in the first round and the others stay at 0.
        for (int round = 1; round <= 4; ++round) {
            QCOMPARE(
                statusOf(QStringLiteral("updateScore"),
                         coach
                             + QStringLiteral("&round=%1&team_a_score=%2&time=10:00&team_b_score=0&isHomeGame=false")
                                   .arg(round)
                                   .arg(round == 1)),
                200);
            // Only the last close asks for a penalty round. The fifth entry of the list is then
            // that round and not another period of play, and it starts with five kicks ready to be
            // filled in.
            QCOMPARE(statusOf(QStringLiteral("endRound"), coach
                                                              + QStringLiteral("&round=%1&highlight=h&isOT=true%2")
                                                                    .arg(round)
                                                                    .arg(round == 4 ? "&addPK=true" : "")),
                     200);
        }
        QCOMPARE(
            at(ok(QStringLiteral("boxScore"), kSoccerToday), QStringLiteral("scores.4.panelty_kick")).toArray().size(),
            5);
        // Five kicks as the client sends them, encoded because braces and quotes cannot stand in a
        // query. The first goes in for team a, the second for team b, the rest for nobody.
        const QByteArray kicks = QUrl::toPercentEncoding(QStringLiteral(
            R"({"panelty_kick":[{"team_a_flag":true,"team_b_flag":false},{"team_a_flag":false,"team_b_flag":true},)"
            R"({"team_a_flag":true,"team_b_flag":false},{"team_a_flag":false,"team_b_flag":false},{"team_a_flag":false,"team_b_flag":false}]})"));
        // Sends no round number: the kicks themselves tell which round is meant. The other score
        // fields are sent as 0.
        QCOMPARE(statusOf(QStringLiteral("updateScore"), coach + "&team_a_score=0&time=0&team_b_score=0&panelty_kick="
                                                             + QString::fromLatin1(kicks) + "&isHomeGame=false"),
                 200);
        // Closing the last extra round again keeps the kicks entered.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=4&highlight=&isOT=true&addPK=true"), 200);
        // The score sheet reads the opponent as team a, the game pages the school.
        const QJsonValue box = ok(QStringLiteral("boxScore"), kSoccerToday);
        // Sent with isHomeGame=false, where team a is the school. Its first kick therefore counts
        // for team b on the score sheet, and the opponent's second kick for team a. The game page
        // keeps the school as team a and shows the first flag as true.
        QCOMPARE(at(box, QStringLiteral("scores.4.panelty_kick.0.team_b_score")).toInt(), 1);
        QCOMPARE(at(box, QStringLiteral("scores.4.panelty_kick.1.team_a_score")).toInt(), 1);
        const QJsonValue record = ok(QStringLiteral("getEvent"),
                                     QStringLiteral("user_id=9001&sport_id=2&level_id=21&season_id=12&event_id=1025"));
        QCOMPARE(at(record, QStringLiteral("scores.4.panelty_kick.0.team_a_flag")).toBool(), true);
        QCOMPARE(statusOf(QStringLiteral("deleteRound"), coach + "&round=5&isOT=true&penalty_kick=true"), 200);
        // With the penalty round removed only four entries are left, so index 4 is past the end
        // and at() returns Undefined.
        QVERIFY(at(ok(QStringLiteral("boxScore"), kSoccerToday), QStringLiteral("scores.4")).isUndefined());
    }

    void accountRoundTrip()
    {
        const SampleServer::Reply device = server->getAction(QStringLiteral("deviceRegister"),
                                                             QStringLiteral("device_id=d1&device_id_old=123&is_ios=0"));
        const QString anonymous = QString::number(device.json().toInteger());
        // Marked before there is an account. The same favourite is looked up after the sign-up, to
        // show that it was carried over.
        QCOMPARE(statusOf(QStringLiteral("favourite"), "user_id=" + anonymous + "&sport_id=3&level_id=32"), 200);
        server->bearer = device.sessionToken; // the device's own anonymous user

        // A small real picture, because the answer's picture address is later fetched and has to
        // decode as an image.
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 80);
        const QString photo = QString::fromLatin1(jpeg.toBase64());
        // The user_id field names the anonymous user, and the bearer set above proves that this
        // device owns it. Both are needed for the account to take over that id.
        const SampleServer::Reply signUp = server->post(server->baseUrl(), form({{"school_id", "1"},
                                                                                 {"api_key", SampleServer::ApiKey},
                                                                                 {"first_name", "Pat"},
                                                                                 {"last_name", "Lee"},
                                                                                 {"email", "pat+herons@example.org"},
                                                                                 {"paswd", "first pass&1"},
                                                                                 {"user_image", photo},
                                                                                 {"udid", "1234"},
                                                                                 {"action", "signUp"},
                                                                                 {"user_id", anonymous}}));
        QCOMPARE(at(signUp.json(), QStringLiteral("status")).toInt(), 1);
        QCOMPARE(at(signUp.json(), QStringLiteral("user_id")).toInteger(), anonymous.toLongLong()); // favourites kept
        // The account's own requests from here on carry its session.
        server->bearer = signUp.sessionToken;
        const QString image = at(signUp.json(), QStringLiteral("user_image_url")).toString();
        QVERIFY(!QImage::fromData(server->get(image).body).isNull());
        // The same mail address with capitals counts as taken, so this sign-up gets status 0.
        QCOMPARE(at(server
                        ->post(server->baseUrl(), form({{"school_id", "1"},
                                                        {"api_key", SampleServer::ApiKey},
                                                        {"first_name", "A"},
                                                        {"last_name", "B"},
                                                        {"email", "PAT+herons@example.org"},
                                                        {"paswd", "x"},
                                                        {"user_image", "null"},
                                                        {"udid", "1234"},
                                                        {"action", "signUp"},
                                                        {"user_id", "undefined"}}))
                        .json(),
                    QStringLiteral("status"))
                     .toInt(),
                 0);

        // Signs in as another device, "laptop". A sign-in ends the earlier session of the same
        // device only, so these attempts leave the session in the bearer usable. Only the status
        // is kept; the bearer does not change.
        const auto signIn = [&](const QString &password) {
            return at(ok(QStringLiteral("signIn"),
                         "user_id=undefined&email=" + QUrl::toPercentEncoding("pat+herons@example.org")
                             + "&paswd=" + QUrl::toPercentEncoding(password) + "&device_id=laptop&device_id_old=123"),
                      QStringLiteral("status"))
                .toInt();
        };
        QCOMPARE(signIn("first pass&1"), 1);
        QCOMPARE(signIn("wrong"), 0);

        // The fixed fields change the last name; a call adds the password fields it wants to try.
        // The result is the status in the answer, 1 for done and 0 for refused.
        const auto edit = [&](std::initializer_list<std::pair<QString, QString>> extra) {
            QUrlQuery q = form({{"school_id", "1"},
                                {"api_key", SampleServer::ApiKey},
                                {"first_name", "Pat"},
                                {"last_name", "Morgan"},
                                {"email", "pat+herons@example.org"},
                                {"user_id", anonymous},
                                {"action", "editProfile"}});
            for (const auto &[k, v] : extra)
                q.addQueryItem(k, v);
            return at(server->post(server->baseUrl(), q).json(), QStringLiteral("status")).toInt();
        };
        // A new password is taken only along with the right current one: missing and wrong are
        // refused, and the third attempt succeeds. The two sign-ins that follow show that the old
        // password stopped working and the new one works.
        QCOMPARE(edit({{"new_paswd", "second"}}), 0); // no current password
        QCOMPARE(edit({{"old_paswd", "wrong"}, {"new_paswd", "second"}}), 0);
        QCOMPARE(edit({{"old_paswd", "first pass&1"}, {"new_paswd", "second"}}), 1);
        QCOMPARE(signIn("first pass&1"), 0);
        QCOMPARE(signIn("second"), 1);

        const QJsonValue list = ok(QStringLiteral("getList"), "notification_groups=true&user_id=" + anonymous);
        // Index 2 is sport 3 and its second level is 32, the favourite set before the sign-up.
        QCOMPARE(at(list, QStringLiteral("notification_list.2.levels.1.is_favorite")).toInt(), 1);
        // Turns the two marks around: level 32 of sport 3 is taken out and level 11 of sport 1 is
        // put in. Both are read back by their position in the list below.
        const QString favourites =
            QStringLiteral(R"([{"sport_id":3,"levels":[{"level_id":32,"level_name":"JV","is_favorite":0}]},)"
                           R"({"sport_id":1,"levels":[{"level_id":11,"level_name":"Varsity","is_favorite":1}]}])");
        QCOMPARE(at(server
                        ->post(server->baseUrl(), form({{"action", "updateFavouriteList"},
                                                        {"user_id", anonymous},
                                                        {"favorites_json", favourites}}))
                        .json(),
                    QStringLiteral("status"))
                     .toInt(),
                 1);
        // Switches off one option of level 11; it is the third in that sport's settings, hence
        // index 2 below.
        QCOMPARE(statusOf(QStringLiteral("notification"),
                          "user_id=" + anonymous + "&sport_id=1&uid=11_news&flag=0&level_id=11"),
                 200);
        const QJsonValue after = ok(QStringLiteral("getList"), "notification_groups=true&user_id=" + anonymous);
        QCOMPARE(at(after, QStringLiteral("notification_list.2.levels.1.is_favorite")).toInt(), 0);
        QCOMPARE(at(after, QStringLiteral("notification_list.0.levels.0.is_favorite")).toInt(), 1);
        QCOMPARE(at(after, QStringLiteral("notification_list.0.settings.2.notification_flag")).toInt(), 0);

        // What the log shows of it: no password in the clear.
        const QJsonArray signUps = server->requests(QStringLiteral("signUp"));
        // The refused second sign-up is logged too. What was sent in the form is found under
        // "form", what came in the address under "params", and the password has to be masked in
        // both.
        QCOMPARE(signUps.size(), 2);
        QCOMPARE(at(signUps.at(0), QStringLiteral("method")).toString(), QStringLiteral("POST"));
        QCOMPARE(at(signUps.at(0), QStringLiteral("form.paswd")).toString(), QStringLiteral("***"));
        QCOMPARE(at(signUps.at(0), QStringLiteral("form.email")).toString(), QStringLiteral("pat+herons@example.org"));
        QCOMPARE(at(server->requests(QStringLiteral("signIn")).at(0), QStringLiteral("params.paswd")).toString(),
                 QStringLiteral("***"));
    }

    // A request applied once but whose answer was lost is sent again: the
    // repeat is answered as done and changes nothing; what does not repeat
    // the last change of a game still is refused.
    void repeatsOfAppliedScoringAreDone()
    {
        const QString coach = QStringLiteral("user_id=9001&") + kFootballToday;
        signInAs(coach);
        // Asks the server afresh on each call, so the count can be followed between the steps.
        const auto rounds = [&] {
            return at(ok(QStringLiteral("boxScore"), kFootballToday), QStringLiteral("scores")).toArray().size();
        };
        const auto highlights = [&] {
            return at(ok(QStringLiteral("getEvent"),
                         QStringLiteral("user_id=9001&sport_id=1&level_id=11&season_id=12&event_id=1006")),
                      QStringLiteral("highlights"))
                .toArray();
        };
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 200);
        // Nothing has happened in the game since the first start, so this is a repeat: 200 again,
        // and still a single round.
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 200);
        QCOMPARE(rounds(), 1);
        for (int round = 1; round <= 4; ++round) {
            // Each close is sent twice with the same words. The first opens the next round, the
            // second must open none: after round 1 there are 2 rounds, after round 4 there are 5.
            for (int time = 0; time < 2; ++time)
                QCOMPARE(
                    statusOf(QStringLiteral("endRound"), coach + QStringLiteral("&round=%1&highlight=Q%1").arg(round)),
                    200);
            QCOMPARE(rounds(), round + 1);
        }
        // Four entries and not eight: a repeat adds no second highlight.
        QCOMPARE(highlights(), (QJsonArray{"Q1", "Q2", "Q3", "Q4"}));
        // Closing an earlier round again with other words is no repeat.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=5&highlight=OT"), 200);
        QCOMPARE(rounds(), 6);
        // The first deletion takes the count from 6 to 5. The second names a round that is already
        // gone and is answered as done, without touching round 5.
        for (int time = 0; time < 2; ++time)
            QCOMPARE(statusOf(QStringLiteral("deleteRound"), coach + "&round=6&isOT=true"), 200);
        QCOMPARE(rounds(), 5);
        QCOMPARE(statusOf(QStringLiteral("deleteRound"), coach + "&round=4"), 400);
        // Round 5 was closed before with "OT". With round 6 deleted it is the last round again and
        // can be closed anew, now ending the game; the repeat adds no second "Final".
        for (int time = 0; time < 2; ++time)
            QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=5&highlight=Final&isOT=true&isEndGame=true"),
                     200);
        // Once ended, only "updateScore" changes the game.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=5&highlight=Late&isOT=true"), 409);
        // An empty highlight differs from the "Final" that ended the game, so this is no repeat
        // either and gets 409.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=5&highlight="), 409);
        QCOMPARE(rounds(), 5);
        QCOMPARE(highlights(), (QJsonArray{"Q1", "Q2", "Q3", "Q4", "OT", "Final"}));
        // Correcting a score stays possible after the end, unlike closing a round.
        QCOMPARE(statusOf(QStringLiteral("updateScore"),
                          coach + "&round=5&team_a_score=1&time=00:00&team_b_score=0&isHomeGame=true"),
                 200);

        // A penalty round deleted twice.
        const QString soccer = QStringLiteral("user_id=9001&sport_id=2&game_id=1021");
        // The same rule for a penalty round: five rounds become four, and the second request does
        // not take the fourth.
        for (int time = 0; time < 2; ++time)
            QCOMPARE(statusOf(QStringLiteral("deleteRound"), soccer + "&round=5&isOT=true&penalty_kick=true"), 200);
        QCOMPARE(at(ok(QStringLiteral("boxScore"), QStringLiteral("sport_id=2&game_id=1021")), QStringLiteral("scores"))
                     .toArray()
                     .size(),
                 4);
    }

    // A round's points fit the sheet's three digits; the totals of the game
    // pages are the sums of such rounds.
    void scoresAreBounded_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The status expected for the score itself; closing the round has to succeed in all rows.
        QTest::addColumn<int>("status");
        QTest::newRow("the most") << "999"
                                  << "999" << 200;
        QTest::newRow("one more, left") << "1000"
                                        << "0" << 400;
        QTest::newRow("one more, right") << "0"
                                         << "1000" << 400;
        // A number that still fits an int, but whose sum over two rounds would not. It is refused
        // by the same limit as 1000.
        QTest::newRow("the largest 32-bit number") << "2147483647"
                                                   << "2147483647" << 400;
    }
    void scoresAreBounded()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, status);
        const QString coach = QStringLiteral("user_id=9001&") + kFootballToday;
        signInAs(coach);
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 200);
        // Two rounds with the same score, so that the totals below are real sums. A refused score
        // leaves the round at 0 and open, and it can still be closed.
        for (int round = 1; round <= 2; ++round) {
            QCOMPARE(
                statusOf(QStringLiteral("updateScore"),
                         coach
                             + QStringLiteral("&round=%1&team_a_score=%2&time=00:00&team_b_score=%3&isHomeGame=true")
                                   .arg(round)
                                   .arg(a, b)),
                status);
            QCOMPARE(statusOf(QStringLiteral("endRound"), coach + QStringLiteral("&round=%1&highlight=").arg(round)),
                     200);
        }
        // With 999 accepted in both rounds each side has 1998; where the scores were refused both
        // totals are 0.
        const qint64 each = status == 200 ? 999 : 0;
        const QJsonValue game = ok(QStringLiteral("getEvent"),
                                   QStringLiteral("user_id=9001&sport_id=1&level_id=11&season_id=12&event_id=1006"));
        QCOMPARE(at(game, QStringLiteral("school_score")).toInteger(), 2 * each);
        QCOMPARE(at(game, QStringLiteral("opp_score")).toInteger(), 2 * each);
    }

    // The administrator's and the follower's flags of a game are the
    // requesting user's own: an account's id counts only with its token.
    void gameFlagsAreTheTokensUser_data()
    {
        // user is the id named in the requests, token the account whose session is sent when the
        // game is read. An empty token means no session; "device" is replaced by a newly
        // registered id when the row runs.
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("isAdmin");
        QTest::addColumn<int>("follow");
        QTest::newRow("the coach with the coach's token") << "9001"
                                                          << "9001" << 1 << 1;
        QTest::newRow("the coach's id without a token") << "9001"
                                                        << "" << 0 << 0;
        QTest::newRow("the coach's id with the fan's token") << "9001"
                                                             << "9002" << 0 << 0;
        QTest::newRow("an anonymous device") << "device"
                                             << "" << 0 << 1;
    }
    void gameFlagsAreTheTokensUser()
    {
        QFETCH(QString, user);
        QFETCH(QString, token);
        QFETCH(int, isAdmin);
        QFETCH(int, follow);
        if (user == QLatin1String("device"))
            user = QString::number(server
                                       ->getAction(QStringLiteral("deviceRegister"),
                                                   QStringLiteral("device_id=d2&device_id_old=123&is_ios=0"))
                                       .json()
                                       .toInteger());
        else
            signInAs("user_id=" + user); // an account follows only with its own token
        // Sent under the user's own session in the account rows, so the game is followed in all
        // four. A follow of 0 later on can therefore only come from the session used for reading.
        QCOMPARE(statusOf(QStringLiteral("followGame"),
                          "sport_id=1&game_id=1006&user_id=" + user + "&follow=1&device_token=t&is_ios=0"),
                 200);
        // Changes from the session that followed the game to the one the row wants to read with,
        // if it has one.
        server->bearer.clear();
        if (!token.isEmpty())
            signInAs("user_id=" + token);
        // The game page is open to everybody, so a missing or foreign token is not refused here;
        // it only sets both flags to 0. The device's id needs no token and sees its own follow.
        const QJsonValue game =
            ok(QStringLiteral("getEvent"), "user_id=" + user + "&sport_id=1&level_id=11&season_id=12&event_id=1006");
        QCOMPARE(at(game, QStringLiteral("isAdmin")).toInt(), isAdmin);
        QCOMPARE(at(game, QStringLiteral("follow")).toInt(), follow);
    }

    // An account's user id opens its profile, favourites, options, messages,
    // push address and followed games only with a live session token issued
    // to that account: none, a forged or ended one asks to sign in again
    // (401 with a Bearer challenge), another account's is refused (403).
    void sessionTokenGuardsAccounts_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("action");
        // What the request needs besides the action and the user id, which the test adds itself so
        // that it can send the same request for different users.
        QTest::addColumn<QString>("fields");
        QTest::newRow("editProfile")
            << "POST"
            << "editProfile"
            << "school_id=1&api_key=demo-app-key&first_name=Fan&last_name=Two&email=fan%40harborpoint.example";
        QTest::newRow("updateFavouriteList") << "POST"
                                             << "updateFavouriteList"
                                             << "favorites_json=%5B%5D";
        QTest::newRow("notification") << "GET"
                                      << "notification"
                                      << "sport_id=1&uid=11_news&flag=0&level_id=11";
        QTest::newRow("getUserMessages") << "GET"
                                         << "getUserMessages"
                                         << "";
        QTest::newRow("getList") << "GET"
                                 << "getList"
                                 << "notification_groups=true";
        QTest::newRow("favourite") << "GET"
                                   << "favourite"
                                   << "sport_id=3&level_id=32";
        QTest::newRow("unFavourite") << "GET"
                                     << "unFavourite"
                                     << "sport_id=3&level_id=32";
        QTest::newRow("updateDeviceToken") << "GET"
                                           << "updateDeviceToken"
                                           << "device_token=elsewhere&is_ios=0";
        QTest::newRow("followGame") << "GET"
                                    << "followGame"
                                    << "sport_id=1&game_id=1007&follow=1&device_token=t&is_ios=0";
    }
    void sessionTokenGuardsAccounts()
    {
        QFETCH(QString, method);
        QFETCH(QString, action);
        QFETCH(QString, fields);
        // Both accounts sign in on the same device d1. The fan's token still works at the end, so
        // another account's sign-in on that device does not end it.
        const auto [fan, fanToken] =
            signInOn(QStringLiteral("fan@harborpoint.example"), QStringLiteral("herons-fan"), "d1");
        const auto [parent, parentToken] =
            signInOn(QStringLiteral("parent@harborpoint.example"), QStringLiteral("herons-parent"), "d1");
        const SampleServer::Reply device = server->getAction(QStringLiteral("deviceRegister"),
                                                             QStringLiteral("device_id=d2&device_id_old=123&is_ios=0"));
        const QString anonymous = QString::number(device.json().toInteger());
        // Tokens have 64 characters, for accounts and for anonymous devices alike.
        QCOMPARE(fanToken.size(), 64);
        QVERIFY(parentToken != fanToken);
        QCOMPARE(device.sessionToken.size(), 64);

        // Sends the row's request for a user under the given token and clears the token
        // afterwards, so no attempt inherits the session of the one before. An empty fields text
        // must not leave a leading "&".
        const auto send = [&](const QString &user, const QByteArray &token) {
            server->bearer = token;
            const QString all = (fields.isEmpty() ? QString() : fields + "&") + "user_id=" + user;
            SampleServer::Reply r = method == QLatin1String("POST")
                                        ? server->postBody(server->baseUrl(), ("action=" + action + "&" + all).toUtf8())
                                        : server->getAction(action, all);
            server->bearer.clear();
            return r;
        };
        const SampleServer::Reply none = send(fan, {});
        QCOMPARE(none.httpStatus, 401);
        QCOMPARE(at(none.json(), QStringLiteral("status")).toInt(), 0);
        // A token that was never issued is treated like none, with 401. A valid token of somebody
        // else, be it an account or a device, gets 403, since signing in again would not help
        // there.
        QCOMPARE(send(fan, "0123").httpStatus, 401);
        QCOMPARE(send(fan, parentToken).httpStatus, 403);
        QCOMPARE(send(fan, device.sessionToken).httpStatus, 403);
        QCOMPARE(send(fan, fanToken).httpStatus, 200);
        // The other actions are open to an anonymous user without a token.
        if (action != QLatin1String("editProfile")) // only accounts have a profile
            QCOMPARE(send(anonymous, {}).httpStatus, 200);
    }

    // A sign-in replaces the account's earlier token of the same device
    // only; a device that registers anew (a sign-out) ends its sessions.
    void sessionsOfOneDevice()
    {
        const QString list = QStringLiteral("notification_groups=true&user_id=");
        // Tells whether a token still opens the account, by asking for its list. The token is set
        // for this one request only.
        const auto works = [&](const QString &user, const QByteArray &token) {
            server->bearer = token;
            const int status = statusOf(QStringLiteral("getList"), list + user);
            server->bearer.clear();
            return status == 200;
        };
        const auto [fan, first] =
            signInOn(QStringLiteral("fan@harborpoint.example"), QStringLiteral("herons-fan"), "phone");
        const auto [same, tablet] =
            signInOn(QStringLiteral("fan@harborpoint.example"), QStringLiteral("herons-fan"), "tablet");
        QVERIFY(works(fan, first));
        // Signs in a second time on "phone". That ends the first phone session, while the one of
        // the tablet goes on.
        const auto [again, second] =
            signInOn(QStringLiteral("fan@harborpoint.example"), QStringLiteral("herons-fan"), "phone");
        QVERIFY(!works(fan, first));
        QVERIFY(works(fan, second));
        QVERIFY(works(fan, tablet));
        // Registering the phone again stands for a sign-out there: its second session ends as
        // well, and the tablet still keeps its own.
        QCOMPARE(
            statusOf(QStringLiteral("deviceRegister"), QStringLiteral("device_id=phone&device_id_old=123&is_ios=0")),
            200);
        QVERIFY(!works(fan, second));
        QVERIFY(works(fan, tablet));
    }

    // Tokens expire after the lifetime the service was started with.
    void sessionsExpire()
    {
        // A server of its own, because the short lifetime of 0.4 seconds would also end the
        // sessions of the other tests.
        SampleServer brief({QStringLiteral("--session-lifetime"), QStringLiteral("0.4")});
        QVERIFY2(brief.isRunning(), qPrintable(brief.errorText()));
        const SampleServer::Reply in = brief.getAction(
            QStringLiteral("signIn"),
            "user_id=undefined&email=fan%40harborpoint.example&paswd=herons-fan&device_id=d1&device_id_old=123");
        const QString fan = QString::number(at(in.json(), QStringLiteral("user_id")).toInteger());
        brief.bearer = in.sessionToken;
        // Has to come within the lifetime: it shows that the token was good before it expired.
        QCOMPARE(brief.getAction(QStringLiteral("getUserMessages"), "user_id=" + fan).httpStatus, 200);
        // 600 ms against a lifetime of 400 ms, enough for the token to have run out.
        QTest::qWait(600);
        const SampleServer::Reply late = brief.getAction(QStringLiteral("getUserMessages"), "user_id=" + fan);
        QCOMPARE(late.httpStatus, 401);
        // The challenge says that the token is no longer valid, so a client can tell an ended
        // session from a request it sent without any token.
        QVERIFY(late.authenticate.contains("invalid_token"));
    }

    // Sign-up turns the device's anonymous user into the account only for
    // the device that holds that user's token.
    void signUpClaimsOnlyItsOwnAnonymousUser_data()
    {
        QTest::addColumn<bool>("ownToken");
        QTest::newRow("with its token") << true;
        QTest::newRow("without") << false;
    }
    void signUpClaimsOnlyItsOwnAnonymousUser()
    {
        QFETCH(bool, ownToken);
        const SampleServer::Reply device = server->getAction(QStringLiteral("deviceRegister"),
                                                             QStringLiteral("device_id=d7&device_id_old=123&is_ios=0"));
        const QString anonymous = QString::number(device.json().toInteger());
        // A mark on the anonymous user, to see below whom it belongs to after the sign-up.
        QCOMPARE(statusOf(QStringLiteral("favourite"), "user_id=" + anonymous + "&sport_id=3&level_id=32"), 200);
        server->bearer = ownToken ? device.sessionToken : QByteArray();
        const SampleServer::Reply signUp = server->post(server->baseUrl(), form({{"school_id", "1"},
                                                                                 {"api_key", SampleServer::ApiKey},
                                                                                 {"first_name", "Pat"},
                                                                                 {"last_name", "Lee"},
                                                                                 {"email", "pat@example.org"},
                                                                                 {"paswd", "pw"},
                                                                                 {"user_image", "null"},
                                                                                 {"udid", "1234"},
                                                                                 {"action", "signUp"},
                                                                                 {"user_id", anonymous}}));
        QCOMPARE(at(signUp.json(), QStringLiteral("status")).toInt(), 1);
        const qint64 account = at(signUp.json(), QStringLiteral("user_id")).toInteger();
        // The sign-up succeeds in both rows. Only with the device's token does the account get the
        // anonymous user's id; without it the account gets an id of its own.
        QCOMPARE(account == anonymous.toLongLong(), ownToken);
        // The anonymous user keeps its favourites unless it became the account.
        server->bearer.clear();
        if (!ownToken)
            QCOMPARE(at(ok(QStringLiteral("getList"), "notification_groups=true&user_id=" + anonymous),
                        QStringLiteral("notification_list.2.levels.1.is_favorite"))
                         .toInt(),
                     1);
    }

    void followedGameShowsInTheRecord()
    {
        const QString params = QStringLiteral("user_id=9002&sport_id=1&level_id=11&season_id=12&event_id=1007");
        // Following a game for an account needs that account's session, and the follow flag in the
        // record is shown only with it.
        signInAs(params);
        QCOMPARE(statusOf(QStringLiteral("followGame"),
                          "sport_id=1&game_id=1007&user_id=9002&follow=1&device_token=t&is_ios=0"),
                 200);
        QCOMPARE(at(ok(QStringLiteral("getEvent"), params), QStringLiteral("follow")).toInt(), 1);
        QVERIFY(server->reset());
        server->bearer.clear();
        QCOMPARE(at(ok(QStringLiteral("getEvent"), params), QStringLiteral("follow")).toInt(), 0);
    }

    void failureModes_data()
    {
        // The failure to order, then the status and the start of the body that the client should
        // see.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("bodyStart");
        // The connection ends without an HTTP answer, so there is no status to compare; the test
        // looks for a network error instead.
        QTest::newRow("drop") << "drop" << 0 << QByteArray();
        QTest::newRow("html") << "html" << 200 << QByteArray("<!DOCTYPE html>");
        QTest::newRow("empty") << "empty" << 200 << QByteArray();
        QTest::newRow("null") << "null" << 200 << QByteArray("null");
        QTest::newRow("http500") << "http500" << 500 << QByteArray("{");
        // A delayed answer is a normal one, only later, so its body starts like that of a
        // successful request.
        QTest::newRow("delay") << "delay" << 200 << QByteArray("{\"is_scoring_allowed\"");
    }
    void failureModes()
    {
        QFETCH(QString, mode);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, bodyStart);
        // Orders the failure for the next two requests of this one action. The 300 is the delay in
        // milliseconds, which matters for the "delay" row only.
        QVERIFY(server->failNext(QStringLiteral("getSport"), mode, 2, 300));
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer timer;
            timer.start();
            const SampleServer::Reply reply =
                server->getAction(QStringLiteral("getSport"), QStringLiteral("sport_id=1"));
            if (mode == QLatin1String("drop")) {
                // Leaves the loop body here because the checks below need an answer.
                QVERIFY(reply.error != QNetworkReply::NoError);
                continue;
            }
            QCOMPARE(reply.httpStatus, httpStatus);
            QVERIFY2(reply.body.startsWith(bodyStart), reply.body.left(80).constData());
            // An empty bodyStart fits any body, so the "empty" row needs this check to make sure
            // that nothing was sent.
            QCOMPARE(reply.body.isEmpty(), bodyStart.isEmpty());
            if (mode == QLatin1String("delay"))
                QVERIFY(timer.elapsed() >= 300);
        }
        // Other actions are untouched, and the third answer is normal again.
        QCOMPARE(statusOf(QStringLiteral("getSchool"), {}), 200);
        QVERIFY(
            at(ok(QStringLiteral("getSport"), QStringLiteral("sport_id=1")), QStringLiteral("sport_levels")).isArray());
        // Two failed requests and the normal one: failed ones are logged too, and the log holds
        // none from earlier rows because init() resets the server.
        QCOMPARE(server->requests(QStringLiteral("getSport")).size(), 3);
    }

    // An unknown failure mode and an empty action name are both refused, so a misspelt order shows
    // up in the test that gives it.
    void controlRejectsBadOrders()
    {
        QVERIFY(!server->failNext(QStringLiteral("getSport"), QStringLiteral("explode")));
        QVERIFY(!server->failNext(QString(), QStringLiteral("drop")));
    }

    void diagnosticsPostIsLogged()
    {
        // Posts to a path beside the actions, with a parameter in the address as well as fields in
        // the form. One field name has 100000 characters, far more than the log should keep.
        const SampleServer::Reply reply = server->post(
            server->baseUrl() + "/diagnostics?os=linux",
            form({{"message", "boom"}, {"platform", "DESKTOP"}, {QString(100000, QLatin1Char('n')), "x"}}));
        QCOMPARE(at(reply.json(), QStringLiteral("status")).toInt(), 1);
        const QJsonArray log = server->requests(QStringLiteral("diagnostics"));
        QCOMPARE(log.size(), 1);
        // Fields of the form and parameters of the address are logged apart, under "form" and
        // "params".
        QCOMPARE(at(log.at(0), QStringLiteral("form.message")).toString(), QStringLiteral("boom"));
        QCOMPARE(at(log.at(0), QStringLiteral("params.os")).toString(), QStringLiteral("linux"));
        // Huge names and values are shortened in the log.
        for (const QString &name : log.at(0)[QStringLiteral("form")].toObject().keys())
            QVERIFY2(name.size() < 100, qPrintable(name.left(100)));
    }
};

// No window is needed: the tests use the network and QImage, which both work with a plain
// QCoreApplication.
QTEST_GUILESS_MAIN(TestSampleServer)
#include "tst_sampleserver.moc"
