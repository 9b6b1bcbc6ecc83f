/*
 * Renders two QML pages fed by the sample server and checks single pixels of the pictures against
 * expected colours. Each case fills the Constants and models its page reads, creates the view
 * through ViewFactory and hands it to the one PhoneShotWindow both cases share, which returns the
 * image. The global values have to be in place before the view is created, because create is
 * handed no data for the page.
 */
#include "screens_sponsors/PageFixture.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "models/SportsLevelsModel.h"
#include "screens/livestream/LiveStreamHomeContentView.h"
#include "screens/social/SocialHome.h"
#include "support/PhoneShotWindow.h"
#include "support/WebTestMain.h"
#include "views/media/BroltWebView.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the Social tab (with the sample service's page in its web view) and
// the live stream page at phone size, saved as PNGs in the build folder.
class TestSocialScreenshot : public QObject
{
    Q_OBJECT
    PageFixture fx;
    PhoneShotWindow phone;

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        QVERIFY(phone.start(fx.engine));
    }
    void init()
    {
        fx.reset();
        Constants::PLAYER_HOST = fx.server.rootUrl();
    }

    void socialTab()
    {
        QVERIFY(SportsLevelsModel::getInstance().setRawData(
            QVariantList{QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}},
                         QVariantMap{{"level_id", 12}, {"level_name", "JV"}}}));
        SportsLevelsModel::getInstance().setLastSelectedLevelID(11);
        Constants::SELECTED_SPORT_ID = 1;
        Constants::SELECTED_SPORT = "Football";
        auto *page = ViewFactory::create<SocialHome>("screens/social/SocialHomeView.qml", nullptr);
        bool loaded = false;
        // The condition below may run more than once, and before the page has made its web view.
        // It connects on the first run that finds one, and watching keeps later runs from
        // connecting again; loaded stays false until loadFinished reports true.
        bool watching = false;
        const QImage shot = phone.shoot(page, "social-tab", 896, [&] {
            if (page->webView() && !watching) {
                watching = true;
                QObject::connect(page->webView()->webView(), &WebSurface::loadFinished, page->webView(),
                                 [&](bool ok) { loaded = ok; });
            }
            return loaded;
        });
        // The first button is drawn in its place's blue, right under the level selector.
        QCOMPARE(QColor(shot.pixel(5, int(units(143) + units(75)))), QColor(0x3A5A98));
        // The same row read 5 pixels in from the right edge, at x = 409 on the 414 wide page. A
        // different colour here shows that the blue doesn't run across the whole row.
        QCOMPARE(QColor(shot.pixel(414 - 5, int(units(143) + units(75)))), QColor(0x4C565E));
    }

    void liveStreamPage()
    {
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::APP_DATA =
            fx.server.getAction("getAppData").json().toObject().value("appData").toObject().toVariantMap();
        auto *page = ViewFactory::create<LiveStreamHomeContentView>(
            "screens/livestream/LiveStreamHomeContentViewView.qml", nullptr);
        const QImage shot = phone.shoot(page, "live-stream");
        const QColor school = CommonFunctions().ParseColorValue(Constants::APP_DATA.value("background_color"));
        QCOMPARE(QColor(shot.pixel(5, 5)), school);
    }
};

APP_WEB_TEST_MAIN(TestSocialScreenshot)

#include "tst_social_screenshot.moc"
