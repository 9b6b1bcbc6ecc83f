/*
 * Signs in to a sample web service, opens a game in the schedule detail and inspects the live page
 * while its picture is taken. A picture test runs enterSport, then signIn, then shoot: the first
 * two fill the application's shared state, which the page is built from, and the last hands the
 * page to a callback for checks on its buttons and box score. The data tag of a row becomes part
 * of its picture's name. The closing benchmark reuses the answer that one such shot leaves behind
 * and builds pages from it.
 */
#include "roster/RosterFixture.h"

#include "common/ViewFactory.h"
#include "managers/ScheduleDataProcessor.h"
#include "screens/game/PostGame.h"
#include "screens/game/PreGame.h"
#include "screens/scheduledetail/ScheduleDetail.h"
#include "scheduledetail/DetailShot.h"
#include "support/DemoLook.h"
#include "support/PhoneShotWindow.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"
#include "support/PointerHarness.h"

#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin is referenced by no other C++ code, so without this import the
// linker may drop it and the QML module would not be found at run time.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the pre-game and post-game pages inside the schedule detail with
// their views at phone size from the sample web service's answers, and saves
// them as <name>-screenshot.png in the build folder, for a look by eye.
class TestGameScreenshot : public QObject
{
    Q_OBJECT
    RosterFixture fx;
    // Declared after fx and so destroyed before it, while the fixture whose engine the window was
    // started with still exists.
    PhoneShotWindow phone;

    // Calls the server's action directly instead of going through a sign-in page. The user id is
    // not read from the reply, so the caller has to pass the one that belongs to the account.
    void signIn(const QString &email, const QString &password, int userId)
    {
        // The email is percent-encoded, which turns its @ into %40. The password goes in as it is,
        // so it must hold no character with a meaning in a form body, such as & or %.
        const SampleServer::Reply reply =
            fx.page.server.getAction("signIn", "email=" + QUrl::toPercentEncoding(email) + "&paswd=" + password);
        Shared_Object::updateOther(QStringLiteral("userId"), userId);
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QString::fromLatin1(reply.sessionToken));
    }

    // Puts the shared state where choosing a sport and level would leave it. The level has to be
    // one of those in the list. The singletons and globals outlive a data row, so this runs before
    // each sign-in and shot.
    void enterSport(int sportId, const QString &sport, int levelId, const QVariantList &levels)
    {
        fx.reset(sportId, sport, levels);
        SportsLevelsModel::getInstance().setLastSelectedLevelID(levelId);
        Constants::SPORT_HOME_DATA =
            fx.page.server.getAction("getSport", QStringLiteral("sport_id=%1&level_id=%2").arg(sportId).arg(levelId))
                .json()
                .toObject()
                .toVariantMap();
        // Schedule data and filters of the preceding row would otherwise still be there when the
        // next sport's game opens.
        ScheduleDataProcessor::getInstance().clear();
        Constants::SCHEDULE_FILTERS = nullptr;
        QVERIFY(DemoLook::apply());
    }

    // The check runs on the page inside the call; the returned image can be examined afterwards.
    // By default the page stays at its top and nothing is checked.
    QImage shoot(int id, const QString &name, double scrollTo = 0,
                 const std::function<void(ScheduleItemPage *)> &check = {})
    {
        return shootScheduleDetail(phone.window.get(), id, Constants::SCHEDULE_TYPE_GAME, name, scrollTo, check);
    }

    // Gives the list the key names used for levels: {{11, "Varsity"}} becomes one map with
    // level_id 11 and level_name "Varsity".
    static QVariantList levelsOf(std::initializer_list<std::pair<int, const char *>> levels)
    {
        QVariantList out;
        for (const auto &[id, name] : levels)
            out << QVariantMap{{"level_id", id}, {"level_name", name}};
        return out;
    }

