/*
 * Opens LiveStreamHomeContentView and checks what it builds from a getLivestream answer and what
 * its play button opens. An answer comes either from the sample server or from deliver(), which
 * dispatches the same event on the Stage; the page then clears "listening" and, unless the answer
 * is null, adds its items and header. The play button's event makes the page open a viewer, which
 * RecordingFrame notes as address and type. Stage and Constants are shared by the pages, so init()
 * sets the constants anew and each test disposes its page.
 */
#include "screens_sponsors/PageFixture.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/Units.h"
#include "images/AssetManager.h"
#include "core/Stage.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/logos/LiveStreamCenterPanel.h"
#include "screens/livestream/LiveStreamHomeContentView.h"
#include "support/PointerHarness.h"
#include "support/RecordingFrame.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"
#include "views/media/VideoView.h"

#include <QUrlQuery>

// The live stream page against the sample web service, and with answers
// lacking an address or a date.
class TestLiveStream : public QObject
{
    Q_OBJECT
    PageFixture fx;
    // Stands in for the application frame: an opened video ends up in videoViewers as one list of
    // address and type.
    RecordingFrame frame;
    // Created in initTestCase after the fixture has started. AppEntry receives the bare pointer,
    // so ownership stays here and the object must outlive the pages that use it.
    std::unique_ptr<CacheableTexture> logos;

