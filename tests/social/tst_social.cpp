/*
 * Checks how the Social tab turns a sport's networks into a row of buttons and one web view.
 * writeAltData prepares sports with different social entries, a second SampleServer serves them,
 * and init points the service addresses at it before each test. A page built by initialize waits
 * for getSocial, and when its listening flag drops, the row, the loaded page and the reported
 * paths can be read. Taps and level picks then act on the same page, with one recorder collecting
 * what goes to both analytics services.
 */
#include "screens_sponsors/PageFixture.h"
#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/Units.h"
#include "core/Stage.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "gadgets/social/SocialButtonRow.h"
#include "models/SportsLevelsModel.h"
#include "screens/social/SocialHome.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/FrameFakes.h"
#include "views/media/BroltWebView.h"
#include "gadgets/media/WebSurface.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// The Social tab against a sample web service whose sports have different
// sets of networks (missing, null, empty and non-web addresses among them).
class TestSocial : public QObject
{
    Q_OBJECT
    PageFixture fx;
    // Declared before the server that reads from it, so the server is destroyed first and the
    // folder is removed after it.
    QTemporaryDir altData;
    std::unique_ptr<SampleServer> alt;
    // Set as the plugin of both services: Google paths arrive in paths, Amplitude names in
    // amplitudeScreens.
    ScreenViewRecorder analytics;

    bool writeAltData()
    {
        // The callback changes the parsed sports.json in place, and the result tells whether the
        // altered data could be written.
        return SampleServer::writeFixtureData(altData.path(), "sports.json", [](QJsonObject &root) {
            const QJsonValue null = QJsonValue::Null;
            // Sports 2 to 7 each get another kind of record: networks left out, null, empty text,
            // addresses that are no web pages, an empty object, and all null. Sport 1 is not
            // listed and keeps its three networks.
            const QHash<int, QJsonObject> social{
                {2, {{"twitter", "host:/social/twitter/b"}, {"instagram", "host:/social/instagram/b"}}},
                {3, {{"facebook", null}, {"instagram", "host:/social/instagram/c"}}},
                {4,
                 {{"facebook", ""}, {"twitter", "host:/social/twitter/d"}, {"instagram", "host:/social/instagram/d"}}},
                {5,
                 {{"facebook", "javascript:alert(1)"},
                  {"twitter", "file:///etc/passwd"},
                  {"instagram", "host:/social/instagram/e"}}},
                {6, {}},
                {7, {{"facebook", null}, {"twitter", null}, {"instagram", null}}},
            };
            QJsonArray sports = root.value("sports").toArray();
            for (qsizetype i = 0; i < sports.size(); ++i) {
                QJsonObject sport = sports.at(i).toObject();
                if (social.contains(sport.value("sport_id").toInt()))
                    sport.insert("social", social.value(sport.value("sport_id").toInt()));
                // The array hands out copies, so the changed sport has to be put back here, and
                // the array into root after the loop. Without either step the edits would be lost.
                sports.replace(i, sport);
            }
            root.insert("sports", sports);
        });
    }

