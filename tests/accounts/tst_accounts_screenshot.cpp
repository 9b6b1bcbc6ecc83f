// Draws each account page with its view at phone size, with an error shown,
// and saves it as <page>-screenshot.png in the build folder, for a look by eye.
#include "screens_sponsors/PageFixture.h"
#include "support/ScreenshotStage.h"
#include "support/RecordingFrame.h"

#include "common/Alert.h"
#include "common/ViewFactory.h"
#include "constants/ConfigReader.h"
#include "core/PopUpManager.h"
#include "images/AssetManager.h"
#include "screens/accounts/EditProfile.h"
#include "screens/accounts/Login.h"
#include "screens/accounts/SigninSignup.h"
#include "screens/accounts/Signup.h"
#include "views/photo/CropingTool.h"

#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// Opens the account pages, an alert and the crop tool in one real window, lets them settle and
// writes what the window shows to image files, with a few pixel and geometry checks on the way.
// The page tests build a page through ViewFactory and hand it to shoot(), which shows, fills,
// grabs, disposes and deletes it. The engine, server and window are set up once; init() then puts
// the shared constants and stored profile back before each test. The alert and crop tool tests
// drive the window themselves.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

class TestAccountsScreenshot : public QObject
{
    Q_OBJECT
    PageFixture fx;
    RecordingFrame frame;
    // Declared after fx, so it is destroyed first: the items in the window go while the engine
    // inside fx still exists.
    std::unique_ptr<QQuickWindow> window;

    // inspect: runs on the shot while the page is still up.
    QImage shoot(NavigatorScreen *page, const QString &name, const std::function<void()> &fill,
                 const std::function<void(const QImage &)> &inspect = {})
    {
        // The page has no parent until now, and only items under the window's content item appear
        // in the grab.
        page->setParentItem(window->contentItem());
        page->setSize({414, 896});
        page->initialize();
        fill();
        // Runs the event loop in real time, so that layout, images and animations get on before
        // the grab.
        QTest::qWait(300);
        QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        // Has to come before dispose(), because an inspect function may ask the live page where
        // its controls are.
        if (inspect)
            inspect(shot);
        page->dispose();
        // shoot() takes ownership: a caller's page pointer is dangling once this returns, so later
        // checks may use only the returned image.
        delete page;
        return shot;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        // With the clock off manual, animations follow real time and the waits in these tests move
        // them along.
        FrameClock::instance().setManual(false);
        QVERIFY(loadAppLook(fx.engine));
        QVERIFY(showPhoneWindow(window));
    }
    void init()
    {
        fx.reset();
        // The demo school's colours, on the app's own background.
        ConfigReader::applyFile(qEnvironmentVariable("APP_SOURCE_DIR") + "/assets/config.txt");
        // Both addresses are set after the config file is applied, so they point at the fixture's
        // server whatever the file holds.
        Constants::BASE_URL_FOR_POST = fx.server.baseUrl();
        Constants::BASE_URL = fx.server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
        // Reads the colour the config file has just set, so it must follow applyFile(). fromRgb()
        // ignores alpha, which keeps the window opaque.
        window->setColor(QColor::fromRgb(Constants::CONFIG_BG_COLOR));
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        // The edit-profile page shows these stored values, which is why its test passes an empty
        // fill function.
        Shared_Object::updateOther("firstName", "Sam");
        Shared_Object::updateOther("lastName", "Fan");
        Shared_Object::updateOther("email", "fan@harborpoint.example");
    }

