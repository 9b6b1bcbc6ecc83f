/*
 * Runs the app's start against a local sample web service and checks which requests leave, what
 * stands on screen and what is stored at the end. A test prepares the shared constants and the
 * stored values first, then calls start(), and waits for the frame, the picker or the retry view
 * before it compares. The request log of the server tells how far the chain came, and failNext()
 * makes a chosen step fail beforehand. Stage events stand in for the platform's activation and for
 * the choice of a school. Constants, Shared_Object and the singletons are shared by the whole
 * process, so init() puts them back and builds a new entry before a test body runs.
 */
#include "common/Alert.h"
#include "common/LoadingScreen.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "core/Stage.h"
#include "images/AssetManager.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "models/NotificationsModel.h"
#include "platform/AnalyticsPlugins.h"
#include "platform/PlatformInfo.h"
#include "popup/NetIOError.h"
#include "screens/accounts/AccountSession.h"
#include "screens/drawer/SchoolLogoSignInPanel.h"
#include "screens/schools/SchoolListView.h"
#include "services/GoogleAnalyticsService.h"
#include "support/AlertRecorder.h"
#include "support/AnalyticsRecorders.h"
#include "support/PointerHarness.h"
#include "support/SampleServer.h"
#include "support/ScreenshotStage.h"
#include "support/StartupFixture.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "utils/WebTransfer.h"
#include "app/Main.h"
#include "views/AppEntry.h"
#include "views/StartRetry.h"
#include "views/frame/DrawersContainer.h"
#include "screens/frame/OuterFrame.h"
#include "views/frame/ScreenNavigator.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Links the statically built QML plugin into the test program; without it the engine could not
// find the types of that module when the views are loaded.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// The bootstrap chain against the sample web service: which requests go out in
// which order, where it stops when a step fails, how the next activation picks
// it up, the change of school, the back key and the two dialogs.
namespace {

// What a failed step leaves on screen until the start goes on, and its button.
StartRetry *retryView(QQuickItem *entry)
{
    return PointerHarness::itemIn<StartRetry>(entry, "startRetry");
}
AppButton *retryButton(StartRetry *retry)
{
    // Looks the button up by the name constant that StartRetry itself publishes, inside the retry
    // view and not the whole entry.
    return PointerHarness::itemIn<AppButton>(retry, StartRetry::RETRY_BUTTON);
}

} // namespace

// The server, the entry, its root item and the recorded alerts are used here without a
// declaration, since they come with the startup fixture. The class adds the window and short
// helpers for the log, the stored account and the stage events.
class TestBootstrap : public QObject, StartupFixture
{
    Q_OBJECT

    QStringList actions()
    {
        // The log is read afresh on each call and keeps its order and its duplicates, so a step
        // asked twice shows up twice. A test that causes requests during its preparation takes the
        // size first and compares mid(before), which leaves out the earlier ones.
        QStringList names;
        for (const QJsonValue &request : server.requests())
            names << request[QStringLiteral("action")].toString();
        // Only the chain's steps: the frame's banners and the first page ask for their own content.
        static const QStringList chain{"getSchools", "getAppData", "deviceRegister", "getList"};
        names.removeIf([](const QString &name) { return !chain.contains(name); });
        return names;
    }

    QJsonObject lastParams(const QString &action)
    {
        // With no such request in the log the result is an empty object, whose values read as
        // empty strings. A comparison then fails with a message, where last() on an empty array
        // would stop the program.
        const QJsonArray seen = server.requests(action);
        return seen.isEmpty() ? QJsonObject() : seen.last()[QStringLiteral("params")].toObject();
    }

    // Holds the fixture's root item as a visual child only, without owning it.
    std::unique_ptr<QQuickWindow> window;

