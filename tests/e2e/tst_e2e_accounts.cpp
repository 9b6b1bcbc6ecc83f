#include "RunningApp.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Accounts through the running app's window, tap by tap: what the service
// receives and what the window shows next.
class TestE2eAccounts : public QObject
{
    Q_OBJECT
    RunningApp app;

    PointerHarness &finger() { return *app.finger; }

    static void inputKinds()
    {
        QTest::addColumn<int>("input");
        QTest::newRow("mouse") << int(PointerHarness::Mouse);
        QTest::newRow("touch") << int(PointerHarness::Touch);
    }

    // From the open drawer of a later run to the sign-in form.
    bool openSignIn()
    {
        return finger().tap("signInBtn") && finger().tap(PointerHarness::button("loginButton"))
               && finger().waitFor("emailField");
    }

private slots:
    void initTestCase() { QVERIFY2(app.prepare(), qPrintable(app.server.errorText())); }
    void cleanup() { app.stop(); }

    void signInWithTypedAddress_data()
    {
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
        QVERIFY(app.start(PointerHarness::Input(input)));
        QVERIFY2(openSignIn(), finger().why());
        QVERIFY2(finger().type("emailField", RunningApp::CoachEmail), finger().why());
        QVERIFY2(finger().type("passwordField", RunningApp::CoachPassword), finger().why());
        if (enterKey)
            QVERIFY2(finger().key(Qt::Key_Return), finger().why());
        else
            QVERIFY2(finger().tap("signInButton"), finger().why());
        QVERIFY2(app.waitForRequest("signIn"), "no signIn request reached the service");
        const QJsonObject params = app.received("signIn").first()["params"].toObject();
        QCOMPARE(params["email"].toString(), QString(RunningApp::CoachEmail));
        // The signed-in drawer: the name in place of "Sign In".
        QVERIFY2(finger().waitFor("userName"), finger().why());
        QVERIFY(!finger().find("signInBtn") || !finger().find("signInBtn")->isVisible());
        app.shoot(QStringLiteral("signed-in-drawer"));
    }
};

QTEST_MAIN(TestE2eAccounts)
#include "tst_e2e_accounts.moc"
