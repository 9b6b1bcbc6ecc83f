/*
 * Takes four pages through their life, from initialize over the server's answer and taps or pulls
 * to dispose, and compares what they build, open and report with expected values. The pages find
 * their surroundings through globals: initTestCase installs the recorder, logo cache and address
 * opener once, and init empties the recorded lists before each test. Several tests call prime
 * first, which visits a page once to fill the response cache. The page under test then gets a
 * cached delivery inside initialize and a fresh one later from the event loop. Waiting therefore
 * goes by the page's listening flag, its header or the server's request count.
 */
#include "PageFixture.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "core/Stage.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "images/AssetManager.h"
#include "screens/about/AboutCompanyScreen.h"
#include "screens/about/AboutSchoolHomeContentView.h"
#include "utils/ContactLinks.h"
#include "screens/sponsors/InfoMediaCard.h"
#include "screens/sponsors/SponsorDetailScreen.h"
#include "screens/sponsors/SponsorHomeContentView.h"
#include "screens/sponsors/SponsorRow.h"
#include "services/APIService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/AnalyticsRecorders.h"
#include "support/RecordingFrame.h"
#include "images/CacheableTexture.h"
#include "images/CacheableImageLoader.h"
#include "images/ImageLoader.h"
#include "gadgets/BroltInternalHeader.h"
#include "views/AppEntry.h"
#include "support/PointerHarness.h"

#include <QSignalSpy>

// The sponsor list, the sponsor page and the two about pages against the
// sample web service, without drawing.
class TestSponsorPages : public QObject
{
    Q_OBJECT
    PageFixture fx;
    // Keeps what pages ask of the application frame: prompts go into mesgs, photo and video popups
    // into mediaPopups. Pages reach it through Constants::APP_ENTRY_EXTERNAL_INSTANCE, set in
    // init.
    RecordingFrame frame;
    RecordingGoogleAnalyticsPlugin analytics;
    // Owned here, while AppEntry gets only the raw pointer, so it has to live as long as pages can
    // ask for logos.
    std::unique_ptr<CacheableTexture> logos;
    // Filled by the opener lambda instead of a browser being started. Tests compare the whole
    // list, so the order of taps counts too.
    QList<QUrl> opened;

    // Returns a page that is already initialized but may still be waiting for the network. The
    // caller must dispose it.
    template <class Page>
    std::unique_ptr<Page> make(const QString &sponsorId = {})
    {
        auto page = std::make_unique<Page>();
        // The id has to be set before initialize, which asks for that sponsor. Because of if
        // constexpr, page types without setSponsorId still compile.
        if constexpr (std::is_same_v<Page, SponsorDetailScreen>)
            page->setSponsorId(sponsorId);
        page->initialize();
        return page;
    }
    // Runs a page until its network answer, so the response cache holds it.
    template <class Page>
    void prime(const QString &sponsorId = {})
    {
        // The page has to stay alive and undisposed until the answer is in. A page dropped earlier
        // would leave the following test without a cached answer.
        auto page = make<Page>(sponsorId);
        // A busy machine may take a while; only the answer's arrival matters here.
        QTRY_VERIFY_WITH_TIMEOUT(!page->property("listening").toBool(), 30000);
        // The screen view sent by this first visit is cleared, so a test's count covers only its
        // own page.
        page->dispose();
        analytics.screens.clear();
    }
    // Gives the column from top to bottom as object names. Comparing the whole list checks the
    // order and the repeated dividers as well.
    static QStringList names(const InformationPage &page)
    {
        QStringList out;
        for (QQuickItem *item : page.columnItems())
            out << item->objectName();
        return out;
    }
    // Gives the first item with that name, or null if there is none or it is not a T. Of several
    // items with one name, such as divider, only the first can be reached.
    template <class T = QQuickItem>
    static T *control(const InformationPage &page, const QString &name)
    {
        for (QQuickItem *item : page.columnItems())
            if (item->objectName() == name)
                return qobject_cast<T *>(item);
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // The server comes first: if it fails to start, the macro ends the function here with the
        // server's own error text.
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        // Only the logo cache is supplied. The pages under test have to manage with the other four
        // services null.
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
        // The true result stands for a successful opening, which contactAddresses expects back
        // from ContactLinks::open.
        PlatformInfo::setUrlOpener([this](const QUrl &url) {
            opened.append(url);
            return true;
        });
        // With 100 ms the diagnostics test sees its post soon, and its closing wait of 300 ms
        // spans three such periods.
        APIService::setDiagnosticsDebounceMs(100);
    }
    void init()
    {
        // The constants are set after the fixture's reset, so they hold whatever that reset puts
        // back.
        fx.reset();
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("/harbor");
        Constants::MAP_HOST = QStringLiteral("https://maps.example/"); // from the configuration
        // The recorders are members shared by all tests. Without clearing, a check such as
        // mesgs.size() == 1 would count an earlier test's prompts.
        frame.mesgs.clear();
        frame.mediaPopups.clear();
        analytics.screens.clear();
        opened.clear();
    }