    // A press and release at the item's centre, through the window.
    void press(QQuickItem *item)
    {
        // Mouse events take window coordinates, so the centre is mapped from the item to the scene
        // first. An unscaled item of 100 by 40 at scene position (20, 300) is pressed at (70,
        // 320). The item needs its final size by then, or the press lands elsewhere.
        const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(window.get(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, centre);
    }

    // No loading screen at all counts as down. The negated form is therefore true before a start
    // too, which is why tests check that the screen is up, or wait for a state, after they start.
    bool loadingUp() const { return AppEntry::loadingScreen() && AppEntry::loadingScreen()->isLoadingScreenActive(); }

    // Returns with the chain under way: the loading screen is already up, while the answers need
    // the event loop to run.
    void start() { entry->Start(&AssetManager::instance()); }

    // Hides the fixture's method of the same name and supplies its argument. The user becomes
    // known through a deviceRegister request that stays in the log, so call this before taking a
    // count to compare against.
    QString knownUserId() { return StartupFixture::knownUserId(QStringLiteral("test")); }

    // Plays the app's return to the foreground, which is what resumes a start that stopped at a
    // failed step.
    void activate() { Stage::instance().dispatchEvent(QStringLiteral("activate")); }

    void signIn(const QString &userId)
    {
        // Writes the stored state of an account straight into the shared object, without a sign-up
        // or sign-in request. It has to happen before start(), because the chain decides from the
        // stored user whether to register the device.
        Shared_Object::updateOther("userId", userId);
        Shared_Object::updateOther("isLogin", true);
        Shared_Object::updateOther("email", "fan@harborpoint.example");
        Shared_Object::updateOther("firstName", "Fan");
        Shared_Object::updateOther("isAdmin", 0);
        Shared_Object::updateOther("sessionToken", "session-of-the-fan");
        Shared_Object::updateOther("isFirstTime", false);
    }

    void expectSignedIn(const QString &userId)
    {
        // A failing QCOMPARE leaves only this helper and not the test that called it; the test is
        // still marked as failed, but its remaining lines run on.
        QCOMPARE(Shared_Object::getFromOther("userId").toString(), userId);
        QCOMPARE(Shared_Object::getFromOther("isLogin").toBool(), true);
        QCOMPARE(Shared_Object::getFromOther("email").toString(), QString("fan@harborpoint.example"));
        QCOMPARE(Shared_Object::getFromOther("sessionToken").toString(), QString("session-of-the-fan"));
    }
    // Takes effect before it returns: the focus flag of the entry can be checked on the next line.
    void deactivate() { Stage::instance().dispatchEvent(QStringLiteral("deactivate")); }

private slots:
    void initTestCase()
    {
        // The server and the engine are made ready once for the whole run. The look is loaded into
        // that engine afterwards, and the root item joins the window last, when there is one.
        QVERIFY2(prepareStartup(), qPrintable(server.errorText()));
        // A real window, so that controls are pressed as a user presses them.
        QVERIFY(loadAppLook(engine));
        QVERIFY(showPhoneWindow(window));
        root.setParentItem(window->contentItem());
    }

    // Takes the root item out of the scene while the window still exists, as the window is
    // destroyed together with this object.
    void cleanupTestCase() { root.setParentItem(nullptr); }

    void init()
    {
        // Qt Test calls init() and cleanup() around each data row as well as each plain test, so a
        // row never inherits the entry of the row before. The platform and the device ids are set
        // ahead of makeEntry(), so the new entry starts from them.
        QVERIFY(resetStartup());
        PlatformInfo::setPlatform({});
        Constants::DEVICE_ID = "test-device";
        Constants::DEVICE_ID_UNIQUE_ID = "123";
        makeEntry();
    }

    void cleanup()
    {
        // The entry goes first and the platform override after it, so the entry is taken down
        // under the platform its test ran with.
        dropEntry();
        PlatformInfo::setPlatform({});
    }

    void chainReachesTheFrame_data()
    {
        QTest::addColumn<bool>("picker");
        QTest::addColumn<bool>("storedUser");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("firstScreen");
        // Without a stored user the device must be registered before the list can be asked for, as
        // the list request carries the user's id.
        const QStringList firstRun{"getAppData", "deviceRegister", "getList"};
        QTest::newRow("fixed school, first run") << false << false << firstRun << "welcomeScreen";
        // The stored user id makes the registration unnecessary, and a run that is not the first
        // opens on the inner page instead of the welcome screen.
        QTest::newRow("fixed school, later run")
            << false << true << QStringList{"getAppData", "getList"} << "appEntryInternal";
        // The picker puts getSchools in front, but a school that is already set lets the chain go
        // on without waiting for a choice.
        QTest::newRow("picker with a stored school")
            << true << false << (QStringList{"getSchools"} + firstRun) << "welcomeScreen";
    }

    void chainReachesTheFrame()
    {
        QFETCH(bool, picker);
        QFETCH(bool, storedUser);
        QFETCH(QStringList, expected);
        QFETCH(QString, firstScreen);
        if (picker) {
            Constants::SHOW_SCHOOL_SELECTION = true;
            // With the picker on, the base address starts without a school, as none is settled
            // until the list of schools has been answered.
            Constants::BASE_URL = ConfigReader::baseUrlWithoutSchool();
        }
        if (storedUser) {
            Shared_Object::updateOther("userId", knownUserId());
            Shared_Object::updateOther("isFirstTime", false);
        }
        // Taken after the stored user was prepared, because that preparation leaves its own
        // deviceRegister in the log.
        const int before = actions().size();
        start();
        QVERIFY(loadingUp());
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        // Compares the whole sequence and not just its members, so an extra, missing or misplaced
        // step fails the row.
        QCOMPARE(actions().mid(before), expected);
        QVERIFY(!loadingUp());
        QVERIFY(alerts.alerts.isEmpty());
        QCOMPARE(lastParams("getAppData").value("school_id").toString(), QString("1"));
        QCOMPARE(outer()->navigator()->activeScreenID(), firstScreen);
        // The drawer belongs to the inner page: it stands open there and stays closed on the
        // welcome screen.
        QCOMPARE(outer()->drawers()->isLeftDrawerOpen(), firstScreen == "appEntryInternal");
        QCOMPARE(Constants::APP_DATA.value("school_name").toString(), QString("Harbor Point High School"));
        // The finished frame has taken this place over; until a frame stands, the entry itself
        // holds it, as the change of school shows.
        QCOMPARE(Constants::APP_ENTRY_EXTERNAL_INSTANCE.data(), static_cast<QObject *>(entry->frame()));
        QCOMPARE(Constants::SELECTED_SPORT, QString("Football"));
        QCOMPARE(Constants::SPONSOR_BUTTON_NAME.isEmpty(), false);
        QVERIFY(Toolbelt::hasValue(Shared_Object::getFromOther("userId"), true));
        QVERIFY(!NotificationsModel::getInstance().notificationSportSettings().isEmpty());
        // The geometry of the desktop.
        QCOMPARE(Constants::STATUS_BAR_HEIGHT, 20.0);
        QCOMPARE(Constants::INTERNAL_HEADER_HEIGHT, 265 * Constants::SCALE_FACTOR);
    }

    void pickerWithoutSchoolWaitsForAPick()
    {
        Constants::SHOW_SCHOOL_SELECTION = true;
        // An empty school is what stops the chain at the picker. With a stored school the same
        // settings run through to the frame.
        Constants::SCHOOL_ID = QString();
        Constants::BASE_URL = ConfigReader::baseUrlWithoutSchool();
        start();
        QVERIFY(waitFor([&] { return PointerHarness::itemIn(&*entry, "schoolListView") != nullptr; }));
        QCOMPARE(actions(), QStringList{"getSchools"});
        QVERIFY(!loadingUp());
        QVERIFY(Constants::SCHOOL_LIST_DATA.has_value());
        QVERIFY(qobject_cast<SchoolListView *>(PointerHarness::itemIn(&*entry, "schoolListView")));

        // An activation while the picker waits asks nothing.
        deactivate();
        activate();
        // The absence of a request cannot be waited for, so the loop runs for a moment to give a
        // wrong one time to reach the log.
        QTest::qWait(100);
        QCOMPARE(actions(), QStringList{"getSchools"});

        // The id arrives as a number here and as text in other tests; both end up as the text "1"
        // in the request and in the store.
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", 1}});
        QVERIFY(loadingUp());
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        QCOMPARE(actions(), (QStringList{"getSchools", "getAppData", "deviceRegister", "getList"}));
        QCOMPARE(lastParams("getAppData").value("school_id").toString(), QString("1"));
        QCOMPARE(Shared_Object::getFromOther("SCHOOL_ID").toString(), QString("1"));
        // The picker is taken away once the frame stands, and not merely covered by it.
        QVERIFY(!PointerHarness::itemIn(&*entry, "schoolListView"));
    }

    // Every way the sample service fails, at every step: the step either
    // recovers by itself (the clients' retries) or stops with the loading
    // screen down behind an alert, and the next activation resumes it there.
    void failedStepsResume_data()
    {
        // The count is how many answers in a row fail. A row with recovers set expects the chain
        // to arrive without help, the others expect it to stop and offer a retry.
        QTest::addColumn<bool>("picker");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("recovers");
        // Only getSchools needs the picker, since that step is not part of the chain without it.
        // Four steps with seven ways to fail give 28 rows.
        const QList<std::tuple<bool, QString>> steps{
            {true, "getSchools"}, {false, "getAppData"}, {false, "deviceRegister"}, {false, "getList"}};
        for (const auto &[picker, action] : steps) {
            for (const char *mode : {"html", "empty", "null", "http500"})
                QTest::addRow("%s %s", qPrintable(action), mode) << picker << action << QString(mode) << 1 << false;
            // The HTTP stack resends a dropped GET twice itself: three drops reach the client.
            QTest::addRow("%s drop", qPrintable(action)) << picker << action << "drop" << 3 << true;
            QTest::addRow("%s close", qPrintable(action)) << picker << action << "close" << 3 << true;
            // A late answer is still a good one, so a single delayed reply must not stop the chain
            // or need a second activation.
            QTest::addRow("%s delay", qPrintable(action)) << picker << action << "delay" << 1 << true;
        }
    }

    void failedStepsResume()
    {
        QFETCH(bool, picker);
        QFETCH(QString, action);
        QFETCH(QString, mode);
        QFETCH(int, count);
        QFETCH(bool, recovers);
        if (picker) {
            Constants::SHOW_SCHOOL_SELECTION = true;
            Constants::BASE_URL = ConfigReader::baseUrlWithoutSchool();
        }
        // The failure is arranged before start(), as the first request may leave as soon as the
        // chain begins.
        QVERIFY(server.failNext(action, mode, count, 300));
        start();
        if (recovers) {
            // Repeated attempts add up, so these rows get a longer limit than the default of
            // waitFor().
            QVERIFY(waitFor([&] { return entry->screenInitialized(); }, 30000));
            QVERIFY(!loadingUp());
            return;
        }
        QVERIFY(waitFor([&] { return !loadingUp(); }));
        // Leaves room for a step that wrongly carries on behind the alert; the checks below would
        // then find the frame built or another action at the end of the log.
        QTest::qWait(100);
        QVERIFY(!entry->screenInitialized());
        QVERIFY(!alerts.alerts.isEmpty());
        QCOMPARE(actions().last(), action);
        // Remembered so that the retry can be shown to cost exactly one more request of this kind.
        const int sent = server.requests(action).size();

        // Beneath the alert the start offers to try again.
        StartRetry *retry = retryView(entry);
        QVERIFY(retry && retry->isVisible() && retryButton(retry));
        QVERIFY(!retry->findChild<QQuickItem *>("retryMessage")->property("text").toString().isEmpty());
        // The step answers late this time, so that the loading screen is seen while it runs.
        QVERIFY(server.failNext(action, "delay", 1, 300));
        press(retryButton(retry));
        QVERIFY(loadingUp());
        // The view may still stand when the press returns, so its disappearance is awaited. The
        // delayed answer keeps the loading screen up long enough for the check before this one.
        QTRY_VERIFY(!retryView(entry));
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        QCOMPARE(server.requests(action).size(), sent + 1);
        QVERIFY(!loadingUp());
        // Steps done before the failure are not asked again.
        QCOMPARE(actions().count("getAppData"), action == "getAppData" ? 2 : 1);
    }

    // What stands on screen after a failed step, as drawn.
    void retryScreenIsDrawn()
    {
        // The demo configuration's colours; no school colour before the app data.
        Constants::CONFIG_BG_COLOR = 0x101418;
        // Both colours are set before start() so that the view is built with them. This one reads
        // as red 0x2A, green 0x31 and blue 0x39, the three values looked for in the picture below.
        Constants::CONFIG_ABOUT_INNER_BUTTON_COLOR = 0x2A3139;
        QVERIFY(server.failNext("getAppData", "html", 1));
        start();
        QVERIFY(waitFor([&] { return retryView(entry) != nullptr; }));
        AppButton *button = retryButton(retryView(entry));
        // The button exists before its layout has run. Without a width the areas measured below
        // would be empty and count nothing.
        QTRY_VERIFY(button->width() > 0);
        QTest::qWait(200);
        const QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/start-retry-screenshot.png");
        // Item positions are in logical units but the picture is in device pixels. At a ratio of 2
        // an area of 100 by 40 covers 200 by 80 pixels.
        const qreal dpr = shot.devicePixelRatio();
        auto inked = [&](const QRectF &area, auto test) {
            int count = 0;
            const QRect pixels(area.x() * dpr, area.y() * dpr, area.width() * dpr, area.height() * dpr);
            // QRect's bottom() and right() name the last row and column inside the rectangle, so
            // the loops include them; an empty area runs no turn and gives zero.
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    count += test(shot.pixelColor(x, y)) ? 1 : 0;
            return count;
        };
        // White message text above the button, the button's colour and white label on it.
        const QRectF buttonArea(button->mapToScene({0, 0}), button->size());
        // The strip from the top of the window down to the button's upper edge, so the white label
        // on the button cannot pass for message text.
        const QRectF messageArea(0, 0, 414, buttonArea.top());
        // Lightness runs from 0 to 255 and is the mean of the strongest and weakest channel. The
        // button's own colour comes to about 49, so only its label counts as white.
        const auto white = [](const QColor &c) { return c.lightness() > 200; };
        QVERIFY(inked(messageArea, white) > 100);
        QVERIFY(inked(buttonArea, white) > 100);
        QVERIFY(inked(buttonArea,
                      [](const QColor &c) {
                          // Allows a small deviation in each channel: for red, 0x2A is 42, so 37
                          // to 47 pass.
                          return qAbs(c.red() - 0x2A) < 6 && qAbs(c.green() - 0x31) < 6 && qAbs(c.blue() - 0x39) < 6;
                      })
                > 2000);
    }

    void chainFinishedInTheBackgroundIsCompletedOnReturn()
    {
        start();
        // The app leaves the foreground right after the start, so the answers come in while it is
        // out of focus.
        deactivate();
        QVERIFY(!AppEntry::APP_IS_IN_FOCUS);
        // The request in the log only proves that the list was asked for. The pause after it lets
        // the answer arrive, and the frame must still not be built.
        QVERIFY(waitFor([&] { return actions().count("getList") == 1 && entry->step() == AppEntry::Step::List; }));
        QTest::qWait(200);
        QVERIFY(!entry->screenInitialized());
        activate();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        // The second getList belongs to the return: the last step is asked again to complete the
        // start, while the steps before it are kept.
        QCOMPARE(actions(), (QStringList{"getAppData", "deviceRegister", "getList", "getList"}));

        // With the frame built, each return fetches the favourites again, and only them.
        deactivate();
        activate();
        QVERIFY(waitFor([&] { return actions().count("getList") == 3; }));
        QCOMPARE(actions().count("getAppData"), 1);
    }

    // The first registration's session is kept: with it, and only with it,
    // a sign-up turns this device's user into the account.
    void firstRegistrationKeepsItsSession()
    {
        start();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        const QString userId = Shared_Object::getFromOther("userId").toString();
        // The token stored by the registration is sent with the sign-up below, which ties the new
        // account to this device's user.
        server.bearer = Shared_Object::getFromOther(WebTransfer::SESSION_TOKEN_KEY).toString().toLatin1();
        QVERIFY(!server.bearer.isEmpty());
        QUrlQuery form;
        // The first entry is spelled out as a std::pair so that the element type of the list can
        // be deduced; the plain braces after it could not supply one.
        for (const auto &[k, v] : {std::pair{"school_id", "1"},
                                   {"api_key", "demo-app-key"},
                                   {"first_name", "Pat"},
                                   {"last_name", "Lee"},
                                   {"email", "pat@example.org"},
                                   {"paswd", "pw"},
                                   {"user_image", "null"},
                                   {"udid", "1234"},
                                   {"action", "signUp"}})
            form.addQueryItem(QString::fromLatin1(k), QString::fromLatin1(v));
        // Added apart from the list above because it is a QString known only at run time, while
        // the others are literals.
        form.addQueryItem(QStringLiteral("user_id"), userId);
        const SampleServer::Reply signUp = server.post(server.baseUrl(), form);
        // Cleared ahead of the comparison, since a failing QCOMPARE leaves the method at once and
        // the server object serves later tests too.
        server.bearer.clear();
        // The service answers with a number and the store holds text. An answer without an id
        // turns into "0" and cannot match the user.
        QCOMPARE(QString::number(signUp.json()[QStringLiteral("user_id")].toInteger()), userId);
    }

    // A start whose stored session the service no longer honours tells the
    // user once to sign in again and goes on as a new device user.
    void endedSessionAtStartAsksToSignInAgain()
    {
        Shared_Object::updateOther("userId", "9002");
        Shared_Object::updateOther("isLogin", true);
        Shared_Object::updateOther("firstName", "Fan");
        Shared_Object::updateOther("isFirstTime", false);
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, "expired0token");
        start();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        // The list is where the ended session comes to light. The chain then registers a new
        // device user and asks for the list again, without fetching the app data a second time.
        QCOMPARE(actions(), (QStringList{"getAppData", "getList", "deviceRegister", "getList"}));
        QCOMPARE(alerts.alerts.size(), 1);
        QCOMPARE(alerts.alerts.first().title, AccountSession::SIGN_IN_AGAIN);
        // The key is removed and not set to false, so it no longer reads as a valid value.
        QVERIFY(!Shared_Object::getFromOther("isLogin").isValid());
        const QString newId = Shared_Object::getFromOther("userId").toString();
        QVERIFY(!newId.isEmpty() && newId != "9002");
        QVERIFY(Shared_Object::getFromOther(WebTransfer::SESSION_TOKEN_KEY).toString() != "expired0token");
    }

