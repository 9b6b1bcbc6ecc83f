/*
 * Checks the post-game and pre-game pages against the sample service: which header parts and
 * buttons a user gets, and what a follow request carries. Each test first calls enterSport(),
 * because event() builds its query from the sport, level and season which that call leaves in
 * shared state. event() then fetches the game as a given user and hands back the map a page is
 * constructed from. Pages are driven by calling their handlers directly, and results are read from
 * button labels, the header and the requests the server recorded.
 */
#include "home/HomeFixture.h"
#include "support/PlatformFakes.h"

#include "common/AppButton.h"
#include "common/CommonFunctions.h"
#include "constants/SportIds.h"
#include "screens/game/PostGame.h"
#include "screens/game/PreGame.h"
#include "services/PushNotificationService.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"
#include "support/PointerHarness.h"

#include <QtTest>

// The pages built from the sample service's "getEvent" answers.
class TestGamePages : public QObject
{
    Q_OBJECT

    HomeFixture f;

    // Signs in as the user, fetches the game and leaves the shared selection pointing at it. User
    // 9001 signs in as the coach, and another id as the fan.
    QVariantMap event(int gameId, int userId)
    {
        Shared_Object::updateOther("userId", userId);
        const QString params = QStringLiteral("user_id=%1&sport_id=%2&level_id=%3&season_id=%4&event_id=%5")
                                   .arg(userId)
                                   .arg(Constants::SELECTED_SPORT_ID.toInt())
                                   .arg(SportsLevelsModel::getInstance().lastSelectedLevelID())
                                   .arg(Constants::SEASON_ID)
                                   .arg(gameId);
        // The game's flags are those of the signed-in user, as the app asks with its token.
        const QString email = userId == 9001 ? "coach@harborpoint.example" : "fan@harborpoint.example";
        const QString password = userId == 9001 ? "herons-coach" : "herons-fan";
        // Percent-encoding turns the "@" of the address into %40 for the form body. The bearer is
        // set just for the getEvent call and cleared after it.
        f.server.bearer =
            f.server.getAction("signIn", "email=" + QUrl::toPercentEncoding(email) + "&paswd=" + password).sessionToken;
        const QVariantMap data = f.server.getAction("getEvent", params).json().toObject().toVariantMap();
        f.server.bearer.clear();
        Constants::CURRENT_ROOT_SPORT = data.value("root_sport").toInt();
        CommonFunctions().setActiveSport();
        Constants::SELECTED_GAME_ID = gameId;
        Constants::SELECTED_SCHEDULE_TYPE = Constants::SCHEDULE_TYPE_GAME;
        f.server.reset();
        // The account's requests carry its session.
        const QByteArray token = f.server.demoSession(userId);
        // An empty session is stored as an invalid QVariant rather than as an empty byte array.
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, token.isEmpty() ? QVariant() : QVariant(token));
        return data;
    }

