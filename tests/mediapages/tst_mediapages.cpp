/*
 * Judges the pages by their state instead of by pixels: item properties, the parameters that
 * reached the sample server, recorded analytics and values in Constants. A test opens a page, then
 * either waits with answered() for the server or hands in an answer of its own through
 * RosterFixture::deliver(), and looks at the resulting entries. init() resets the fixture and the
 * shared Constants before every test row, which the exact lists of analytics paths depend on.
 * photos() and album() build data with regular ids and names, from which the expected indexes can
 * be worked out.
 */
#include "roster/RosterFixture.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/Units.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/TextGadget.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/layout/BroltButtonLayoutGroup.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "screens/gamealbum/ScheduleMoreContent.h"
#include "screens/media/AlbumHeading.h"
#include "screens/media/GalleryGroupList.h"
#include "screens/media/GalleryItemRenderer2.h"
#include "screens/media/GalleryRows.h"
#include "screens/media/MediaAlbumGalleryDetailView.h"
#include "screens/media/MediaAlbums.h"
#include "screens/media/MediaHomeContentView.h"
#include "screens/media/MediaPhotos.h"
#include "screens/media/MediaSelectionBar.h"
#include "screens/media/MediaVideos.h"
#include "screens/roster/PlayerPhotos.h"
#include "screens/roster/ProfileScroller.h"
#include "images/CacheableImageLoader.h"
#include "gadgets/media/MediaCardList.h"
#include "support/PointerHarness.h"

#include <QSignalSpy>

// The Media tab, its three views, the album page and a game's album page
// against the sample web service, without drawing.
class TestMediaPages : public QObject
{
    Q_OBJECT
    RosterFixture fx;

    // Returns straight after initialize(), without waiting. A page drawn from the cache has its
    // view by then; for the server's answer, call answered() next.
    template <class Page>
    std::unique_ptr<Page> open()
    {
        auto page = std::make_unique<Page>();
        page->initialize();
        return page;
    }
    // The page's "listening" property is true while it waits for an answer. A timeout gives false
    // instead of failing here, so callers wrap the call in QVERIFY.
    template <class Page>
    static bool answered(Page *page)
    {
        return QTest::qWaitFor([&] { return !page->property("listening").toBool(); }, 10000);
    }
    // Ids start at 100 so that an id cannot be mistaken for an index: the photo at index 4 has id
    // 104 and thumbnail "t4".
    static QVariantList photos(int count)
    {
        QVariantList out;
        for (int i = 0; i < count; ++i)
            out << QVariantMap{{"photo_id", 100 + i}, {"photo_thumb", QString("t%1").arg(i)}, {"photo_large", "l"}};
        return out;
    }
    // The name is a QVariant so that a test can pass an empty name or none at all.
    static QVariantMap album(int id, const QVariant &name, int count)
    {
        return {{"album_id", id},
                {"album_name", name},
                {"album_date", "May 2, 2026"},
                {"screen", QString("Album %1").arg(id)},
                {"photos", photos(count)}};
    }
    // The fresh answer of an action, taken past the cache.
    static QVariant fetch(const QString &action, const QueryBuilder &params)
    {
        // The listener skips cached answers and writes to locals of this function, so it is
        // removed before returning. If no fresh answer comes within 10 seconds, the result is an
        // invalid QVariant and a warning is printed.
        QObject owner;
        QVariant answer;
        bool done = false;
        Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, &owner, [&](const StageEvent &e) {
            if (!e.detail.value("isCallFromCache").toBool()) {
                answer = e.data;
                done = true;
            }
        });
        Webservice::CallWebService(action, params, true);
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            qWarning("no answer to %s", qPrintable(action));
        Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &owner);
        return answer;
    }
    // The grid's entries are one flat list in which headings and photo rows are mixed; this picks
    // out the headings in their order.
    static QVariantList headers(const QVariantList &entries)
    {
        QVariantList out;
        for (const QVariant &entry : entries)
            if (entry.toMap().contains("header"))
                out << entry.toMap().value("header");
        return out;
    }

