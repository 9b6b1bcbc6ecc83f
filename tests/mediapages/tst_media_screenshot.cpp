/*
 * The screenshot slots choose what to show by setting values in Constants, create a page and hand
 * it to shoot(), which waits for its answer, grabs the window and deletes the page. All slots draw
 * into the one phone window, so each page has to be gone before the next is shown. init() runs
 * before every slot and data row and clears the last chosen tab, so that no choice leaks into the
 * next picture. The last two slots time the building of the photos view, one from a cached answer
 * and one from very large albums.
 */
#include "roster/RosterFixture.h"

#include "screens/gamealbum/ScheduleMoreContent.h"
#include "screens/media/MediaAlbumGalleryDetailView.h"
#include "screens/media/MediaHomeContentView.h"
#include "screens/media/MediaPhotos.h"
#include "support/PhoneShotWindow.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws each Media view, an album and a game's album at phone size from the
// sample web service's answers, and saves them as <page>-screenshot.png in the
// build folder, for a look by eye.
class TestMediaScreenshot : public QObject
{
    Q_OBJECT
    RosterFixture fx;
    PhoneShotWindow phone;

    // Takes the page over and deletes it, so a caller must not touch it afterwards. A missing
    // answer is only a warning: the picture is still taken and shows whatever the page has drawn
    // by then.
    QImage shoot(ContentScreen *page, const QString &name)
    {
        page->setParentItem(phone.window->contentItem());
        page->setSize({414, 896});
        page->initialize();
        if (!QTest::qWaitFor([&] { return !page->property("listening").toBool(); }, 10000))
            qWarning("no answer for %s", qPrintable(name));
        QTest::qWait(1500); // pictures
        const QImage shot = phone.window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        page->dispose();
        delete page;
        return shot;
    }
    static MediaHomeContentView *mediaPage()
    {
        return ViewFactory::create<MediaHomeContentView>("screens/media/MediaHomeContentViewView.qml", nullptr);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText()));
        QVERIFY(phone.start(fx.page.engine));
    }
    void init()
    {
        fx.reset();
        Constants::APP_DATA = {{"school_color", "#2E7D32"}};
        Constants::MEDIA_LAST_TAB_SELECTED = {};
    }

    void mediaViews_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("photos") << MediaHomeContentView::PHOTO;
        QTest::newRow("albums") << MediaHomeContentView::ALBUM;
        QTest::newRow("videos") << MediaHomeContentView::VIDEO;
    }
    void mediaViews()
    {
        QFETCH(QString, kind);
        // Has to be set before the page is made, since a new page opens on the kind stored here.
        Constants::MEDIA_LAST_TAB_SELECTED = kind;
        shoot(mediaPage(), "media-" + kind.toLower());
    }
    void album()
    {
        Constants::BUTTON_ID = 901;
        shoot(ViewFactory::create<MediaAlbumGalleryDetailView>("screens/media/MediaAlbumGalleryDetailViewView.qml",
                                                               nullptr),
              "album-page");
    }
    void gameAlbum()
    {
        // Gives the listener an owner under which it is registered and later removed, before the
        // locals it refers to go away.
        QObject owner;
        bool done = false;
        Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, &owner, [&](const StageEvent &e) {
            Constants::GAME_DATA = e.data;
            // A cached answer may come first. Every answer is stored, but only a fresh one ends
            // the wait, so GAME_DATA ends up with the server's current data.
            done = !e.detail.value("isCallFromCache").toBool();
        });
        Webservice::CallWebService("getEvent",
                                   {{"sport_id", 1}, {"level_id", 11}, {"season_id", "12"}, {"event_id", 1001}});
        QVERIFY(QTest::qWaitFor([&] { return done; }, 10000));
        Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &owner);
        Constants::SELECTED_SCHEDULE_TYPE = Constants::SCHEDULE_TYPE_GAME;
        Constants::SELECTED_GAME_ID = 1001;
        Constants::SCHEDULE_SELECTED_PHOTO_ALBUM_ID = 0;
        shoot(ViewFactory::create<ScheduleMoreContent>("screens/gamealbum/ScheduleMoreContentView.qml", nullptr),
              "game-album");
    }

    // The heaviest view, drawn from the cached answer.
    void photosFromCache()
    {
        {
            // This first page only fills the cache. It must have its answer before the timing
            // starts, because the timed page is expected to have its view as soon as initialize()
            // returns.
            auto *page = mediaPage();
            page->initialize();
            QVERIFY(QTest::qWaitFor([&] { return !page->property("listening").toBool(); }, 10000));
            page->dispose();
            delete page;
        }
        // The body may run many times, so each round creates and deletes its own page, and both
        // are part of the time measured.
        QBENCHMARK
        {
            auto *page = mediaPage();
            page->setParentItem(phone.window->contentItem());
            page->initialize();
            QVERIFY(page->view());
            page->dispose();
            delete page;
        }
    }

    // Two albums of 5000 photos: the grid hands its view one row at a time,
    // so that the first frame does not grow with the albums.
    void bigAlbumsDrawInAFrame()
    {
        // At four photos a row, each album makes 1250 rows. The data is built outside the
        // benchmark, so its cost is not measured.
        QVariantList albums;
        for (int id : {1, 2}) {
            QVariantList photos;
            for (int i = 0; i < 5000; ++i)
                photos << QVariantMap{
                    {"photo_id", i}, {"photo_thumb", QString("thumb%1").arg(i)}, {"photo_large", "l"}};
            albums << QVariantMap{{"album_id", id},
                                  {"album_name", "Album"},
                                  {"album_date", "May 2"},
                                  {"screen", "s"},
                                  {"photos", photos}};
        }
        // Grabbing the window forces a frame to be rendered; without it only the building of the
        // items would be timed.
        QBENCHMARK
        {
            MediaPhotos view(albums, nullptr);
            view.setParentItem(phone.window->contentItem());
            view.setSize({414, 896});
            view.initialize();
            QVERIFY(view.galleryList());
            phone.window->grabWindow();
            view.dispose();
        }
    }
};

QTEST_MAIN(TestMediaScreenshot)
#include "tst_media_screenshot.moc"
