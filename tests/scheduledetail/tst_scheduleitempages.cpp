/*
 * Builds schedule pages and description blocks directly, without ScheduleDetail, and reads their
 * child items and texts. Data comes from the sample server through item() or from small maps in
 * the data rows; open() sets the kind, creates the page and initializes it. Links the pages open
 * are caught in `opened` by a handler installed once for the run. Since pages write to Constants
 * and the fixture records clicks and analytics, init() resets these before each test.
 */
#include "roster/RosterFixture.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/Units.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "platform/PlatformInfo.h"
#include "screens/game/PostGame.h"
#include "screens/game/PreGame.h"
#include "screens/scheduledetail/DescriptionField.h"
#include "screens/scheduledetail/PracticeEvent.h"
#include "screens/scheduledetail/ScheduleItemPage.h"
#include "support/PointerHarness.h"
#include "images/CacheableImageLoader.h"

#include <QUrlQuery>

// The description block, the child page factory and the practice and event
// page, from the sample web service's answers, without drawing.
class TestScheduleItemPages : public QObject
{
    Q_OBJECT
    RosterFixture fx;
    // The handler from initTestCase() adds to this list, and init() empties it, so a test may
    // count on finding only its own links.
    QList<QUrl> opened;

    // The parameters have the same form as those a detail sends, so the record has the shape a
    // page gets in use.
    QVariantMap item(int id)
    {
        const QString params =
            QStringLiteral("user_id=undefined&sport_id=1&level_id=11&season_id=12&event_id=") + QString::number(id);
        return fx.page.server.getAction(QStringLiteral("getEvent"), params).json().toObject().toVariantMap();
    }

    // The result is null for a kind the factory does not know, so callers that use such kinds have
    // to check it. The page has no parent item and belongs to the caller.
    std::unique_ptr<ScheduleItemPage> open(const QString &type, const QVariantMap &data)
    {
        Constants::SELECTED_SCHEDULE_TYPE = type;
        std::unique_ptr<ScheduleItemPage> page(ScheduleItemPage::create(type, data));
        if (page)
            page->initialize();
        return page;
    }

    // Searches the whole object tree below `root` and returns each match, which lets tests count
    // repeated sections such as one heading per news item.
    template <class T>
    static QList<T *> named(QObject *root, const QString &name)
    {
        return root->findChildren<T *>(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText()));
        // Replaces the platform's way of opening links. Returning true reports the link as opened,
        // so the page goes on as usual while no browser starts.
        PlatformInfo::setUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    void init()
    {
        fx.reset();
        // Points the map links to the local machine, and the directions test compares the opened
        // link with this same value.
        Constants::MAP_HOST = QStringLiteral("http://127.0.0.1:8/maps/");
        Constants::APP_DATA = {{"school_color", "#1A5FA8"}};
        opened.clear();
    }

    // ------------------------------------------------------------ description block