    void unknownUserIsSignedOutAndRegisteredOnce()
    {
        Shared_Object::updateOther("userId", "424242");
        Shared_Object::updateOther("isLogin", true);
        Shared_Object::updateOther("email", "fan@harborpoint.example");
        Shared_Object::updateOther("firstName", "Fan");
        Shared_Object::updateOther("isAdmin", 1);
        Shared_Object::updateOther("isFirstTime", false);
        // Unlike the account's own values this one describes the device, and it has to survive
        // when the account is dropped.
        Shared_Object::updateOther("DEVICE_ID", "device-1");
        Shared_Object::updateOther("sessionToken", "session-of-424242");
        start();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        QCOMPARE(actions(), (QStringList{"getAppData", "getList", "deviceRegister", "getList"}));
        // The first list request still names the stored user, and the last one names its
        // successor. This shows that the new id is used at once and not from the next start on.
        QCOMPARE(server.requests("getList").first()["params"]["user_id"].toString(), QString("424242"));
        const QString newId = Shared_Object::getFromOther("userId").toString();
        QVERIFY(!newId.isEmpty() && newId != "424242");
        QCOMPARE(server.requests("getList").last()["params"]["user_id"].toString(), newId);
        for (const char *key : {"isLogin", "email", "firstName", "isAdmin"})
            QVERIFY2(!Shared_Object::getFromOther(key).isValid(), key);
        // The dropped account's token goes; the new anonymous user keeps its own.
        QVERIFY(Shared_Object::getFromOther("sessionToken").toString() != QString("session-of-424242"));
        // Only what belongs to the account is cleared. Losing isFirstTime would send a known
        // device through the welcome screen again.
        QCOMPARE(Shared_Object::getFromOther("DEVICE_ID").toString(), QString("device-1"));
        QCOMPARE(Shared_Object::getFromOther("isFirstTime").toBool(), false);
    }