private slots:
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText())); }
    // Runs before each slot and before each row of a data-driven slot, so rows cannot see each
    // other's tab, media data or analytics.
    void init()
    {
        fx.reset();
        Constants::MEDIA_LAST_TAB_SELECTED = {};
        Constants::SPORT_MEDIA_DATA = {};
        // The names given here are what the tab tests expect to find in the analytics when a view
        // is chosen.
        Constants::SPORT_HOME_DATA = QVariantMap{
            {"screens",
             QVariantMap{{"media.photos", "Photos"}, {"media.albums", "Albums"}, {"media.videos", "Videos"}}}};
    }

    // ---- grid rows

    void rowsOfAnAlbum_data()
    {
        // Four photos fill a row and a started row counts as one: nine photos make 4 + 4 + 1, so
        // three rows with one cell in the last.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("lastRowCells");
        QTest::newRow("none") << 0 << 0 << 0;
        QTest::newRow("one row exactly") << 4 << 1 << 4;
        QTest::newRow("five") << 5 << 2 << 1;
        QTest::newRow("nine") << 9 << 3 << 1;
    }
    void rowsOfAnAlbum()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, lastRowCells);
        const QVariantList list = photos(count);
        const QVariantList out = GalleryRows::rows(list, 3, "May 2");
        QCOMPARE(out.size(), rows);
        // With no photos there is no last row to look at.
        if (!rows)
            return;
        const QVariantMap last = out.constLast().toMap();
        // A cell that is absent from the row and one marked false both read as false here, so
        // either form passes for the unused cells.
        for (int cell = 1; cell <= 4; ++cell)
            QCOMPARE(last.value(QString("item%1").arg(cell)).toBool(), cell <= lastRowCells);
        // Indexes count through the whole album, not within the row: for nine photos the third row
        // starts at (3 - 1) * 4 = 8, with thumbnail "t8".
        QCOMPARE(last.value("index1").toInt(), (rows - 1) * 4);
        QCOMPARE(last.value("src1").toString(), QString("t%1").arg((rows - 1) * 4));
        // The row names its album; it carries none of its photos.
        QCOMPARE(last.value("album").toInt(), 3);
        QVERIFY(!last.contains("albumData"));
        QCOMPARE(last.value("albumDate").toString(), QString("May 2"));
        // Without a date argument the key is left out altogether, not stored empty.
        QVERIFY(!GalleryRows::rows(list).constFirst().toMap().contains("albumDate"));
    }

    void rendererShowsMarkedCellsAndReportsTheirIndex()
    {
        // Five photos give a full row and a row of one, so the same renderer can be tried with
        // both, as a list does when it reuses its items.
        GalleryItemRenderer2 renderer(units(270), units(270));
        QSignalSpy clicks(&renderer, &GalleryItemRenderer2::itemClick);
        const QVariantList rows = GalleryRows::rows(photos(5), 1, "May 2");
        renderer.setRow(rows.at(0));
        QCOMPARE(renderer.cells().at(3)->isVisible(), true);
        // The second cell lies after a left margin of 66, one cell of 270 and a gap of 8, so at
        // 344 units.
        QCOMPARE(renderer.cells().at(1)->x(), units(66) + units(270) + units(8));
        // Reused for the short row: only its first cell stays, at the album's fifth photo.
        renderer.setRow(rows.at(1));
        QCOMPARE(renderer.cells().at(0)->isVisible(), true);
        QCOMPARE(renderer.cells().at(1)->isVisible(), false);
        // The second cell is hidden for the short row. A tap on it must report nothing, or a photo
        // that does not exist would be opened.
        renderer.tapCell(1);
        QCOMPARE(clicks.count(), 0);
        renderer.tapCell(0);
        QCOMPARE(clicks.count(), 1);
        const QVariantMap click = clicks.at(0).at(0).toMap();
        // The first cell of the second row reports 4, its place in the album, and not 0, its place
        // in the row.
        QCOMPARE(click.value("index").toInt(), 4);
        QCOMPARE(click.value("album").toInt(), 1);
        QCOMPARE(click.value("albumDate").toString(), QString("May 2"));

        GalleryGroupList list;
        // The click names album 1, counted from 0, so it means the second one with five photos.
        // Index 4 would not exist in the first, and the frame must receive the whole list of the
        // album together with that index.
        list.setAlbums({GalleryAlbum{photos(2), {}, {}}, GalleryAlbum{photos(5), "May 2", {}}}, {});
        list.openPhoto(click);
        QCOMPARE(fx.frame.mediaLists.size(), 1);
        QCOMPARE(fx.frame.mediaLists.at(0).toMap().value("index").toInt(), 4);
        QCOMPARE(fx.frame.mediaLists.at(0).toMap().value("list").toList(), photos(5));
        list.openPhoto(QVariantMap{{"album", 2}, {"index", 0}}); // no such album: nothing opens
        QCOMPARE(fx.frame.mediaLists.size(), 1);
    }

    // ---- the Media tab

    void mediaPageRequestsAndShowsPhotos()
    {
        // Before the first answer there is nothing to choose from, so the selection bar stays
        // hidden.
        auto page = open<MediaHomeContentView>();
        QVERIFY(!PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->isVisible());
        QVERIFY(answered(page.get()));
        // QJsonValue::toString() gives an empty text for a number, so these comparisons also
        // require the ids to be sent as text.
        const QJsonObject params = fx.params("getMedia").constLast();
        QCOMPARE(params.value("sport_id").toString(), QString("1"));
        QCOMPARE(params.value("season_id").toString(), QString("12"));
        QCOMPARE(params.value("student_id").toString(), QString("1"));
        QCOMPARE(params.value("level_id").toString(), QString("11"));
        QVERIFY(PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->isVisible()
                && page->line()->isVisible());
        QVERIFY(Constants::SPORT_MEDIA_DATA.toMap().contains("albums"));
        QCOMPARE(PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->selectedButton(),
                 MediaSelectionBar::MEDIA_TYPE_PHOTO);

        auto *view = qobject_cast<MediaPhotos *>(page->view());
        QVERIFY(view);
        // The view and the list inside it both fill the height that the page has left for content.
        QCOMPARE(view->height(), page->contentHeight());
        QCOMPARE(view->galleryList()->height(), page->contentHeight());
        const QVariantList entries = view->galleryList()->entries();
        const QVariantList heads = headers(entries);
        QVERIFY(heads.size() >= 2);
        QCOMPARE(heads.at(0).toMap().value("albumName").toString(), QString("Home Opener"));
        QVERIFY(!heads.at(0).toMap().value("albumDate").toString().isEmpty());
        // Six photos: a heading, two rows; the second album counts from 0 again.
        QVERIFY(entries.at(3).toMap().contains("header"));
        // Entry 0 is a heading, entry 1 holds photos 0 to 3 and entry 2 photos 4 and 5, so its
        // second cell has index 5. Entry 3 is the next heading and entry 4 the first row below it.
        QCOMPARE(entries.at(2).toMap().value("index2").toInt(), 5);
        QCOMPARE(entries.at(4).toMap().value("index1").toInt(), 0);
        // After drawing, the current screen is the view inside the page, not the page itself.
        QCOMPARE(Constants::currentScreenName, MediaPhotos::PAGE_ID);
        // The order counts: the page reports itself first, then the view it has built.
        QCOMPARE(fx.analytics.paths, QStringList({"/harbor/sports/football/media-home/varsity/",
                                                  "/harbor/sports/football/photos/albums/varsity/"}));
        QCOMPARE(fx.banner(), QString("Football/media-home/Varsity/"));
        // With one level: no selector, and the view gets its 143 units.
        fx.reset(4, "Girls Golf", {QVariantMap{{"level_id", 41}, {"level_name", "Varsity"}}});
        auto single = open<MediaHomeContentView>();
        QVERIFY(!single->levelSelector());
        QCOMPARE(single->contentHeight(), page->contentHeight() + SportsLevelsGadget::HEIGHT());
    }

    void cachedAnswerDrawsTwiceWithTheViewsId()
    {
        {
            // The first page is gone at the end of this block, so the second one can only profit
            // from the cached answer.
            auto first = open<MediaHomeContentView>();
            QVERIFY(answered(first.get()));
        }
        // Leaves only the second page's reports for the comparison below.
        fx.analytics.paths.clear();
        auto page = open<MediaHomeContentView>();
        QVERIFY(page->view()); // from the cache, at once
        QVERIFY(answered(page.get()));
        // The cached answer and the fresh one each draw, and each drawing reports twice. The
        // second pair begins with media-photos where the first has media-home.
        QCOMPARE(fx.analytics.paths, QStringList({"/harbor/sports/football/media-home/varsity/",
                                                  "/harbor/sports/football/photos/albums/varsity/",
                                                  "/harbor/sports/football/media-photos/varsity/",
                                                  "/harbor/sports/football/photos/albums/varsity/"}));
    }

    void barSwitchesViewsWithoutARequest_data()
    {
        QTest::addColumn<QString>("mediaType");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("viewClass");
        QTest::newRow("albums") << MediaSelectionBar::MEDIA_TYPE_ALBUM << "ALBUM"
                                << "Albums"
                                << "MediaAlbums";
        QTest::newRow("videos") << MediaSelectionBar::MEDIA_TYPE_VIDEO << "VIDEO"
                                << "Videos"
                                << "MediaVideos";
        // This kind is already shown when the page opens, so this row covers choosing the current
        // view again.
        QTest::newRow("photos again") << MediaSelectionBar::MEDIA_TYPE_PHOTO << "PHOTO"
                                      << "Photos"
                                      << "MediaPhotos";
    }
    void barSwitchesViewsWithoutARequest()
    {
        QFETCH(QString, mediaType);
        QFETCH(QString, stored);
        QFETCH(QString, screen);
        QFETCH(QString, viewClass);
        auto page = open<MediaHomeContentView>();
        QVERIFY(answered(page.get()));
        // Counted after the page has its answer. The taps below must leave the number as it is,
        // because the views are built from the data already held.
        const int requests = fx.page.requestCount("getMedia");
        const QString school = "#2E7D32";
        // Set before the taps, as the chosen button takes the school colour while the others keep
        // their grey.
        Constants::APP_DATA = QVariantMap{{"school_color", school}};
        PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->button(mediaType)->tap();
        PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")
            ->button(mediaType)
            ->tap(); // the kind already shown builds again
        QCOMPARE(fx.page.requestCount("getMedia"), requests);
        QCOMPARE(Constants::MEDIA_LAST_TAB_SELECTED, stored);
        // Two taps give two entries, which shows that the second tap on the same button built its
        // view anew.
        QCOMPARE(fx.analytics.amplitudeScreens, QStringList({screen, screen}));
        // The class name from the meta-object must match exactly, and it lets each data row name
        // its expected view as plain text.
        QCOMPARE(QString(page->view()->metaObject()->className()), viewClass);
        QCOMPARE(PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->tintOf(mediaType), QColor(school));
        for (AppButton *other : PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->buttons())
            if (other->name() != mediaType)
                QCOMPARE(PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->tintOf(other->name()),
                         QColor(0x959A9D));
        // Coming back from an album: a new page opens on the kind chosen.
        page.reset();
        // No wait is needed: the cached answer builds the view at once, and the stored kind
        // decides which one.
        auto again = open<MediaHomeContentView>();
        QCOMPARE(QString(again->view()->metaObject()->className()), viewClass);
        QCOMPARE(PointerHarness::itemIn<MediaSelectionBar>(&*again, "selectionBar")->selectedButton(), mediaType);
    }

    void missingListLeavesTheAreaEmptyAndForeignAnswersAreIgnored()
    {
        auto page = open<MediaHomeContentView>();
        QVERIFY(answered(page.get()));
        // A negative scroll position means that the list was pulled down beyond its top, which
        // starts a reload.
        page->onListScroll(-60); // a pull keeps the page listening
        QVERIFY(page->property("listening").toBool());
        // An album's answer is not the page's.
        RosterFixture::deliver("getAlbum", "sport_id=1&season_id=12&album_id=901",
                               QVariantMap{{"album_name", "Home Opener"}, {"photos", photos(3)}});
        QVERIFY(page->property("listening").toBool());
        // The foreign answer has no "albums" key, so finding the key here proves that the shared
        // media data was not overwritten by it.
        QVERIFY(Constants::SPORT_MEDIA_DATA.toMap().contains("albums"));
        // The pull's own answer does end the listening, and its loading indicator goes with it.
        QVERIFY(answered(page.get()));
        QVERIFY(!page->isLoadingAdded());

        // Puts data in place that has albums but no videos, so the next tap asks for a list that
        // is missing. The bar must stay visible, as it is the way back to a view that has content.
        Constants::SPORT_MEDIA_DATA = QVariantMap{{"albums", QVariantMap{{"album", QVariantList{album(1, "A", 2)}}}}};
        PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")
            ->button(MediaSelectionBar::MEDIA_TYPE_VIDEO)
            ->tap();
        QVERIFY(!page->view());
        QVERIFY(PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")->isVisible());
        PointerHarness::itemIn<MediaSelectionBar>(&*page, "selectionBar")
            ->button(MediaSelectionBar::MEDIA_TYPE_ALBUM)
            ->tap();
        QVERIFY(qobject_cast<MediaAlbums *>(page->view()));
    }

    // ---- the views

    void headingsCarryTheirAlbum()
    {
        // Three cases in one list: an empty name with photos, no name and no photos, and a full
        // album. The second drops out of both views.
        const QVariantList albums{album(7, "", 2), album(8, QVariant(), 0), album(9, "Senior Night", 5)};
        MediaPhotos photosView(albums, nullptr);
        photosView.initialize();
        const QVariantList entries = photosView.galleryList()->entries();
        QCOMPARE(headers(entries).size(), 2); // the empty album has none
        // Two headings, one row for the two photos and two rows for the five make five entries.
        QCOMPARE(entries.size(), 2 + 1 + 2);

        AlbumHeading unnamed;
        // Album 8 has no heading, so heading 0 belongs to album 7 and heading 1 to album 9.
        unnamed.setHeader(headers(entries).at(0));
        QVERIFY(!unnamed.button()->icon());
        QCOMPARE(unnamed.dateLabel()->text(), QString("May 2, 2026"));
        AlbumHeading named;
        named.setHeader(headers(entries).at(1));
        QVERIFY(named.button()->icon());
        named.button()->tap();
        QCOMPARE(fx.clicked, QStringList{"albumNameBtnPhotos"});
        // The tap leaves the album's id in BUTTON_ID, from which the album page takes the album it
        // asks for.
        QCOMPARE(Constants::BUTTON_ID.toInt(), 9);

        MediaAlbums albumsView(albums, nullptr);
        albumsView.initialize();
        const QList<QQuickItem *> items = albumsView.scroller()->items();
        // Each of the two albums with photos gives a heading and a strip, so item 3 is the strip
        // of "Senior Night".
        QCOMPARE(items.size(), 4);
        auto *heading = qobject_cast<AlbumHeading *>(items.at(0));
        QVERIFY(heading && heading->button()->icon()); // always, even without a name
        heading->button()->tap();
        QCOMPARE(fx.clicked.constLast(), QString("albumNameBtn"));
        auto *strip = qobject_cast<GalleryGadget *>(items.at(3));
        QVERIFY(strip && strip->singleRow());
        QCOMPARE(strip->items().size(), 5);
        QCOMPARE(strip->height(), units(285));
        strip->openFromStrip(4);
        QCOMPARE(fx.frame.mediaLists.size(), 1);
        QCOMPARE(fx.frame.mediaLists.at(0).toMap().value("index").toInt(), 4);
    }

    void videoDatesAndTaps_data()
    {
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("reported");
        // A date of three parts with the year first is turned round for the reports. Anything
        // else, such as "2017-08", passes through as it is, and a missing date becomes an empty
        // text.
        QTest::newRow("iso") << QVariant("2017-08-21") << "08/21/2017";
        QTest::newRow("as sent") << QVariant("08/21/2017") << "08/21/2017";
        QTest::newRow("two parts") << QVariant("2017-08") << "2017-08";
        QTest::newRow("missing") << QVariant() << "";
    }
    void videoDatesAndTaps()
    {
        QFETCH(QVariant, date);
        QFETCH(QString, reported);
        QCOMPARE(MediaVideos::analyticsDate(date), reported);
        QVariantMap video{{"video_id", 5},
                          {"video_title", "Clip"},
                          {"video_type", "youtube"},
                          {"video_url", "https://www.youtube.com/watch?v=abc"},
                          {"screen", "first"}};
        // For the row without a date the key is left out altogether, as in an answer that does not
        // have it.
        if (date.isValid())
            video.insert("video_date", date);
        // The twin has the same video_id and differs only in its screen name, which tells below
        // which of the two was found.
        QVariantMap twin = video;
        twin.insert("screen", "second");
        MediaVideos view(QVariantList{video, twin}, nullptr);
        view.initialize();
        // The caller owns the card that makeCard() returns, so it is held in a unique_ptr.
        std::unique_ptr<MediaComponentGadget> card(PointerHarness::itemIn<MediaCardList>(&view, "cards")->makeCard(1));
        QVERIFY(card);
        // The card's id is its position in the list, not the video_id, which is 5 for both videos.
        QCOMPARE(card->id().toString(), QString("1"));
        QCOMPARE(card->date(), reported);
        QCOMPARE(card->height(), units(580));
        // A tap is looked up by video_id; with two matches the first is taken and reported once.
        view.onVideoTapped(5);
        QCOMPARE(fx.analytics.amplitudeScreens, QStringList{"first"});
    }

    // ---- the album page

    void albumPageDrawsTheAlbum()
    {
        // Sets a known screen name and keeps a copy, to show further down that the album page
        // leaves the name alone.
        const QString before = Constants::currentScreenName = MediaPhotos::PAGE_ID;
        Constants::BUTTON_ID = 901;
        auto page = open<MediaAlbumGalleryDetailView>();
        QVERIFY(answered(page.get()));
        const QJsonObject params = fx.params("getAlbum").constLast();
        QCOMPARE(params.value("album_id").toString(), QString("901"));
        QCOMPARE(params.value("season_id").toString(), QString("12"));
        QCOMPARE(params.value("sport_id").toString(), QString("1"));
        QCOMPARE(Constants::currentScreenName, before);
        const QVariantMap answer = page->property("shownAnswer").toMap();
        auto *title =
            qobject_cast<AppButton *>(PointerHarness::itemIn<BroltButtonLayoutGroup>(&*page, "titleRow")->centerItem());
        QVERIFY(title);
        // Name and date are joined with " - " in the one centre button of the title row.
        QCOMPARE(title->label(), answer.value("album_name").toString() + " - " + answer.value("album_date").toString());
        QCOMPARE(page->grid()->entries().size(), 2);
        QCOMPARE(page->grid()->height(), MediaAlbumGalleryDetailView::gridHeight());
        QVERIFY(fx.analytics.paths.constLast().startsWith("/harbor/sports/football/photos/albums/home opener/"));

        // A pull goes past the cache and draws again.
        const int requests = fx.page.requestCount("getAlbum");
        page->onListScroll(-60);
        QVERIFY(page->isLoadingAdded());
        QVERIFY(answered(page.get()));
        QVERIFY(!page->isLoadingAdded());
        // Exactly one more request: a reload served from the cache would have left the count
        // unchanged.
        QCOMPARE(fx.page.requestCount("getAlbum"), requests + 1);
    }

    // The indicator fades before the next pull can start.
    static void pullAgain(ContentScreen *page)
    {
        FrameClock::instance().advance(2);
        page->onListScroll(-60);
        QVERIFY(page->isLoadingAdded());
    }

    void albumPageWithPartsMissing()
    {
        Constants::BUTTON_ID = 901;
        auto page = open<MediaAlbumGalleryDetailView>();
        QVERIFY(answered(page.get()));
        const QString params = "sport_id=1&season_id=12&album_id=901";
        page->onListScroll(-60);
        // Hands the page an answer under its own request's ids. It is drawn before deliver()
        // returns, so the checks that follow need no wait.
        RosterFixture::deliver("getAlbum", params, QVariantMap{{"album_name", "X"}, {"photos", photos(9)}});
        QVERIFY(!PointerHarness::itemIn<BroltButtonLayoutGroup>(&*page, "titleRow")
                     ->centerItem()); // no date: an empty title row
        // Nine photos make three rows and nothing else; unlike the photos view, this grid has no
        // heading entries.
        QCOMPARE(page->grid()->entries().size(), 3);
        // The last answer ended the listening, so a new pull is needed before the page takes the
        // next one.
        pullAgain(page.get());
        RosterFixture::deliver("getAlbum", params, QVariantMap{{"album_name", "X"}, {"album_date", "May 1"}});
        QVERIFY(PointerHarness::itemIn<BroltButtonLayoutGroup>(&*page, "titleRow")->centerItem());
        // An answer without photos removes the nine-photo grid instead of leaving it under the new
        // title.
        QVERIFY(!page->grid());
        // An empty answer only ends the pull.
        pullAgain(page.get());
        RosterFixture::deliver("getAlbum", params, QVariantMap{});
        QVERIFY(!page->isLoadingAdded());
        QVERIFY(PointerHarness::itemIn<BroltButtonLayoutGroup>(&*page, "titleRow")->centerItem());
    }

    // ---- a game's album page

    void gameAlbumShowsTheChosenAlbum_data()
    {
        // A type of schedule item, the key its albums are stored under, the wanted album and the
        // photos expected; -1 stands for no grid at all.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("listKey");
        QTest::addColumn<int>("albumId");
        QTest::addColumn<int>("shownPhotos");
        QTest::newRow("second album") << Constants::SCHEDULE_TYPE_GAME << "game_photos" << 2 << 3;
        QTest::newRow("unknown album: the first") << Constants::SCHEDULE_TYPE_GAME << "game_photos" << 77 << 5;
        QTest::newRow("practice") << QString("scheduleTypePractice") << "photos" << 2 << 3;
        // A practice takes its albums from "photos", so a list under "game_photos" must not be
        // used for it.
        QTest::newRow("practice with game photos only") << QString("scheduleTypePractice") << "game_photos" << 2 << -1;
    }
    void gameAlbumShowsTheChosenAlbum()
    {
        QFETCH(QString, type);
        QFETCH(QString, listKey);
        QFETCH(int, albumId);
        QFETCH(int, shownPhotos);
        Constants::SELECTED_SCHEDULE_TYPE = type;
        Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID = albumId;
        // Album 1 has five photos and album 2 has three, so the number shown tells which album was
        // chosen.
        Constants::GAME_DATA = QVariantMap{{listKey, QVariantList{album(1, "A", 5), album(2, "B", 3)}}};
        auto page = open<ScheduleMoreContent>();
        // The page draws from the game data already held: it sends no request and is not
        // listening.
        QCOMPARE(fx.page.requestCount("getGame"), 0);
        QVERIFY(!page->property("listening").toBool());
        if (shownPhotos < 0) {
            QVERIFY(!page->grid());
            return;
        }
        QVERIFY(page->grid());
        QCOMPARE(page->grid()->list().toList().size(), shownPhotos);
        QCOMPARE(fx.analytics.paths.constLast(), QString("/harbor/sports/football/schedule/varsity/"));
    }

    void gameAlbumReloadsOnAPull()
    {
        Constants::SELECTED_SCHEDULE_TYPE = Constants::SCHEDULE_TYPE_GAME;
        Constants::SELECTED_GAME_ID = 1001;
        // The reload below goes to the sample server, so the test starts from an event that the
        // server really has.
        const QVariant game =
            fetch("getEvent", {{"sport_id", 1}, {"level_id", 11}, {"season_id", "12"}, {"event_id", 1001}});
        QVERIFY(game.toMap().contains("game_photos"));
        const QVariantList albums = game.toMap().value("game_photos").toList();
        QCOMPARE(albums.size(), 2);
        Constants::GAME_DATA = game;
        // Chooses the second album by its id; the page turns that into position 1, counted from 0.
        Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID = albums.at(1).toMap().value("album_id").toInt();
        auto page = open<ScheduleMoreContent>();
        QCOMPARE(page->property("albumPosition").toInt(), 1);
        // The pull starts at the grid, which has to pass it on to the page.
        page->grid()->onScroll(-60);
        QVERIFY(page->isLoadingAdded());
        page->onListScroll(-60); // a second pull while one runs does nothing
        QVERIFY(answered(page.get()));
        // One request for two pulls shows that the second was ignored while the first was running.
        QCOMPARE(fx.page.requestCount("getGame"), 1);
        const QJsonObject params = fx.params("getGame").constFirst();
        QCOMPARE(params.value("game_id").toString(), QString("1001"));
        QCOMPARE(params.value("level_id").toString(), QString("11"));
        QVERIFY(!page->isLoadingAdded());
        QVERIFY(page->grid());
        QVERIFY(Constants::CURRENT_ROOT_SPORT > 0);

        // A refused reload keeps the album, and so the way to pull again.
        const QVariant shown = Constants::GAME_DATA;
        // Only the next getGame request is refused. The page must then drop its indicator, keep
        // grid and game data as they were, and raise exactly one alert.
        QVERIFY(fx.page.server.failNext("getGame", "http500"));
        pullAgain(page.get());
        QVERIFY(answered(page.get()));
        QVERIFY(!page->isLoadingAdded());
        QVERIFY(page->grid());
        QCOMPARE(Constants::GAME_DATA, shown);
        QCOMPARE(fx.page.alerts.alerts.size(), 1);

        // After the reload the item has one album only: nothing at the position shown.
        Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID = 0;
        pullAgain(page.get());
        QVariantMap shorter = game.toMap();
        // The page was showing position 1 and this answer has an album only at position 0. The
        // grid goes away, while the shorter data is still stored as the current game.
        shorter.insert("game_photos", QVariantList{albums.at(0)});
        RosterFixture::deliver("getGame", "sport_id=1&level_id=11&season_id=12&game_id=1001", shorter);
        QVERIFY(!page->grid());
        QCOMPARE(Constants::GAME_DATA, QVariant(shorter));
    }
};

QTEST_MAIN(TestMediaPages)
#include "tst_mediapages.moc"
