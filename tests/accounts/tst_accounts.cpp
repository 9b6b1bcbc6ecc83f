// The account pages against the sample web service: each form's checks in
// order, sign-in and sign-up with the demo accounts, the account start,
// the password reset, the profile edit and the sign-out.
#include "screens_sponsors/PageFixture.h"
#include "support/ProbeScreen.h"
#include "support/RecordingFrame.h"

#include "constants/Constants.h"
#include "models/NotificationsModel.h"
#include "screens/accounts/AccountSession.h"
#include "screens/accounts/EditProfile.h"
#include "screens/accounts/Login.h"
#include "screens/accounts/SigninSignup.h"
#include "screens/accounts/Signup.h"
#include "utils/ImageCacheFiles.h"
#include "utils/TextFileManager.h"
#include "utils/WebTransfer.h"
#include "views/frame/ScreenNavigator.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A demo account of the sample service. The tests below expect it to have user id 9002 and first
// name Sam.
const QString kFan = QStringLiteral("fan@harborpoint.example");
const QString kFanPassword = QStringLiteral("herons-fan");

// An invalid result is how the tests recognise a key that is not stored, as opposed to one holding
// an empty text or 0.
QVariant stored(const char *key)
{
    return Shared_Object::getFromOther(QLatin1String(key));
}

// What a signed-in account leaves in the store. init() clears these before each test, and a failed
// account start must leave none of them behind.
const QStringList kAccountKeys{"userId",    "email",   "firstName", "lastName",
                               "userImage", "isLogin", "isAdmin",   "sessionToken"};
} // namespace

// Each test drives a real page by its setters and handlers, then checks three places: the page
// itself, the requests the sample server recorded, and the stored account keys. Pages are reached
// through a navigator that is rebuilt for each test, while the fixture and the frame live for the
// whole run.
class TestAccounts : public QObject
{
    Q_OBJECT
    PageFixture fixture;
    // Collects the alerts raised outside the pages, so tests can count them. It outlives single
    // tests, hence the clearing in init().
    RecordingFrame frame;
    // Declared after the fixture and the frame, so it is destroyed before them if it still exists
    // at the end.
    std::unique_ptr<ScreenNavigator> navigator;