    // Only an answer that says the user is unknown drops the account; a server
    // error is a failed step, and the signed-in user stays signed in.
    void serverErrorKeepsTheAccount()
    {
        const QString userId = knownUserId();
        signIn(userId);
        QVERIFY(server.failNext("getList", "http500", 1));
        // Counted after knownUserId(), whose deviceRegister would otherwise stand at the head of
        // the compared sequence.
        const int before = actions().size();
        start();
        QVERIFY(waitFor([&] { return !loadingUp(); }));
        QTest::qWait(100);
        QVERIFY(!entry->screenInitialized());
        QCOMPARE(alerts.alerts.size(), 1);
        QCOMPARE(actions().mid(before), (QStringList{"getAppData", "getList"}));
        expectSignedIn(userId);

        // Leaving and returning resumes the start at the list. The failure was arranged for one
        // answer only, so this request succeeds and the stored user and token are still the same.
        deactivate();
        activate();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        QCOMPARE(actions().mid(before), (QStringList{"getAppData", "getList", "getList"}));
        expectSignedIn(userId);
        // The drawer's panel shows the user's name, so the account survived in the view as well as
        // in the store.
        QVERIFY(Constants::signInPanel_ref);
        QVERIFY(Constants::signInPanel_ref->findChild<QQuickItem *>("userName"));
    }