private slots:
    void initTestCase() { QVERIFY(f.startAll()); }

    void postGameWithAndWithoutScores()
    {
        f.enterSport(1, "Football", 11);
        QVariantMap data = event(1001, 9001);
        // The factory returns the base type, so the cast checks that a game with this answer
        // becomes a PostGame. The unique_ptr keeps ownership; page only borrows.
        std::unique_ptr<ScheduleItemPage> made(ScheduleItemPage::create(Constants::SCHEDULE_TYPE_GAME, data));
        auto *page = qobject_cast<PostGame *>(made.get());
        QVERIFY(page);
        page->initialize();
        QVERIFY(page->header()->boxScore());
        QCOMPARE(page->header()->data().centre().firstLine, QString("Final"));
        QVERIFY(PointerHarness::itemIn<AppButton>(&*page, "editGame"));
        page->reportScreenView();
        QVERIFY(f.analytics.screens.last().contains("post-game"));

        // A null pointer variant is what toVariantMap() makes of a JSON null, so this stands for
        // an answer with "scores": null. The rest of the map is unchanged.
        data.insert("scores", QVariant::fromValue(nullptr));
        PostGame bare(data);
        bare.initialize();
        QVERIFY(!bare.header()->boxScore());
        QVERIFY(!PointerHarness::itemIn<AppButton>(&bare, "editGame"));
        // The team's total still shows, so it can't depend on the "scores" entry.
        QCOMPARE(bare.header()->data().rightTeam().score.toString(), QString("21"));
    }

    // Both rows open the same game, 1006, so the signed-in user alone decides whether the scoring
    // button is offered.
    void gateFollowsTheUser_data()
    {
        QTest::addColumn<int>("userId");
        QTest::addColumn<bool>("offered");
        QTest::newRow("coach") << 9001 << true;
        QTest::newRow("fan") << 9002 << false;
    }
    void gateFollowsTheUser()
    {
        QFETCH(int, userId);
        f.enterSport(1, "Football", 11);
        PreGame page(event(1006, userId));
        page.initialize();
        QFETCH(bool, offered);
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "scoreGameBtn") != nullptr, offered);
        QVERIFY(!page.header()->boxScore());
        QCOMPARE(page.header()->data().centre().firstLine, QString("@"));
    }

    void followWithoutTokenSendsEmptyToken()
    {
        f.enterSport(1, "Football", 11);
        // Clears the stored flag, so the "true" checked at the end must come from this follow.
        Shared_Object::updateOther(FollowGame::FIRST_FOLLOW_KEY, QVariant());
        PreGame page(event(1006, 9002));
        page.initialize();
        QVERIFY(PointerHarness::itemIn<AppButton>(&page, "followBtn"));
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "followBtn")->label(), QString("FOLLOW GAME"));
        page.followBtnHandler();
        // Label and opacity change at once, before the server has answered; the half opacity marks
        // the pending request.
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "followBtn")->label(), QString("UNFOLLOW"));
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "followBtn")->opacity(), 0.5);
        // Spins the event loop until the answer is being handled; a plain check would run before
        // any reply could arrive.
        QTRY_VERIFY(page.follow()->answering());
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "followBtn")->label(), QString("UNFOLLOW"));
        const QVariantMap sent = f.lastParams("followGame");
        QCOMPARE(sent.value("follow").toString(), QString("1"));
        QCOMPARE(sent.value("device_token").toString(), QString());
        QCOMPARE(Shared_Object::getFromOther(FollowGame::FIRST_FOLLOW_KEY).toString(), QString("true"));
    }

    // A follow started before the device token is known is held back. Disposing the page must drop
    // it, while a page opened after the token arrived sends it along.
    void followWaitsForTheToken()
    {
        f.enterSport(1, "Football", 11);
        // Declared before the service that keeps a pointer to it, so it is destroyed after that
        // service.
        FakePushNotificationPlugin plugin;
        plugin.status = PushNotificationPlugin::AUTHORISED;
        PushNotificationService push(&plugin);
        push.initialize();
        {
            PreGame page(event(1006, 9002));
            page.setPushService(&push);
            page.initialize();
            page.followBtnHandler();
            QVERIFY(page.follow()->waitingForToken());
            page.dispose();
        }
        emit plugin.tokenReceived("abc");
        // A request that must not happen can't be polled for, so the loop runs for a fixed time to
        // let a stray one show up.
        QTest::qWait(200);
        QVERIFY(f.server.requests("followGame").isEmpty());

        // The push service has already received "abc" here, so this follow needs no further signal
        // from the plugin.
        PreGame page(event(1006, 9002));
        page.setPushService(&push);
        page.initialize();
        page.followBtnHandler();
        QTRY_VERIFY(page.follow()->answering());
        QCOMPARE(f.lastParams("followGame").value("device_token").toString(), QString("abc"));
    }

    void failedFollowPutsTheLabelBack()
    {
        f.enterSport(1, "Football", 11);
        PreGame page(event(1006, 9002));
        page.initialize();
        // Queued after event(), which resets the server, and before the handler that sends the
        // request.
        f.server.failNext("followGame", "null");
        page.followBtnHandler();
        QTRY_VERIFY(page.follow()->answering());
        // The early switch to UNFOLLOW is undone, and full opacity shows that the button is no
        // longer pending.
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "followBtn")->label(), QString("FOLLOW GAME"));
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "followBtn")->opacity(), 1.0);
    }
};

QTEST_MAIN(TestGamePages)
#include "tst_gamepages.moc"