    // Gives null when the page registered under the id is not a T. The callers use the result
    // unchecked, so the type has to match the registration in init().
    template <class T>
    T *show(const QString &id)
    {
        return qobject_cast<T *>(navigator->pushScreen(id));
    }
    // Runs the event loop until the form has no request outstanding. A timeout marks the test as
    // failed but returns from this helper only, so the caller's next lines still run. The page
    // must be an AccountForm.
    void waitIdle(NavigatorScreen *page)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!qobject_cast<AccountForm *>(page)->isExpecting(), 10000);
    }
    // Reads the posted fields of the newest recorded request. With no request it gives an empty
    // object, so a missing field then compares as an empty text instead of crashing.
    QJsonObject lastForm(const QString &action)
    {
        const QJsonArray seen = fixture.server.requests(action);
        return seen.isEmpty() ? QJsonObject() : seen.last()[QStringLiteral("form")].toObject();
    }
    // The counterpart for requests whose values the server records as parameters: here signIn,
    // resetPassword and deviceRegister, whereas signUp and editProfile are read with lastForm().
    QJsonObject lastParams(const QString &action)
    {
        const QJsonArray seen = fixture.server.requests(action);
        return seen.isEmpty() ? QJsonObject() : seen.last()[QStringLiteral("params")].toObject();
    }
    // Signs the fan in through the page, as a user would.
    void signInFan()
    {
        auto *login = show<Login>(Constants::LOGIN);
        login->setEmailText(kFan);
        login->setPaswdText(kFanPassword);
        login->signInHandler();
        // This screen appears only after the settings list of the account has loaded, so a caller
        // can count on the account keys being stored once the wait succeeds.
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeScreenID(), Constants::APP_ENTRY_INTERNAL, 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.start());
        // Done once for the whole run, not in init(). The test for an ended session later expects
        // its alert exactly once.
        AccountSession::listenForSessionEnd();
    }

    void init()
    {
        fixture.reset();
        // These are globals that outlive a test, so they are set again each time. Several tests
        // compare the requests with these very values, such as device-1 for the device id.
        Constants::SCHOOL_ID = QStringLiteral("1");
        Constants::API_ID = QStringLiteral("demo-app-key");
        Constants::DEVICE_ID = QStringLiteral("device-1");
        Constants::DEVICE_ID_UNIQUE_ID = QStringLiteral("123");
        Constants::DEVICE_TYPE = QStringLiteral("DESKTOP");
        // An invalid value empties the key. Without this, an account signed in by one test would
        // make the next one's checks for a missing isLogin fail.
        for (const QString &key : kAccountKeys)
            Shared_Object::updateOther(key, {});
        frame.errorMesgs.clear();
        // The app reaches the frame and the navigator through global pointers, so both are set
        // before any page is shown. The navigator's pointer has to be renewed per test because the
        // object is.
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        navigator = std::make_unique<ScreenNavigator>();
        navigator->setSize({414, 896});
        navigator->addScreen(Constants::LOGIN, ScreenNavigatorItem::of<Login>());
        navigator->addScreen(Constants::SIGNUP, ScreenNavigatorItem::of<Signup>());
        navigator->addScreen(Constants::SIGNIN_SIGNUP, ScreenNavigatorItem::of<SigninSignup>());
        navigator->addScreen(Constants::EDIT_PROFILE, ScreenNavigatorItem::of<EditProfile>());
        // A probe page takes the place of the signed-in app: reaching its id is enough to show
        // that an account start went through.
        navigator->addScreen(Constants::APP_ENTRY_INTERNAL, ScreenNavigatorItem::of<ProbeScreen>());
        Constants::EXTERNAL_NAVIGATOR = navigator.get();
        // The chooser is the bottom of the stack, and also the screen a completed sign-out is
        // expected to return to.
        navigator->showRootScreen(Constants::SIGNIN_SIGNUP);
    }

    void cleanup()
    {
        // The pages go before the wait below, so that whatever is still pending runs out here and
        // not during the next test.
        navigator.reset();
        QTest::qWait(350); // the drawer update of a start may still be pending
    }

    void chooserNamesItsTwoButtons()
    {
        // init() has already shown the chooser as root, so it is looked up among the navigator's
        // children instead of being pushed a second time.
        auto *chooser = qobject_cast<SigninSignup *>(navigator->findChild<NavigatorScreen *>());
        QVERIFY(chooser);
        QCOMPARE(chooser->signUpButton()->name(), QStringLiteral("emailSignup"));
        QCOMPARE(chooser->signInButton()->name(), QStringLiteral("loginButton"));
        QCOMPARE(chooser->signUpButton()->label(), QStringLiteral("SIGN UP"));
    }

    // The rows follow the order of the checks. With both fields empty the e-mail message wins,
    // which shows that the address is checked before the password; the two malformed addresses
    // come with a password, so only the address can be at fault.
    void signInChecks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("both empty") << ""
                                    << "" << AccountForm::EMAIL_REQUIRED;
        QTest::newRow("no at sign") << "fan.harborpoint.example"
                                    << "x" << AccountForm::EMAIL_INVALID;
        QTest::newRow("no domain") << "fan@"
                                   << "x" << AccountForm::EMAIL_INVALID;
        QTest::newRow("no password") << kFan << "" << AccountForm::PASSWORD_REQUIRED;
    }
    void signInChecks()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, message);
        auto *login = show<Login>(Constants::LOGIN);
        login->setEmailText(email);
        login->setPaswdText(password);
        login->signInHandler();
        // No wait is needed: the checks run inside signInHandler(), which returns before anything
        // is sent. The button must still listen, so the user can correct the field and try again.
        QCOMPARE(login->errorText(), message);
        QVERIFY(!login->isExpecting());
        QVERIFY(login->isButtonListening());
        QCOMPARE(fixture.requestCount("signIn"), 0);
    }

    // An empty fault means that the server answers normally and refuses by itself. An empty
    // message means that the form shows no text, as for an answer that is unreadable or null; a
    // server error shows the text sent with it.
    void signInRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        const QString wrong = QStringLiteral("The e-mail or the password is wrong");
        // The password tried here is the beginning of the right one, so a comparison by prefix
        // would let it through. This row and the next expect the same message, which does not tell
        // which of the two fields was wrong.
        QTest::newRow("wrong password") << kFan << "herons"
                                        << "" << wrong;
        QTest::newRow("unknown address") << "nobody@harborpoint.example" << kFanPassword << "" << wrong;
        QTest::newRow("unreadable answer") << kFan << kFanPassword << "html"
                                           << "";
        QTest::newRow("server error") << kFan << kFanPassword << "http500"
                                      << "Internal error";
        QTest::newRow("null answer") << kFan << kFanPassword << "null"
                                     << "";
    }
    void signInRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, fault);
        QFETCH(QString, message);
        // Has to be arranged before the handler runs, since it affects the next signIn request.
        if (!fault.isEmpty())
            QVERIFY(fixture.server.failNext(QStringLiteral("signIn"), fault));
        auto *login = show<Login>(Constants::LOGIN);
        login->setEmailText(email);
        login->setPaswdText(password);
        login->signInHandler();
        // The button is off as soon as the handler returns, before any answer can arrive.
        QVERIFY(!login->isButtonListening());
        login->signInHandler(); // a second touch while it runs does nothing
        waitIdle(login);
        QCOMPARE(login->errorText(), message);
        QVERIFY(login->isButtonListening());
        // One request for two calls of the handler proves that the second touch was ignored.
        QCOMPARE(fixture.requestCount("signIn"), 1);
        QVERIFY(!stored("isLogin").isValid());
        QCOMPARE(navigator->activeScreenID(), Constants::LOGIN);
    }

    // Once answered, a request with a password is kept nowhere to be sent
    // again; one without stays for a retry.
    void answeredPasswordsAreForgotten()
    {
        auto *login = show<Login>(Constants::LOGIN);
        login->setEmailText(kFan);
        login->setPaswdText(QStringLiteral("wrong"));
        login->signInHandler();
        waitIdle(login);
        // Nothing may be sent here, and an absent request cannot be waited for. The fixed pause
        // gives a wrong repeat time to reach the server before the count is compared.
        Webservice::retryCallWebService();
        QTest::qWait(200);
        QCOMPARE(fixture.requestCount("signIn"), 1);
        login->forgotPasswordHandler();
        waitIdle(login);
        // The reset carries no password, so it is still there to repeat: one request from the
        // handler and one from this retry make two.
        Webservice::retryCallWebService();
        QTRY_COMPARE(fixture.requestCount("resetPassword"), 2);
    }

    // The values travel encoded and arrive as typed; the session of the
    // answer is kept with the account keys.
    void signInStartsTheAccount()
    {
        QVERIFY(fixture.server.reset());
        // Plays the part of the anonymous user the device had before. This id has to go out with
        // the sign-in and then give way to 9002, the id in the answer.
        Shared_Object::updateOther(QStringLiteral("userId"), 5001);
        // Set up before the sign-in so that no signal is missed; the list must be rebuilt exactly
        // once, not once per stored value.
        QSignalSpy rebuilt(&NotificationsModel::getInstance(), &NotificationsModel::notificationsListUpdated);
        signInFan();
        const QJsonObject params = lastParams(QStringLiteral("signIn"));
        QCOMPARE(params[QStringLiteral("user_id")].toString(), QStringLiteral("5001"));
        QCOMPARE(params[QStringLiteral("email")].toString(), kFan);
        QCOMPARE(params[QStringLiteral("device_id")].toString(), QStringLiteral("device-1"));
        QCOMPARE(params[QStringLiteral("device_id_old")].toString(), QStringLiteral("123"));
        // The settings have to be asked for with the new id. Sending 5001 here would load the
        // previous user's list into the account.
        QCOMPARE(
            fixture.server.requests("getList").last()[QStringLiteral("params")][QStringLiteral("user_id")].toString(),
            QStringLiteral("9002"));
        QCOMPARE(stored("userId").toInt(), 9002);
        QCOMPARE(stored("email").toString(), kFan);
        QCOMPARE(stored("firstName").toString(), QStringLiteral("Sam"));
        QCOMPARE(stored("isLogin").toBool(), true);
        QCOMPARE(stored("isAdmin").toInt(), 0);
        QCOMPARE(stored("sessionToken").toString().size(), 64);
        QCOMPARE(rebuilt.size(), 1);
        // The login page has left the stack, so the chooser lies directly below the app's entry
        // screen.
        QCOMPARE(navigator->stackIDs(), (QStringList{Constants::SIGNIN_SIGNUP, Constants::APP_ENTRY_INTERNAL}));
    }

    void signInWithPlusAmpersandAndEquals()
    {
        // An account made through the service, then signed in through the page.
        const QString email = QStringLiteral("a+b&c=d@example.org");
        // These characters have a meaning of their own in an encoded request: sent raw, a plus is
        // commonly read as a space, and an ampersand ends the value. The account is therefore
        // reached only if the page encodes both fields properly.
        const QString password = QStringLiteral("p+a&s=s %");
        QCOMPARE(fixture.server
                     .post(fixture.server.baseUrl(), QUrlQuery{{"school_id", "1"},
                                                               {"api_key", "demo-app-key"},
                                                               {"first_name", "A"},
                                                               {"last_name", "B"},
                                                               {"email", email},
                                                               {"paswd", password},
                                                               {"action", "signUp"},
                                                               {"user_id", "undefined"}})
                     .httpStatus,
                 200);
        auto *login = show<Login>(Constants::LOGIN);
        login->setEmailText(email);
        login->setPaswdText(password);
        login->signInHandler();
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeScreenID(), Constants::APP_ENTRY_INTERNAL, 10000);
        // Checks both directions: the address as the server decoded it, and the address the app
        // stored from the answer.
        QCOMPARE(lastParams(QStringLiteral("signIn"))[QStringLiteral("email")].toString(), email);
        QCOMPARE(stored("email").toString(), email);
    }

    // The sign-in itself succeeds in both rows; it is the settings request after it that fails. An
    // unreadable answer is dropped silently, while a failed status raises one alert.
    void settingsLoadFailures_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("alerts");
        QTest::newRow("unreadable") << "html" << 0;
        QTest::newRow("status 0") << "http500" << 1;
    }
    void settingsLoadFailures()
    {
        QFETCH(QString, fault);
        QFETCH(int, alerts);
        QVERIFY(fixture.server.failNext(QStringLiteral("getList"), fault));
        auto *login = show<Login>(Constants::LOGIN);
        login->setEmailText(kFan);
        login->setPaswdText(kFanPassword);
        login->signInHandler();
        // Seeing this request means that the sign-in was answered and the account start is under
        // way. Only then does it make sense to look the start up and wait for its end.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.requestCount("getList"), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!login->findChild<AccountStart *>()->isRunning(), 10000);
        QCOMPARE(frame.errorMesgs.size(), alerts);
        if (alerts)
            QCOMPARE(frame.errorMesgs.first().mesg, AccountForm::SOMETHING_WRONG);
        // The values that came with the successful sign-in must be gone too: an account without
        // its settings does not count as signed in.
        for (const QString &key : kAccountKeys)
            QVERIFY2(!stored(key.toLatin1().constData()).isValid(), qPrintable(key));
        QCOMPARE(navigator->activeScreenID(), Constants::LOGIN);
        // Unlike after a refused sign-in, the button is not given back here.
        QVERIFY(!login->isButtonListening());
    }

    // The alert column also decides the request count: a row without an alert must be stopped by
    // the form, with nothing sent. The plus in the last address has to survive the encoding.
    void passwordReset_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("alert");
        QTest::newRow("empty") << "" << AccountForm::EMAIL_REQUIRED << "";
        QTest::newRow("invalid") << "fan.example" << AccountForm::EMAIL_INVALID << "";
        QTest::newRow("sent") << "fan+x@harborpoint.example"
                              << ""
                              << "Email sent to fan+x@harborpoint.example";
    }
    void passwordReset()
    {
        QFETCH(QString, email);
        QFETCH(QString, message);
        QFETCH(QString, alert);
        auto *login = show<Login>(Constants::LOGIN);
        login->setEmailText(email);
        // Filled in to show that a reset looks at the address alone and is not held up by the
        // password field.
        login->setPaswdText(QStringLiteral("ignored"));
        login->forgotPasswordHandler();
        waitIdle(login);
        QCOMPARE(login->errorText(), message);
        QCOMPARE(fixture.requestCount("resetPassword"), alert.isEmpty() ? 0 : 1);
        if (!alert.isEmpty()) {
            // Polled, because the alert may come slightly later than the moment the form turns
            // idle.
            QTRY_COMPARE(frame.errorMesgs.size(), 1);
            QCOMPARE(frame.errorMesgs.first().heading, QStringLiteral("Message"));
            QCOMPARE(frame.errorMesgs.first().mesg, alert);
            QCOMPARE(lastParams(QStringLiteral("resetPassword"))[QStringLiteral("email")].toString(), email);
        }
    }

    // Rows go from the first check to the last: names, address, password, confirmation. Fields
    // after the one under test are mostly valid, so the message can be traced to a single check.
    void signUpChecks_data()
    {
        QTest::addColumn<QStringList>("fields"); // first, last, email, password, confirmation
        QTest::addColumn<QString>("message");
        QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << Signup::NAME_REQUIRED;
        QTest::newRow("last name") << QStringList{"Pat", "", "p@example.org", "x", "x"} << Signup::NAME_REQUIRED;
        QTest::newRow("email") << QStringList{"Pat", "Lee", "", "x", "x"} << AccountForm::EMAIL_REQUIRED;
        QTest::newRow("invalid email") << QStringList{"Pat", "Lee", "Pat@", "x", "x"} << AccountForm::EMAIL_INVALID;
        // Two empty passwords are equal, so the mismatch check alone would accept them. The
        // password has to be required before it is compared.
        QTest::newRow("password") << QStringList{"Pat", "Lee", "p@example.org", "", ""}
                                  << AccountForm::PASSWORD_REQUIRED;
        // Pass and pass differ only in case, which shows that the comparison is exact.
        QTest::newRow("letter case") << QStringList{"Pat", "Lee", "p@example.org", "Pass", "pass"}
                                     << Signup::PASSWORD_MISMATCH;
        QTest::newRow("no confirmation") << QStringList{"Pat", "Lee", "p@example.org", "x", ""}
                                         << Signup::PASSWORD_MISMATCH;
    }
    void signUpChecks()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        auto *signup = show<Signup>(Constants::SIGNUP);
        signup->setFirstNameText(fields[0]);
        signup->setLastNameText(fields[1]);
        signup->setEmailText(fields[2]);
        signup->setPaswdText(fields[3]);
        signup->setCPaswdText(fields[4]);
        signup->signupHandler();
        QCOMPARE(signup->errorText(), message);
        QCOMPARE(fixture.requestCount("signUp"), 0);
    }

    void signUpStartsTheAccountWithoutDeviceToken()
    {
        auto *signup = show<Signup>(Constants::SIGNUP);
        signup->setFirstNameText(QStringLiteral("Pat"));
        signup->setLastNameText(QStringLiteral("Lee"));
        signup->setEmailText(QStringLiteral("pat@example.org"));
        signup->setPaswdText(QStringLiteral("secret 1"));
        signup->setCPaswdText(QStringLiteral("secret 1"));
        signup->signupHandler();
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeScreenID(), Constants::APP_ENTRY_INTERNAL, 10000);
        const QJsonObject form = lastForm(QStringLiteral("signUp"));
        // Without a photo the field is still sent, holding the text null. In the same way user_id
        // is sent as the text undefined, because init() left no user id in the store.
        QCOMPARE(form[QStringLiteral("user_image")].toString(), QStringLiteral("null"));
        QCOMPARE(form[QStringLiteral("udid")].toString(), QStringLiteral("1234"));
        QCOMPARE(form[QStringLiteral("user_id")].toString(), QStringLiteral("undefined"));
        QCOMPARE(form[QStringLiteral("school_id")].toString(), QStringLiteral("1"));
        QCOMPARE(stored("firstName").toString(), QStringLiteral("Pat"));
        QCOMPARE(stored("email").toString(), QStringLiteral("pat@example.org"));
        QCOMPARE(stored("isLogin").toBool(), true);
        QCOMPARE(stored("sessionToken").toString().size(), 64);
        // A short pause before checking that something did not happen: a device token request sent
        // just after the start would arrive within it.
        QTest::qWait(50);
        QCOMPARE(fixture.requestCount("updateDeviceToken"), 0);
    }

    void signUpRefusalGivesTheButtonBack()
    {
        auto *signup = show<Signup>(Constants::SIGNUP);
        signup->setFirstNameText(QStringLiteral("Sam"));
        signup->setLastNameText(QStringLiteral("Again"));
        // This address already belongs to the demo account, so the form's own checks pass and the
        // refusal has to come from the service.
        signup->setEmailText(kFan);
        signup->setPaswdText(QStringLiteral("x"));
        signup->setCPaswdText(QStringLiteral("x"));
        signup->signupHandler();
        // A second touch while the first request runs; the count at the end must still be one.
        signup->signupHandler();
        waitIdle(signup);
        QCOMPARE(signup->errorText(), QStringLiteral("This e-mail address already has an account"));
        QVERIFY(signup->isButtonListening());
        QCOMPARE(fixture.requestCount("signUp"), 1);
    }

    // The first four rows leave the password fields empty, so they test the profile fields alone.
    // The last two have a valid profile and test an incomplete password change.
    void editChecks_data()
    {
        QTest::addColumn<QStringList>("fields"); // first, last, email, current, new, confirm
        QTest::addColumn<QString>("message");
        QTest::newRow("first") << QStringList{"", "L", "e@x.org", "", "", ""} << EditProfile::FIRST_NAME_REQUIRED;
        QTest::newRow("last") << QStringList{"F", "", "e@x.org", "", "", ""} << EditProfile::LAST_NAME_REQUIRED;
        QTest::newRow("email") << QStringList{"F", "L", "", "", "", ""} << AccountForm::EMAIL_REQUIRED;
        QTest::newRow("invalid") << QStringList{"F", "L", "e@x", "", "", ""} << AccountForm::EMAIL_INVALID;
        // Typing only the current password already counts as starting a change, so a new one is
        // demanded.
        QTest::newRow("new password") << QStringList{"F", "L", "e@x.org", "old", "", ""}
                                      << EditProfile::NEW_PASSWORD_REQUIRED;
        // An empty new password against the confirmation c is reported as a mismatch, not as a
        // missing password.
        QTest::newRow("only confirm") << QStringList{"F", "L", "e@x.org", "", "", "c"}
                                      << EditProfile::NEW_PASSWORD_MISMATCH;
    }
    void editChecks()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, message);
        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        edit->setFirstNameText(fields[0]);
        edit->setLastNameText(fields[1]);
        edit->setEmailText(fields[2]);
        edit->openPasswordSection();
        edit->setCurrentPaswdText(fields[3]);
        edit->setNewPaswdText(fields[4]);
        edit->setConfirmPaswdText(fields[5]);
        edit->saveHandler();
        QCOMPARE(edit->errorText(), message);
        QCOMPARE(fixture.requestCount("editProfile"), 0);
    }

    // Names change with the account's session; a password change needs the
    // current password; the stored photo stays without a crop.
    void editSavesWithAndWithoutPasswordChange()
    {
        signInFan();
        Shared_Object::updateOther(QStringLiteral("userImage"), QStringLiteral("http://127.0.0.1/img/portrait/x.jpg"));
        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        // The page opens with the stored account values, so saving at once sends a complete and
        // valid form.
        QCOMPARE(edit->firstNameText(), QStringLiteral("Sam"));
        QCOMPARE(edit->emailText(), kFan);
        edit->saveHandler();
        waitIdle(edit);
        // Set after a save whose answer brought account values;
        // answerWithoutAFieldKeepsTheStoredValue() shows the opposite case.
        QVERIFY(edit->property("drawerUpdatePending").toBool());
        const QJsonObject plain = lastForm(QStringLiteral("editProfile"));
        // Unused password and photo fields are left out altogether. Sent empty, they could be
        // taken for a wish to change them.
        QVERIFY(!plain.contains(QStringLiteral("old_paswd")) && !plain.contains(QStringLiteral("new_paswd")));
        QVERIFY(!plain.contains(QStringLiteral("user_image")));
        QCOMPARE(frame.errorMesgs.size(), 0);
        QCOMPARE(stored("userImage").toString(), QStringLiteral("http://127.0.0.1/img/portrait/x.jpg"));

        // A blank name passes the form (the service refuses it).
        edit->setFirstNameText(QStringLiteral(" "));
        edit->saveHandler();
        waitIdle(edit);
        // The second request shows that the blank name got past the form, so the alert below stems
        // from the service's refusal.
        QCOMPARE(fixture.requestCount("editProfile"), 2);
        QTRY_COMPARE(frame.errorMesgs.size(), 1);
        // Emptied so that the next refusal can again be counted from zero.
        frame.errorMesgs.clear();

        // A new password without the current one is sent and refused.
        edit->setFirstNameText(QStringLiteral("Frances"));
        edit->openPasswordSection();
        edit->setNewPaswdText(QStringLiteral("n"));
        edit->setConfirmPaswdText(QStringLiteral("n"));
        edit->saveHandler();
        waitIdle(edit);
        QVERIFY(!lastForm(QStringLiteral("editProfile")).contains(QStringLiteral("old_paswd")));
        QTRY_COMPARE(frame.errorMesgs.size(), 1);
        QCOMPARE(frame.errorMesgs.first().mesg, AccountForm::SOMETHING_WRONG);

        // The new password and its confirmation are still n from the refused attempt, so adding
        // the current one completes the change.
        edit->setCurrentPaswdText(kFanPassword);
        edit->saveHandler();
        waitIdle(edit);
        // The recorded form shows the password masked, so this proves that the field was sent, not
        // which value it had.
        QCOMPARE(lastForm(QStringLiteral("editProfile"))[QStringLiteral("old_paswd")].toString(),
                 QStringLiteral("***"));
        // Still the one alert from the refused attempt: a successful save adds none.
        QCOMPARE(frame.errorMesgs.size(), 1);
        QCOMPARE(stored("firstName").toString(), QStringLiteral("Frances"));
        QVERIFY(edit->passwordSectionOpen());
    }

    void answerWithoutAFieldKeepsTheStoredValue()
    {
        // The service answers only the status: every stored key stays.
        Shared_Object::updateOther(QStringLiteral("userId"), 5001);
        // Differs from the name typed below, so the final check can tell whether the app kept the
        // stored name or took over its own input.
        Shared_Object::updateOther(QStringLiteral("firstName"), QStringLiteral("Kept"));
        Shared_Object::updateOther(QStringLiteral("email"), QStringLiteral("kept@example.org"));
        Shared_Object::updateOther(QStringLiteral("lastName"), QStringLiteral("Name"));
        QVERIFY(fixture.server.failNext(QStringLiteral("editProfile"), QStringLiteral("null")));
        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        edit->setFirstNameText(QStringLiteral("Changed"));
        edit->saveHandler();
        waitIdle(edit);
        // The typed name was sent but must not be stored: account values are taken from the
        // answer, and this one holds none.
        QCOMPARE(stored("firstName").toString(), QStringLiteral("Kept"));
        QVERIFY(!edit->property("drawerUpdatePending").toBool());
    }

    void cancelClosesThePasswordSectionFirst()
    {
        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        edit->openPasswordSection();
        // One button has two roles. While the password section is open it reads as cancel, and the
        // same handler closes the section and empties its fields; only with the section closed
        // does it sign out.
        QCOMPARE(edit->signOutButton()->label(), EditProfile::CANCEL);
        edit->setCurrentPaswdText(QStringLiteral("a"));
        edit->setNewPaswdText(QStringLiteral("b"));
        edit->signOutHandler();
        QVERIFY(!edit->passwordSectionOpen());
        QCOMPARE(edit->signOutButton()->label(), EditProfile::SIGN_OUT);
        QVERIFY(edit->currentPaswdText().isEmpty() && edit->newPaswdText().isEmpty());
        // Registering the device is part of signing out, so no such request means that the first
        // touch only cancelled.
        QCOMPARE(fixture.requestCount("deviceRegister"), 0);
    }

    void signOutRegistersTheDeviceAnew()
    {
        signInFan();
        // Gives the portrait in memory some content, since the check for a null image after
        // sign-out would otherwise prove nothing.
        Constants::userDP_bitmapData = QImage(4, 4, QImage::Format_RGB32);
        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        // Read before the sign-out, which replaces it; the last check needs the old value for
        // comparison.
        const QString token = stored("sessionToken").toString();
        edit->signOutHandler();
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeScreenID(), Constants::SIGNIN_SIGNUP, 10000);
        QVERIFY(Constants::userDP_bitmapData.isNull());
        const QJsonObject params = lastParams(QStringLiteral("deviceRegister"));
        QCOMPARE(params[QStringLiteral("device_id")].toString(), QStringLiteral("device-1"));
        QCOMPARE(params[QStringLiteral("is_ios")].toString(), QStringLiteral("0"));
        // The registration answer supplies a new user for the device. The id must therefore be
        // present but no longer 9002, and the settings must have been loaded for the new one.
        const QVariant userId = stored("userId");
        QVERIFY(userId.isValid() && userId.toInt() != 9002);
        QCOMPARE(
            fixture.server.requests("getList").last()[QStringLiteral("params")][QStringLiteral("user_id")].toString(),
            userId.toString());
        // The user id and the session token are not in this list, because both are filled again by
        // the registration.
        for (const char *key : {"email", "firstName", "lastName", "userImage", "isLogin", "isAdmin"})
            QVERIFY2(!stored(key).isValid(), key);
        // The account's session went; the new device user has its own.
        QVERIFY(stored("sessionToken").toString() != token);
    }

    // When the service ends the session (a sign-in elsewhere on this device
    // replaced it), the next request of the account says so once: the user
    // is signed out here and asked to sign in again; the page stays.
    void endedSessionAsksToSignInAgain()
    {
        signInFan();
        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        // Opens another session for the same user and device on the server, so the token the app
        // still holds no longer counts.
        QVERIFY(!fixture.server.demoSession(9002, Constants::DEVICE_ID).isEmpty());
        edit->setFirstNameText(QStringLiteral("Changed"));
        edit->saveHandler();
        waitIdle(edit);
        QCOMPARE(fixture.server.requests("editProfile")
                     .last()[QStringLiteral("form")][QStringLiteral("first_name")]
                     .toString(),
                 QStringLiteral("Changed"));
        // The alert may come after the form has turned idle, hence the polling.
        QTRY_COMPARE(frame.errorMesgs.size(), 1);
        QCOMPARE(frame.errorMesgs.first().mesg, AccountSession::SIGN_IN_AGAIN);
        QCOMPARE(navigator->activeScreenID(), Constants::EDIT_PROFILE);
        // What the user typed stays in the field, even though the account it belonged to is signed
        // out.
        QCOMPARE(edit->firstNameText(), QStringLiteral("Changed"));
        for (const char *key : {"userId", "isLogin", "sessionToken", "email"})
            QVERIFY2(!stored(key).isValid(), key);
        // Once signed out, a further refusal says nothing more.
        edit->saveHandler();
        // The second save raises an alert as well, which makes two in all, but with a different
        // text: there is no session left to end.
        waitIdle(edit);
        QCOMPARE(frame.errorMesgs.size(), 2);
        QVERIFY(frame.errorMesgs.last().mesg != AccountSession::SIGN_IN_AGAIN);
    }

    // Sign-up turns the device's anonymous user into the account with the
    // session the device got at its registration.
    void signUpKeepsTheDevicesFavourites()
    {
        // Registers the device directly with the server, as its user before any account existed,
        // and keeps the session handed out with the reply.
        const SampleServer::Reply device =
            fixture.server.getAction(QStringLiteral("deviceRegister"), QStringLiteral("device_id=device-1"));
        const QString anonymous = QString::number(device.json().toInteger());
        // Marks level 32 of sport 3 for the anonymous user, outside the app, so the app can know
        // of it only by loading it from the server.
        QCOMPARE(
            fixture.server.getAction(QStringLiteral("favourite"), "user_id=" + anonymous + "&sport_id=3&level_id=32")
                .httpStatus,
            200);
        // Puts the app in the position of this device user. Both the id and its session are stored
        // before the sign-up so that the request can refer to them.
        Shared_Object::updateOther(QStringLiteral("userId"), anonymous);
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QString::fromLatin1(device.sessionToken));
        auto *signup = show<Signup>(Constants::SIGNUP);
        signup->setFirstNameText(QStringLiteral("Pat"));
        signup->setLastNameText(QStringLiteral("Lee"));
        signup->setEmailText(QStringLiteral("pat@example.org"));
        signup->setPaswdText(QStringLiteral("pw"));
        signup->setCPaswdText(QStringLiteral("pw"));
        signup->signupHandler();
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeScreenID(), Constants::APP_ENTRY_INTERNAL, 10000);
        // The id is unchanged, so the sign-up converted the user instead of making a second one,
        // and the level marked earlier is found in the loaded settings.
        QCOMPARE(stored("userId").toString(), anonymous);
        QVERIFY(NotificationsModel::getInstance().sportLevelIsFavorite(3, 32));
    }

    // Sign-out leaves nothing of the account on the device: its stored
    // answers and its portrait go, another user's stay.
    void signOutDeletesWhatWasStoredForTheAccount()
    {
        signInFan();
        TextFileManager *cache = fixture.cache.get();
        // Both names contain user 9002, once as the whole query and once in the middle of it, so
        // the deletion has to find the id at any position.
        const QStringList mine{TextFileManager::cacheFileName("getUserMessages", "user_id=9002"),
                               TextFileManager::cacheFileName("getEvent", "sport_id=1&user_id=9002&event_id=1007")};
        // User 90021 begins with the digits 9002, so a search for the bare number would delete
        // this file too. The second name belongs to no user at all.
        const QStringList others{TextFileManager::cacheFileName("getUserMessages", "user_id=90021"),
                                 TextFileManager::cacheFileName("getSport", "sport_id=1")};
        for (const QString &name : mine + others)
            QVERIFY(cache->SaveTextFile(QVariantMap{{"a", 1}}, name));
        const QString portrait = stored("userImage").toString().isEmpty()
                                     ? QStringLiteral("http://127.0.0.1/img/portrait/fan.jpg")
                                     : stored("userImage").toString();
        // The picture's file name is worked out from this address, so the store must hold the same
        // one for sign-out to find the file.
        Shared_Object::updateOther(QStringLiteral("userImage"), portrait);
        const QString picture = ImageCacheFiles::filePath(QStringLiteral("downloadedTexture_Football_1"),
                                                          ImageCacheFiles::sportImageFileName(portrait));
        QVERIFY(ImageCacheFiles::writeImage(QImage(4, 4, QImage::Format_RGB32), picture, "PNG"));
        // What the caches hold is the user's alone.
        QCOMPARE(int(QFileInfo(QFileInfo(picture).absolutePath()).permissions()) & 0x0077, 0);
        // The mask 0x0077 covers Qt's read, write and execute bits for group and others. A result
        // of 0 means that only the owner has access, here to the file as well as its folder.
        QCOMPARE(int(QFileInfo(picture).permissions()) & 0x0077, 0);
        QCOMPARE(int(QFileInfo(cache->cacheFilePath(mine.first())).permissions()) & 0x0077, 0);
        QCOMPARE(int(QFileInfo(QFileInfo(cache->cacheFilePath(mine.first())).absolutePath()).permissions()) & 0x0077,
                 0);

        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        edit->signOutHandler();
        QTRY_COMPARE_WITH_TIMEOUT(navigator->activeScreenID(), Constants::SIGNIN_SIGNUP, 10000);
        // Checked only after the chooser is back, when the sign-out has run to its end.
        for (const QString &name : mine)
            QVERIFY2(!cache->IfFileExist(name), qPrintable(name));
        for (const QString &name : others)
            QVERIFY2(cache->IfFileExist(name), qPrintable(name));
        QVERIFY(!QFileInfo::exists(picture));
    }

    void signOutStopsWhenRegistrationFails()
    {
        signInFan();
        // The registration gets a null answer, so there is no new device user to continue with.
        QVERIFY(fixture.server.failNext(QStringLiteral("deviceRegister"), QStringLiteral("null")));
        auto *edit = show<EditProfile>(Constants::EDIT_PROFILE);
        edit->signOutHandler();
        waitIdle(edit);
        // The page stays where it is because the sign-out did not complete, but the account keys
        // are gone all the same: a failed registration does not bring the user back.
        QCOMPARE(navigator->activeScreenID(), Constants::EDIT_PROFILE);
        QVERIFY(!stored("userId").isValid());
        QVERIFY(!stored("isLogin").isValid());
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included below it.
QTEST_MAIN(TestAccounts)
#include "tst_accounts.moc"
