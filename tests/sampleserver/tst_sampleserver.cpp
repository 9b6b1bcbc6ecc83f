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
    for (const QString &part : path.split(QLatin1Char('.'))) {
        bool isIndex = false;
        const int index = part.toInt(&isIndex);
        if (isIndex && v.isArray())
            v = v.toArray().size() > index ? v.toArray().at(index) : QJsonValue(QJsonValue::Undefined);
        else
            v = v.toObject().value(part);
    }
    return v;
}

QUrlQuery form(std::initializer_list<std::pair<QString, QString>> fields)
{
    QUrlQuery q;
    for (const auto &[k, v] : fields)
        q.addQueryItem(k, v);
    return q;
}

const QString kFootballToday = QStringLiteral("sport_id=1&game_id=1006");
const QString kSoccerToday = QStringLiteral("sport_id=2&game_id=1025");

} // namespace

class TestSampleServer : public QObject
{
    Q_OBJECT
    std::unique_ptr<SampleServer> server;

    QJsonValue ok(const QString &action, const QString &params = {})
    {
        const SampleServer::Reply r = server->getAction(action, params);
        if (r.httpStatus != 200)
            qWarning() << action << params << r.httpStatus << r.body;
        return r.json();
    }
    int statusOf(const QString &action, const QString &params) { return server->getAction(action, params).httpStatus; }

private slots:
    void initTestCase()
    {
        server = std::make_unique<SampleServer>();
        QVERIFY2(server->isRunning(), qPrintable(server->errorText()));
    }
    void init() { QVERIFY(server->reset()); }