private slots:
    // The fixture starts first because the window is started with its engine.
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText()));
        QVERIFY(phone.start(fx.page.engine));
    }

    // Game 1006 is drawn three times: for the coach at the top, for the coach scrolled by 350, and
    // for a fan. Tags must stay distinct, or one picture would overwrite another: "fan" is passed
    // on as "game-pregame-fan".
    void preGame_data()
    {
        QTest::addColumn<int>("sportId");
        QTest::addColumn<QString>("sport");
        QTest::addColumn<int>("levelId");
        QTest::addColumn<int>("gameId");
        QTest::addColumn<bool>("coach");
        QTest::addColumn<double>("scrollTo");
        QTest::newRow("coach") << 1 << "Football" << 11 << 1006 << true << 0.0;
        QTest::newRow("coach-place") << 1 << "Football" << 11 << 1006 << true << 350.0;
        QTest::newRow("fan") << 1 << "Football" << 11 << 1006 << false << 0.0;
        QTest::newRow("soccer-away-description") << 2 << "Boys Soccer" << 21 << 1025 << true << 0.0;
        QTest::newRow("baseball-in-progress") << 6 << "Baseball" << 61 << 1104 << true << 0.0;
    }
    void preGame()
    {
        QFETCH(int, sportId);
        QFETCH(QString, sport);
        QFETCH(int, levelId);
        QFETCH(int, gameId);
        QFETCH(bool, coach);
        QFETCH(double, scrollTo);
        enterSport(sportId, sport, levelId, levelsOf({{levelId, "Varsity"}}));
        if (coach)
            signIn("coach@harborpoint.example", "herons-coach", 9001);
        else
            signIn("fan@harborpoint.example", "herons-fan", 9002);
        shoot(gameId, QStringLiteral("game-pregame-") + QString::fromLatin1(QTest::currentDataTag()), scrollTo,
              [coach](ScheduleItemPage *page) {
                  auto *pre = qobject_cast<PreGame *>(page);
                  QVERIFY(pre);
                  // Compared with the flag rather than just required, so a fan's page that does
                  // show the scoring button fails too. The follow button is expected for both
                  // users.
                  QCOMPARE(PointerHarness::itemIn<AppButton>(&*pre, "scoreGameBtn") != nullptr, coach);
                  QVERIFY(PointerHarness::itemIn<AppButton>(&*pre, "followBtn"));
              });
    }

    // A scroll position above 0 also switches on the album check in postGame, so such a row needs
    // a game with an album. The race expects neither a box score nor an edit button.
    void postGame_data()
    {
        QTest::addColumn<int>("sportId");
        QTest::addColumn<QString>("sport");
        QTest::addColumn<int>("levelId");
        QTest::addColumn<int>("gameId");
        QTest::addColumn<double>("scrollTo");
        QTest::addColumn<bool>("scored");
        QTest::newRow("football") << 1 << "Football" << 11 << 1001 << 0.0 << true;
        QTest::newRow("football-media") << 1 << "Football" << 11 << 1001 << 450.0 << true;
        QTest::newRow("volleyball") << 3 << "Girls Volleyball" << 31 << 1034 << 0.0 << true;
        QTest::newRow("soccer-penalties") << 2 << "Boys Soccer" << 21 << 1021 << 0.0 << true;
        QTest::newRow("race-not-scored") << 5 << "Cross Country" << 51 << 1057 << 0.0 << false;
    }
    void postGame()
    {
        QFETCH(int, sportId);
        QFETCH(QString, sport);
        QFETCH(int, levelId);
        QFETCH(int, gameId);
        QFETCH(double, scrollTo);
        QFETCH(bool, scored);
        enterSport(sportId, sport, levelId, levelsOf({{levelId, "Varsity"}}));
        signIn("coach@harborpoint.example", "herons-coach", 9001);
        // Filled by the callback while the page still exists, and read after shoot has returned
        // the picture.
        QRect albumRow;
        const QImage shot =
            shoot(gameId, QStringLiteral("game-postgame-") + QString::fromLatin1(QTest::currentDataTag()), scrollTo,
                  [scored, &albumRow](ScheduleItemPage *page) {
                      auto *post = qobject_cast<PostGame *>(page);
                      QVERIFY(post);
                      QCOMPARE(post->header()->boxScore() != nullptr, scored);
                      QCOMPARE(PointerHarness::itemIn<AppButton>(&*post, "editGame") != nullptr, scored);
                      // The first row fully in view below the date selector.
                      for (QQuickItem *row : named(page, "albumHeading")) {
                          // Scene coordinates, because the same rectangle later picks out pixels
                          // in the picture of the whole window.
                          const QRect at = row->mapRectToScene(row->boundingRect()).toRect();
                          if (albumRow.isEmpty() && at.top() > 100 && at.bottom() < 896)
                              albumRow = at;
                      }
                  });
        // The album's name and date stand out from their row.
        if (scrollTo > 0) {
            // Checked first, since an empty rectangle would leave no pixels to count and hide the
            // real cause.
            QVERIFY(!albumRow.isEmpty());
            QVERIFY2(DemoLook::readablePixels(shot, albumRow) > 100, "the album heading is not readable");
        }
    }
    // Follows childItems, the visual tree, because items made by QML views need not be QObject
    // children of the page. A parent is listed before its descendants; the root itself is not
    // tested.
    static QList<QQuickItem *> named(QQuickItem *root, const char *name)
    {
        QList<QQuickItem *> found;
        for (QQuickItem *child : root->childItems()) {
            if (child->objectName() == QLatin1String(name))
                found << child;
            found << named(child, name);
        }
        return found;
    }

    // The heaviest game page, with its views, from the answer the response
    // cache holds; and the whole detail (date selector included) from the cache.
    void postGameFromCachedAnswer_data()
    {
        QTest::addColumn<bool>("wholeDetail");
        QTest::newRow("page") << false;
        QTest::newRow("detail") << true;
    }
    void postGameFromCachedAnswer()
    {
        QFETCH(bool, wholeDetail);
        enterSport(1, "Football", 11, levelsOf({{11, "Varsity"}}));
        signIn("coach@harborpoint.example", "herons-coach", 9001);
        shoot(1001, "game-postgame-cached"); // fills the response cache
        const QVariantMap answer = Constants::GAME_DATA.toMap();
        // The casts to PostGame below rely on this: an answer for an unfinished game would lead to
        // another page.
        QVERIFY(ScheduleItemPage::isFinalGame(answer));
        // The body may run many times, so each pass disposes of and frees what it has built.
        QBENCHMARK
        {
            if (wholeDetail) {
                auto *detail = ViewFactory::create<ScheduleDetail>(
                    QStringLiteral("screens/scheduledetail/ScheduleDetailView.qml"), nullptr);
                detail->setParentItem(phone.window->contentItem());
                detail->initialize();
                // Built from the cache inside the call.
                auto *post = qobject_cast<PostGame *>(detail->childPage());
                QVERIFY(post && post->header()->boxScore());
                detail->dispose();
                delete detail;
            } else {
                std::unique_ptr<ScheduleItemPage> page(
                    ScheduleItemPage::create(Constants::SCHEDULE_TYPE_GAME, answer, phone.window->contentItem()));
                page->initialize();
                QVERIFY(qobject_cast<PostGame *>(page.get())->header()->boxScore());
                page->dispose();
            }
        }
    }
};

QTEST_MAIN(TestGameScreenshot)
#include "tst_game_screenshot.moc"
