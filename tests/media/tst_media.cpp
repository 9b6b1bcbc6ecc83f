/*
 * Drives the app's media parts without a device: the media card, the video player, the web view,
 * pinch zoom and the photo viewer. Touches are built by hand and delivered straight to the touch
 * areas, while animations run on a frame clock that init() makes manual, so a test moves time with
 * clock.advance(). Downloads, saving and the viewer's ticks go through the real event loop and are
 * awaited with the QTRY macros. The stage sizes, the download queue, the gallery and the asset
 * manager are shared static state, so init() sets the stage and clears the gallery before a test,
 * and a viewer needs its queue in place before it opens.
 */
#include "PhotoViewItems.h"
#include "images/CacheFixture.h"
#include "support/SampleServer.h"

#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "common/AppLabel.h"
#include "gadgets/TextGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "images/CacheableImageLoader.h"
#include "utils/PhotoDownloadQueue.h"
#include "utils/TextureCache.h"
#include "views/media/BroltWebView.h"
#include "views/media/PhotoGallery.h"
#include "views/media/PhotoView.h"
#include "views/media/VideoView.h"
#include "views/media/Zooming.h"

#include <QDir>
#include <QImageReader>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {
// Builds one finger for a touch report. Leaving out the previous position means the finger has not
// moved. The test for that is QPointF::isNull(), so a previous position of exactly (0, 0) cannot
// be given: it is replaced by the current one.
TouchReport::Point pt(int id, TouchReport::Phase phase, QPointF at, QPointF was = {}, int taps = 1)
{
    TouchReport::Point p;
    p.id = id;
    p.phase = phase;
    p.position = at;
    p.previous = was.isNull() ? at : was;
    p.tapCount = taps;
    return p;
}

// A gallery whose permission and outcome the test decides.
class FakeGallery : public PhotoGallery
{
public:
    QString status = QStringLiteral("granted");
    bool fail = false;
    QList<QImage> pictures;
    bool canTakePictures() const override { return true; }
    QString permissionStatus() const override { return status; }
    // Answers before it returns, and with a refusal whatever the status says, so a test gets past
    // the permission step only by leaving status at "granted".
    void requestPermission() override { emit permissionAnswered(QStringLiteral("denied")); }
    // Keeps the picture even when fail is set, so a test can look at the pixels it was handed. The
    // answer comes from the event loop after this call has returned, and fail is read at that
    // moment, not when the picture is added. With this object as the timer's context, a gallery
    // destroyed in between sends no answer.
    void addPicture(const QImage &picture, const QString &) override
    {
        pictures.append(picture);
        QTimer::singleShot(0, this, [this] { fail ? emit failed(QStringLiteral("disk full")) : emit added(); });
    }
};
} // namespace

class TestMedia : public CacheFixture
{
    Q_OBJECT

    FrameClock &clock = FrameClock::instance();

    // A stage of 414 x 896, whose middle is (207, 448) and whose half width is 207. The positions
    // in the zoom tests and the distances in the swipe tests are worked out from these numbers.
    // The scale factor comes to one third.
    void stage()
    {
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
    }

    // A viewer on `count` photos of 400x200 from the picture server, opened at `first`.
    std::unique_ptr<PhotoView> viewer(int count, int first, PhotoDownloadQueue &queue, PictureServer *server = nullptr)
    {
        PictureServer *pictures = server ? server : m_server;
        // The global holds a plain pointer to the caller's queue. Callers declare the queue before
        // the viewer, so the viewer is destroyed while its queue still exists.
        Constants::photoDownloadQueue = &queue;
        QVariantList photos;
        // The address carries both the size and the index, so a request or a shown photo can be
        // traced back to its place in the list: index 2 gives /a/400x200-2/p2.jpg.
        for (int i = 0; i < count; ++i)
            photos.append(QVariantMap{{"photo_id", 100 + i},
                                      {"photo_large", pictures->url(QStringLiteral("/a/400x200-%1/p%1.jpg").arg(i))}});
        auto view = std::make_unique<PhotoView>();
        PhotoView::setAssets(m_assets);
        view->open(photos, first);
        return view;
    }

    // Drags one finger across the centre item in equal steps, each move naming the last position
    // as its previous one. From 200 to 130 in 4 steps the finger passes 182.5, 165 and 147.5. No
    // event loop runs in between, so no tick can arrive and the viewer sees a quick flick. The
    // slide that follows still needs clock.advance().
    void swipe(PhotoView &view, double fromX, double toX, int steps = 4)
    {
        QQuickItem *over = PhotoViewItems::centre(view);
        TouchArea *area = qobject_cast<TouchArea *>(over);
        const double y = 400;
        area->deliver({{pt(1, TouchReport::Began, {fromX, y})}});
        double x = fromX;
        for (int i = 1; i <= steps; ++i) {
            const double next = fromX + (toX - fromX) * i / steps;
            area->deliver({{pt(1, TouchReport::Moved, {next, y}, {x, y})}});
            x = next;
        }
        area->deliver({{pt(1, TouchReport::Ended, {toX, y}, {x, y})}});
    }

private slots:
    // Qt Test runs this before each test function and before each data row. stage() follows the
    // reset to defaults so that its sizes are the ones that stand.
    void init()
    {
        Constants::resetToDefaults();
        stage();
        resetFixture();
        clock.setManual(true);
        // A failed check returns from its test at once and skips that test's own reset of the
        // gallery. Clearing it here keeps the next test from using a pointer to a gallery that
        // went with the last one's stack.
        PhotoView::setGallery(nullptr);
    }
    // Runs after a failed test too, so the shared clock is not left in manual mode.
    void cleanup() { clock.setManual(false); }