    // A running app whose account the service has forgotten: the account and
    // its session go, and the drawer says "Sign In" again.
    void runningAppDropsAnUnknownAccount()
    {
        signIn(knownUserId());
        start();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        auto *panel = qobject_cast<SchoolLogoSignInPanel *>(Constants::signInPanel_ref.data());
        // The panel shows either the name or the sign-in button, and both are checked so that the
        // later change from one to the other means something.
        QVERIFY(panel && PointerHarness::itemIn<TextGadget>(panel, "userName") && !panel->signInButton());
        // Kept to show afterwards that the new device user does not go on with the old account's
        // session.
        const QString accountToken = Shared_Object::getFromOther("sessionToken").toString();

        QVERIFY(server.reset()); // the service forgets every registered user
        deactivate();
        activate();
        QVERIFY(waitFor([&] {
            return actions().count("getList") == 2 && actions().endsWith("getList")
                   && actions().count("deviceRegister") == 1;
        }));
        // Waited for separately, because a request in the log does not mean that its answer has
        // already reached the panel.
        QVERIFY(waitFor([&] { return panel->signInButton() != nullptr; }));
        QVERIFY(!PointerHarness::itemIn<TextGadget>(panel, "userName"));
        for (const char *key : {"isLogin", "email", "firstName", "isAdmin"})
            QVERIFY2(!Shared_Object::getFromOther(key).isValid(), key);
        QVERIFY(Shared_Object::getFromOther("sessionToken").toString() != accountToken);
        QVERIFY(Toolbelt::hasValue(Shared_Object::getFromOther("userId"), true));
    }