    void descriptionIsCutOnlyWhenLong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString x150 = QString(150, QLatin1Char('x'));
        // Two different numbers are at work: a text is cut from 162 characters on, and what
        // remains is 151 characters long. A text of 161 therefore stays longer than a cut one of
        // 162.
        QTest::newRow("161 whole") << QString(161, QLatin1Char('a')) << QString(161, QLatin1Char('a'));
        QTest::newRow("162 cut at 151") << QString(162, QLatin1Char('a')) << QString(151, QLatin1Char('a'));
        // A plain cut after 151 characters would leave 150 x and a lone "<". The broken tag is
        // dropped, so 150 remain.
        QTest::newRow("tag over the cut") << x150 + QStringLiteral("<b>") + QString(40, QLatin1Char('y')) << x150;
        // 148 x and the three characters of the tag make exactly 151, so the tag is complete at
        // the cut and stays.
        QTest::newRow("tag closed before the cut")
            << QString(148, QLatin1Char('x')) + QStringLiteral("<b>") + QString(40, QLatin1Char('y'))
            << QString(148, QLatin1Char('x')) + QStringLiteral("<b>");
        // The entity takes the characters 149 to 153, and the cut after 151 would leave "&am". It
        // goes as a whole, back to 148.
        QTest::newRow("entity over the cut")
            << QString(148, QLatin1Char('x')) + QStringLiteral("&amp;") + QString(40, QLatin1Char('y'))
            << QString(148, QLatin1Char('x'));
        // An ampersand followed by a space begins no entity, so nothing is dropped: 149 x, the
        // ampersand and the space fill the 151.
        QTest::newRow("bare ampersand stays")
            << QString(149, QLatin1Char('x')) + QStringLiteral("& ") + QString(40, QLatin1Char('y'))
            << QString(149, QLatin1Char('x')) + QStringLiteral("& ");
    }
    void descriptionIsCutOnlyWhenLong()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        DescriptionField field({{"description", text}});
        field.setWidth(414);
        // Applies the width and lays the block out now, since no window does it here. The label
        // and the heights read below depend on it.
        field.validate();
        // The limit counts the raw text, tags and entities included, as the rows above are built.
        const bool cut = text.size() >= DescriptionField::CUT_THRESHOLD;
        QCOMPARE(field.isTappable(), cut);
        // The word "more" takes the school color that init() puts into APP_DATA, so the two values
        // must be changed together.
        const QString more = QStringLiteral("...<b><font color=\"#1A5FA8\"> more</font></b>");
        QCOMPARE(field.property("descriptionTextCurrent").toString(), cut ? shown + more : shown);
        QCOMPARE(field.descriptionLabel()->text(), field.property("descriptionTextCurrent").toString());

        // Taken while the text is still cut; the full text may need more lines but must not make
        // the block lower.
        const double before = field.height();
        field.expand();
        QCOMPARE(field.property("descriptionTextCurrent").toString(), text);
        QVERIFY(!field.isTappable());
        if (cut)
            QVERIFY(field.height() >= before);
        field.expand(); // a second tap changes nothing
        QCOMPARE(field.property("descriptionTextCurrent").toString(), text);
    }

    void footerEntriesShareTheRow_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("dismissal"); // alignment, "" for none
        QTest::addColumn<QString>("departure");
        QTest::addColumn<bool>("description");
        // The record's key is spelled "dissmisalTime", and recordFrom() writes it that way. The
        // pages' own data calls the same value "dismissal", so the two names must not be mixed up.
        QTest::newRow("dismissal only") << QVariantMap{{"dissmisalTime", "2:15pm"}} << "center"
                                        << "" << false;
        QTest::newRow("departure only") << QVariantMap{{"departureTime", "3pm"}} << ""
                                        << "center" << false;
        QTest::newRow("both") << QVariantMap{{"dissmisalTime", "2:15pm"}, {"departureTime", "3pm"}} << "left"
                              << "right" << false;
        QTest::newRow("description only") << QVariantMap{{"description", "Bring water."}} << ""
                                          << "" << true;
    }
    void footerEntriesShareTheRow()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, dismissal);
        QFETCH(QString, departure);
        QFETCH(bool, description);
        DescriptionField field(record);
        field.setWidth(414);
        field.validate();
        // The footer exists as soon as one of the two times is there; a description alone creates
        // none.
        QCOMPARE(field.footer() != nullptr, !dismissal.isEmpty() || !departure.isEmpty());
        QCOMPARE(field.descriptionLabel() != nullptr, description);
        // The room between the left and right padding. A single entry takes it whole and stands in
        // the center, two entries get half each.
        const double inner = 414 - 2 * units(DescriptionField::PADDING_H);
        for (auto [entry, alignment, title] :
             {std::tuple{PointerHarness::itemIn<DescriptionFieldFooter>(&field, "dismissal"), dismissal,
                         QStringLiteral("Dismissal")},
              std::tuple{PointerHarness::itemIn<DescriptionFieldFooter>(&field, "departure"), departure,
                         QStringLiteral("Departure")}}) {
            // An empty alignment in the row means that the entry must not exist, so the rest of
            // the loop is skipped for it.
            QCOMPARE(entry != nullptr, !alignment.isEmpty());
            if (!entry)
                continue;
            QCOMPARE(entry->alignment(), alignment);
            QCOMPARE(entry->width(), alignment == QStringLiteral("center") ? inner : inner / 2);
            QVERIFY(entry->text().startsWith(QStringLiteral("<b><font color=\"#FFFFFF\">") + title + ":</font></b> "));
        }
        // The order can only be compared when both entries exist; itemIn() gives null for an
        // absent one.
        if (PointerHarness::itemIn<DescriptionFieldFooter>(&field, "dismissal")
            && PointerHarness::itemIn<DescriptionFieldFooter>(&field, "departure"))
            QVERIFY(PointerHarness::itemIn<DescriptionFieldFooter>(&field, "departure")->x()
                    > PointerHarness::itemIn<DescriptionFieldFooter>(&field, "dismissal")->x());
    }

    void recordTakesOnlyValuesWithContent()
    {
        // A blank description and a null departure are left out, and the dismissal moves to the
        // record's own key.
        const QVariantMap record = DescriptionField::recordFrom(
            {{"description", " "}, {"dismissal", "2:15pm"}, {"departure", QVariant::fromValue(nullptr)}});
        QCOMPARE(record, (QVariantMap{{"dissmisalTime", "2:15pm"}}));
        // The word "null" as text counts as no content, just like an empty string. An empty record
        // tells a page that it needs no description block.
        QVERIFY(DescriptionField::recordFrom({{"description", ""}, {"dismissal", "null"}}).isEmpty());
    }

    // ------------------------------------------------------------ child pages

    void pageFollowsTheKind_data()
    {
        QTest::addColumn<QString>("type");
        // An invalid QVariant stands for a record without the flag; the test then leaves the key
        // out instead of storing an empty value.
        QTest::addColumn<QVariant>("gameFlag");
        QTest::addColumn<QString>("pageId");
        const QString game = Constants::SCHEDULE_TYPE_GAME;
        QTest::newRow("practice") << Constants::SCHEDULE_TYPE_PRACTICE << QVariant() << "practice";
        QTest::newRow("event") << Constants::SCHEDULE_TYPE_EVENT << QVariant() << "event";
        QTest::newRow("final game") << game << QVariant(2) << "post-game";
        QTest::newRow("final game, flag as text") << game << QVariant("2") << "post-game";
        QTest::newRow("game not final") << game << QVariant(1) << "pre-game";
        QTest::newRow("game without flag") << game << QVariant() << "pre-game";
        // The flag is 2 here, yet no page is expected: the kind is decided before the flag is
        // looked at.
        QTest::newRow("unknown kind") << QStringLiteral("scheduleTypeMeeting") << QVariant(2) << "";
    }
    void pageFollowsTheKind()
    {
        QFETCH(QString, type);
        QFETCH(QVariant, gameFlag);
        QFETCH(QString, pageId);
        QVariantMap data{{"id", 7}, {"title", "T"}};
        if (gameFlag.isValid())
            data.insert("gameFlag", gameFlag);
        auto page = open(type, data);
        // An empty pageId in the row means that the factory must return null, and nothing further
        // can be checked.
        QCOMPARE(page != nullptr, !pageId.isEmpty());
        if (!page)
            return;
        QCOMPARE(page->pageId(), pageId);
        if (pageId == "post-game")
            QVERIFY(qobject_cast<PostGame *>(page.get()));
        else if (pageId == "pre-game")
            QVERIFY(qobject_cast<PreGame *>(page.get()));
        // Opening a page also publishes it: its id becomes the current screen name and its record
        // becomes GAME_DATA. The banner path joins the sport and the id, for example
        // "Football/practice".
        QCOMPARE(Constants::currentScreenName, pageId);
        QCOMPARE(Constants::GAME_DATA.toMap(), data);
        QCOMPARE(fx.banner(), QStringLiteral("Football/") + pageId);
    }

    void finalGameIsFlagTwo_data()
    {
        QTest::addColumn<QVariant>("flag");
        QTest::addColumn<bool>("final");
        // The flag is compared by value, so the number 2 and the text "2" both mean a final game,
        // and an absent flag does not.
        QTest::newRow("2") << QVariant(2) << true;
        QTest::newRow("\"2\"") << QVariant("2") << true;
        QTest::newRow("1") << QVariant(1) << false;
        QTest::newRow("missing") << QVariant() << false;
    }
    void finalGameIsFlagTwo()
    {
        QFETCH(QVariant, flag);
        QFETCH(bool, final);
        QVariantMap data;
        if (flag.isValid())
            data.insert("gameFlag", flag);
        QCOMPARE(ScheduleItemPage::isFinalGame(data), final);
    }

    void practiceShowsItsFields()
    {
        const QVariantMap data = item(2001);
        QCOMPARE(data.value("title").toString(), QStringLiteral("Varsity Practice"));
        auto page = open(Constants::SCHEDULE_TYPE_PRACTICE, data);
        auto *practice = qobject_cast<PracticeEvent *>(page.get());
        QVERIFY(practice);
        QCOMPARE(practice->icon()->textureName(), QStringLiteral("practice_icon_big"));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(practice, "title")->text(), QStringLiteral("Varsity Practice"));
        // The label joins the date and the time range with a comma; the date is taken from the
        // answer, as the sample may give a different one.
        QCOMPARE(practice->dateLabel()->text(), data.value("date").toString() + ", 3:30 PM-5:30 PM");
        QCOMPARE(PointerHarness::itemIn<AppLabel>(practice, "locationName")->text(),
                 QStringLiteral("Heron Practice Field"));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(practice, "locationAddress")->text(),
                 QStringLiteral("100 Harbor Way, Bayview, CA"));
        // The block is there for the description alone. Blank times create no footer inside it.
        QVERIFY(PointerHarness::itemIn<DescriptionField>(&*practice, "descriptionField"));
        QVERIFY(!PointerHarness::itemIn<DescriptionField>(&*practice, "descriptionField")
                     ->footer()); // blank dismissal and departure
        QVERIFY(PointerHarness::itemIn<CacheableImageLoader>(&*practice, "mapImage"));
        QVERIFY(PointerHarness::itemIn<AppButton>(&*practice, "directionsButton"));
        QCOMPARE(PointerHarness::itemIn<AppButton>(&*practice, "directionsButton")->label(),
                 QStringLiteral("GET DIRECTIONS"));
        // One album strip, one news card, one video card, each under its heading.
        QCOMPARE(named<QQuickItem>(page.get(), "albumHeading").size(), 1);
        QCOMPARE(named<GalleryGadget>(page.get(), "photoStrip").size(), 1);
        QCOMPARE(named<QQuickItem>(page.get(), "newsHeading").size(), 1);
        QCOMPARE(named<MediaComponentGadget>(page.get(), "newsCard").size(), 1);
        QCOMPARE(named<QQuickItem>(page.get(), "videosHeading").size(), 1);
        QCOMPARE(named<MediaComponentGadget>(page.get(), "videoCard").size(), 1);
        auto *album = named<AppButton>(page.get(), "albumName").value(0);
        QVERIFY(album);
        QCOMPARE(album->name(), QStringLiteral("albumNameBtnFromPreAndPostGame"));
        // The tap takes effect within the call, so the recorded click and BUTTON_ID can be read
        // right after it.
        album->tap();
        QCOMPARE(fx.clicked, QStringList{"albumNameBtnFromPreAndPostGame"});
        QCOMPARE(Constants::BUTTON_ID.toInt(), 902);

        // The page is asked to report by hand, since no detail does it here. value(0) gives an
        // empty string instead of stopping the run if nothing was recorded.
        page->reportScreenView();
        // The whole path is lower case, the date included, so the expected text is lowered as a
        // whole.
        QCOMPARE(
            fx.analytics.paths.value(0),
            ("/harbor/sports/football/schedule/varsity/practice/" + data.value("date").toString() + "/").toLower());
        page->dispose();
    }

    void eventUsesItsOwnIconAndId()
    {
        auto page = open(Constants::SCHEDULE_TYPE_EVENT, item(3001));
        // Events and practices share one class. The kind selects the page id and the icon, and
        // through the id also the part of the analytics path.
        auto *event = qobject_cast<PracticeEvent *>(page.get());
        QVERIFY(event);
        QCOMPARE(event->pageId(), QStringLiteral("event"));
        QCOMPARE(event->icon()->textureName(), QStringLiteral("event_icon_big"));
        event->reportScreenView();
        QVERIFY(fx.analytics.paths.value(0).contains("/event/"));
    }

    void sectionsNeedContent_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<bool>("map");
        QTest::addColumn<bool>("directions");
        QTest::addColumn<bool>("description");
        QTest::addColumn<int>("newsHeadings");
        // Two items with nothing but an id are enough to show that each news item gets a heading
        // and a card of its own.
        const QVariantList twoNews{QVariantMap{{"news_id", 1}}, QVariantMap{{"news_id", 2}}};
        // A picture without a usable address gives neither map nor button, as a single space
        // counts as blank.
        QTest::newRow("blank address") << QVariantMap{{"location_address", " "}, {"location_image", "img"}} << false
                                       << false << false << 0;
        // The button needs only the address, the map needs the picture as well.
        QTest::newRow("address without picture")
            << QVariantMap{{"location_address", "1 Main St"}} << false << true << false << 0;
        QTest::newRow("blank texts, two news")
            << QVariantMap{{"description", ""}, {"dismissal", " "}, {"news", twoNews}} << false << false << false << 2;
        // A time without any description is still reason enough for the description block.
        QTest::newRow("dismissal only") << QVariantMap{{"dismissal", "2pm"}} << false << false << true << 0;
    }
    void sectionsNeedContent()
    {
        QFETCH(QVariantMap, data);
        QFETCH(bool, map);
        QFETCH(bool, directions);
        QFETCH(bool, description);
        QFETCH(int, newsHeadings);
        auto page = open(Constants::SCHEDULE_TYPE_PRACTICE, data);
        auto *practice = qobject_cast<PracticeEvent *>(page.get());
        QCOMPARE(PointerHarness::itemIn<CacheableImageLoader>(&*practice, "mapImage") != nullptr, map);
        QCOMPARE(PointerHarness::itemIn<AppButton>(&*practice, "directionsButton") != nullptr, directions);
        QCOMPARE(PointerHarness::itemIn<DescriptionField>(&*practice, "descriptionField") != nullptr, description);
        QCOMPARE(named<QQuickItem>(page.get(), "newsHeading").size(), newsHeadings);
        QCOMPARE(named<MediaComponentGadget>(page.get(), "newsCard").size(), newsHeadings);
    }

    void directionsLookUpTheAddressAsWritten_data()
    {
        // Each row holds characters with a meaning of their own in a link. An unescaped "&" would
        // end the address after "Gym " and add a second saddr, "#" would move the rest into the
        // fragment, and "+" or "%" could be decoded into something else.
        QTest::addColumn<QString>("address");
        QTest::newRow("spaces and commas") << "100 Harbor Way, Bayview, CA";
        QTest::newRow("ampersand") << "Gym & Pool&saddr=Elsewhere";
        QTest::newRow("hash") << "Field #2";
        QTest::newRow("plus and percent") << "1+1 Road 100%";
    }
    void directionsLookUpTheAddressAsWritten()
    {
        QFETCH(QString, address);
        auto page = open(Constants::SCHEDULE_TYPE_PRACTICE, {{"location_address", address}});
        // Ends the test here if the button is absent, because the next line would call tap() on a
        // null pointer.
        QVERIFY(PointerHarness::itemIn<AppButton>(&*page, "directionsButton"));
        PointerHarness::itemIn<AppButton>(&*page, "directionsButton")->tap();
        QCOMPARE(opened.size(), 1);
        const QUrl url = opened.constFirst();
        // The page keeps the link it opened in its targetURL property, and both must agree.
        QCOMPARE(url, page->property("targetURL").toUrl());
        QCOMPARE(url.toString(QUrl::RemoveQuery), Constants::MAP_HOST);
        QVERIFY(url.fragment().isEmpty());
        const QUrlQuery query(url);
        // Exactly two parameters, start and destination, show that no part of the address has
        // become a parameter of its own.
        QCOMPARE(query.queryItems(QUrl::FullyDecoded).size(), 2);
        // QUrlQuery does not turn a plus sign into a space, so it is still there after full
        // decoding.
        QCOMPARE(query.queryItemValue("saddr", QUrl::FullyDecoded), QStringLiteral("Current+Location"));
        QCOMPARE(query.queryItemValue("daddr", QUrl::FullyDecoded), address);
    }
};

QTEST_MAIN(TestScheduleItemPages)
#include "tst_scheduleitempages.moc"
