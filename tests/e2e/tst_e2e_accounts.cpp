/*
 * Checks accounts from both ends: the tests sign in, sign up, edit a profile and sign out through
 * the window, then compare what the sample service recorded with what the window shows. Each data
 * row calls app.start() for fresh storage and a fresh Main, acts through finger(), waits for the
 * expected request and only then reads its fields. The order matters, because finger() has nothing
 * to return before a successful start, and a recorded request may be read only after
 * waitForRequest has succeeded.
 */
#include "RunningApp.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// References the statically linked QML module's plugin class, so that the linker keeps it and the
// module is registered.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Accounts through the running app's window, tap by tap: what the service
// receives and what the window shows next.
class TestE2eAccounts : public QObject
{
    Q_OBJECT
    RunningApp app;

    // Dereferences without a check, so it is valid only between a successful start() and the next
    // stop().
    PointerHarness &finger() { return *app.finger; }

    // From the open drawer of a later run to the sign-in form.
    bool openSignIn()
    {
        // The chain stops at the first step that fails, so no later tap lands on the wrong screen.
        return finger().tap("signInBtn") && finger().tap(PointerHarness::button("loginButton"))
               && finger().waitFor("emailField");
    }

private slots:
    void initTestCase() { QVERIFY2(app.prepare(), qPrintable(app.server.errorText())); }
    // QTest runs this after every data row, failed ones included, so no window outlives its row.
    void cleanup() { app.stop(); }

    void signInWithTypedAddress_data()
    {
        // Column names and types must match the QFETCH lines of the test; hence the int casts of
        // the input kinds below.
        QTest::addColumn<int>("input");
        QTest::addColumn<bool>("enterKey");
        QTest::newRow("mouse, SIGN IN") << int(PointerHarness::Mouse) << false;
        QTest::newRow("touch, SIGN IN") << int(PointerHarness::Touch) << false;
        QTest::newRow("mouse, Enter") << int(PointerHarness::Mouse) << true;
    }

    void signInWithTypedAddress()
    {
        QFETCH(int, input);
        QFETCH(bool, enterKey);
        // No why() here: start() can fail before it creates the finger, and finger() would then
        // dereference null.
        QVERIFY(app.start(PointerHarness::Input(input)));
        QVERIFY2(openSignIn(), finger().why());
        QVERIFY2(finger().type("emailField", RunningApp::CoachEmail), finger().why());
        QVERIFY2(finger().type("passwordField", RunningApp::CoachPassword), finger().why());
        if (enterKey)
            QVERIFY2(finger().key(Qt::Key_Return), finger().why());
        else
            QVERIFY2(finger().tap("signInButton"), finger().why());
        QVERIFY2(app.waitForRequest("signIn"), "no signIn request reached the service");
        // The wait above guarantees at least one entry, so first() has an element to return.
        const QJsonObject params = app.received("signIn").first()["params"].toObject();
        QCOMPARE(params["email"].toString(), QString(RunningApp::CoachEmail));
        // The signed-in drawer: the name in place of "Sign In".
        QVERIFY2(finger().waitFor("userName"), finger().why());
        // The button may be gone or merely hidden; the null check comes first so that isVisible()
        // is not called on a missing item.
        QVERIFY(!finger().find("signInBtn") || !finger().find("signInBtn")->isVisible());
        app.shoot(QStringLiteral("signed-in-drawer"));
    }

    // SIGN UP from the chooser: the typed form reaches the service and the
    // new account is signed in.
    void signUpWithTypedForm_data() { RunningApp::inputKinds(); }
    void signUpWithTypedForm()
    {
        QFETCH(int, input);
        QVERIFY(app.start(PointerHarness::Input(input)));
        QVERIFY2(finger().tap("signInBtn"), finger().why());
        QVERIFY2(finger().tap(PointerHarness::button("emailSignup")), finger().why());
        const QList<std::pair<const char *, QString>> typed{{"firstNameField", "Robin"},
                                                            {"lastNameField", "Gull"},
                                                            {"emailField", "robin@example.org"},
                                                            {"passwordField", "tern-42"},
                                                            {"confirmPasswordField", "tern-42"}};
        for (const auto &[field, text] : typed)
            QVERIFY2(finger().type(field, text), finger().why());
        QVERIFY2(finger().tap("submitButton"), finger().why());
        QVERIFY2(app.waitForRequest("signUp"), "no signUp request reached the service");
        // The sign-up fields are read from "form", whereas those of signIn are in "params".
        const QJsonObject form = app.received("signUp").first()["form"].toObject();
        QCOMPARE(form["first_name"].toString(), QString("Robin"));
        QCOMPARE(form["last_name"].toString(), QString("Gull"));
        QCOMPARE(form["email"].toString(), QString("robin@example.org"));
        // The drawer shows the name in capitals, so "Robin" and "Gull" as typed are looked for as
        // "ROBIN GULL".
        QVERIFY2(finger().waitShown(PointerHarness::inside("userName", PointerHarness::text("ROBIN GULL"))),
                 finger().why());
    }

    // The signed-in name opens Edit Profile: SAVE sends the typed profile,
    // SIGN OUT registers the device anew and leaves the user on the chooser.
    void editProfileSaveAndSignOut_data() { RunningApp::inputKinds(); }
    void editProfileSaveAndSignOut()
    {
        QFETCH(int, input);
        QVERIFY(app.start(PointerHarness::Input(input)));
        QVERIFY2(app.signIn("fan@harborpoint.example", "herons-fan"), finger().why());
        QVERIFY2(finger().tap("userName"), finger().why());
        QVERIFY2(finger().retype("firstNameField", "Frankie"), finger().why());
        QVERIFY2(finger().retype("lastNameField", "Fan"), finger().why());
        QVERIFY2(finger().retype("emailField", "fan@harborpoint.example"), finger().why());
        QVERIFY2(finger().tap("saveButton"), finger().why());
        QVERIFY2(app.waitForRequest("editProfile"), "SAVE sent nothing");
        const QJsonObject form = app.received("editProfile").first()["form"].toObject();
        QCOMPARE(form["first_name"].toString(), QString("Frankie"));
        QCOMPARE(form["last_name"].toString(), QString("Fan"));
        // No password was typed, so the key must be absent altogether; an empty value would fail
        // too.
        QVERIFY(!form.contains("new_paswd"));
        // The drawer opens with the saved name.
        QVERIFY2(finger().waitShown(PointerHarness::inside("userName", PointerHarness::text("FRANKIE FAN"))),
                 finger().why());
        QVERIFY2(app.closeDrawer(), finger().why());

        // start() itself sends a deviceRegister for a later run, so the count is taken before the
        // tap and one more is awaited: with 1 seen, the wait is for 2.
        const int registrations = app.received("deviceRegister").size();
        QVERIFY2(finger().tap("signOutButton"), finger().why());
        QVERIFY2(app.waitForRequest("deviceRegister", registrations + 1), "SIGN OUT registered nothing");
        QVERIFY2(finger().waitFor(PointerHarness::button("loginButton")), finger().why());
        // A missing value also converts to false, so this accepts the flag being either cleared or
        // removed.
        QVERIFY(!Shared_Object::getFromOther("isLogin").toBool());
        app.shoot(QStringLiteral("signed-out-chooser"));
    }
};

// Defines main(), so an executable can hold only one such line; the moc include after it supplies
// the meta-object through which QTest finds the private slots.
RUNNING_APP_MAIN(TestE2eAccounts)
#include "tst_e2e_accounts.moc"