    void schoolChange()
    {
        Shared_Object::updateOther("isFirstTime", false);
        start();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        // A guarded pointer that turns null when the frame is deleted, which makes the end of the
        // old frame visible further down.
        QPointer<QQuickItem> firstFrame = entry->frame();
        const QString userId = Shared_Object::getFromOther("userId").toString();

        // The school shown: nothing is asked, the sport section comes back with the drawer open.
        outer()->navigator()->showRootScreen("signinsignup");
        outer()->drawers()->closeLeftDrawer();
        // Set to a different sport so that the return to Football can be told apart from a value
        // that never changed.
        Constants::SELECTED_SPORT = "Golf";
        const int before = actions().size();
        // The id lies one level deeper here, under "data"; the same event is accepted with the id
        // at the top, as used below.
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"data", QVariantMap{{"id", "1"}}}});
        QCOMPARE(outer()->navigator()->activeScreenID(), QString("appEntryInternal"));
        QVERIFY(outer()->drawers()->isLeftDrawerOpen());
        QCOMPARE(Constants::SELECTED_SPORT, QString("Football"));
        // A pick without a school keeps the one shown.
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", QVariant()}});
        // The text "undefined" counts as no school, just like the invalid value sent before it.
        // Neither may start a request or replace the frame.
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", "undefined"}});
        QTest::qWait(100);
        QVERIFY2(actions().size() == before, qPrintable(actions().mid(before).join(',')));
        QCOMPARE(Constants::SCHOOL_ID, QString("1"));
        QCOMPARE(entry->frame(), firstFrame.data());

        // Another school: its predecessor's ads, pictures and answers are forgotten.
        TextFileManager *cache = AppEntry::textFileManager();
        // Plants an answer of the old school in the file cache, so that its removal can be seen
        // after the change.
        QVERIFY(cache->SaveTextFile(QVariantMap{{"old", true}}, "getSport_sport_id=1"));
        BannerAdsRotatorManager *ads = &BannerAdsRotatorManager::getInstance();
        QPointer<QObject> textures = Constants::GLOBAL_TEXTURE_CACHE;
        Constants::SCHOOL_LOGO_URL = "http://example.invalid/logo.png";
        // The spy is attached before the event because the manager is destroyed while the event is
        // being dispatched, and the plain pointer to it must not be used after that.
        QSignalSpy adsGone(ads, &QObject::destroyed);
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", 4}});
        QCOMPARE(adsGone.size(), 1);
        QVERIFY(!textures);
        QVERIFY(Constants::GLOBAL_TEXTURE_CACHE);
        QVERIFY(Constants::SCHOOL_LOGO_URL.isNull());
        QVERIFY(!cache->IfFileExist("getSport_sport_id=1"));
        // The ampersand after the 4 pins the whole value down; an id such as 40 would not match.
        QVERIFY(Constants::BASE_URL.contains("school_id=4&"));
        QCOMPARE(Shared_Object::getFromOther("SCHOOL_ID").toString(), QString("1")); // until the new one stands
        QVERIFY(loadingUp());
        QVERIFY(!entry->screenInitialized());
        // Checked before the loop runs again: the next frame may stand within a few turns.
        QCOMPARE(Constants::APP_ENTRY_EXTERNAL_INSTANCE.data(), static_cast<QObject *>(entry));
        // The old frame may outlive the dispatch by some turns of the event loop, so its deletion
        // is awaited.
        QTRY_VERIFY(!firstFrame);
        QVERIFY(waitFor([&] {
            return lastParams("getAppData").value("school_id").toString() == "4"
                   && Constants::APP_DATA.value("school_name").toString() == "Granite Valley High";
        }));
        // The device's user is not tied to the school and is carried over to the new one.
        QCOMPARE(Shared_Object::getFromOther("userId").toString(), userId);
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        QCOMPARE(Shared_Object::getFromOther("SCHOOL_ID").toString(), QString("4"));

        // And back: the frame is built again for the demo school.
        alerts.alerts.clear();
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", 1}});
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        QVERIFY(outer() && outer() != firstFrame.data());
        QCOMPARE(Constants::APP_DATA.value("school_name").toString(), QString("Harbor Point High School"));
    }

    // Schools 3 and 5 are listed but refuse everything after their app data:
    // the picker comes back, the school is not kept for the next launch and
    // the account stays.
    void schoolThatCannotStartLeadsBackToThePicker_data()
    {
        QTest::addColumn<bool>("fromFrame");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("refused");
        // The step that is refused depends on the user: without one the registration comes first
        // and fails, with a stored one the chain gets as far as the list.
        QTest::newRow("first pick, anonymous") << false << false << "deviceRegister";
        QTest::newRow("first pick, signed in") << false << true << "getList";
        QTest::newRow("switch schools, signed in") << true << true << "getList";
    }

    void schoolThatCannotStartLeadsBackToThePicker()
    {
        QFETCH(bool, fromFrame);
        QFETCH(bool, signedIn);
        QFETCH(QString, refused);
        Constants::SHOW_SCHOOL_SELECTION = true;
        Constants::BASE_URL = ConfigReader::baseUrlWithoutSchool();
        const QString userId = signedIn ? knownUserId() : QString();
        if (signedIn)
            signIn(userId);
        // A switch begins from a stored school with its frame built. A first pick begins without a
        // school, so the start halts at the picker.
        if (fromFrame)
            Shared_Object::updateOther("SCHOOL_ID", "1");
        else
            Constants::SCHOOL_ID = QString();
        start();
        if (fromFrame) {
            QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
            outer()->navigator()->showRootScreen("schoolsList");
        } else {
            QVERIFY(waitFor([&] { return PointerHarness::itemIn(&*entry, "schoolListView") != nullptr; }));
        }
        // Guarded, so that the check beneath the loading screen compares with this very picker and
        // not with one built in its place.
        QPointer<QQuickItem> picker = PointerHarness::itemIn(&*entry, "schoolListView");

        const int before = server.requests(refused).size();
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", "3"}});
        QVERIFY(loadingUp());
        // The pre-frame picker waits beneath the loading screen.
        QCOMPARE(PointerHarness::itemIn(&*entry, "schoolListView"), picker.data());
        QVERIFY(waitFor([&] { return !loadingUp(); }));
        // One request and no more: the refusal ends the attempt instead of being repeated.
        QCOMPARE(server.requests(refused).size(), before + 1);
        QCOMPARE(lastParams(refused).value("school_id").toString(), QString("3"));
        QVERIFY(!alerts.alerts.isEmpty());
        QVERIFY(!entry->screenInitialized());
        QVERIFY(qobject_cast<SchoolListView *>(PointerHarness::itemIn(&*entry, "schoolListView")));
        QVERIFY(!Toolbelt::hasValue(Constants::SCHOOL_ID, true));
        // The refused school 3 is never stored. After a switch the earlier "1" remains for the
        // next launch, and after a first pick there is still nothing.
        QCOMPARE(Shared_Object::getFromOther("SCHOOL_ID").toString(), fromFrame ? QString("1") : QString());
        if (signedIn)
            expectSignedIn(userId);
        // A signed-in user has the single registration made during preparation. In the anonymous
        // row the refused step is the registration itself, so its earlier count goes up by one.
        QCOMPARE(server.requests("deviceRegister").size(), signedIn ? 1 : before + 1);

        // The picker waits for a pick, also through an activation; the next pick starts.
        deactivate();
        activate();
        QTest::qWait(100);
        QVERIFY(!loadingUp());
        // The refusal leaves nothing behind that blocks another choice: this pick runs through to
        // the frame with the same account.
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", "1"}});
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        QVERIFY(!PointerHarness::itemIn(&*entry, "schoolListView"));
        QCOMPARE(Constants::APP_DATA.value("school_name").toString(), QString("Harbor Point High School"));
        QCOMPARE(Shared_Object::getFromOther("SCHOOL_ID").toString(), QString("1"));
        if (signedIn)
            expectSignedIn(userId);
    }

    void schoolIdFromOutsideStaysOneParameter()
    {
        start();
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));
        Stage::instance().dispatchEvent("SchoolIDSelected", QVariantMap{{"id", "1&api_key=other"}});
        // The id is percent-encoded when it enters the address: & becomes %26 and = becomes %3D.
        // The app's own api_key therefore remains a separate parameter, and the server decodes the
        // id back to its full text.
        QVERIFY(Constants::BASE_URL.contains("school_id=1%26api_key%3Dother&api_key=demo-app-key&"));
        // Waits for the end of the attempt and not for a frame, since only the parameters that
        // were sent matter here.
        QVERIFY(waitFor([&] { return !loadingUp(); }));
        QCOMPARE(lastParams("getAppData").value("school_id").toString(), QString("1&api_key=other"));
        QCOMPARE(lastParams("getAppData").value("api_key").toString(), QString("demo-app-key"));
    }

    void backKeyOnAndroid()
    {
        PlatformInfo::setPlatform(PlatformInfo::ANDROID);
        QStringList sent;
        QObject listener;
        Stage::instance().addEventListener("buttonClicked", &listener, [&](const StageEvent &e) {
            sent << e.data.toMap().value("btnName").toString();
        });
        start();
        // The result tells whether the key was consumed; false leaves it to the platform.
        QVERIFY(!entry->keyPressed(Qt::Key_Escape)); // other keys pass
        QVERIFY(entry->keyPressed(Qt::Key_Back));
        QCOMPARE(sent, QStringList{"backBtnExt"}); // before the frame
        QVERIFY(waitFor([&] { return entry->screenInitialized(); }));

        // Through the application, as the platform delivers it.
        QKeyEvent back(QEvent::KeyPress, Qt::Key_Back, Qt::NoModifier);
        // sendEvent() delivers before it returns and passes the application's event filters on the
        // way, so the button event can be checked directly afterwards.
        QVERIFY(QCoreApplication::sendEvent(&root, &back));
        QCOMPARE(sent.last(), QString("backBtnExt")); // on the welcome screen

        outer()->navigator()->showRootScreen("appEntryInternal");
        outer()->drawers()->openLeftDrawer();
        sent.clear();
        // An open drawer takes the key for itself. The next press finds it closed and sends
        // backBtn, the inner page's button, in place of the backBtnExt of the outer screens.
        QVERIFY(entry->keyPressed(Qt::Key_Back));
        QVERIFY(!outer()->drawers()->isLeftDrawerOpen());
        QVERIFY(sent.isEmpty()); // only the drawer closed
        QVERIFY(entry->keyPressed(Qt::Key_Back));
        QCOMPARE(sent, QStringList{"backBtn"});

        // The same key on the desktop is not consumed, so the handling depends on the platform and
        // not on the key alone.
        PlatformInfo::setPlatform(PlatformInfo::DESKTOP);
        QVERIFY(!entry->keyPressed(Qt::Key_Back));
    }

    void sportTimeIsReported()
    {
        RecordingGoogleAnalyticsPlugin plugin;
        GoogleAnalyticsService::getInstance().setPlugin(&plugin);
        Constants::PREVIOUS_SELECTED_SPORT = "Football";
        // The timer counts milliseconds, so the sport appears to have been opened three seconds
        // ago.
        Constants::SPORT_TIME_START = Main::getTimer() - 3000;
        entry->calculateSportTime();
        // The recorder lives on this method's stack. It is detached before the comparisons,
        // because a failing one would return and leave the service with a dangling pointer.
        GoogleAnalyticsService::getInstance().setPlugin(nullptr);
        QCOMPARE(plugin.events.size(), 1);
        const RecordedAnalyticsEvent &event = plugin.events.first();
        QCOMPARE(event.name, QString("time_in_the_sport"));
        QCOMPARE(event.params.value("category").toString(), QString("User_Engagement"));
        QCOMPARE(event.params.value("event_label").toString(), QString("Football"));
        // The reported time may be off by a second to either side, while the total kept by the
        // entry must lie from 3 up to but not including 4.
        QVERIFY(qAbs(event.params.value("time_took").toDouble() - 3) <= 1);
        QVERIFY(entry->property("totalSportTime").toDouble() >= 3 && entry->property("totalSportTime").toDouble() < 4);
        // The end mark and the total must describe the same span: a total of 3.5 seconds means
        // marks that lie 3500 milliseconds apart.
        QCOMPARE(*Constants::SPORT_TIME_END - *Constants::SPORT_TIME_START,
                 qint64(entry->property("totalSportTime").toDouble() * 1000));
    }

    void dialogsOnTheAppsOwnBox()
    {
        // Without a presenter the alerts are no longer recorded but drawn by the app itself, so
        // their options can be tapped.
        setAlertPresenter(nullptr);
        QList<QUrl> opened;
        // Records the address instead of dialling and reports success. It captures the local list
        // by reference and is therefore removed at the end of the test.
        PlatformInfo::setUrlOpener([&](const QUrl &url) {
            opened << url;
            return true;
        });
        // Gives null when no box is open, so the same helper serves to wait for a box to go.
        auto openBox = [&] { return layer.findChildren<AlertBox *>().value(0); };

        entry->showMesg("", "+1 555 0100 ?x=1", "Call");
        AlertBox *box = openBox();
        QVERIFY(box);
        QCOMPARE(box->property("options").toStringList(), (QStringList{"Call", "Cancel"}));
        QCOMPARE(box->findChild<QQuickItem *>("alertMessage")->property("text").toString(),
                 QString("+1 555 0100 ?x=1"));
        QCOMPARE(entry->property("callNo").toString(), QString("+1 555 0100 ?x=1"));
        box->optionTapped(1); // Cancel
        QVERIFY(opened.isEmpty());
        // A closed box can linger for a moment. Waiting for it to go keeps the next openBox() from
        // returning the old one.
        QTRY_VERIFY(!openBox());

        entry->showMesg("", "+15550100", "Call");
        // The index follows the order of the options: 0 is Call and 1 is Cancel.
        openBox()->optionTapped(0);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().scheme(), QString("tel"));
        QCOMPARE(opened.first().path(), QString("+15550100"));
        QTRY_VERIFY(!openBox());

        // A number that carries more than a number stays one dialled number.
        entry->showMesg("", "555?x=1#y", "Call");
        openBox()->optionTapped(0);
        // Parsed as an ordinary address, the text would break at ? and # into a query and a
        // fragment. All of it has to remain in the path, so nothing is split off the number.
        QCOMPARE(opened.last().path(), QString("555?x=1#y"));
        QVERIFY(!opened.last().hasQuery());
        QTRY_VERIFY(!openBox());

        entry->showErrorMesg("Message", "Sorry, content currently unavailable");
        box = openBox();
        QCOMPARE(box->property("options").toStringList(), QStringList{"OK"});
        for (const QQuickItem *item : box->findChildren<QQuickItem *>())
            QVERIFY(item->property("text").toString() != "Message"); // the heading is never shown
        box->optionTapped(0);
        QTRY_VERIFY(!openBox());
        // The two taps on Call account for both addresses; Cancel and OK opened nothing.
        QCOMPARE(opened.size(), 2);
        PlatformInfo::setUrlOpener({});
    }
};

// Provides main() and runs the private slots in the order of their declaration. The moc output is
// included after it because a class with Q_OBJECT defined in a source file needs its meta-object
// code in the same translation unit.
QTEST_MAIN(TestBootstrap)
#include "tst_bootstrap.moc"