    static QStringList names(const InformationPage &page)
    {
        QStringList out;
        for (QQuickItem *item : page.columnItems())
            out << item->objectName();
        return out;
    }
    // Returns null when no column item has the name, or when the item is not a label;
    // answersWithoutAddressOrDate relies on this to see that a line is absent.
    static AppLabel *label(const InformationPage &page, const QString &name)
    {
        for (QQuickItem *item : page.columnItems())
            if (item->objectName() == name)
                return qobject_cast<AppLabel *>(item);
        return nullptr;
    }
    // Hands the page an answer as the client would, before the network's.
    static void deliver(const QVariant &answer)
    {
        // The tests call this straight after initialize(), with no turn of the event loop between,
        // so the page's own request cannot be answered first. The dispatch is synchronous: its
        // effects can be checked on the next line.
        Stage::instance().dispatchEvent(Webservice::RESPONSE_EVENT, answer,
                                        {{"action", "getLivestream"}, {"params", ""}, {"isCallFromCache", false}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
    }
    // Runs before each test function and each data row. The constants are global, and
    // stripAndHeaderColour overwrites two of them, so without this a later test would see that
    // row's colour and bar height.
    void init()
    {
        fx.reset();
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        Constants::PLAYER_HOST = fx.server.rootUrl();
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::APP_DATA = {{"background_color", "#0A3D57"}, {"school_name", "Harbor Point High School"}};
        frame.videoViewers.clear();
    }

    void pageShowsTheStreamAndPlaysItOnTheLivePlayer()
    {
        // Fetched directly to learn the expected texts. The reset below belongs to it: the count
        // of 2 at the end of this test covers the two page visits and must not include this call.
        const QVariantMap answer = fx.server.getAction("getLivestream").json().toObject().toVariantMap();
        const QString url = answer.value("liveStreamUrl").toString();
        // The address must carry a query of its own, or the check of the player page's single
        // query value would prove little.
        QVERIFY(QUrl(url).hasQuery());
        fx.server.reset();

        LiveStreamHomeContentView page;
        page.initialize();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("live-stream"));
        QVERIFY(!page.header()); // empty until the answer
        QTRY_VERIFY(!page.property("listening").toBool());
        QCOMPARE(page.property("streamUrl").toString(), url);
        QCOMPARE(names(page), (QStringList{"headingLabel", "descriptionLabel", "centerPanel", "nextStreamLabel"}));
        QCOMPARE(label(page, "headingLabel")->text(), QStringLiteral("LIVE STREAM"));
        QCOMPARE(page.descriptionLabel()->text(), answer.value("liveStreamDesc").toString());
        const QString next = label(page, "nextStreamLabel")->text();
        QVERIFY(next.contains("Next Stream: "));
        QVERIFY(next.contains(answer.value("liveStreamNextDate").toString()));
        QVERIFY(page.header());
        QCOMPARE(page.header()->height(), units(632));
        // The header starts right below the status bar, whose height init() set to 20.
        QCOMPARE(page.header()->y(), 20.0);
        const QList<AppButton *> buttons = page.header()->findChildren<AppButton *>();
        QVERIFY(std::any_of(buttons.begin(), buttons.end(), [](AppButton *b) { return b->name() == "menuBtn"; }));
        // The distance from the lower edge of the description to the top of the panel, so it holds
        // however many lines the description takes.
        QCOMPARE(PointerHarness::itemIn<LiveStreamCenterPanel>(&page, "centerPanel")->y()
                     - (page.descriptionLabel()->y() + page.descriptionLabel()->height()),
                 units(42));

        // Other names are not the page's; the play button hands the address on.
        Stage::instance().dispatchEvent("buttonClicked", QVariantMap{{"btnName", "menuBtn"}});
        QVERIFY(frame.videoViewers.isEmpty());
        PointerHarness::itemIn<AppButton>(PointerHarness::itemIn<LiveStreamCenterPanel>(&page, "centerPanel"),
                                          PointerHarness::button("playBtn_liveStream"))
            ->tap();
        QCOMPARE(frame.videoViewers, (QList<QStringList>{{url, "liveStream"}}));

        // The player page carries the whole address as its one query value.
        const QUrl player = VideoView::playerPageUrl(url, "liveStream");
        QCOMPARE(player.path(), QStringLiteral("/players/live.php"));
        const QUrlQuery query(player);
        // One item is left only if the inner address was percent-encoded. An address ending in
        // ?a=1&b=2 and put in raw would be split at the & into two items.
        QCOMPARE(query.queryItems().size(), 1);
        QCOMPARE(query.queryItemValue("videoId", QUrl::FullyDecoded), url);
        // Ends the first visit before the second page opens, so that a single page listens on the
        // Stage at a time.
        page.dispose();

        // Never cached: the next visit asks again.
        LiveStreamHomeContentView again;
        again.initialize();
        QTRY_VERIFY(!again.property("listening").toBool());
        QCOMPARE(fx.requestCount("getLivestream"), 2);
        again.dispose();
    }

    void answersWithoutAddressOrDate_data()
    {
        QTest::addColumn<QVariantMap>("answer");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<bool>("nextLine");
        const QString url = "https://stream.example/live?id=7";
        // The form a JSON null takes once an object is turned into a QVariantMap; it is a valid
        // QVariant, unlike a missing key.
        const QVariant null = QVariant::fromValue(nullptr);
        QTest::newRow("all given") << QVariantMap{{"liveStreamUrl", url}, {"liveStreamNextDate", "Friday"}} << true
                                   << true;
        QTest::newRow("no address") << QVariantMap{{"liveStreamNextDate", "Friday"}} << false << true;
        // These rows also lack a date, so no next stream line is expected either.
        QTest::newRow("empty address") << QVariantMap{{"liveStreamUrl", ""}} << false << false;
        QTest::newRow("null address") << QVariantMap{{"liveStreamUrl", null}} << false << false;
        QTest::newRow("empty date") << QVariantMap{{"liveStreamUrl", url}, {"liveStreamNextDate", ""}} << true << false;
        QTest::newRow("blank date") << QVariantMap{{"liveStreamUrl", url}, {"liveStreamNextDate", " "}} << true
                                    << false;
        // The word "undefined" arriving as text counts as no date, just like an empty or blank
        // one.
        QTest::newRow("date undefined") << QVariantMap{{"liveStreamUrl", url}, {"liveStreamNextDate", "undefined"}}
                                        << true << false;
    }
    void answersWithoutAddressOrDate()
    {
        QFETCH(QVariantMap, answer);
        QFETCH(bool, plays);
        QFETCH(bool, nextLine);
        LiveStreamHomeContentView page;
        page.initialize();
        deliver(answer);
        QVERIFY(!page.property("listening").toBool());
        QVERIFY(page.header());
        QCOMPARE(label(page, "nextStreamLabel") != nullptr, nextLine);
        QCOMPARE(page.descriptionLabel()->text(), QString()); // no description given: an empty line
        // The button is there even without an address; tapping it must then open nothing.
        PointerHarness::itemIn<AppButton>(PointerHarness::itemIn<LiveStreamCenterPanel>(&page, "centerPanel"),
                                          PointerHarness::button("playBtn_liveStream"))
            ->tap();
        QCOMPARE(frame.videoViewers.size(), plays ? 1 : 0);
        page.dispose();
    }

    void nullAnswerBuildsNothing()
    {
        // The null comes over the network this time, so the test waits for it instead of calling
        // deliver().
        fx.server.failNext("getLivestream", "null");
        LiveStreamHomeContentView page;
        page.initialize();
        QTRY_VERIFY(!page.property("listening").toBool());
        QVERIFY(!page.header());
        QVERIFY(!PointerHarness::itemIn(&page, "statusStrip"));
        QVERIFY(page.columnItems().isEmpty());
        // No button was built that could be tapped, so its event is sent by hand to show that the
        // page does not react to it.
        Stage::instance().dispatchEvent("buttonClicked", QVariantMap{{"btnName", "playBtn_liveStream"}});
        QVERIFY(frame.videoViewers.isEmpty());
        page.dispose();
    }

    void secondVisitPlaysOnceWithItsOwnAnswer()
    {
        auto first = std::make_unique<LiveStreamHomeContentView>();
        first->initialize();
        // The first page gets an address of its own, so that a handler left behind after dispose()
        // would have something to open.
        deliver(QVariantMap{{"liveStreamUrl", "https://stream.example/first"}});
        first->dispose();
        first.reset();
        LiveStreamHomeContentView second;
        second.initialize();
        deliver(QVariantMap{{"liveStreamUrl", "https://stream.example/second"}});
        Stage::instance().dispatchEvent("buttonClicked", QVariantMap{{"btnName", "playBtn_liveStream"}});
        // Comparing the whole list catches both faults at once: a second entry from the first
        // page, and the first address in place of the second.
        QCOMPARE(frame.videoViewers, (QList<QStringList>{{"https://stream.example/second", "liveStream"}}));
        second.dispose();
    }

    void stripAndHeaderColour_data()
    {
        QTest::addColumn<QVariantMap>("appData");
        QTest::addColumn<double>("statusBar");
        QTest::addColumn<quint32>("colour");
        // The literals must match the column types, since Qt Test rejects a row whose value has
        // another type: 20.0 is a double and the u suffix gives a quint32.
        QTest::newRow("school colour") << QVariantMap{{"background_color", "#0A3D57"}} << 20.0 << 0x0A3D57u;
        QTest::newRow("no colour: red") << QVariantMap{} << 20.0 << 0xFF0000u;
        QTest::newRow("no status bar: no strip") << QVariantMap{} << 0.0 << 0xFF0000u;
    }
    void stripAndHeaderColour()
    {
        QFETCH(QVariantMap, appData);
        QFETCH(double, statusBar);
        QFETCH(quint32, colour);
        Constants::APP_DATA = appData;
        Constants::STATUS_BAR_HEIGHT = statusBar;
        LiveStreamHomeContentView page;
        page.initialize();
        deliver(QVariantMap{{"liveStreamUrl", "https://stream.example/x"}});
        QCOMPARE(PointerHarness::itemIn(&page, "statusStrip") != nullptr, statusBar > 0);
        // The row without a status bar has no strip, so its colour is checked only where one
        // exists; the line above has already settled whether it should.
        if (auto *strip = qobject_cast<BroltBackground *>(PointerHarness::itemIn(&page, "statusStrip")))
            QCOMPARE(strip->color(), QColor::fromRgb(colour));
        // Without background_color the header falls back to red. QColor::fromRgb ignores the alpha
        // bits, so 0x0A3D57 compares as an opaque colour.
        QCOMPARE(qobject_cast<BroltBackground *>(page.header()->background())->color(), QColor::fromRgb(colour));
        QCOMPARE(page.header()->y(), statusBar);
        page.dispose();
    }
};

QTEST_MAIN(TestLiveStream)
#include "tst_livestream.moc"