    void useServer(SampleServer &server)
    {
        // Both addresses have to change together, or some requests would still go to the fixture's
        // server. The second one ends in action= because the name of the action is appended to it.
        Constants::BASE_URL_FOR_POST = server.baseUrl();
        Constants::BASE_URL = server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
    }
    static void levels(int count)
    {
        QVariantList list{QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}},
                          QVariantMap{{"level_id", 12}, {"level_name", "JV"}}};
        // Takes the first one or two levels. Two make the page show its level selector, one leaves
        // it out, and level 11 is selected in both cases.
        QVERIFY(SportsLevelsModel::getInstance().setRawData(list.mid(0, count)));
        SportsLevelsModel::getInstance().setLastSelectedLevelID(11);
    }
    static QString loaded(const SocialHome &page)
    {
        // Only the path is compared, so the server's host and port do not matter. Without a web
        // view the result is empty, as it is for cases that load nothing.
        return page.webView() ? page.webView()->webView()->property("requestedUrl").toUrl().path() : QString();
    }
    // The row's buttons, left to right.
    static QList<AppButton *> rowButtons(const QQuickItem *row)
    {
        // Children that are no buttons are skipped. The order is that in which the row holds its
        // children, and the test of the x positions confirms that it matches the screen.
        QList<AppButton *> out;
        for (QQuickItem *child : row->childItems()) {
            if (auto *button = qobject_cast<AppButton *>(child))
                out << button;
        }
        return out;
    }
    static QStringList labels(const SocialHome &page)
    {
        // A missing row and a row without buttons both give an empty list, so tests that must tell
        // them apart check buttonRow() as well.
        QStringList out;
        if (page.buttonRow())
            for (AppButton *button : rowButtons(page.buttonRow()))
                out << button->label();
        return out;
    }
    static QList<quint32> colours(const SocialHome &page)
    {
        QList<quint32> out;
        // rgb() carries the opacity in its top byte. The remainder by 0x1000000 removes it, so
        // 0xFF3A5A98 becomes 0x3A5A98, as written in the tables.
        if (page.buttonRow())
            for (AppButton *button : rowButtons(page.buttonRow()))
                out << qobject_cast<BroltBackground *>(button->skin())->color().rgb() % 0x1000000;
        return out;
    }
    static AppButton *button(const SocialHome &page, const QString &name)
    {
        // Unlike labels and colours, this needs a row to exist. It gives null when no button has
        // the name.
        for (AppButton *b : rowButtons(page.buttonRow()))
            if (b->objectName() == name)
                return b;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        // The altered data has to be on disk before the second server is started with that folder.
        QVERIFY(altData.isValid() && writeAltData());
        alt = std::make_unique<SampleServer>(QStringList{"--data", altData.path()});
        QVERIFY2(alt->isRunning(), qPrintable(alt->errorText()));
        AmplitudeAnalyticsService::getInstance().setPlugin(&analytics);
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
    }
    void init()
    {
        fx.reset();
        alt->reset();
        // Comes after the fixture's reset, so the addresses of the second server are the ones that
        // stay.
        useServer(*alt);
        // The model is a singleton and would keep the levels and the selection of an earlier test,
        // so a new one is filled with both levels.
        SportsLevelsModel::resetInstance();
        levels(2);
        Constants::GOOGLE_ANALYTICS_PREFIX = "/harbor";
        Constants::SELECTED_SPORT_ID = 1;
        Constants::SELECTED_SPORT = "Football";
        // These names are what a tap sends to Amplitude, looked up by network: social.twitter
        // gives Herons Twitter.
        Constants::SPORT_HOME_DATA = QVariantMap{{"screens", QVariantMap{{"social.facebook", "Herons Facebook"},
                                                                         {"social.twitter", "Herons Twitter"},
                                                                         {"social.instagram", "Herons Instagram"}}}};
        analytics.paths.clear();
        analytics.amplitudeScreens.clear();
    }

    // Facebook is shown first if it has an entry, otherwise Instagram, even where Twitter stands
    // before it in the row. firstPath is the network reported and firstPage the page loaded. They
    // part for sport 4, whose empty Facebook address is reported but loads nothing.
    void rowAndFirstPageFollowTheNetworksGiven_data()
    {
        QTest::addColumn<int>("sport");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<quint32>>("colours");
        QTest::addColumn<QString>("firstPage");
        QTest::addColumn<QString>("firstPath");
        QTest::newRow("all three") << 1 << QStringList{"FACEBOOK", "TWITTER", "INSTAGRAM"}
                                   << QList<quint32>{0x3A5A98, 0x55ADEF, 0x4C565E} << "/social/facebook/herons-football"
                                   << "facebook";
        QTest::newRow("no facebook: instagram shows first")
            << 2 << QStringList{"TWITTER", "INSTAGRAM"} << QList<quint32>{0x3A5A98, 0x55ADEF} << "/social/instagram/b"
            << "instagram";
        QTest::newRow("only instagram") << 3 << QStringList{"INSTAGRAM"} << QList<quint32>{0x3A5A98}
                                        << "/social/instagram/c"
                                        << "instagram";
        QTest::newRow("empty facebook: nothing loads, others not tried")
            << 4 << QStringList{"FACEBOOK", "TWITTER", "INSTAGRAM"} << QList<quint32>{0x3A5A98, 0x55ADEF, 0x4C565E}
            << ""
            << "facebook";
        QTest::newRow("script and file addresses count as absent")
            << 5 << QStringList{"INSTAGRAM"} << QList<quint32>{0x3A5A98} << "/social/instagram/e"
            << "instagram";
        QTest::newRow("all null: empty row") << 7 << QStringList{} << QList<quint32>{} << ""
                                             << "";
    }
    void rowAndFirstPageFollowTheNetworksGiven()
    {
        QFETCH(int, sport);
        QFETCH(QStringList, labels);
        QFETCH(QList<quint32>, colours);
        QFETCH(QString, firstPage);
        QFETCH(QString, firstPath);
        Constants::SELECTED_SPORT_ID = sport;
        SocialHome page;
        page.initialize();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("social-home"));
        // The tab's path goes out as the page is built, before any answer.
        QCOMPARE(analytics.paths, QStringList{"/harbor/sports/football/social/varsity/"});
        // An answer without usable networks also ends the listening, so this wait suits every row
        // of the table.
        QTRY_VERIFY(!page.property("listening").toBool());
        const QJsonObject params = alt->requests("getSocial").last().toObject().value("params").toObject();
        QCOMPARE(params.value("sport_id").toString(), QString::number(sport));
        QCOMPARE(params.value("level_id").toString(), QStringLiteral("11"));

        QVERIFY(page.buttonRow());
        QCOMPARE(TestSocial::labels(page), labels);
        QCOMPARE(TestSocial::colours(page), colours);
        // Each button is 414 by 150 units, side by side from the left, however many there are.
        double x = 0;
        for (AppButton *b : rowButtons(page.buttonRow())) {
            QCOMPARE(b->skin()->width(), units(414));
            QCOMPARE(b->skin()->height(), units(150));
            QCOMPARE(b->x(), x);
            x += units(414);
        }
        // The row keeps the full stage width even with one button or none.
        QCOMPARE(page.buttonRow()->width(), Constants::STAGE_WIDTH);
        QCOMPARE(loaded(page), firstPage);
        // The web view is created only once there is an address to load, so an empty first page
        // means that there is no view at all.
        QCOMPARE(page.webView() != nullptr, !firstPage.isEmpty());
        // With a first network two paths go out, the tab's own and then the network's. Without
        // one, only the tab's own remains.
        if (!firstPath.isEmpty())
            QCOMPARE(analytics.paths.last(), "/harbor/sports/football/social/" + firstPath + "/varsity/");
        else
            QCOMPARE(analytics.paths.size(), 1);
        QVERIFY(analytics.amplitudeScreens.isEmpty()); // only a tap sends one
        page.dispose();
    }

    void emptyOrNullAnswerLeavesThePageAsItWas_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("empty object") << "";
        QTest::newRow("null") << "null";
        QTest::newRow("not JSON") << "html";
    }
    void emptyOrNullAnswerLeavesThePageAsItWas()
    {
        QFETCH(QString, fault);
        // Sport 6 has an empty object in the data itself. The other two answers are forced on the
        // next getSocial request only.
        if (fault.isEmpty())
            Constants::SELECTED_SPORT_ID = 6;
        else
            alt->failNext("getSocial", fault);
        SocialHome page;
        page.initialize();
        // Even an answer that cannot be used ends the listening, but it must create neither a row
        // nor a web view.
        QTRY_VERIFY(!page.property("listening").toBool());
        QVERIFY(!page.buttonRow());
        QVERIFY(!page.webView());
        // Taps before an answer with data do nothing.
        page.GroupBtnTriggeredHandler("facebookBtn");
        // The one path is that of the tab, sent while the page was built. The tap has added
        // nothing to it.
        QCOMPARE(analytics.paths.size(), 1);
        QVERIFY(analytics.amplitudeScreens.isEmpty());
        page.dispose();
    }

    void tapsReportTheNetworkAndLoadItsPage()
    {
        // The empty Facebook address of sport 4 keeps the web view from being created at first, so
        // the tap on Twitter has to create it.
        Constants::SELECTED_SPORT_ID = 4;
        SocialHome page;
        page.initialize();
        QTRY_VERIFY(!page.property("listening").toBool());
        QVERIFY(!page.webView());
        // Removes the paths sent during building and for the first network, so the list below
        // holds only what the taps send.
        analytics.paths.clear();

        button(page, "twitterBtn")->tap();
        QCOMPARE(analytics.amplitudeScreens, QStringList{"Herons Twitter"});
        QCOMPARE(analytics.paths, QStringList{"/harbor/sports/football/social/twitter/varsity/"});
        QCOMPARE(loaded(page), QStringLiteral("/social/twitter/d"));
        BroltWebView *view = page.webView();

        // An empty address reports and loads nothing.
        button(page, "facebookBtn")->tap();
        // The tap reaches Amplitude whatever the address is, while the view stays on the Twitter
        // page.
        QCOMPARE(analytics.amplitudeScreens.last(), QStringLiteral("Herons Facebook"));
        QCOMPARE(loaded(page), QStringLiteral("/social/twitter/d"));

        // One web view for the page's life; no Amplitude without the sport's page names.
        Constants::SPORT_HOME_DATA = QVariantMap{};
        button(page, "instagramBtn")->tap();
        QCOMPARE(page.webView(), view);
        QCOMPARE(loaded(page), QStringLiteral("/social/instagram/d"));
        // The two names come from the Twitter and Facebook taps. The Instagram tap added a path
        // but no name.
        QCOMPARE(analytics.amplitudeScreens.size(), 2);
        QCOMPARE(analytics.paths.last(), QStringLiteral("/harbor/sports/football/social/instagram/varsity/"));
        page.dispose();
        QVERIFY(!page.webView());
    }

    void layoutStacksSelectorRowAndWebView()
    {
        SocialHome page;
        page.initialize();
        QTRY_VERIFY(page.webView());
        // With two levels the page stacks from the top: the selector, then the row of 150 units,
        // then the web view.
        const double selector = SportsLevelsGadget::HEIGHT();
        QVERIFY(page.levelSelector());
        QCOMPARE(page.buttonRow()->y(), selector);
        QCOMPARE(page.buttonRow()->height(), units(150));
        QCOMPARE(page.webView()->y(), selector + units(150));
        // The web view gets what is left of the height: the flag takes off the selector, the
        // second argument the row.
        QCOMPARE(page.webView()->webView()->height(), getCalculatedSportsContentHeight(true, units(150)));
        const double withSelector = page.webView()->webView()->height();
        page.dispose();

        // The level count must change before the next page is built, since that decides whether
        // there is a selector. Without it the row starts at 0, and the web view gains exactly the
        // selector's height.
        levels(1);
        SocialHome single;
        single.initialize();
        QTRY_VERIFY(single.webView());
        QVERIFY(!single.levelSelector());
        QCOMPARE(single.buttonRow()->y(), 0.0);
        QCOMPARE(single.webView()->webView()->height(), withSelector + selector);
        single.dispose();
    }

    void levelPickKeepsThePageUntilTheNewAnswer()
    {
        SocialHome page;
        page.initialize();
        QTRY_VERIFY(!page.property("listening").toBool());
        SocialButtonRow *oldRow = page.buttonRow();
        BroltWebView *view = page.webView();
        Constants::lastScrollPosition = 300;

        // A pick is imitated in two steps. The index has to be set first, because the signal
        // itself is sent with an empty argument and does not say which level was chosen.
        page.levelSelector()->spinnerGadget()->setSelectedIndex(1);
        emit page.levelSelector()->SPINNER_GADGET_PICK({});
        QVERIFY(page.property("listening").toBool());
        // The 300 set above belonged to the old level, so a pick starts the new one at the top.
        QCOMPARE(Constants::lastScrollPosition, 0.0);
        QCOMPARE(SportsLevelsModel::getInstance().lastSelectedLevelID(), 12);
        QCOMPARE(page.buttonRow(), oldRow); // stays until the answer
        QTRY_VERIFY(!page.property("listening").toBool());
        QCOMPARE(alt->requests("getSocial").last().toObject().value("params").toObject().value("level_id").toString(),
                 QStringLiteral("12"));
        // The new answer replaces the row, while the web view is kept and only loads another page.
        // oldRow may be deleted by now and serves for comparison alone.
        QVERIFY(page.buttonRow() != oldRow);
        QCOMPARE(page.buttonRow()->y(), SportsLevelsGadget::HEIGHT());
        QCOMPARE(page.webView(), view);
        QCOMPARE(analytics.paths.last(), QStringLiteral("/harbor/sports/football/social/facebook/jv/"));

        // A level without networks empties the row; the web view keeps its page.
        page.levelSelector()->spinnerGadget()->setSelectedIndex(0);
        emit page.levelSelector()->SPINNER_GADGET_PICK({});
        const QVariant none = QVariant::fromValue(nullptr);
        // This answer is handed to the page directly. No event loop runs after the pick, so the
        // server's own answer cannot come in first. The action and the params match the request
        // the page is waiting for, sport 1 and level 11.
        Stage::instance().dispatchEvent(
            Webservice::RESPONSE_EVENT, QVariantMap{{"facebook", none}, {"twitter", none}, {"instagram", none}},
            {{"action", "getSocial"}, {"params", "sport_id=1&level_id=11"}, {"isCallFromCache", false}});
        QVERIFY(!page.property("listening").toBool());
        QVERIFY(rowButtons(page.buttonRow()).isEmpty());
        QCOMPARE(loaded(page), QStringLiteral("/social/facebook/herons-football"));
        // A row without buttons takes no height, so the web view moves up to the selector and
        // gains the row's 150 units.
        QCOMPARE(page.webView()->y(), SportsLevelsGadget::HEIGHT());
        QCOMPARE(page.webView()->webView()->height(), getCalculatedSportsContentHeight(true));
        page.dispose();
    }
};

QTEST_MAIN(TestSocial)
#include "tst_social.moc"
