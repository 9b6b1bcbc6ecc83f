/*
 * Checks the tabbed page with a pro athlete's photos, news and videos, and then the three views on
 * their own. For the page, a test sets the student and the wanted tab label in the globals and
 * opens it; the page makes a tab for each list the sport has, selects one and shows its view. A
 * tab change or a pull replaces the view object instead of refilling it, which is why the tests
 * follow views with QPointer. The view tests pass a list and a bare host object straight to the
 * view, without the page.
 */
#include "RosterFixture.h"

#include "common/Units.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/TextGadget.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "screens/roster/MediaCards.h"
#include "screens/roster/PlayerNews.h"
#include "screens/roster/PlayerPhotos.h"
#include "screens/roster/PlayerVideos.h"
#include "screens/roster/ProRosterMoreContent.h"
#include "screens/roster/StudentData.h"
#include "images/CacheableImageLoader.h"
#include "gadgets/media/MediaCardList.h"
#include "support/PointerHarness.h"
#include "support/GalleryTiles.h"

#include <QSignalSpy>

// The pro athlete's media tabs and their views, from the sample web
// service's answers, without drawing.
class TestProMedia : public QObject
{
    Q_OBJECT
    RosterFixture fx;

    // The page takes student, sport and wanted tab from the globals, so they must be set before
    // this call.
    std::unique_ptr<ProRosterMoreContent> open()
    {
        auto page = std::make_unique<ProRosterMoreContent>();
        page->initialize();
        return page;
    }
    // The smallest answer the page can work with: one student and one sport, at position 0, which
    // init() selects.
    static QVariant withSport(const QVariantMap &sport)
    {
        return QVariantMap{{"0", QVariantList{QVariantMap{{"student_id", 501}}}}, {"pro_sports", QVariantList{sport}}};
    }
    // The ids run from 0 to count - 1. A count of 0 gives an empty list, which is not the same to
    // the page as a null one.
    static QVariantList photos(int count)
    {
        QVariantList out;
        for (int i = 0; i < count; ++i)
            out << QVariantMap{{"photo_id", i}, {"photo_thumb", "t"}, {"photo_large", "l"}};
        return out;
    }

private slots:
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText())); }
    void init()
    {
        // The reset comes first, so that it cannot undo the globals set after it. Clearing both
        // tab labels keeps a test from inheriting the tab of the one before.
        fx.reset();
        Constants::ROSTER_SELECTED_SPORT = 0;
        Constants::MORE_CONTENT_TAB_BAR_LABEL = {};
        Constants::PRO_ROSTER_MORE_LAST_TAB_SELECTED = {};
    }

    void tabsFollowThePresentLists_data()
    {
        QTest::addColumn<QVariant>("student");
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QStringList>("tabs");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("shown");
        const QVariant null = QVariant::fromValue(nullptr);
        // News and videos are empty here and still get their tabs: a tab depends on the list being
        // there, not on its having entries.
        const QVariantMap all{{"photos", photos(2)}, {"news", QVariantList{}}, {"videos", QVariantList{}}};
        const QStringList three{"Photos", "News", "Videos"};
        QTest::newRow("first tab") << withSport(all) << "Photos" << three << 0 << "Photos";
        QTest::newRow("third tab") << withSport(all) << "Videos" << three << 2 << "Videos";
        QTest::newRow("videos alone") << withSport({{"videos", QVariantList{}}}) << "Videos" << QStringList{"Videos"}
                                      << 0 << "Videos";
        // A null list gets no tab, and the others move up, so News is at index 0 here and not at
        // 1.
        QTest::newRow("photos null") << withSport(
            {{"photos", null}, {"news", QVariantList{}}, {"videos", QVariantList{}}})
                                     << "News" << QStringList{"News", "Videos"} << 0 << "News";
        // When the wanted tab does not exist, the page falls back to its first one.
        QTest::newRow("a tab it lacks") << withSport({{"photos", photos(1)}, {"videos", QVariantList{}}}) << "News"
                                        << QStringList{"Photos", "Videos"} << 0 << "Photos";
        // Without a sport there are no tabs. The -1 tells the test to skip the index check, and
        // the empty name stands for having no view.
        QTest::newRow("no pro sports") << QVariant(
            QVariantMap{{"0", QVariantList{QVariantMap{}}}, {"pro_sports", QVariantList{}}})
                                       << "Photos" << QStringList{} << -1 << "";
    }
    void tabsFollowThePresentLists()
    {
        QFETCH(QVariant, student);
        QFETCH(QString, requested);
        QFETCH(QStringList, tabs);
        QFETCH(int, selected);
        QFETCH(QString, shown);
        Constants::STUDENT_DATA = student;
        Constants::MORE_CONTENT_TAB_BAR_LABEL = requested;
        auto page = open();
        QCOMPARE(page->tabs(), tabs);
        if (selected >= 0)
            QCOMPARE(page->tabBar()->selectedIndex(), selected);
        QCOMPARE(page->view() ? page->view()->objectName() : QString(), shown);
        QCOMPARE(fx.page.requestCount("getStudent"), 0); // nothing is loaded on opening
        page->dispose();
    }

    void aTabChangeReplacesTheView()
    {
        QVERIFY(fx.loadStudent(501));
        Constants::MORE_CONTENT_TAB_BAR_LABEL = QStringLiteral("Photos");
        auto page = open();
        // Follows the view without owning it, and turns null once the page has freed it.
        QPointer<PlayerMediaView> photosView = page->view();
        QVERIFY(qobject_cast<PlayerPhotos *>(photosView));
        QCOMPARE(Constants::currentScreenName, QStringLiteral("player-photos"));
        // Index 1 is News. The new view is in place when the call returns, while the old one may
        // be freed a little later.
        page->tabBar()->selectDefaultIndex(1);
        // Off the page at once, freed once control is back in the event loop.
        QVERIFY(photosView.isNull() || !photosView->parentItem());
        QTRY_VERIFY(photosView.isNull());
        QVERIFY(qobject_cast<PlayerNews *>(page->view()));
        QCOMPARE(Constants::PRO_ROSTER_MORE_LAST_TAB_SELECTED, QStringLiteral("News"));
        QCOMPARE(Constants::currentScreenName, QStringLiteral("player-news"));
        QCOMPARE(fx.banner(), QStringLiteral("Football/player-news"));
        // The view is as tall as the content less the tab bar.
        QCOMPARE(page->view()->height(), PointerHarness::itemIn(page.get(), "content")->height());
        page->tabBar()->selectDefaultIndex(2);
        QVERIFY(qobject_cast<PlayerVideos *>(page->view()));
        QCOMPARE(fx.analytics.paths.last(), QStringLiteral("/harbor/sports/football/videos/varsity/"));
        page->dispose();
    }

    void photoGridRowsAndTaps_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("height");
        // Four tiles fit in a row and a row is 278 units high: nine photos need three rows (4 + 4
        // + 1), 3 × 278 = 834, and four photos need one.
        QTest::newRow("nine") << 9 << 834.0;
        QTest::newRow("four") << 4 << 278.0;
        QTest::newRow("none") << 0 << 0.0;
    }
    void photoGridRowsAndTaps()
    {
        QFETCH(int, count);
        QFETCH(double, height);
        // Declared before the views so that it outlives them; locals are destroyed in reverse
        // order.
        QObject host;
        PlayerPhotos view(photos(count), &host);
        view.initialize();
        QCOMPARE(view.pageId(), QStringLiteral("player-photos"));
        QVERIFY(view.grid());
        QCOMPARE(view.grid()->height(), units(height));
        QCOMPARE(galleryTiles(view.grid()).size(), count);
        if (count > 5) {
            // With four tiles to a row, index 5 is row 1, column 1, counted from 0: x is the left
            // margin of 65 plus one tile of 278, y is one row of 278.
            QCOMPARE(view.grid()->tilePosition(5), QPointF(units(65) + units(278), units(278)));
            view.grid()->openTile(5);
            QCOMPARE(fx.frame.mediaPopups.size(), 1);
            // The popup gets the tile object itself; the full photo list is read from the grid's
            // holder data.
            QCOMPARE(fx.frame.mediaPopups.at(0).value<QObject *>(), galleryTiles(view.grid()).at(5));
            QCOMPARE(view.grid()->holderData(), photos(count));
            QCOMPARE(view.grid()->holderDataType(), QStringLiteral("photo"));
        }
        // A null list makes no grid at all, whereas the "none" row above still has a grid, with
        // height 0.
        PlayerPhotos none(QVariant::fromValue(nullptr), &host);
        none.initialize();
        QCOMPARE(none.grid(), nullptr);
    }

    void newsAndVideoCards()
    {
        QVERIFY(fx.loadStudent(501));
        const QVariantMap sport = StudentData::proSport(Constants::STUDENT_DATA, 0);
        QObject host;
        PlayerNews news(sport.value("news"), &host);
        news.initialize();
        MediaCardList *cards = PointerHarness::itemIn<MediaCardList>(&news, "cards");
        QCOMPARE(cards->count(), sport.value("news").toList().size());
        QCOMPARE(cards->cardHeight(), units(580));
        QCOMPARE(cards->spacing(), units(30));
        // The card is made directly from the list, and this unique_ptr frees it. Its height is
        // already right before build() is called.
        std::unique_ptr<MediaComponentGadget> card(cards->makeCard(1));
        QCOMPARE(card->height(), units(580));
        card->build();
        QCOMPARE(card->captionShown(), sport.value("news").toList().at(1).toMap().value("news_title").toString());
        // Emitting the cover's signal stands in for a tap. The request must carry the id of the
        // second news entry, as the card was made for index 1.
        emit card->cover()->triggered();
        QCOMPARE(fx.frame.newsDetails.size(), 1);
        QCOMPARE(fx.frame.newsDetails.at(0).toMap().value("fromRoster").toBool(), true);
        QCOMPARE(fx.frame.newsDetails.at(0).toMap().value("id"),
                 sport.value("news").toList().at(1).toMap().value("news_id"));

        PlayerVideos videos(sport.value("videos"), &host);
        videos.initialize();
        cards = PointerHarness::itemIn<MediaCardList>(&videos, "cards");
        QCOMPARE(cards->count(), 2);
        QCOMPARE(cards->cardHeight(), units(540));
        QCOMPARE(cards->spacing(), units(28));
        std::unique_ptr<MediaComponentGadget> video(cards->makeCard(0));
        QCOMPARE(video->height(), units(540));
        // This card is never built, so its address, type and id must already be set by makeCard().
        const QVariantMap record = sport.value("videos").toList().at(0).toMap();
        QCOMPARE(video->data().toString(), record.value("video_url").toString());
        QCOMPARE(video->videoType(), record.value("video_type").toString());
        QCOMPARE(video->id(), record.value("video_id"));
    }

    void tabDates_data()
    {
        QTest::addColumn<QVariant>("date");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        // The day keeps the digits of its source: "2026-03-09" gives "09", "11/4/2026" gives "4".
        // A null date gives an empty month and the day "0".
        QTest::newRow("iso") << QVariant("2026-03-09") << "MAR"
                             << "09";
        QTest::newRow("us") << QVariant("11/4/2026") << "NOV"
                            << "4";
        QTest::newRow("none") << QVariant::fromValue(nullptr) << ""
                              << "0";
    }
    void tabDates()
    {
        QFETCH(QVariant, date);
        QFETCH(QString, month);
        QFETCH(QString, day);
        const QVariantMap parts = MediaCards::tabDate(date);
        QCOMPARE(parts.value("month").toString(), month);
        QCOMPARE(parts.value("date").toString(), day);
    }

    void aPullInAViewRedrawsItOnce()
    {
        QVERIFY(fx.loadStudent(501));
        Constants::MORE_CONTENT_TAB_BAR_LABEL = QStringLiteral("News");
        auto page = open();
        QPointer<PlayerMediaView> before = page->view();
        QVERIFY(qobject_cast<PlayerNews *>(before));
        // Taken after opening, so the final count shows just what the pull sent.
        const int sent = fx.page.requestCount("getStudent");
        before->onScroll(-40); // not far enough
        QVERIFY(!page->isLoadingAdded());
        before->onScroll(-60);
        QVERIFY(page->isLoadingAdded());
        before->onScroll(-90); // a reload runs
        QTRY_VERIFY(!page->isLoadingAdded());
        QCOMPARE(fx.page.requestCount("getStudent"), sent + 1);
        // Checked without waiting: the old view must already be gone when the loading state ends.
        QVERIFY(before.isNull());
        QVERIFY(qobject_cast<PlayerNews *>(page->view()));
        // The redraw has to stay on News, the tab that was open, and not go back to the first one.
        QCOMPARE(page->tabBar()->selectedIndex(), 1);
        page->dispose();
    }
};

// Supplies main(); the moc include below belongs to the Q_OBJECT class defined in this source
// file.
QTEST_MAIN(TestProMedia)
#include "tst_promedia.moc"