    // ---- sponsor list

    void sponsorListShowsRowsWithLogosFromTheNetworkThenTheCache()
    {
        auto list = make<SponsorHomeContentView>();
        // The path goes out inside initialize, before any answer, so it can be compared without
        // waiting.
        QCOMPARE(analytics.screens, QStringList{"/harbor/sponsors/"});
        QVERIFY(list->sponsors().isEmpty()); // nothing cached yet
        QTRY_COMPARE(list->sponsors().size(), 3);
        QCOMPARE(Constants::SPONSER_LIST.toMap().value("sponsor_list").toList().size(), 3);
        const QVariantMap first = list->sponsors().at(0).toMap();
        QCOMPARE(first.value("sponsor_name").toString(), QStringLiteral("Bayview Community Bank"));
        // The logo was not in the cache when this list arrived, so the record has no texture and
        // the row below has to fetch the picture itself.
        QVERIFY(!first.contains("texture"));
        SponsorRow row;
        row.setRecord(first);
        QVERIFY(!row.property("logoFromCache").toBool());
        QCOMPARE(row.label()->text(), QStringLiteral("Bayview Community Bank"));
        QTRY_VERIFY(row.logo()->hasPicture()); // fetched from sponsor_logo
        // The answer started the logo cache's downloads; the next visit finds them.
        const QString name = QUrl(first.value("sponsor_logo").toString()).fileName().section('.', 0, 0);
        // The cache key is the file name up to its first dot, so an address ending in
        // bank.small.png would be looked up as bank.
        QTRY_VERIFY(AssetManager::instance().hasTexture(name));
        list->dispose();

        auto again = make<SponsorHomeContentView>();
        QCOMPARE(again->sponsors().size(), 3); // from the cache, at once
        // Waits for the second visit's network answer too, so the record read next comes from the
        // final list.
        QTRY_VERIFY(!again->property("listening").toBool());
        // The same row object is used again, which also shows that setRecord can switch a row from
        // a fetched logo to a cached one.
        row.setRecord(again->sponsors().at(0).toMap());
        QVERIFY(row.property("logoFromCache").toBool());
        QVERIFY(row.logo()->hasPicture());
        again->dispose();
    }

