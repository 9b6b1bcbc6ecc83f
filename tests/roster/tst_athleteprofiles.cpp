/*
 * Builds a basic and a pro athlete page as plain objects and compares their texts, sizes and
 * outgoing calls with the answer they were drawn from. Tests that open a page first put a student
 * into the global Constants::STUDENT_DATA, through the fixture's load or by assignment, because
 * the page reads it from there and sends no request of its own. The shared fixture keeps the
 * requests, analytics paths, clicks and popups that the checks count. Pulls are imitated by
 * reporting negative scroll offsets and waiting for the loading state to end. The data-driven
 * tests open no page and feed records straight to the panel or the text functions.
 */
#include "RosterFixture.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/Units.h"
#include "constants/NavigationNames.h"
#include "gadgets/TextGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "screens/roster/DetailSectionProRoster.h"
#include "screens/roster/ExtendedAboutRenderer.h"
#include "screens/roster/ProRoster.h"
#include "screens/roster/RosterBasicScreen.h"
#include "screens/roster/StudentData.h"
#include "support/PointerHarness.h"

// The basic and pro athlete profiles, drawn from STUDENT_DATA of the sample
// web service's answers and reloaded by a pull, without drawing.
class TestAthleteProfiles : public QObject
{
    Q_OBJECT
    RosterFixture fx;

    // The section buttons the page shows, top to bottom.
    static QList<AppButton *> sectionButtons(ProRoster &page)
    {
        // Buttons are found by object name, so a section the page left out is just absent from the
        // list. The tests rely on this to see which sections were built.
        const QStringList names{Commands::PRO_ROSTER_PHOTOS, Commands::PRO_ROSTER_NEWS, Commands::PRO_ROSTER_VIDEOS};
        QList<AppButton *> shown;
        for (QQuickItem *item : PointerHarness::itemsIn(
                 &page, {"a section button", [&](const QQuickItem *i) { return names.contains(i->objectName()); }})) {
            if (auto *button = qobject_cast<AppButton *>(item))
                shown << button;
        }
        return shown;
    }