    // ---------------------------------------------------------------- media card

    void captionIsShortenedAt80_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shown");
        QTest::newRow("80 whole") << 80 << 80;
        // 81 characters become the first 80 plus three dots, 83 in all, so the shown text is
        // longer than the caption it shortens.
        QTest::newRow("81 cut") << 81 << 83;
        QTest::newRow("empty") << 0 << 0;
    }
    void captionIsShortenedAt80()
    {
        QFETCH(int, length);
        QFETCH(int, shown);
        MediaComponentGadget card("image", 1, "loading", QString(length, QLatin1Char('a')), 414, 200);
        card.build();
        QCOMPARE(card.captionShown().size(), shown);
        // The caption is made of the letter a alone, so closing dots can only come from the
        // shortening. At exactly 80 there must be none.
        QCOMPARE(card.captionShown().endsWith("..."), length > 80);
    }

    void tapRules()
    {
        // A listener replaces the built-in behaviour; onImageTriggered always follows.
        QVariantList heard;
        QVariantList triggered;
        MediaCardOptions withListener;
        withListener.listener = [&](const QVariant &id) { heard.append(id); };
        MediaComponentGadget listened("image", 7, "loading", "c", 414, 200, withListener);
        listened.setDataType("photo");
        // The arguments are wrapped in a QVariant so that they go in as one entry. Appending the
        // bare list would pick the overload that joins lists, and one call with two arguments
        // would look like two entries.
        listened.setOnImageTriggered([&](const QVariantList &args) { triggered.append(QVariant(args)); }, {"x"});
        QSignalSpy popupA(&listened, &MediaComponentGadget::mediaPopupRequested);
        listened.build();
        // Emitting the cover's signal stands in for a tap, so no touch report or window is needed.
        emit listened.cover()->triggered();
        QCOMPARE(heard, QVariantList{7});
        QCOMPARE(popupA.count(), 0);
        // The card puts its own id in front of the extra arguments given at registration: id 7 and
        // "x" arrive as 7, "x".
        QCOMPARE(triggered, (QVariantList{QVariantList{7, "x"}}));

        // A video card fills its record from the stored address each time.
        MediaComponentGadget video("image", 9, "loading", "Final drive", 414, 200);
        video.setData(QStringLiteral("https://youtu.be/abc"));
        video.setDataType("video");
        video.setVideoType("youtube");
        video.setDate("2024-05-01");
        QSignalSpy popupB(&video, &MediaComponentGadget::mediaPopupRequested);
        video.build();
        emit video.cover()->triggered();
        // The second tap checks that the first did not use up the stored address: the record read
        // below, after both taps, must still hold the url, the type and the caption.
        emit video.cover()->triggered();
        QCOMPARE(popupB.count(), 2);
        const QVariantMap record = video.holderData().value(0).toMap();
        QCOMPARE(record.value("url").toString(), QStringLiteral("https://youtu.be/abc"));
        QCOMPARE(record.value("video_type").toString(), QStringLiteral("youtube"));
        QCOMPARE(record.value("caption").toString(), QStringLiteral("Final drive"));
        QCOMPARE(video.holderDataType(), QStringLiteral("video"));

        // A photo card opens at its first photo; a card of no type opens nothing.
        MediaComponentGadget photo("image", 3, "loading", "", 414, 200);
        photo.setData(QVariantList{QVariantMap{{"photo_large", "https://h/p.jpg"}}});
        photo.setDataType("photo");
        // Starts at 5 although the list holds one photo, so the 0 read after the tap can only have
        // been set by the tap.
        photo.setShowFirstItemId(5);
        QSignalSpy popupC(&photo, &MediaComponentGadget::mediaPopupRequested);
        photo.build();
        emit photo.cover()->triggered();
        QCOMPARE(popupC.count(), 1);
        QCOMPARE(photo.showFirstItemId(), QVariant(0));

        MediaComponentGadget none("image", 4, "loading", "", 414, 200);
        QSignalSpy popupD(&none, &MediaComponentGadget::mediaPopupRequested);
        none.build();
        emit none.cover()->triggered();
        QCOMPARE(popupD.count(), 0);
    }

    void videoRecordAddresses_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("record");
        // A record address has a number for its id and nothing after ".json". The rows below each
        // break one part of this: another host and path, letters for the id, a query, another
        // scheme, and a plain texture name.
        QTest::newRow("record") << "https://vimeo.com/api/v2/video/76979871.json" << true;
        QTest::newRow("picture") << "https://i.vimeocdn.com/video/1.jpg" << false;
        QTest::newRow("letters in id") << "https://vimeo.com/api/v2/video/abc.json" << false;
        QTest::newRow("query") << "https://vimeo.com/api/v2/video/1.json?x=1" << false;
        QTest::newRow("file") << "file:///api/v2/video/1.json" << false;
        QTest::newRow("texture") << "loading" << false;
    }
    void videoRecordAddresses()
    {
        QFETCH(QString, source);
        QFETCH(bool, record);
        QCOMPARE(MediaComponentGadget::isVideoRecordAddress(source), record);
    }

    void coverLookupAgainstTheSampleService()
    {
        SampleServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        AssetManager &packaged = AssetManager::instance();
        packaged.loadFolder(qEnvironmentVariable("APP_SOURCE_DIR") + "/assets/textures/common");
        packaged.loadFolder(qEnvironmentVariable("APP_SOURCE_DIR") + "/assets/textures/uhd");
        // The failure cover has to be loaded before any card is made, since its size is read next
        // and serves as the mark by which the covers below are recognised.
        QTRY_VERIFY_WITH_TIMEOUT(packaged.hasTexture(MediaComponentGadget::FAILURE_COVER) && !packaged.isLoading(),
                                 20000);
        const QSize failure = packaged.texture(MediaComponentGadget::FAILURE_COVER).size();
        QVERIFY(!failure.isEmpty());
        QQuickWindow window;
        const auto cover = [&](const QString &source) {
            auto *card = new MediaComponentGadget("image", 1, source, "c", 414, 200);
            card->setParentItem(window.contentItem());
            return card;
        };
        // A video record names the cover picture; a page that is no picture ends as the failure cover.
        MediaComponentGadget *record = cover(server.rootUrl() + "/api/v2/video/42.json");
        MediaComponentGadget *notPicture = cover(server.rootUrl() + "/page/video");
        // The id has 21 digits, more than a 64-bit number can hold (at most 20), and the card must
        // still end at the failure cover.
        MediaComponentGadget *badRecord = cover(server.rootUrl() + "/api/v2/video/123456789012345678901.json");
        QTRY_VERIFY_WITH_TIMEOUT(record->cover()->hasPicture() && !record->cover()->address().isEmpty(), 10000);
        QVERIFY(record->cover()->address().contains("/img/cover/clip-42"));
        QTRY_COMPARE_WITH_TIMEOUT(notPicture->cover()->picture().size(), failure, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(badRecord->cover()->picture().size(), failure, 10000);

        // A video card keeps its play mark over its picture, not over the failure cover's own mark.
        MediaCardOptions video;
        video.showPlay = true;
        auto *shown =
            new MediaComponentGadget("image", 2, server.rootUrl() + "/api/v2/video/42.json", "c", 414, 200, video);
        auto *failed = new MediaComponentGadget("image", 3, server.rootUrl() + "/page/video", "c", 414, 200, video);
        for (MediaComponentGadget *card : {shown, failed})
            card->setParentItem(window.contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(shown->cover()->hasPicture() && !shown->cover()->address().isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(failed->cover()->picture().size(), failure, 10000);
        QVERIFY(shown->playIcon() && shown->playIcon()->isVisible());
        // Checked only after both pictures have settled, because whether the mark shows depends on
        // which picture the cover ended up with.
        QVERIFY(failed->playIcon() && !failed->playIcon()->isVisible());

        // A card built before its list hands it the shared picture cache asks
        // for its record again; the one given up is no failure.
        TextureCache shared;
        auto *rehomed =
            new MediaComponentGadget("image", 4, server.rootUrl() + "/api/v2/video/42.json", "c", 414, 200, video);
        // Building before the cache is set starts the first lookup without it, and setting the
        // cache then makes the card start over. Setting the cache first would leave nothing to
        // give up.
        rehomed->build();
        rehomed->setPictureCache(&shared);
        rehomed->setParentItem(window.contentItem());
        QTRY_VERIFY_WITH_TIMEOUT(
            rehomed->cover()->hasPicture() && rehomed->cover()->address().contains("/img/cover/clip-42"), 10000);
        // If the abandoned request had counted as a failure, the card would show the failure cover
        // with its play mark hidden. A visible mark shows that it did not.
        QVERIFY(rehomed->playIcon() && rehomed->playIcon()->isVisible());
    }

    // ---------------------------------------------------------------- player

    void playerPages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("page");
        // Only the value of v is passed on; the start time in t is dropped.
        QTest::newRow("youtube watch") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=1"
                                       << "youtube"
                                       << "/players/youtube.php?videoId=dQw4w9WgXcQ";
        QTest::newRow("youtube short") << "https://youtu.be/abc_-9"
                                       << "youtube"
                                       << "/players/youtube.php?videoId=abc_-9";
        QTest::newRow("vimeo") << "https://vimeo.com/76979871"
                               << "vimeo"
                               << "/players/vimeo.php?videoId=76979871";
        // The characters &, = and # are escaped and stay part of the id. Left as they are, they
        // would add a second parameter or cut the address off at a fragment.
        QTest::newRow("vimeo hostile") << "https://vimeo.com/1&autoplay=0#x"
                                       << "vimeo"
                                       << "/players/vimeo.php?videoId=1%26autoplay%3D0%23x";
        // An address on another host yields an empty id for this type; its path is not taken as
        // one.
        QTest::newRow("vimeo no host") << "https://example.org/1"
                                       << "vimeo"
                                       << "/players/vimeo.php?videoId=";
        // Here the id is the whole path without its leading slash, with the inner slashes escaped.
        QTest::newRow("hudl") << "https://www.hudl.com/video/3/123/abc"
                              << "hudl"
                              << "/players/hudl.php?videoId=video%2F3%2F123%2Fabc";
        QTest::newRow("live whole") << "https://stream.example/live?ch=2&k=v"
                                    << "liveStream"
                                    << "/players/live.php?videoId=https%3A%2F%2Fstream.example%2Flive%3Fch%3D2%26k%3Dv";
        // An empty type, like the unknown one in the next row, falls back to the live page with
        // the whole text as the id.
        QTest::newRow("no type") << "x y"
                                 << ""
                                 << "/players/live.php?videoId=x%20y";
        QTest::newRow("other") << "../../etc"
                               << "dailyclip"
                               << "/players/live.php?videoId=..%2F..%2Fetc";
    }
    void playerPages()
    {
        QFETCH(QString, url);
        QFETCH(QString, type);
        QFETCH(QString, page);
        Constants::PLAYER_HOST = "https://players.example.com";
        const QUrl built = VideoView::playerPageUrl(url, type);
        QVERIFY(built.isValid());
        QCOMPARE(built.host(), QStringLiteral("players.example.com"));
        // Compared fully encoded, because the default form of QUrl::toString() decodes some
        // escapes and could hide a character that was not escaped.
        QCOMPARE(built.toString(QUrl::FullyEncoded), "https://players.example.com" + page);
        // One query item means that nothing inside the source address became a parameter of its
        // own.
        QCOMPARE(QUrlQuery(built).queryItems().size(), 1);
    }

    void playerOpensBlackThenThePageAndClosesAtOnce()
    {
        auto *view = new VideoView;
        QSignalSpy html(view, &VideoView::closed);
        QPointer<VideoView> guard(view);
        // Built through create() in the app; here by hand to watch the requests.
        delete view;
        Constants::PLAYER_HOST = "https://players.example.com"; // from the configuration
        view = VideoView::create(nullptr, "https://youtu.be/abc", "youtube");
        guard = view;
        // Only the path is checked here; host and query are covered by playerPages().
        QCOMPARE(view->webView()->property("requestedUrl").toUrl().path(), QStringLiteral("/players/youtube.php"));
        QCOMPARE(view->webView()->scale(), 0.95);
        // Stops part way through the fade, so that the overlay is neither clear nor full and
        // close() below has a running animation to cancel.
        clock.advance(0.5);
        QVERIFY(view->overlayAlpha() > 0 && view->overlayAlpha() < 1);
        QSignalSpy closed(view, &VideoView::closed);
        view->close(); // before the fade has finished
        QCOMPARE(closed.count(), 1);
        // The web view is gone when close() returns, while the player object itself is deleted
        // later from the event loop. That is why the guard is awaited and not checked at once.
        QVERIFY(!view->webView());
        QTRY_VERIFY(!guard);
        clock.advance(2); // the cancelled fade touches nothing
    }

    void webViewLoadsOnlyWebAddresses()
    {
        BroltWebView page(414, 600, 50, "https://social.example/feed");
        QCOMPARE(page.webView()->property("requestedUrl").toUrl(), QUrl("https://social.example/feed"));
        QCOMPARE(page.webView()->y(), 50.0);
        // The spy is attached after the constructor has asked for its address, so the one request
        // counted below is the one held back until viewReady().
        QSignalSpy requested(page.webView(), &WebSurface::loadUrlRequested);
        page.webView()->viewReady(); // the address asked for before the view existed is sent now
        QCOMPARE(requested.count(), 1);
        requested.clear();
        page.LoadUrl("javascript:alert(1)");
        page.LoadUrl("file:///etc/passwd");
        // A web scheme is not enough by itself: this address names no host and is refused as well.
        page.LoadUrl("http:relative");
        QCOMPARE(requested.count(), 0);
        page.LoadUrl("http://social.example/2");
        QCOMPARE(requested.count(), 1);
        page.dispose();
        QVERIFY(!page.webView());
    }

    // ---------------------------------------------------------------- zoom

    void pinchAndSnapBack()
    {
        auto holder = new QQuickItem;
        // 345 plus half of 206 is 448, so the photo starts out exactly in the middle of the stage,
        // at (207, 448).
        holder->setSize({414, 206});
        holder->setY(345);
        Zooming zoom;
        int neighbours = 0;
        zoom.active(holder, [&] { ++neighbours; });
        QVERIFY(zoom.isSwapable);

        // One finger at fit pans nothing.
        zoom.deliver({{pt(1, TouchReport::Began, {200, 400})}});
        zoom.deliver({{pt(1, TouchReport::Moved, {260, 400}, {200, 400})}});
        QCOMPARE(zoom.position(), QPointF(207, 448));

        // Spreading two fingers fourfold: 8x fit, then lifting settles at 6x in the stage's middle.
        zoom.deliver(
            {{pt(1, TouchReport::Moved, {187, 448}, {197, 448}), pt(2, TouchReport::Moved, {227, 448}, {217, 448})}});
        // The scale grows by the ratio of the fingers' new distance to their previous one. The
        // first report goes from 20 to 40, which is 2x, and this one from 40 to 160, another 4x,
        // giving 8x. The midpoint stays at x 207 throughout, so the photo does not drift.
        zoom.deliver(
            {{pt(1, TouchReport::Moved, {127, 448}, {187, 448}), pt(2, TouchReport::Moved, {287, 448}, {227, 448})}});
        QCOMPARE(zoom.zoomScale(), 8.0);
        QVERIFY(!zoom.isSwapable);
        QVERIFY(neighbours >= 1);
        // Lifting one finger is enough to start the settling, even with the other still down.
        // During the pinch the scale may pass 6x; the limit is applied only now.
        zoom.deliver({{pt(1, TouchReport::Ended, {127, 448}), pt(2, TouchReport::Stationary, {287, 448})}});
        clock.advance(0.31);
        QCOMPARE(zoom.zoomScale(), 6.0);
        QCOMPARE(zoom.position(), QPointF(207, 448));
        QVERIFY(!zoom.isSwapable);

        // Panned so its left edge lies inside the stage: it slides back to the left edge.
        zoom.deliver({{pt(1, TouchReport::Moved, {2000, 448}, {100, 448})}});
        QVERIFY(zoom.stageRect().left() > 0);
        zoom.deliver({{pt(1, TouchReport::Ended, {2000, 448})}});
        clock.advance(0.21);
        QCOMPARE(qRound(zoom.stageRect().left()), 0);

        // A double tap when zoomed in returns to fit in 0.3 s and makes it swappable again.
        const int before = neighbours;
        zoom.deliver({{pt(1, TouchReport::Began, {200, 400}, {}, 2)}});
        zoom.deliver({{pt(1, TouchReport::Ended, {200, 400}, {}, 2)}});
        // The callback runs as soon as the return to fit begins, before the clock has moved, while
        // isSwapable turns true only at the end.
        QCOMPARE(neighbours, before + 1);
        clock.advance(0.15);
        QVERIFY(zoom.zoomScale() > 1 && !zoom.isSwapable);
        // Together with the 0.15 s before, this makes 0.35 s, just past the 0.3 s the return
        // takes.
        clock.advance(0.2);
        QCOMPARE(zoom.zoomScale(), 1.0);
        QCOMPARE(zoom.stageRect(), QRectF(0, holder->y(), 414, 206));
        QVERIFY(zoom.isSwapable);

        // A double tap at fit changes nothing; a pinch below fit snaps back in 0.2 s.
        zoom.deliver({{pt(1, TouchReport::Ended, {200, 400}, {}, 2)}});
        QVERIFY(!zoom.property("tweening").toBool());
        // The fingers close from 80 apart to 40, which halves the scale. Below fit is allowed
        // while they are down.
        zoom.deliver(
            {{pt(1, TouchReport::Moved, {187, 448}, {167, 448}), pt(2, TouchReport::Moved, {227, 448}, {247, 448})}});
        QCOMPARE(zoom.zoomScale(), 0.5);
        zoom.deliver({{pt(1, TouchReport::Ended, {187, 448})}});
        clock.advance(0.21);
        QCOMPARE(zoom.zoomScale(), 1.0);
        QVERIFY(zoom.isSwapable);
    }

    void landscapeShorterThanTheStageIsCentredVertically()
    {
        auto holder = new QQuickItem;
        // The photo's own middle is at 345 + 103.5 = 448.5, so the 448 expected at the end is the
        // stage's middle and not simply the starting place.
        holder->setSize({414, 207});
        holder->setY(345);
        Zooming zoom;
        zoom.active(holder);
        // Pinch to 1.5x around a point low on the photo.
        zoom.deliver(
            {{pt(1, TouchReport::Moved, {177, 500}, {187, 500}), pt(2, TouchReport::Moved, {237, 500}, {227, 500})}});
        QCOMPARE(zoom.zoomScale(), 1.5);
        zoom.deliver({{pt(1, TouchReport::Ended, {177, 500})}});
        clock.advance(0.21);
        QCOMPARE(zoom.position().y(), 448.0);
    }

    // ---------------------------------------------------------------- photo viewer

    void opensAtTheCentreFirstAndNeverWraps_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("left");
        QTest::newRow("middle") << 5 << 2 << 2 << true << true;
        // An index outside the list falls back to the first photo, not to the nearest one: 7 of 3
        // opens at 0, as -1 does.
        QTest::newRow("beyond") << 3 << 7 << 0 << true << false;
        QTest::newRow("negative") << 3 << -1 << 0 << true << false;
        // The last photo gets no slot on its right, which is what shows that the list does not
        // wrap around.
        QTest::newRow("last") << 3 << 2 << 2 << false << true;
        QTest::newRow("single") << 1 << 0 << 0 << false << false;
    }
    void opensAtTheCentreFirstAndNeverWraps()
    {
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, index);
        QFETCH(bool, right);
        QFETCH(bool, left);
        PhotoDownloadQueue queue;
        auto view = viewer(count, first, queue);
        QCOMPARE(view->property("imgIndex").toInt(), index);
        QCOMPARE(bool(PhotoViewItems::slot(*view, "right")), right);
        QCOMPARE(bool(PhotoViewItems::slot(*view, "left")), left);
        // Checked before the event loop has run, so the centre photo cannot have arrived yet.
        QVERIFY(!view->actionsActive());
        // The centre photo is put in front of the queue and shown once it arrives.
        QTRY_VERIFY_WITH_TIMEOUT(!PhotoViewItems::loading(*view, "center"), 5000);
        QCOMPARE(PhotoViewItems::picture(*view, "center").size(), QSize(400, 200));
        QVERIFY(view->actionsActive());
        QVERIFY(PhotoViewItems::zooming(*view));
        // In the rows "middle" and "last" the centre's request is the second one, so one other
        // download has already begun when the centre moves to the front. With 5 photos opened at
        // 2, place 1 holds /a/400x200-2/p2.jpg. In the other rows the centre is asked for first.
        QCOMPARE(m_server->requests().value(count > 2 && index > 0 ? 1 : 0),
                 QStringLiteral("/a/400x200-%1/p%1.jpg").arg(index));
        // Swiping past either end slides back.
        const bool atFirst = index == 0;
        const bool atLast = index == count - 1;
        if (atFirst || atLast) {
            // Either drag would change the photo if there were a neighbour: 290 to the right is
            // past the half stage of 207, and 200 to the left is a quick flick. A single photo is
            // both first and last and gets the drag to the right.
            swipe(*view, 100, atFirst ? 390 : -100);
            clock.advance(0.31);
            QCOMPARE(view->property("imgIndex").toInt(), index);
        }
    }

    // A photo that cannot be loaded, refused addresses included, says so
    // instead of spinning for good; there is nothing to save or share.
    void photoThatCannotLoadSaysSo_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("a file on the device") << "file:///etc/passwd";
        QTest::newRow("script") << "javascript:alert(document.cookie)";
        // Qt Test calls the data function before init(), so the server must already be running
        // here and keep its address through resetFixture().
        QTest::newRow("missing") << m_server->url("/fail/p0.jpg");
        QTest::newRow("no picture") << m_server->url("/junk/p0.jpg");
    }
    void photoThatCannotLoadSaysSo()
    {
        QFETCH(QString, address);
        PhotoDownloadQueue queue;
        Constants::photoDownloadQueue = &queue;
        PhotoView view;
        PhotoView::setAssets(m_assets);
        view.open({QVariantMap{{"photo_id", 7}, {"photo_large", address}}}, 0);
        // Even a refused address first shows the loading sprite; the failure text replaces it
        // later, from the event loop.
        QVERIFY(PhotoViewItems::loading(view, "center"));
        QTRY_VERIFY_WITH_TIMEOUT(!PhotoViewItems::loading(view, "center"), 5000);
        auto *failure = PhotoViewItems::slot(view, "center")->findChild<TextGadget *>("failed");
        QVERIFY(failure);
        QVERIFY(failure->labelText()->text().contains(PhotoView::FAILED_TEXT));
        QVERIFY(!view.findChild<QQuickItem *>("loading"));
        QVERIFY(!view.actionsActive());
        QVERIFY(PhotoViewItems::picture(view, "center").isNull());
    }

    void swipeAndFlickThresholds()
    {
        PhotoDownloadQueue queue;
        auto view = viewer(3, 1, queue);
        QTRY_VERIFY_WITH_TIMEOUT(!PhotoViewItems::loading(*view, "center") && !PhotoViewItems::loading(*view, "right"),
                                 5000);
        // A slow short drag slides back: the flick needs the fifth tick not to have come.
        TouchArea *area = PhotoViewItems::zooming(*view);
        area->deliver({{pt(1, TouchReport::Began, {200, 400})}});
        area->deliver({{pt(1, TouchReport::Moved, {170, 400}, {200, 400})}});
        area->deliver({{pt(1, TouchReport::Moved, {130, 400}, {170, 400})}});
        // The ticks come while the event loop runs, although the frame clock stands still, so
        // waiting here makes the drag a slow one. Its 70 points are less than the half stage of
        // 207, and neither rule for changing is met.
        QTRY_VERIFY(view->property("tickCount").toInt() >= 5);
        area->deliver({{pt(1, TouchReport::Ended, {130, 400}, {130, 400})}});
        clock.advance(0.31);
        QCOMPARE(view->property("imgIndex").toInt(), 1);
        QCOMPARE(PhotoViewItems::zooming(*view)->position().x(), 200.0);

        // The same distance released at once changes to the next photo.
        swipe(*view, 200, 130);
        clock.advance(0.31);
        QCOMPARE(view->property("imgIndex").toInt(), 2);
        QCOMPARE(view->imgUrl(), m_server->url("/a/400x200-2/p2.jpg"));

        // A drag past half the stage changes however long it took; a tap afterwards changes nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!PhotoViewItems::loading(*view, "center"), 5000);
        TouchArea *again = qobject_cast<TouchArea *>(PhotoViewItems::centre(*view));
        again->deliver({{pt(1, TouchReport::Began, {50, 400})}});
        again->deliver({{pt(1, TouchReport::Moved, {60, 400}, {50, 400})}});
        // 250 points from the start at 50, past the half stage of 207. canBeChange is set while
        // the finger is still down, so the wait for ticks below must not undo it.
        again->deliver({{pt(1, TouchReport::Moved, {300, 400}, {60, 400})}});
        QVERIFY(view->property("canBeChange").toBool());
        QTRY_VERIFY(view->property("tickCount").toInt() >= 5);
        again->deliver({{pt(1, TouchReport::Ended, {300, 400})}});
        clock.advance(0.31);
        QCOMPARE(view->property("imgIndex").toInt(), 1);
        // Seen before: shown at once from the viewer's own photos, and saved to the cache again.
        QVERIFY(!PhotoViewItems::loading(*view, "center"));
        QVERIFY(view->property("savePending").toBool());
        // The centre item is fetched again because the change of photo may have made another item
        // the centre.
        TouchArea *tapped = qobject_cast<TouchArea *>(PhotoViewItems::centre(*view));
        tapped->deliver({{pt(1, TouchReport::Began, {200, 400})}});
        // A tap is released as quickly as a flick, so speed alone must not change the photo, nor
        // may canBeChange carry over from the drag before.
        tapped->deliver({{pt(1, TouchReport::Ended, {200, 400})}});
        clock.advance(0.31);
        QCOMPARE(view->property("imgIndex").toInt(), 1);
    }

    void zoomedInDragsPanAndNeverChange()
    {
        PhotoDownloadQueue queue;
        auto view = viewer(3, 1, queue);
        QTRY_VERIFY_WITH_TIMEOUT(!PhotoViewItems::loading(*view, "center"), 5000);
        Zooming *zoom = PhotoViewItems::zooming(*view);
        // The fingers go from 20 apart to 60, which is 3x. That is under the 6x limit, so lifting
        // one leaves the photo zoomed in for the swipe below.
        zoom->deliver(
            {{pt(1, TouchReport::Moved, {180, 448}, {200, 448}), pt(2, TouchReport::Moved, {240, 448}, {220, 448})}});
        QVERIFY(!view->isSwapable());
        clock.advance(0.11);
        QCOMPARE(PhotoViewItems::slot(*view, "right")->opacity(), 0.0);
        zoom->deliver({{pt(1, TouchReport::Ended, {180, 448})}});
        clock.advance(0.21);
        // 300 points towards a photo that exists would change it at fit, so staying at index 1 is
        // due to the zoom.
        swipe(*view, 100, 400);
        clock.advance(0.31);
        QCOMPARE(view->property("imgIndex").toInt(), 1);
    }

    void savesToThePicturesFolderAndShares()
    {
        QTemporaryDir pictures;
        DesktopPhotoGallery desktop;
        desktop.setFolder(pictures.path());
        // The viewer class keeps a plain pointer to the gallery. The gallery is declared before
        // the viewer and so outlives it, and the pointer is cleared again at the end of the test.
        PhotoView::setGallery(&desktop);
        PhotoDownloadQueue queue;
        auto view = viewer(1, 0, queue);
        QTRY_VERIFY_WITH_TIMEOUT(view->actionsActive(), 5000);
        QStringList seen;
        // The signal also comes when the text is emptied; those are skipped, so the list holds
        // just the messages in their order.
        connect(view.get(), &PhotoView::toastChanged, this, [&] {
            if (!view->toastText().isEmpty())
                seen.append(view->toastText());
        });
        view->saveImage("save");
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 3, 5000);
        QCOMPARE(seen, (QStringList{"Downloading...", "Saving...", "Saved in Gallery"}));
        const QStringList files = QDir(pictures.path()).entryList(QDir::Files);
        // The file takes its name from the last part of the photo's address.
        QCOMPARE(files, QStringList{"p0.jpg"});
        QCOMPARE(QImageReader(pictures.filePath("p0.jpg")).size(), QSize(400, 200));

        // A second save does not overwrite the first.
        seen.clear();
        view->saveImage("save");
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 3, 5000);
        // Two files in the folder mean that the second save found a name of its own. Which name it
        // chose is left open.
        QCOMPARE(QDir(pictures.path()).entryList(QDir::Files).size(), 2);

        // Share takes the desktop's unsupported path quietly.
        seen.clear();
        view->saveImage("share");
        QTRY_COMPARE_WITH_TIMEOUT(seen, QStringList{"Downloading..."}, 5000);
        PhotoView::setGallery(nullptr);
    }

    // The gallery may go while its worker still writes the file: the worker
    // holds only copies, the file is still written and nothing answers.
    void galleryGoneWhileItsWorkerWrites()
    {
        QTemporaryDir pictures;
        auto gallery = std::make_unique<DesktopPhotoGallery>();
        gallery->setFolder(pictures.path());
        // A large picture keeps the worker busy with encoding, which makes it likely that the
        // gallery is gone before the file is written.
        QImage picture(2000, 2000, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        gallery->addPicture(picture, "gone");
        gallery.reset();
        QThreadPool::globalInstance()->waitForDone();
        // The worker has finished by now, and an answer it posted to this thread would still be
        // waiting. Delivering such events here brings out any use of the gallery that is gone.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(QDir(pictures.path()).entryList(QDir::Files), QStringList{"gone.jpg"});
    }

    // A photo the viewer shows is saved, also when it has more pixels than the
    // image reader takes at once: it comes at the largest size the reader allows.
    void savesPhotosLargerThanTheImageReaderTakes()
    {
        FakeGallery gallery;
        PhotoView::setGallery(&gallery);
        PhotoDownloadQueue queue;
        Constants::photoDownloadQueue = &queue;
        auto view = std::make_unique<PhotoView>();
        PhotoView::setAssets(m_assets);
        // 8000 x 5000 pixels at 4 bytes each are 160,000,000 bytes, about 153 MB, more than the
        // 128 MB Qt 6 lets an image reader allocate by default.
        view->open({QVariantMap{{"photo_id", 1}, {"photo_large", m_server->url("/a/8000x5000-big/big.jpg")}}}, 0);
        QTRY_VERIFY_WITH_TIMEOUT(view->actionsActive(), 20000);
        QStringList seen;
        connect(view.get(), &PhotoView::toastChanged, this, [&] {
            if (!view->toastText().isEmpty())
                seen.append(view->toastText());
        });
        view->saveImage("save");
        QTRY_COMPARE_WITH_TIMEOUT(seen, (QStringList{"Downloading...", "Saving...", "Saved in Gallery"}), 20000);
        QCOMPARE(gallery.pictures.size(), 1);
        const QImage saved = gallery.pictures.first();
        // The reader's limit is given in megabytes, and the factor 4 is the bytes per pixel of the
        // RGB32 format checked below. The product is taken in 64 bits so that it cannot overflow.
        QVERIFY(qint64(saved.width()) * saved.height() * 4 <= qint64(QImageReader::allocationLimit()) * 1024 * 1024);
        // The photo must keep its 8:5 shape. The allowance of 8 is one pixel of height: 7327 x
        // 4579, for example, gives 36635 - 36632 = 3. The lower bound on the width rules out a
        // picture scaled down much further than needed.
        QVERIFY2(saved.width() >= 4000 && qAbs(saved.width() * 5 - saved.height() * 8) <= 8,
                 qPrintable(QStringLiteral("%1x%2").arg(saved.width()).arg(saved.height())));
        QCOMPARE(saved.format(), QImage::Format_RGB32);
        PhotoView::setGallery(nullptr);
    }

    void saveFailuresAndRefusals_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("fail");
        QTest::addColumn<bool>("badAddress");
        QTest::addColumn<QStringList>("toasts");
        // "Saving..." comes before the refusal, so permission is asked for only once the download
        // is done.
        QTest::newRow("refused") << "denied" << false << false
                                 << QStringList{"Downloading...", "Saving...", "Permission was denied!"};
        QTest::newRow("write fails") << "granted" << true << false
                                     << QStringList{"Downloading...", "Saving...", "Error While Saving"};
        QTest::newRow("download fails") << "granted" << false << true
                                        << QStringList{"Downloading...", "Downloading Error"};
    }
    void saveFailuresAndRefusals()
    {
        QFETCH(QString, status);
        QFETCH(bool, fail);
        QFETCH(bool, badAddress);
        QFETCH(QStringList, toasts);
        FakeGallery gallery;
        gallery.status = status;
        gallery.fail = fail;
        PhotoView::setGallery(&gallery);
        PhotoDownloadQueue queue;
        // This test gets a server of its own, because one row shuts it down and the fixture's
        // server is shared with the other tests.
        auto server = std::make_unique<PictureServer>();
        auto view = viewer(1, 0, queue, server.get());
        QTRY_VERIFY_WITH_TIMEOUT(view->actionsActive(), 5000);
        QStringList seen;
        connect(view.get(), &PhotoView::toastChanged, this, [&] {
            if (!view->toastText().isEmpty())
                seen.append(view->toastText());
        });
        // The photo is already on screen at this point. That the save still fails shows that it
        // downloads the photo again and does not use the shown picture.
        if (badAddress)
            server.reset(); // the photo's host is gone: the download fails
        view->saveImage("save");
        if (!badAddress) {
            QTRY_VERIFY_WITH_TIMEOUT(seen.size() >= 2, 5000);
            // Whatever the frame clock times stands still in manual mode, so it is moved on here
            // once the second message has been seen. The row with the failed download ends after
            // two messages and does not need this.
            clock.advance(2.1);
        }
        QTRY_COMPARE_WITH_TIMEOUT(seen, toasts, 5000);
        PhotoView::setGallery(nullptr);
    }

    void closeDisposesEverything()
    {
        PhotoDownloadQueue queue;
        auto view = viewer(4, 1, queue);
        QTRY_VERIFY_WITH_TIMEOUT(!PhotoViewItems::loading(*view, "center"), 5000);
        QPointer<Zooming> zoom = PhotoViewItems::zooming(*view);
        QSignalSpy closed(view.get(), &PhotoView::closed);
        // The viewer deletes itself after close(), so the unique_ptr has to give it up first;
        // otherwise it would be deleted twice.
        PhotoView *raw = view.release();
        QPointer<PhotoView> guard(raw);
        raw->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!queue.hasLists());
        QCOMPARE(raw->property("knownPhotoCount").toInt(), 0);
        QVERIFY(!raw->property("savePending").toBool());
        // The signal, the emptied queue and the dropped photos are checked right after close(),
        // but the object goes later through the event loop. The zoom container must go with it.
        QTRY_VERIFY(!guard);
        QVERIFY(!zoom);
    }
};

// Provides main() with the application object the Qt Quick items need. The class is declared in a
// .cpp file, so its moc output has to be included after it for the signals and slots to link.
QTEST_MAIN(TestMedia)
#include "tst_media.moc"