    void sponsorListRestoresTheScrollPositionAndSendsTheTappedSponsor()
    {
        prime<SponsorHomeContentView>();
        // Set after priming, so the first visit cannot change the value that the page below has to
        // restore.
        Constants::lastScrollPosition = 150;
        SponsorHomeContentView list;
        // The spy must be connected before initialize, because the first jump is emitted inside it
        // from the cached list. The helper make would return too late for that.
        QSignalSpy jumps(&list, &ContentScreen::scrollRequested);
        list.initialize();
        QCOMPARE(jumps.count(), 1);
        QTRY_COMPARE(jumps.count(), 2); // again after the fresh answer
        QCOMPARE(jumps.at(1).at(0).toDouble(), 150.0);

        QVariantList sent;
        // Serves as the subscriber of the event. Declared after sent, it is destroyed first, so
        // the list outlives it.
        QObject listener;
        Stage::instance().addEventListener("buttonClicked", &listener, [&](const StageEvent &e) { sent << e.data; });
        // Row -1 is out of range and must send nothing. The single event counted below therefore
        // belongs to row 1, whose sponsor has id 42.
        list.selectRow(-1);
        list.selectRow(1);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).toMap().value("btnName").toString(), QStringLiteral("sponsorDetail"));
        QCOMPARE(sent.at(0).toMap().value("sponsorId").toInt(), 42);
        list.dispose();
    }

    // ---- sponsor page

    void sponsorPageIsBuiltOnceFromTheFirstDelivery()
    {
        prime<SponsorDetailScreen>("41");
        // Priming has already sent a request for this sponsor, so the count is taken afterwards
        // and only the increase of one belongs to the page below.
        const int before = fx.requestCount("getSponsor");
        auto page = make<SponsorDetailScreen>("41");
        BroltExternalHeader *header = page->header();
        QVERIFY(header); // from the cached answer, at once
        QVERIFY(!page->property("listening").toBool());
        // The listening flag is already down after the cached delivery, so the request count has
        // to show that the refresh reached the server. The 100 ms after it leave time for the
        // answer to be delivered.
        QTRY_COMPARE(fx.requestCount("getSponsor"), before + 1);
        QTest::qWait(100);
        QCOMPARE(page->header(), header); // the fresh answer only renews the cache
        QCOMPARE(fx.server.requests("getSponsor")
                     .last()
                     .toObject()
                     .value("params")
                     .toObject()
                     .value("sponsor_id")
                     .toString(),
                 QStringLiteral("41"));
        // There is one entry although two answers came, as the fresh one builds nothing. The
        // sponsor's name enters the path in lower case with its spaces kept.
        QCOMPARE(analytics.screens, QStringList{"/harbor/sponsors/bayview community bank/"});
        // Three dividers part the four contact lines, with none before the address or after the
        // phone number.
        QCOMPARE(names(*page),
                 (QStringList{"captionLabel", "detailLabel", "photoCard", "videoCard", "addressLabel", "divider",
                              "urlLabel", "divider", "emailLabel", "divider", "phoneLabel", "socialRow"}));
        QCOMPARE(PointerHarness::itemIn(&*page, "statusStrip"), nullptr); // no status bar on the desktop
        QCOMPARE(header->background()->property("color").value<QColor>(), QColor(0x1B5E20));

        // A pull rebuilds everything, header included, and reports the path again.
        page->onListScroll(-60);
        // The pull only starts a reload, and the old header stays until the new answer, so the
        // changed pointer marks the rebuild.
        QTRY_VERIFY(page->header() != header);
        QCOMPARE(analytics.screens.size(), 2);
        page->dispose();
    }

    void sponsorPageLeftBeforeTheAnswerBuildsNothing()
    {
        auto page = make<SponsorDetailScreen>("42");
        page->dispose();
        // The page object is kept alive during the wait. An answer coming in now would still find
        // something to build on, so the empty column shows that dispose ended the listening.
        QTest::qWait(200);
        QCOMPARE(page->header(), nullptr);
        QVERIFY(page->columnItems().isEmpty());
    }

    void sponsorPageButtonsOpenTheirAddresses()
    {
        auto page = make<SponsorDetailScreen>("41");
        QTRY_VERIFY(page->header());
        // Most expected addresses are taken from the answer the page itself holds, so they need
        // not be written out here.
        const QVariantMap d = page->details();
        page->onControl("urlLabel");
        page->onControl("emailLabel");
        page->onControl("facebookBtn");
        page->onControl("twitterBtn"); // "" in the answer: shown, opens nothing
        // Four taps give three addresses in the order of the taps, since the empty twitter_url
        // adds none.
        QCOMPARE(opened, (QList<QUrl>{QUrl(d.value("sponsor_url").toString()), QUrl("mailto:hello@bayviewbank.example"),
                                      QUrl(d.value("facebook_url").toString())}));
        // The phone line goes through the frame: the number becomes the text of a prompt, without
        // a heading, and the button reads Call.
        page->onControl("phoneLabel");
        QCOMPARE(frame.mesgs.size(), 1);
        QCOMPARE(frame.mesgs.at(0).heading, QString());
        QCOMPARE(frame.mesgs.at(0).mesg, QStringLiteral("(555) 010-4141"));
        QCOMPARE(frame.mesgs.at(0).btnName, QStringLiteral("Call"));

        // The cards open the one photo and the video player.
        auto *photo = control<InfoMediaCard>(*page, "photoCard");
        auto *video = control<InfoMediaCard>(*page, "videoCard");
        photo->open();
        video->open();
        QCOMPARE(frame.mediaPopups.size(), 2);
        // The two popups differ in shape. A photo record has a list under data, with the picture
        // in photo_large, while a video record has a single map with url and video_type.
        const QVariantMap photoRecord = frame.mediaPopups.at(0).toMap();
        QCOMPARE(photoRecord.value("dataType").toString(), QStringLiteral("photo"));
        QCOMPARE(photoRecord.value("data").toList().at(0).toMap().value("photo_large"), d.value("sponsor_photo"));
        const QVariantMap videoRecord = frame.mediaPopups.at(1).toMap().value("data").toMap();
        QCOMPARE(videoRecord.value("url"), d.value("sponsor_video"));
        QCOMPARE(videoRecord.value("video_type").toString(), QStringLiteral("vimeo"));
        page->dispose();
    }

    // Colours go by place in the row, not by network: without Facebook, TWITTER comes first and
    // takes 0x3A5A98, which FACEBOOK has in the full row. A null or missing address drops the
    // button, while an empty text keeps it.
    void socialRowColoursFollowThePosition_data()
    {
        QTest::addColumn<QVariantMap>("details");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<quint32>>("colours");
        const QString a = QStringLiteral("https://social.example/a");
        QTest::newRow("all three") << QVariantMap{{"facebook_url", a}, {"twitter_url", a}, {"instagram_url", a}}
                                   << QStringList{"FACEBOOK", "TWITTER", "INSTAGRAM"}
                                   << QList<quint32>{0x3A5A98, 0x55ADEF, 0x4C565E};
        QTest::newRow("twitter and instagram")
            << QVariantMap{{"facebook_url", QVariant()}, {"twitter_url", a}, {"instagram_url", a}}
            << QStringList{"TWITTER", "INSTAGRAM"} << QList<quint32>{0x3A5A98, 0x55ADEF};
        QTest::newRow("empty text counts")
            << QVariantMap{{"instagram_url", ""}} << QStringList{"INSTAGRAM"} << QList<quint32>{0x3A5A98};
        QTest::newRow("none") << QVariantMap{} << QStringList{} << QList<quint32>{};
    }
    void socialRowColoursFollowThePosition()
    {
        QFETCH(QVariantMap, details);
        QFETCH(QStringList, labels);
        QFETCH(QList<quint32>, colours);
        QStringList gotLabels;
        QList<quint32> gotColours;
        // socialButtons is static and works on the record alone, so these cases need neither a
        // page nor an answer.
        for (const QVariant &b : InformationPage::socialButtons(details)) {
            gotLabels << b.toMap().value("label").toString();
            gotColours << b.toMap().value("colour").toUInt();
        }
        QCOMPARE(gotLabels, labels);
        QCOMPARE(gotColours, colours);
    }

    // ---- addresses

    void contactAddresses_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected"); // "" for none
        QTest::newRow("web") << "web" << QVariant("https://bank.example/page?a=1") << "https://bank.example/page?a=1";
        QTest::newRow("web empty") << "web" << QVariant("") << "";
        QTest::newRow("web null") << "web" << QVariant::fromValue(nullptr) << "";
        // A text with the scheme javascript or file gives an empty address, just as empty or null
        // input does.
        QTest::newRow("web script") << "web" << QVariant("javascript:alert(1)") << "";
        QTest::newRow("web file") << "web" << QVariant("file:///etc/passwd") << "";
        QTest::newRow("mail") << "mail" << QVariant("hello@bank.example") << "mailto:hello@bank.example";
        QTest::newRow("mail empty") << "mail" << QVariant("") << "";
        QTest::newRow("mail missing") << "mail" << QVariant() << "";
        // The question mark becomes %3F, so no query begins and the rest stays part of the
        // recipient. Left as it was, it would add bcc and body fields to the mail.
        QTest::newRow("mail hostile") << "mail" << QVariant("a@b.example?bcc=all@x.example&body=hi")
                                      << "mailto:a@b.example%3Fbcc=all@x.example&body=hi";
        QTest::newRow("directions") << "directions" << QVariant("100 Harbor Way")
                                    << "https://maps.example/?saddr=Current+Location&daddr=100%20Harbor%20Way";
        // The characters &, = and # become %26, %3D and %23, so the whole text stays the value of
        // daddr. A raw & would begin a second saddr, and a raw # would cut the rest off as a
        // fragment.
        QTest::newRow("directions hostile") << "directions" << QVariant("1 Main&saddr=Elsewhere#x")
                                            << "https://maps.example/"
                                               "?saddr=Current+Location&daddr=1%20Main%26saddr%3DElsewhere%23x";
        // A text of one blank counts as empty, so no directions to nowhere are built.
        QTest::newRow("directions empty") << "directions" << QVariant(" ") << "";
    }
    void contactAddresses()
    {
        QFETCH(QString, kind);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        // A kind other than web or mail ends up at directions, so a misspelt kind in the table
        // would be tested as an address on the map.
        const QUrl url = kind == "web"    ? ContactLinks::web(value)
                         : kind == "mail" ? ContactLinks::mail(value)
                                          : ContactLinks::directions(value);
        // The encoded form is needed for the comparison, because the default form of toString
        // turns escapes such as %20 back into characters.
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
        // An empty address must be refused before it reaches the opener: the call returns false
        // and the list stays empty.
        QCOMPARE(ContactLinks::open(url), !expected.isEmpty());
        QCOMPARE(opened.size(), expected.isEmpty() ? 0 : 1);
    }

    void phonePromptOnlyWithANumber()
    {
        // The empty and the missing number come first, so the empty prompt list after them covers
        // both.
        ContactLinks::offerCall(ContactLinks::phone(QVariant("")));
        ContactLinks::offerCall(ContactLinks::phone(QVariant()));
        QVERIFY(frame.mesgs.isEmpty());
        ContactLinks::offerCall(ContactLinks::phone(QVariant("+1 555 0100")));
        QCOMPARE(frame.mesgs.size(), 1);
    }

    // ---- about school

    void aboutSchoolKeepsItsHeaderAndRebuildsTheContents()
    {
        // Set before the first page is built, because the header takes its colour from here: the
        // text #123456 becomes 0x123456.
        Constants::APP_DATA = {{"school_color2", "#123456"}};
        prime<AboutSchoolHomeContentView>();
        auto page = make<AboutSchoolHomeContentView>();
        BroltExternalHeader *header = page->header();
        QVERIFY(header);
        // On an empty column value(0) gives null, where at(0) would stop with an assertion.
        QQuickItem *firstContent = page->columnItems().value(0);
        QTRY_VERIFY(!page->property("listening").toBool());
        QCOMPARE(page->header(), header);
        // Only the addresses are compared. The old item may already be deleted, so firstContent
        // must not be used in another way.
        QVERIFY(page->columnItems().value(0) != firstContent);
        // Both builds, the cached one and the fresh one, report the path, hence the two equal
        // entries.
        QCOMPARE(analytics.screens, (QStringList{"/harbor/aboutschool/", "/harbor/aboutschool/"}));
        QCOMPARE(header->background()->property("color").value<QColor>(), QColor(0x123456));
        QCOMPARE(Constants::SCHOOL_DATA.toMap().value("school_name").toString(),
                 QStringLiteral("Harbor Point High School"));
        QCOMPARE(names(*page), (QStringList{"captionLabel", "detailLabel", "photoCard", "videoCard", "addressLabel",
                                            "addressText", "cityLine", "divider", "urlLabel", "divider", "emailLabel",
                                            "divider", "phoneLabel", "socialRow"}));
        QCOMPARE(control<AppLabel>(*page, "cityLine")->text(), QStringLiteral("Bayview , CA 94000"));
        // Stage-wide social row: the buttons share the width.
        QQuickItem *row = control(*page, "socialRow");
        QCOMPARE(row->childItems().size(), 3);
        // Three buttons take a third each, so on a stage 1080 wide the middle one would be 360
        // wide.
        QCOMPARE(row->childItems().at(1)->width(), Constants::STAGE_WIDTH / 3);

        // The street opens directions and the mail line a mailto address, in the same forms that
        // contactAddresses expects.
        page->onControl("addressText");
        page->onControl("emailLabel");
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://maps.example/?saddr=Current+Location&daddr=100%20Harbor%20Way"),
                                      QUrl("mailto:athletics@harborpoint.example")}));
        page->dispose();
    }

    void aboutSchoolWithoutColourIsRed()
    {
        // Without school_color2 the result falls back to pure red. The function is static, so no
        // page is built for this check.
        Constants::APP_DATA = {};
        QCOMPARE(AboutSchoolHomeContentView::schoolColour(), 0xFF0000u);
    }

    // ---- about the maker

    void aboutCompanyRebuildsFromEachAnswerAndLateAfterAPull()
    {
        // The version line shows this text, so it is set before a page is built.
        Constants::currentVersion = QStringLiteral("5.2.0");
        prime<AboutCompanyScreen>();
        auto page = make<AboutCompanyScreen>();
        BroltExternalHeader *cached = page->header();
        QVERIFY(cached);
        QTRY_VERIFY(page->header() != cached); // rebuilt, header included, from the fresh answer
        // The other three pages report a screen view. This one reports none, neither for the
        // cached build nor for the fresh one.
        QVERIFY(analytics.screens.isEmpty());
        QCOMPARE(names(*page), (QStringList{"detailLabel", "emailLabel", "divider", "reviewLabel", "divider",
                                            "diagnosticLabel", "divider", "versionLabel"}));
        QCOMPARE(control<AppLabel>(*page, "versionLabel")->text(), QStringLiteral("Version 5.2.0"));

        BroltExternalHeader *fresh = page->header();
        page->onListScroll(-60);
        // After a pull the answer does not rebuild the page at once. It removes the loading sign
        // and raises rebuildPending, and the build follows on the frame clock.
        QTRY_VERIFY(page->property("rebuildPending").toBool());
        QVERIFY(!page->isLoadingAdded());
        QCOMPARE(page->header(), fresh); // the old content stays 0.3 s
        // The clock is moved by hand, so 0.35 s passes the delay of 0.3 s without a real wait.
        FrameClock::instance().advance(0.35);
        QVERIFY(page->header() != fresh);

        // Left within the 0.3 s: nothing is built.
        FrameClock::instance().advance(0.4);
        page->onListScroll(-60);
        QTRY_VERIFY(page->property("rebuildPending").toBool());
        BroltExternalHeader *last = page->header();
        // Disposing has to cancel the pending rebuild. The clock then runs past the delay, and the
        // header must still be the one from before.
        page->dispose();
        FrameClock::instance().advance(0.35);
        QCOMPARE(page->header(), last);
    }

    void aboutCompanyButtons()
    {
        auto page = make<AboutCompanyScreen>();
        QTRY_VERIFY(page->header());
        page->onControl("emailLabel");
        page->onControl("reviewLabel"); // the desktop opens the iOS store page
        QCOMPARE(opened, (QList<QUrl>{QUrl("mailto:support@app-maker.example"),
                                      QUrl(page->details().value("review_ios").toString())}));
        // Switched only after the tap, which went to the iOS address. reviewAddress is then asked
        // directly, so nothing more is opened.
        Constants::IS_ANDROID = true;
        QCOMPARE(AboutCompanyScreen::reviewAddress(page->details()),
                 QUrl(page->details().value("review_android").toString()));
        // An empty address gives an empty QUrl instead of one that could be opened, and a record
        // without a colour gives red, as on the school page.
        QCOMPARE(AboutCompanyScreen::reviewAddress({{"review_android", ""}}), QUrl());
        QCOMPARE(AboutCompanyScreen::colourOf({}), 0xFF0000u);
        page->dispose();
    }

    // The three taps fall within one debounce period of 100 ms and so merge into one post. The
    // page is disposed and deleted before that period ends, so neither the post nor the alert may
    // depend on it.
    void diagnosticsTapsGiveOnePostAndOneAlertEvenAfterLeaving()
    {
        auto page = make<AboutCompanyScreen>();
        QTRY_VERIFY(page->header());
        page->onControl("diagnosticLabel");
        page->onControl("diagnosticLabel");
        page->onControl("diagnosticLabel");
        page->dispose();
        page.reset(); // the post still goes out
        QTRY_COMPARE(fx.server.requests("diagnostics").size(), 1);
        QTRY_COMPARE(fx.alerts.alerts.size(), 1);
        QCOMPARE(fx.alerts.alerts.at(0).title, QStringLiteral("Done"));
        QCOMPARE(fx.alerts.alerts.at(0).message, QStringLiteral("Data Sent. Thank You!"));
        // The form still names the button and the screen of the taps, although the page is gone by
        // the time it is read.
        const QJsonObject form = fx.server.requests("diagnostics").at(0).toObject().value("form").toObject();
        QCOMPARE(form.value("message").toString(), QStringLiteral("Send Diagnostic Button"));
        QCOMPARE(form.value("currentScreenName").toString(), QStringLiteral("about-company"));
        // Three more debounce periods go by, so a late second post would show in the count.
        QTest::qWait(300);
        QCOMPARE(fx.server.requests("diagnostics").size(), 1);
    }

    // With sponsor 43 in the cache the page is built inside initialize, so the measured time
    // contains no waiting for the network. The header check makes sure that something was built.
    void cachedSponsorPageBuildsWithinAFrame()
    {
        prime<SponsorDetailScreen>("43");
        // The block may run many times, so each round creates and disposes its own page. The time
        // is reported, not compared with a limit.
        QBENCHMARK
        {
            SponsorDetailScreen page;
            page.setSponsorId("43");
            page.initialize();
            QVERIFY(page.header());
            page.dispose();
        }
    }
};

QTEST_MAIN(TestSponsorPages)
#include "tst_sponsorpages.moc"