    // Set STUDENT_DATA and ROSTER_SELECTED_SPORT before calling this, since the page is drawn from
    // them as they are now. The caller owns the page and calls dispose() on it before the
    // unique_ptr frees it or takes another.
    template <class Page>
    std::unique_ptr<Page> open()
    {
        auto page = std::make_unique<Page>();
        page->initialize();
        return page;
    }
    // Turns the labels into one list of strings, so a single comparison covers the number, order
    // and text of the lines.
    static QStringList lineTexts(const ExtendedAboutRenderer &panel)
    {
        QStringList out;
        for (AppLabel *line : panel.lines())
            out << line->text();
        return out;
    }
    // Expected lines go through the renderer's own lineText(), so the tests fix caption and value
    // but not how the two are joined.
    static QString line(const QString &caption, const QString &value)
    {
        return ExtendedAboutRenderer::lineText(caption, value);
    }
    // Shapes a record like the service's answer: the student is the only entry of the list under
    // "0", with the pro sports beside it. An invalid customFields leaves the "custom_fields" key
    // out, while an empty list or a null value puts it in.
    static QVariant answer(const QVariantMap &record, const QVariant &customFields = QVariant(),
                           const QVariant &proSports = QVariantList())
    {
        QVariantMap root{{"0", QVariantList{record}}, {"pro_sports", proSports}};
        if (customFields.isValid())
            root.insert("custom_fields", customFields);
        return root;
    }
    // Both parameters are variants so that a row can pass null for the label or the data as well
    // as text.
    static QVariantMap field(const QVariant &label, const QVariant &data)
    {
        return {{"custom_label", label}, {"custom_data", data}};
    }

private slots:
    // If this fails, Qt Test runs none of the test functions, and the server's own error text is
    // in the log.
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText())); }
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts from a reset fixture.
    void init() { fx.reset(); }

    // ---- basic profile

    void basicProfileIsDrawnFromTheAnswerWithoutARequest()
    {
        QVERIFY(fx.loadStudent(503));
        // The fixture's load has already sent a getStudent request, so opening the page is checked
        // against this count and not against zero.
        const int before = fx.page.requestCount("getStudent");
        auto page = open<RosterBasicScreen>();
        QCOMPARE(fx.page.requestCount("getStudent"), before);
        QCOMPARE(Constants::currentScreenName, QStringLiteral("roster-main"));
        ExtendedAboutRenderer *panel = page->panel();
        QVERIFY(panel);
        QCOMPARE(panel->title()->text(), QStringLiteral("#15 - Taylor Diaz - Sophomore"));
        // The three fixed lines come first; the custom field "Hometown" follows them.
        QCOMPARE(lineTexts(*panel), (QStringList{line("Pos: ", "WR"), line("Height: ", "5'6\""),
                                                 line("Weight: ", "158 lbs"), line("Hometown: ", "Bayview")}));
        // The name is lower-cased in the path but keeps its space. Comparing the whole list also
        // proves that opening the page reports one path and no more.
        QCOMPARE(fx.analytics.paths, QStringList{"/harbor/sports/football/roster/varsity/taylor diaz/"});
        QCOMPARE(fx.banner(), QStringLiteral("Football/roster-main"));
        QVERIFY(panel->property("photoTappable").toBool());
        // One custom field: the paged area is the page and 40 units taller.
        QCOMPARE(page->scroller()->contentHeight(), page->scroller()->height() + units(40));

        panel->tapPhoto();
        // QCOMPARE leaves the function when it fails, so checking the size first keeps at(0) from
        // running on an empty list.
        QCOMPARE(fx.frame.mediaPopups.size(), 1);
        const QVariantMap request = fx.frame.mediaPopups.at(0).toMap();
        // The head photo travels as a custom request with a list of one made-up entry, id 0, whose
        // large picture is the record's pro_head_photo even on this basic page.
        QCOMPARE(request.value("isCustom").toBool(), true);
        QCOMPARE(request.value("dataType").toString(), QStringLiteral("photo"));
        QCOMPARE(request.value("data").toList().at(0).toMap().value("photo_large"),
                 StudentData::record(Constants::STUDENT_DATA).value("pro_head_photo"));
        QCOMPARE(request.value("data").toList().at(0).toMap().value("id").toInt(), 0);
        page->dispose();
    }

    // Each row after the first varies one thing and states the complete title and lines, so a side
    // effect on another line fails too. Together the rows fix how null, empty and ordinary values
    // differ.
    void basicPanelTexts_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QVariant>("customFields");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        const QVariantMap base{{"student_id", 1},         {"first_name", "Ann"},  {"last_name", "Lee"},
                               {"student_number", "7"},   {"student_year", "Sr"}, {"student_position", "Forward"},
                               {"student_height", "6-2"}, {"student_weight", 180}};
        // Works on a copy, so base stays unchanged for the rows that follow.
        const auto with = [&](const char *key, const QVariant &value) {
            QVariantMap r = base;
            r.insert(QLatin1String(key), value);
            return r;
        };
        // A valid variant that holds null, as a null in the answer would be. It is not the same as
        // QVariant(), which answer() takes to mean that there are no custom fields.
        const QVariant null = QVariant::fromValue(nullptr);
        const QStringList standard{line("Pos: ", "Forward"), line("Height: ", "6-2"), line("Weight: ", "180 lbs")};
        QTest::newRow("all") << base << QVariant() << "#7 - Ann Lee - Sr" << standard;
        // Only the "#7" part goes when the number is empty; the separator stays, so the title
        // starts with " - ".
        QTest::newRow("no number") << with("student_number", "") << QVariant() << " - Ann Lee - Sr" << standard;
        // Just the lower-case tag is taken out: "For<br>ward<BR>" becomes "Forward<BR>". The empty
        // custom field list adds no lines, the same as a missing one.
        QTest::newRow("break tags") << with("student_position", "For<br>ward<BR>") << QVariant(QVariantList{})
                                    << "#7 - Ann Lee - Sr"
                                    << QStringList{line("Pos: ", "Forward<BR>"), standard.at(1), standard.at(2)};
        // Null and empty are different cases: a null height reads "N/A", an empty one in the next
        // row stays empty.
        QTest::newRow("null height") << with("student_height", null) << QVariant() << "#7 - Ann Lee - Sr"
                                     << QStringList{standard.at(0), line("Height: ", "N/A"), standard.at(2)};
        QTest::newRow("empty height") << with("student_height", "") << QVariant() << "#7 - Ann Lee - Sr"
                                      << QStringList{standard.at(0), line("Height: ", ""), standard.at(2)};
        // The unit belongs to a real value only: 180 gives "180 lbs", while an empty weight stays
        // empty and a null one gives "N/A", both without "lbs".
        QTest::newRow("empty weight") << with("student_weight", "") << QVariant() << "#7 - Ann Lee - Sr"
                                      << QStringList{standard.at(0), standard.at(1), line("Weight: ", "")};
        QTest::newRow("null weight") << with("student_weight", null) << QVariant() << "#7 - Ann Lee - Sr"
                                     << QStringList{standard.at(0), standard.at(1), line("Weight: ", "N/A")};
        // Fields are kept one by one in the order of the answer, so a repeated label gives two
        // lines. A null label gives an empty caption without the colon, and null data gives "N/A".
        QTest::newRow("two fields of one label")
            << base
            << QVariant(
                   QVariantList{field("Club", "Harbor"), field("Club", "Bay"), field(null, "x"), field("Pet", null)})
            << "#7 - Ann Lee - Sr"
            << standard
                   + QStringList{line("Club: ", "Harbor"), line("Club: ", "Bay"), line("", "x"), line("Pet: ", "N/A")};
    }
    void basicPanelTexts()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QVariant, customFields);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        // The custom fields reach the panel through its constructor and the record through
        // setData(), so the texts can be read only after both steps.
        const QVariantMap item = RosterBasicScreen::profileItem(answer(record, customFields));
        ExtendedAboutRenderer panel(units(2000), item.value("custom_label_data").toList());
        panel.setData(item);
        QCOMPARE(panel.title()->text(), title);
        QCOMPARE(lineTexts(panel), lines);
    }

    void basicPhotoWithoutAddressStaysThePlaceholder()
    {
        // The photo is null and the record has no pro_head_photo either, so there is no address to
        // open.
        QVariantMap record{{"student_id", 1},
                           {"first_name", "A"},
                           {"last_name", "B"},
                           {"student_photo", QVariant::fromValue(nullptr)}};
        Constants::STUDENT_DATA = answer(record);
        auto page = open<RosterBasicScreen>();
        QVERIFY(!page->panel()->property("photoTappable").toBool());
        // Called directly, without a pointer event, so the check covers tapPhoto() itself: with
        // photoTappable false it must not ask for a popup.
        page->panel()->tapPhoto();
        QVERIFY(fx.frame.mediaPopups.isEmpty());
        // No custom fields: the paged area is as tall as the page.
        QCOMPARE(page->scroller()->contentHeight(), qMax(page->scroller()->height(), page->panel()->height()));
        page->dispose();
    }

    void basicPullReplacesThePanelAndAnEmptyAnswerLeavesThePageEmpty()
    {
        QVERIFY(fx.loadStudent(503));
        auto page = open<RosterBasicScreen>();
        // A QPointer turns null when its object is destroyed. That proves the panel was replaced,
        // which comparing raw addresses could not, as a new panel may reuse the old address.
        QPointer<ExtendedAboutRenderer> first = page->panel();
        // This offset is far enough to start a reload; the loading state is set before the call
        // returns.
        page->scroller()->reportScroll(-60);
        QVERIFY(page->isLoadingAdded());
        page->scroller()->reportScroll(-80); // a reload runs
        QTRY_VERIFY(!page->isLoadingAdded());
        QCOMPARE(fx.params("getStudent").last().value("student_id").toString(), QStringLiteral("503"));
        // One request is the fixture's load and one is the pull, so the second scroll report
        // during the reload sent nothing.
        QCOMPARE(fx.params("getStudent").size(), 2);
        QVERIFY(first.isNull() && page->panel());
        // The redrawn page reports its path again: one entry for opening, one for the pull.
        QCOMPARE(fx.analytics.paths.size(), 2);

        // Kept to show that an empty answer clears the page but does not overwrite the last
        // student in the global.
        const QVariant kept = Constants::STUDENT_DATA;
        FrameClock::instance().advance(0.5); // the indicator fades out
        // Checked before the next pull, so that a pull the loader ignores cannot pass for one with
        // an empty answer.
        QVERIFY(page->pullToRefreshLoader()->canRefreshFlag());
        // Has to be set up before the scroll, because it applies to the next getStudent request,
        // which the pull sends.
        QVERIFY(fx.page.server.failNext("getStudent", "null"));
        page->scroller()->reportScroll(-60);
        QTRY_VERIFY(!page->isLoadingAdded());
        // The basic page drops its content on such an answer. The pro page keeps what it shows, as
        // proPullRebuildsAfterTheDelayOnlyWhileThePageStays() checks.
        QVERIFY(page->scroller()->items().isEmpty());
        QCOMPARE(Constants::STUDENT_DATA, kept);
        page->dispose();
    }

    // ---- pro profile

    void proProfileIsDrawnFromTheAnswerWithoutARequest()
    {
        QVERIFY(fx.loadStudent(501));
        const int before = fx.page.requestCount("getStudent");
        // With no sport chosen, the page has to pick one itself and store it; the check further
        // down expects position 0.
        Constants::ROSTER_SELECTED_SPORT.reset();
        auto page = open<ProRoster>();
        QCOMPARE(fx.page.requestCount("getStudent"), before);
        QCOMPARE(Constants::currentScreenName, QStringLiteral("pro-roster"));
        QCOMPARE(fx.banner(), QStringLiteral("Football/pro-roster"));
        QCOMPARE(fx.analytics.paths, QStringList{"/harbor/sports/football/roster/varsity/logan jensen/"});
        // The pro name line has neither the "#" nor the dashes of the basic title.
        QCOMPARE(PointerHarness::itemIn<AppLabel>(page.get(), "nameLine")->text(), QStringLiteral("1 Logan Jensen"));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(page.get(), "measurementsLine")->text(),
                 QStringLiteral("5'0\" 140 lbs Senior - QB"));
        QCOMPARE(PointerHarness::itemIn<DetailSectionProRoster>(&*page, "detailSection")->lines().size(), 1);
        // One custom field takes 71 units. proBlocksFollowTheAnswer() has three entries and
        // expects 3 × 71 = 213.
        QCOMPARE(PointerHarness::itemIn<DetailSectionProRoster>(&*page, "detailSection")->height(), units(71));
        QCOMPARE(Constants::ROSTER_SELECTED_SPORT, std::optional<int>(0));

        QList<QQuickItem *> items = page->scroller()->items();
        QCOMPARE(items.size(), 3);
        // 103 units stay free between the first and second item, while the third follows the
        // second without a gap.
        QCOMPARE(items.at(1)->y() - (items.at(0)->y() + items.at(0)->height()), units(103));
        QCOMPARE(items.at(2)->y(), items.at(1)->y() + items.at(1)->height());
        // The photo hangs 102 units below the cover.
        QCOMPARE(page->photo()->parentItem()->mapToItem(page->cover(), QPointF(0, 0)).y()
                     + page->photo()->parentItem()->height() - page->cover()->height(),
                 units(102));

        QStringList names;
        for (AppButton *button : sectionButtons(*page))
            names << button->name() + ":" + button->label();
        QCOMPARE(names,
                 (QStringList{"photosBtnProRoster:Photos", "newsBtnProRoster:News", "videoBtnProRoster:Videos"}));
        // The buttons are looked up afresh and tapped in page order, so fx.clicked must hold the
        // same three names in that order, once each.
        for (AppButton *button : sectionButtons(*page))
            button->tap();
        QCOMPARE(fx.clicked, (QStringList{"photosBtnProRoster", "newsBtnProRoster", "videoBtnProRoster"}));

        // Taken from position 0 of pro_sports, the same position the page stored above, so the
        // strip is compared with the right sport.
        const QVariantList photos = StudentData::proSport(Constants::STUDENT_DATA, 0).value("photos").toList();
        QCOMPARE(PointerHarness::itemIn<GalleryGadget>(&*page, "photoStrip")->items().size(), photos.size());
        QCOMPARE(PointerHarness::itemIn<GalleryGadget>(&*page, "photoStrip")->itemWidth(), units(340));
        QCOMPARE(PointerHarness::itemIn<GalleryGadget>(&*page, "photoStrip")->stripHeight(), units(355));
        // Opening from the strip hands over the sport's whole photo list with the position of the
        // tile, unlike the head photo, which sends a list of one.
        PointerHarness::itemIn<GalleryGadget>(&*page, "photoStrip")->openFromStrip(2);
        QCOMPARE(fx.frame.mediaLists.size(), 1);
        QCOMPARE(fx.frame.mediaLists.at(0).toMap().value("list").toList(), photos);
        QCOMPARE(fx.frame.mediaLists.at(0).toMap().value("index").toInt(), 2);

        auto *news = PointerHarness::itemIn(&*page, "mediaBlock")->findChild<MediaComponentGadget *>("newsCard");
        // findChild() returns null when there is no such card, so this must come before the card
        // is used.
        QVERIFY(news);
        QCOMPARE(news->height(), units(570));
        // The card stands for the first entry of the news list and carries that entry's news_id.
        QCOMPARE(news->id().toInt(), StudentData::proSport(Constants::STUDENT_DATA, 0)
                                         .value("news")
                                         .toList()
                                         .at(0)
                                         .toMap()
                                         .value("news_id")
                                         .toInt());
        auto *video = PointerHarness::itemIn(&*page, "mediaBlock")->findChild<MediaComponentGadget *>("videoCard");
        QVERIFY(video);
        QCOMPARE(video->holderDataType(), QStringLiteral("video"));

        page->tapPhoto();
        QCOMPARE(fx.frame.mediaPopups.size(), 1);
        QCOMPARE(fx.frame.mediaPopups.at(0).toMap().value("data").toList().at(0).toMap().value("photo_large"),
                 StudentData::record(Constants::STUDENT_DATA).value("pro_head_photo"));
        // Cover and head photo come from different fields of the record: pro_cover_photo here,
        // pro_head_photo for the popup above.
        page->cover()->validate();
        QCOMPARE(page->cover()->holderData().at(0).toMap().value("photo_large"),
                 StudentData::record(Constants::STUDENT_DATA).value("pro_cover_photo"));
        page->dispose();
    }

    void proTextLines_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("measurements");
        // The record has no student_weight, so the "no weight" row uses it as it is and the
        // "weight" row adds the key.
        const QVariantMap base{{"first_name", "First"}, {"last_name", "Last"},
                               {"student_number", "7"}, {"student_height", "6-2"},
                               {"student_year", "Sr"},  {"student_position", "Forward<br>Center"}};
        const auto with = [&](const char *key, const QVariant &value) {
            QVariantMap r = base;
            r.insert(QLatin1String(key), value);
            return r;
        };
        // A missing weight leaves no gap and no stray "lbs". The break tag goes without a space in
        // its place, so "Forward<br>Center" becomes "ForwardCenter".
        QTest::newRow("no weight") << base << "7 First Last"
                                   << "6-2 Sr - ForwardCenter";
        QTest::newRow("weight") << with("student_weight", "185") << "7 First Last"
                                << "6-2 185 lbs Sr - ForwardCenter";
        // A number of blanks counts as none, and the line then starts with the first name, without
        // a leading space.
        QTest::newRow("blank number") << with("student_number", " ") << "First Last"
                                      << "6-2 Sr - ForwardCenter";
        // The word "null" sent as text is treated like a missing number and is not printed.
        QTest::newRow("null text number") << with("student_number", "null") << "First Last"
                                          << "6-2 Sr - ForwardCenter";
    }
    void proTextLines()
    {
        QFETCH(QVariantMap, record);
        QFETCH(QString, name);
        QFETCH(QString, measurements);
        // Both functions are static and work on the record alone, so no page has to be opened and
        // no global set.
        QCOMPARE(ProRoster::nameLine(record), name);
        QCOMPARE(ProRoster::measurementsLine(record), measurements);
    }

    void proBlocksFollowTheAnswer()
    {
        const QVariantMap record{{"student_id", 501}, {"first_name", "A"}, {"last_name", "B"}, {"student_photo", ""}};
        // Three fields, the second without a label: two lines, a block of three entries.
        Constants::STUDENT_DATA =
            answer(record, QVariantList{field("Hometown", "Bayview"), field(" ", "x"), field("Club", "Harbor")});
        // The answer above has an empty pro_sports list, so the page has nothing to choose from
        // and must leave this value as it finds it.
        Constants::ROSTER_SELECTED_SPORT = 5;
        auto page = open<ProRoster>();
        QCOMPARE(PointerHarness::itemIn<DetailSectionProRoster>(&*page, "detailSection")->lines().size(), 2);
        // The height follows the three entries of the answer, 3 × 71 = 213, although the
        // unlabelled one shows no line.
        QCOMPARE(PointerHarness::itemIn<DetailSectionProRoster>(&*page, "detailSection")->height(), units(213));
        QCOMPARE(PointerHarness::itemIn(&*page, "mediaBlock"), nullptr); // no pro sport
        QCOMPARE(Constants::ROSTER_SELECTED_SPORT, std::optional<int>(5));
        page->dispose();

        // No fields; the second pro sport is the one in view; empty photos, no news, empty videos.
        const QVariantList sports{QVariantMap{{"sport_id", 2}, {"photos", QVariantList{QVariantMap{{"photo_id", 1}}}}},
                                  QVariantMap{{"sport_id", "1"},
                                              {"photos", QVariantList{}},
                                              {"news", QVariant::fromValue(nullptr)},
                                              {"videos", QVariantList{}}}};
        // Replaced only after the first page has been disposed of; the next page is then drawn
        // from this answer.
        Constants::STUDENT_DATA = answer(record, QVariant(), sports);
        page = open<ProRoster>();
        QCOMPARE(PointerHarness::itemIn<DetailSectionProRoster>(&*page, "detailSection")->height(), 0.0);
        // The stored value is a position in pro_sports, not an id, and it replaces the 5 left from
        // before. The match also has to accept an id sent as the text "1".
        QCOMPARE(Constants::ROSTER_SELECTED_SPORT, std::optional<int>(1));
        QList<QQuickItem *> items = page->scroller()->items();
        QCOMPARE(items.size(), 3);
        // The 103-unit gap stays although there are no fields; the second item now adds no height,
        // so the third starts right after the gap.
        QCOMPARE(items.at(2)->y() - items.at(0)->height(), units(103));
        QStringList names;
        for (AppButton *button : sectionButtons(*page))
            names << button->name();
        // A null list drops its button, while an empty list keeps it: News is gone, Photos and
        // Videos remain.
        QCOMPARE(names, (QStringList{"photosBtnProRoster", "videoBtnProRoster"}));
        QCOMPARE(PointerHarness::itemIn<GalleryGadget>(&*page, "photoStrip")->items().size(), 0);
        QCOMPARE(PointerHarness::itemIn(&*page, "mediaBlock")->findChild<MediaComponentGadget *>(),
                 nullptr); // headings without cards
        // The empty photo shows the packaged picture.
        QCOMPARE(page->photo()->property("source").isValid(), true);
        page->dispose();
    }

    void proPullRebuildsAfterTheDelayOnlyWhileThePageStays()
    {
        QVERIFY(fx.loadStudent(501));
        auto page = open<ProRoster>();
        // Watches the cover object, so the checks can tell a page that was rebuilt from one that
        // was left alone.
        QPointer<QQuickItem> cover = page->cover();
        page->scroller()->reportScroll(-60);
        page->scroller()->reportScroll(-70);
        // The reload ends in two steps: the answer arrives and rebuildPending is set, then the
        // page is rebuilt after a delay. Until then the old cover must still be in place.
        QTRY_VERIFY(page->property("rebuildPending").toBool());
        QCOMPARE(fx.params("getStudent").size(), 2); // the fixture's and one pull
        QVERIFY(!page->isLoadingAdded());
        QCOMPARE(page->cover(), cover.data());
        QTRY_VERIFY(!page->property("rebuildPending").toBool());
        // The old cover has been destroyed and a new one stands in its place.
        QVERIFY(cover.isNull() && page->cover());
        QCOMPARE(fx.analytics.paths.size(), 2);

        // An answer without data changes nothing, and a new pull works again.
        FrameClock::instance().advance(0.5);
        // The pointer became null with the rebuild, so it has to be set to the new cover before it
        // can watch again.
        cover = page->cover();
        QVERIFY(fx.page.server.failNext("getStudent", "null"));
        page->scroller()->reportScroll(-60);
        QTRY_VERIFY(!page->isLoadingAdded());
        // An answer of null must not even schedule a rebuild.
        QVERIFY(!page->property("rebuildPending").toBool());
        QCOMPARE(page->cover(), cover.data());

        // Leaving within the delay: no rebuild.
        FrameClock::instance().advance(0.5);
        page->scroller()->reportScroll(-60);
        // Waits until the delay is running, because disposing earlier would test leaving during
        // the request instead.
        QTRY_VERIFY(page->property("rebuildPending").toBool());
        page->dispose();
        QVERIFY(!page->property("rebuildPending").toBool());
        // qWait() keeps the event loop running, so a rebuild timer that was still alive could fire
        // and be noticed; a plain sleep would hold it back.
        QTest::qWait(400);
        QCOMPARE(page->cover(), cover.data());
    }
};

// Supplies main() for this test class. The moc include after it is needed because a class with
// Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestAthleteProfiles)
#include "tst_athleteprofiles.moc"