    // Every action answers with the fields its readers take.
    void answerShapes_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("params");
        QTest::addColumn<QStringList>("paths");
        const auto row = [](const char *name, const QString &action, const QString &params, const QStringList &paths) {
            QTest::newRow(name) << action << params << paths;
        };
        row("getSchools", "getSchools", "", {"0.id", "0.name", "0.mascot", "0.city", "0.state", "0.apple_store", "0.google_store", "0.logo", "1.apple_store"});
        row("getAppData", "getAppData", "", {"appData.school_name", "appData.school_logo", "appData.school_color", "appData.school_color2",
                                             "appData.background_color", "appData.sport_list.0.sport_id", "appData.sport_list.0.sport_name",
                                             "appData.sport_list.0.path", "appData.sport_list.0.screen", "appData.has_livestream",
                                             "appData.sponsorButtonName", "appData.gaprefix", "appData.analytics_key", "appData.slug",
                                             "appData.app_name", "appData.screens.logout", "appData.screens.favorites"});
        row("getList", "getList", "notification_groups=true&user_id=9002",
            {"status", "notification_list.0.sport_id", "notification_list.0.levels.0.level_id", "notification_list.0.levels.0.level_name",
             "notification_list.0.levels.0.is_favorite", "notification_list.0.settings.0.notification_uid",
             "notification_list.0.settings.0.notification_id", "notification_list.0.settings.0.notification_title",
             "notification_list.0.settings.0.notification_flag", "notification_list.0.settings.0.notification_group",
             "notification_list.0.settings.0.level_id", "notification_list.0.settings.0.level_name"});
        row("getAdDetail", "getAdDetail", "", {"ad_details.0.id", "ad_details.0.length", "ad_details.0.order", "ad_details.0.banner_title",
                                               "ad_details.0.url", "ad_details.0.image", "ad_details.0.banner"});
        row("getSport several levels", "getSport", "sport_id=1&level_id=11",
            {"season_list.season_id", "sport_levels.2.level_name", "sport_photo", "sport_record", "is_scoring_allowed", "last_game.game_id",
             "last_game.game_result", "last_game.school_score", "last_game.opp_logo", "last_game.day_of_week", "next_game.game_time",
             "next_game.opp_name", "latest_video.video_video_cover", "latest_video.video_url", "latest_news.news_id",
             "latest_photos.0.photo_thumb", "screens"});
        row("getSport one level", "getSport", "sport_id=5", {"sport_levels.0.level_id", "is_scoring_allowed", "next_game.game_id"});
        row("getEventList", "getEventList", "sport_id=1&level_id=11&season_id=12",
            {"data.game_list.0.sort_date", "data.game_list.0.game_id", "data.game_list.0.game_date", "data.game_list.0.formal_date",
             "data.game_list.0.gameFlag", "data.game_list.0.game_vs_at", "data.game_list.0.record", "data.practice_list.0.id",
             "data.practice_list.0.date", "data.practice_list.0.time_start", "data.event_list.0.title", "data.event_list.0.description"});
        row("getEvent game", "getEvent", "user_id=9002&sport_id=2&level_id=21&season_id=12&event_id=1021",
            {"root_sport", "data.gameFlag", "data.school_nick", "data.opp_nick", "data.record", "data.isEndGame", "data.scores.0.team_a_score",
             "data.scores.4.panelty_kick.0.team_a_flag", "data.isAdmin", "data.follow", "data.isScoreGameActive", "data.formal_date",
             "data.location_address", "data.game_photos.0.photos.0.photo_large", "data.game_news.0.news_id", "data.game_video.0.video_type"});
        row("getEvent practice", "getEvent", "user_id=9002&sport_id=1&level_id=11&season_id=12&event_id=2001",
            {"data.title", "data.date", "data.time", "data.location_image", "data.photos", "data.news", "data.video"});
        row("getGame", "getGame", "sport_id=1&level_id=11&season_id=12&game_id=1001", {"data.root_sport", "data.game_photos.0.album_id"});
        row("getLivestream", "getLivestream", "", {"liveStreamUrl", "liveStreamDesc", "liveStreamNextDate"});
        row("boxScore", "boxScore", "sport_id=2&game_id=1021", {"isEndGame", "root_sport", "scores.3.time", "scores.4.panelty_kick.4.team_b_score"});
        row("getRoster", "getRoster", "sport_id=1&level_id=11&season_id=12",
            {"student_list.0.student_id", "student_list.0.student_number", "student_list.0.student_photo", "student_list.0.student_name",
             "student_list.0.student_height", "student_list.0.student_weight", "student_list.0.student_position", "student_list.0.pLevel",
             "student_list.0.screen"});
        row("getStudent pro", "getStudent", "sport_id=1&level_id=11&season_id=NotUsed&student_id=501",
            {"0.0.first_name", "0.0.student_year", "0.0.pro_head_photo", "0.0.pro_cover_photo", "0.0.pro_flag", "custom_fields.0.custom_label",
             "pro_sports.0.sport_id", "pro_sports.0.photos.0.photo_large", "pro_sports.0.news.0.news_title", "pro_sports.0.videos.0.video_url"});
        row("getNewsList", "getNewsList", "sport_id=1&level_id=11&season_id=12", {"news_list.0.news_id", "news_list.0.news_date", "news_list.0.screen"});
        row("getNews", "getNews", "news_id=801&sport_id=1", {"news_list.news_title", "news_list.news_content", "news_list.news_credit", "news_list.news_date"});
        row("getMedia", "getMedia", "sport_id=1&season_id=12&student_id=1&level_id=-9001009",
            {"albums.album.0.album_name", "albums.album.0.album_date", "albums.album.0.screen", "albums.album.0.photos.0.photo_thumb",
             "albums.videos.0.video_cover", "albums.videos.2.video_type"});
        row("getAlbum", "getAlbum", "sport_id=1&season_id=12&album_id=901", {"album_name", "album_date", "photos.5.photo_large"});
        row("getStaffList", "getStaffList", "", {"staff_list.0.staff_id", "staff_list.0.staff_name", "staff_list.0.staff_title", "staff_list.0.staff_photo",
                                                 "staff_list.0.staff_bio", "staff_list.0.staff_email", "staff_list.0.staff_phone"});
        row("getSocial", "getSocial", "sport_id=1&level_id=11", {"facebook", "twitter", "instagram"});
        row("getUserMessages", "getUserMessages", "user_id=9002",
            {"0.date", "0.notifications.0.time", "0.notifications.0.sport", "0.notifications.0.category", "0.notifications.0.message",
             "0.notifications.0.route.screenName", "0.notifications.0.route.schoolId", "1.notifications.0.route.sportId"});
        row("getSponsorList", "getSponsorList", "", {"sponsor_list.0.sponsor_id", "sponsor_list.0.sponsor_name", "sponsor_list.0.sponsor_logo"});
        row("getSponsor", "getSponsor", "sponsor_id=42",
            {"sponsor_color", "sponsor_tagline", "sponsor_video", "video_type", "video_cover", "sponsor_phone", "twitter_url"});
        row("getSchool", "getSchool", "", {"school_logo", "school_tagline", "school_video", "zip", "school_phone", "instagram_url"});
        row("getAboutCompany", "getAboutCompany", "", {"company_logo", "bg_color", "company_bio", "company_email", "review_android", "review_ios"});
        row("resetPassword", "resetPassword", "email=fan@harborpoint.example", {"status"});
    }
    void answerShapes()
    {
        QFETCH(QString, action);
        QFETCH(QString, params);
        QFETCH(QStringList, paths);
        const SampleServer::Reply reply = server->getAction(action, params);
        QCOMPARE(reply.httpStatus, 200);
        const QJsonValue root = reply.json();
        for (const QString &path : paths)
            QVERIFY2(!at(root, path).isUndefined(), qPrintable(path + QStringLiteral(" missing in ") + QString::fromUtf8(reply.body.left(300))));
        QVERIFY2(!reply.body.contains("img:") && !reply.body.contains("host:/"), "unexpanded picture reference");
    }

    void deviceRegisterAnswersBareId()
    {
        const SampleServer::Reply reply = server->getAction(QStringLiteral("deviceRegister"), QStringLiteral("device_id=abc&device_id_old=123&is_ios=0"));
        QVERIFY(reply.json().isDouble());
        const QString id = QString::number(reply.json().toInteger());
        QCOMPARE(at(ok(QStringLiteral("getList"), QStringLiteral("notification_groups=true&user_id=") + id), QStringLiteral("status")).toInt(), 1);
        QCOMPARE(at(ok(QStringLiteral("getList"), QStringLiteral("notification_groups=true&user_id=77777")), QStringLiteral("status")).toInt(), 0);
    }

    // Pictures and stand-in pages come from the server itself.
    void picturesAreServedHere_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QByteArray>("type");
        const QString logo = at(ok(QStringLiteral("getAppData")), QStringLiteral("appData.school_logo")).toString();
        QTest::newRow("school logo") << logo << QByteArray("image/png");
        QTest::newRow("thumbnail") << at(ok(QStringLiteral("getAlbum"), QStringLiteral("sport_id=1&season_id=12&album_id=901")), QStringLiteral("photos.0.photo_thumb")).toString() << QByteArray("image/jpeg");
        QTest::newRow("still") << server->rootUrl() + QStringLiteral("/vi/HeronsClip51/maxresdefault.jpg") << QByteArray("image/jpeg");
        QTest::newRow("player") << server->rootUrl() + QStringLiteral("/players/youtube.php?videoId=%3Cscript%3E") << QByteArray("text/html; charset=utf-8");
        QTest::newRow("video record") << server->rootUrl() + QStringLiteral("/api/v2/video/700052.json") << QByteArray("application/json");
    }
    void picturesAreServedHere()
    {
        QFETCH(QString, address);
        QFETCH(QByteArray, type);
        QVERIFY2(address.startsWith(server->rootUrl() + QLatin1Char('/')), qPrintable(address));
        const SampleServer::Reply reply = server->get(address);
        QCOMPARE(reply.httpStatus, 200);
        QCOMPARE(reply.contentType, type);
        QVERIFY(!reply.body.contains("<script>"));
        if (type.startsWith("image/"))
            QVERIFY(!QImage::fromData(reply.body).isNull());
    }

    void badRequestsAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("httpStatus");
        const QString base = server->baseUrl();
        QTest::newRow("id not a number") << server->actionUrl("getSport", "sport_id=1;DROP") << 400;
        QTest::newRow("id with blank") << server->actionUrl("getRoster", "sport_id=1%200&level_id=11") << 400;
        QTest::newRow("unknown sport") << server->actionUrl("getSport", "sport_id=99") << 404;
        QTest::newRow("unknown action") << server->actionUrl("getSecrets", "") << 404;
        QTest::newRow("path in id") << server->actionUrl("getNews", "news_id=..%2F..%2Fetc%2Fpasswd&sport_id=1") << 400;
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
        if (address.contains(QLatin1String("/v5")))
            QCOMPARE(at(reply.json(), QStringLiteral("status")).toInt(-1), 0);
    }

    void scoringNeedsAnAdministrator_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("params");
        QTest::newRow("startGame") << "startGame" << kFootballToday;
        QTest::newRow("updateScore") << "updateScore" << kFootballToday + "&round=1&team_a_score=7&time=10:00&team_b_score=0&isHomeGame=true";
        QTest::newRow("endRound") << "endRound" << kFootballToday + "&round=1&highlight=x";
        QTest::newRow("deleteRound") << "deleteRound" << "sport_id=2&game_id=1021&round=4&isOT=true";
    }
    void scoringNeedsAnAdministrator()
    {
        QFETCH(QString, action);
        QFETCH(QString, params);
        for (const char *user : {"user_id=9002&", "user_id=undefined&", ""})
            QCOMPARE(statusOf(action, QLatin1String(user) + params), 403);
        QCOMPARE(at(ok(QStringLiteral("boxScore"), QStringLiteral("sport_id=2&game_id=1021")), QStringLiteral("scores")).toArray().size(), 5);
    }

    void liveScoringShowsOnTheGamePages()
    {
        const QString coach = QStringLiteral("user_id=9001&") + kFootballToday;
        const QString event = QStringLiteral("getEvent");
        const QString eventParams = QStringLiteral("user_id=9001&sport_id=1&level_id=11&season_id=12&event_id=1006");
        QCOMPARE(at(ok(event, eventParams), QStringLiteral("data.isAdmin")).toInt(), 1);
        QVERIFY(at(ok(event, eventParams), QStringLiteral("data.scores")).isNull());
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 200);
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 409);
        // Home game: the left side (team a) is the opponent.
        QCOMPARE(statusOf(QStringLiteral("updateScore"), coach + "&round=1&team_a_score=3&time=02:10&team_b_score=7&isHomeGame=true"), 200);
        // A refused close changes nothing: no highlight, the round stays open.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=1&highlight=Refused&addPK=true"), 400);
        QVERIFY(at(ok(QStringLiteral("boxScore"), kFootballToday), QStringLiteral("scores.0.round_status")).isNull());
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=1&highlight=Opening%20drive%20%26%20score"), 200);
        QCOMPARE(statusOf(QStringLiteral("updateScore"), coach + "&round=2&team_a_score=0&time=00:00&team_b_score=14&isHomeGame=true"), 200);
        QCOMPARE(statusOf(QStringLiteral("updateScore"), coach + "&round=9&team_a_score=0&time=00:00&team_b_score=1&isHomeGame=true"), 400);

        const QJsonValue box = ok(QStringLiteral("boxScore"), kFootballToday);
        QCOMPARE(at(box, QStringLiteral("scores.0.team_a_score")).toInt(), 3);
        QCOMPARE(at(box, QStringLiteral("scores.0.team_b_score")).toInt(), 7);
        const QJsonValue record = ok(event, eventParams);
        QCOMPARE(at(record, QStringLiteral("data.scores.0.team_a_score")).toInt(), 7); // the school
        QCOMPARE(at(record, QStringLiteral("data.school_score")).toInt(), 21);
        QCOMPARE(at(record, QStringLiteral("data.highlights.0")).toString(), QStringLiteral("Opening drive & score"));

        QCOMPARE(statusOf(QStringLiteral("deleteRound"), coach + "&round=2"), 400); // regulation rounds stay
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=2&highlight=&isEndGame=true"), 200);
        const QJsonValue final = ok(event, eventParams);
        QCOMPARE(at(final, QStringLiteral("data.gameFlag")).toInt(), 2);
        QCOMPARE(at(final, QStringLiteral("data.game_result")).toString(), QStringLiteral("W"));
    }

    void penaltyRoundRoundTrip()
    {
        const QString coach = QStringLiteral("user_id=9001&") + kSoccerToday;
        QCOMPARE(statusOf(QStringLiteral("startGame"), coach), 200);
        for (int round = 1; round <= 4; ++round) {
            QCOMPARE(statusOf(QStringLiteral("updateScore"), coach + QStringLiteral("&round=%1&team_a_score=%2&time=10:00&team_b_score=0&isHomeGame=false").arg(round).arg(round == 1)), 200);
            QCOMPARE(statusOf(QStringLiteral("endRound"), coach + QStringLiteral("&round=%1&highlight=h&isOT=true%2").arg(round).arg(round == 4 ? "&addPK=true" : "")), 200);
        }
        QCOMPARE(at(ok(QStringLiteral("boxScore"), kSoccerToday), QStringLiteral("scores.4.panelty_kick")).toArray().size(), 5);
        const QByteArray kicks = QUrl::toPercentEncoding(QStringLiteral(
            R"({"panelty_kick":[{"team_a_flag":true,"team_b_flag":false},{"team_a_flag":false,"team_b_flag":true},)"
            R"({"team_a_flag":true,"team_b_flag":false},{"team_a_flag":false,"team_b_flag":false},{"team_a_flag":false,"team_b_flag":false}]})"));
        QCOMPARE(statusOf(QStringLiteral("updateScore"), coach + "&team_a_score=0&time=0&team_b_score=0&panelty_kick=" + QString::fromLatin1(kicks) + "&isHomeGame=false"), 200);
        // Closing the last extra round again keeps the kicks entered.
        QCOMPARE(statusOf(QStringLiteral("endRound"), coach + "&round=4&highlight=&isOT=true&addPK=true"), 200);
        // The score sheet reads the opponent as team a, the game pages the school.
        const QJsonValue box = ok(QStringLiteral("boxScore"), kSoccerToday);
        QCOMPARE(at(box, QStringLiteral("scores.4.panelty_kick.0.team_b_score")).toInt(), 1);
        QCOMPARE(at(box, QStringLiteral("scores.4.panelty_kick.1.team_a_score")).toInt(), 1);
        const QJsonValue record = ok(QStringLiteral("getEvent"), QStringLiteral("user_id=9001&sport_id=2&level_id=21&season_id=12&event_id=1025"));
        QCOMPARE(at(record, QStringLiteral("data.scores.4.panelty_kick.0.team_a_flag")).toBool(), true);
        QCOMPARE(statusOf(QStringLiteral("deleteRound"), coach + "&round=5&isOT=true&penalty_kick=true"), 200);
        QVERIFY(at(ok(QStringLiteral("boxScore"), kSoccerToday), QStringLiteral("scores.4")).isUndefined());
    }

    void accountRoundTrip()
    {
        const QString anonymous = QString::number(ok(QStringLiteral("deviceRegister"), QStringLiteral("device_id=d1&device_id_old=123&is_ios=0")).toInteger());
        QCOMPARE(statusOf(QStringLiteral("favourite"), "user_id=" + anonymous + "&sport_id=3&level_id=32"), 200);

        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "JPEG", 80);
        const QString photo = QString::fromLatin1(jpeg.toBase64());
        const SampleServer::Reply signUp = server->post(server->baseUrl(), form({{"school_id", "1"}, {"api_key", SampleServer::ApiKey},
            {"first_name", "Pat"}, {"last_name", "Lee"}, {"email", "pat+herons@example.org"}, {"paswd", "first pass&1"},
            {"user_image", photo}, {"udid", "1234"}, {"action", "signUp"}, {"user_id", anonymous}}));
        QCOMPARE(at(signUp.json(), QStringLiteral("status")).toInt(), 1);
        QCOMPARE(at(signUp.json(), QStringLiteral("user_id")).toInteger(), anonymous.toLongLong()); // favourites kept
        const QString image = at(signUp.json(), QStringLiteral("user_image_url")).toString();
        QVERIFY(!QImage::fromData(server->get(image).body).isNull());
        QCOMPARE(at(server->post(server->baseUrl(), form({{"school_id", "1"}, {"api_key", SampleServer::ApiKey}, {"first_name", "A"},
                     {"last_name", "B"}, {"email", "PAT+herons@example.org"}, {"paswd", "x"}, {"user_image", "null"}, {"udid", "1234"},
                     {"action", "signUp"}, {"user_id", "undefined"}})).json(), QStringLiteral("status")).toInt(), 0);

        const auto signIn = [&](const QString &password) {
            return at(ok(QStringLiteral("signIn"), "user_id=undefined&email=" + QUrl::toPercentEncoding("pat+herons@example.org")
                            + "&paswd=" + QUrl::toPercentEncoding(password) + "&device_id=d1&device_id_old=123"), QStringLiteral("status")).toInt();
        };
        QCOMPARE(signIn("first pass&1"), 1);
        QCOMPARE(signIn("wrong"), 0);

        const auto edit = [&](std::initializer_list<std::pair<QString, QString>> extra) {
            QUrlQuery q = form({{"school_id", "1"}, {"api_key", SampleServer::ApiKey}, {"first_name", "Pat"}, {"last_name", "Morgan"},
                                {"email", "pat+herons@example.org"}, {"user_id", anonymous}, {"action", "editProfile"}});
            for (const auto &[k, v] : extra)
                q.addQueryItem(k, v);
            return at(server->post(server->baseUrl(), q).json(), QStringLiteral("status")).toInt();
        };
        QCOMPARE(edit({{"new_paswd", "second"}}), 0);                         // no current password
        QCOMPARE(edit({{"old_paswd", "wrong"}, {"new_paswd", "second"}}), 0);
        QCOMPARE(edit({{"old_paswd", "first pass&1"}, {"new_paswd", "second"}}), 1);
        QCOMPARE(signIn("first pass&1"), 0);
        QCOMPARE(signIn("second"), 1);

        const QJsonValue list = ok(QStringLiteral("getList"), "notification_groups=true&user_id=" + anonymous);
        QCOMPARE(at(list, QStringLiteral("notification_list.2.levels.1.is_favorite")).toInt(), 1);
        const QString favourites = QStringLiteral(R"([{"sport_id":3,"levels":[{"level_id":32,"level_name":"JV","is_favorite":0}]},)"
                                                  R"({"sport_id":1,"levels":[{"level_id":11,"level_name":"Varsity","is_favorite":1}]}])");
        QCOMPARE(at(server->post(server->baseUrl(), form({{"action", "updateFavouriteList"}, {"user_id", anonymous}, {"favorites_json", favourites}})).json(),
                    QStringLiteral("status")).toInt(), 1);
        QCOMPARE(statusOf(QStringLiteral("notification"), "user_id=" + anonymous + "&sport_id=1&uid=11_news&flag=0&level_id=11"), 200);
        const QJsonValue after = ok(QStringLiteral("getList"), "notification_groups=true&user_id=" + anonymous);
        QCOMPARE(at(after, QStringLiteral("notification_list.2.levels.1.is_favorite")).toInt(), 0);
        QCOMPARE(at(after, QStringLiteral("notification_list.0.levels.0.is_favorite")).toInt(), 1);
        QCOMPARE(at(after, QStringLiteral("notification_list.0.settings.2.notification_flag")).toInt(), 0);

        // What the log shows of it: no password in the clear.
        const QJsonArray signUps = server->requests(QStringLiteral("signUp"));
        QCOMPARE(signUps.size(), 2);
        QCOMPARE(at(signUps.at(0), QStringLiteral("method")).toString(), QStringLiteral("POST"));
        QCOMPARE(at(signUps.at(0), QStringLiteral("form.paswd")).toString(), QStringLiteral("***"));
        QCOMPARE(at(signUps.at(0), QStringLiteral("form.email")).toString(), QStringLiteral("pat+herons@example.org"));
        QCOMPARE(at(server->requests(QStringLiteral("signIn")).at(0), QStringLiteral("params.paswd")).toString(), QStringLiteral("***"));
    }

    void followedGameShowsInTheRecord()
    {
        const QString params = QStringLiteral("user_id=9002&sport_id=1&level_id=11&season_id=12&event_id=1007");
        QCOMPARE(statusOf(QStringLiteral("followGame"), "sport_id=1&game_id=1007&user_id=9002&follow=1&device_token=t&is_ios=0"), 200);
        QCOMPARE(at(ok(QStringLiteral("getEvent"), params), QStringLiteral("data.follow")).toInt(), 1);
        QVERIFY(server->reset());
        QCOMPARE(at(ok(QStringLiteral("getEvent"), params), QStringLiteral("data.follow")).toInt(), 0);
    }

    void failureModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("bodyStart");
        QTest::newRow("drop") << "drop" << 0 << QByteArray();
        QTest::newRow("html") << "html" << 200 << QByteArray("<!DOCTYPE html>");
        QTest::newRow("empty") << "empty" << 200 << QByteArray();
        QTest::newRow("null") << "null" << 200 << QByteArray("null");
        QTest::newRow("http500") << "http500" << 500 << QByteArray("{");
        QTest::newRow("delay") << "delay" << 200 << QByteArray("{\"is_scoring_allowed\"");
    }
    void failureModes()
    {
        QFETCH(QString, mode);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, bodyStart);
        QVERIFY(server->failNext(QStringLiteral("getSport"), mode, 2, 300));
        for (int i = 0; i < 2; ++i) {
            QElapsedTimer timer;
            timer.start();
            const SampleServer::Reply reply = server->getAction(QStringLiteral("getSport"), QStringLiteral("sport_id=1"));
            if (mode == QLatin1String("drop")) {
                QVERIFY(reply.error != QNetworkReply::NoError);
                continue;
            }
            QCOMPARE(reply.httpStatus, httpStatus);
            QVERIFY2(reply.body.startsWith(bodyStart), reply.body.left(80).constData());
            QCOMPARE(reply.body.isEmpty(), bodyStart.isEmpty());
            if (mode == QLatin1String("delay"))
                QVERIFY(timer.elapsed() >= 300);
        }
        // Other actions are untouched, and the third answer is normal again.
        QCOMPARE(statusOf(QStringLiteral("getSchool"), {}), 200);
        QVERIFY(at(ok(QStringLiteral("getSport"), QStringLiteral("sport_id=1")), QStringLiteral("sport_levels")).isArray());
        QCOMPARE(server->requests(QStringLiteral("getSport")).size(), 3);
    }

    void controlRejectsBadOrders()
    {
        QVERIFY(!server->failNext(QStringLiteral("getSport"), QStringLiteral("explode")));
        QVERIFY(!server->failNext(QString(), QStringLiteral("drop")));
    }

    void diagnosticsPostIsLogged()
    {
        const SampleServer::Reply reply = server->post(server->baseUrl() + "/diagnostics?os=linux",
                                                       form({{"message", "boom"}, {"platform", "DESKTOP"},
                                                             {QString(100000, QLatin1Char('n')), "x"}}));
        QCOMPARE(at(reply.json(), QStringLiteral("status")).toInt(), 1);
        const QJsonArray log = server->requests(QStringLiteral("diagnostics"));
        QCOMPARE(log.size(), 1);
        QCOMPARE(at(log.at(0), QStringLiteral("form.message")).toString(), QStringLiteral("boom"));
        QCOMPARE(at(log.at(0), QStringLiteral("params.os")).toString(), QStringLiteral("linux"));
        // Huge names and values are shortened in the log.
        for (const QString &name : log.at(0)[QStringLiteral("form")].toObject().keys())
            QVERIFY2(name.size() < 100, qPrintable(name.left(100)));
    }
};

QTEST_GUILESS_MAIN(TestSampleServer)
#include "tst_sampleserver.moc"