    void chooser()
    {
        const QImage shot = shoot(ViewFactory::create<SigninSignup>("screens/accounts/SigninSignupView.qml", nullptr),
                                  "account-chooser", [] {});
        // Row 5 lies within the 20 units of the status bar, so this checks the colour behind it.
        // Positions are image pixels and match scene units only at a device pixel ratio of 1.
        QCOMPARE(QColor(shot.pixel(5, 5)), QColor(0x1F252B));
        QCOMPARE(QColor(shot.pixel(5, 20 + 140)), QColor(0x181D22)); // the choice band below the header
    }
    void signIn()
    {
        auto *page = ViewFactory::create<Login>("screens/accounts/LoginView.qml", nullptr);
        const QImage shot = shoot(page, "sign-in", [page] {
            // Only the email is filled in, so the handler runs with no password entered.
            page->setEmailText("fan@harborpoint.example");
            page->signInHandler();
        });
        QCOMPARE(QColor(shot.pixel(5, 20 + 140)), QColor(0x181D22));
    }
    void signUp()
    {
        auto *page = ViewFactory::create<Signup>("screens/accounts/SignupView.qml", nullptr);
        shoot(page, "sign-up", [page] {
            page->setFirstNameText("Pat");
            page->setLastNameText("Lee");
            page->setEmailText("pat@example.org");
            page->setPaswdText("secret");
            // Differs from the password in the case of one letter only, so an exact comparison
            // finds a mismatch.
            page->setCPaswdText("Secret");
            page->signupHandler();
        });
    }
    void editProfile()
    {
        auto *page = ViewFactory::create<EditProfile>("screens/accounts/EditProfileView.qml", nullptr);
        shoot(
            page, "edit-profile", [] {},
            [page](const QImage &shot) {
                // The round frame blends into the page: its corner is the page's colour.
                const QPoint corner = page->photoControl()->mapToScene({3, 3}).toPoint();
                // The second sample is 10 pixels further left. The corner sample sits 3 units
                // inside the control, so this one falls about 7 outside it.
                const QColor frame(shot.pixel(corner)), beside(shot.pixel(corner.x() - 10, corner.y()));
                // Sums the differences of the three channels: colours that are 2 apart in red,
                // green and blue give 6, which still passes.
                const int apart = qAbs(frame.red() - beside.red()) + qAbs(frame.green() - beside.green())
                                  + qAbs(frame.blue() - beside.blue());
                // A failure here returns from the lambda only, so shoot() still disposes of the
                // page and deletes it.
                QVERIFY2(apart <= 6, qPrintable(frame.name() + " on " + beside.name()));
            });
    }
    // The notice of the account pages: a modest oval OK under the message.
    void alertBox()
    {
        // Takes the fixture's presenter away so that showAlert() builds a real AlertBox. The
        // fixture's pop-up layer and presenter are put back at the end for the tests that follow.
        setAlertPresenter(nullptr);
        PopUpManager::instance().attachToWindow(window.get(), &fx.engine);
        const AlertCloser close = showAlert(QString(), QStringLiteral("Email sent to fan@harborpoint.example"));
        auto *box = window->contentItem()->findChild<AlertBox *>();
        QVERIFY(box);
        QTest::qWait(300);
        const QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/alert-screenshot.png");
        const QQuickItem *ok = box->findChild<QQuickItem *>("alertOk");
        const QRectF okRect = ok->mapRectToScene(ok->boundingRect());
        const QRectF boxRect = box->mapRectToScene(box->boundingRect());
        const QSizeF skin = AssetManager::instance().textureSize(QStringLiteral("endQuarter-sm"));
        QVERIFY2(okRect.width() < 414 / 2.0 && boxRect.contains(okRect), qPrintable(QStringLiteral("%1x%2 in %3x%4")
                                                                                        .arg(okRect.width())
                                                                                        .arg(okRect.height())
                                                                                        .arg(boxRect.width())
                                                                                        .arg(boxRect.height())));
        // The button must keep the proportions of its texture. With a 100x40 texture (2.5), a
        // 60x24 button passes and a 60x26 one (about 2.31) does not.
        QVERIFY(qAbs(okRect.width() / okRect.height() - skin.width() / skin.height()) < 0.05);
        close();
        QTRY_VERIFY(!window->contentItem()->findChild<AlertBox *>());
        PopUpManager::instance().setLayer(&fx.layer, &fx.engine);
        setAlertPresenter(&fx.alerts);
    }

    void cropTool()
    {
        auto *tool = ViewFactory::create<CropingTool>(CropingTool::VIEW, nullptr);
        tool->setParentItem(window->contentItem());
        tool->crop([](const QImage &, const QImage &) {});
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(QColor(0x3A7BD5));
        // White lines on every 20th row make the scale and position of the picture visible in the
        // saved image.
        for (int y = 0; y < 200; y += 20)
            for (int x = 0; x < 300; ++x)
                picture.setPixelColor(x, y, Qt::white);
        tool->addTexture(picture);
        QTest::qWait(300);
        const QImage shot = window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/crop-tool-screenshot.png");
        // x 207 is the middle of the 414 width. Fitted to a 414 square, 200 rows are scaled by
        // 2.07, so the white lines stand 41.4 apart and the sampled point has to fall between two
        // of them.
        QCOMPARE(QColor(shot.pixel(207, 470)), QColor(0x3A7BD5)); // the picture in the circle
        tool->close();
    }
};

QTEST_MAIN(TestAccountsScreenshot)
#include "tst_accounts_screenshot.moc"
