/*
 * Drives the article view, the photo viewer and the video player in real windows and checks them
 * in two ways: by evaluating scripts inside the loaded page and by reading pixels of the grabbed
 * window. initTestCase() has to come first, since it sets up the style, fonts, pictures, QML
 * engine and stage size that the later slots draw with. js() turns the engine's asynchronous
 * script call into a plain return value, and save() leaves a picture in the folder named by
 * APP_BINARY_DIR. The slots share process-wide state, such as the one article web view, the URL
 * opener and Constants, so what a slot puts there can outlive it unless it is put back.
 */
#include "PhotoViewItems.h"
#include "images/PictureServer.h"
#include "screens_sponsors/PageFixture.h"
#include "support/SampleServer.h"
#include "support/WebTestMain.h"

#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/media/RichTextNewsGadget.h"
#include "gadgets/media/WebviewLocChangePrevented.h"
#include "images/AssetManager.h"
#include "platform/PlatformInfo.h"
#include "screens/news/NewsDetailScreen.h"
#include "utils/PhotoDownloadQueue.h"
#include "views/media/PhotoView.h"
#include "views/media/VideoView.h"
#include "support/PointerHarness.h"

#include <QGuiApplication>
#include <cmath>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// A statically linked QML plugin is registered only if something refers to it; without this line
// the linker may drop it and its QML types would not be found.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// The media views in the real web engine, offscreen: the article view with
// hostile content, and screenshots of the photo viewer and the player page.
class TestMediaWeb : public QObject
{
    Q_OBJECT
    QQmlEngine *engine = nullptr;
    PageFixture fx; // the sample service behind the news pages

    // Spins the event loop for up to 10 seconds until the callback has stored the result. A script
    // that gives no answer yields the text "<no answer>", so a caller's comparison fails with a
    // readable value instead of the run hanging.
    static QVariant js(WebSurface *view, const QString &script)
    {
        QVariant out;
        bool done = false;
        view->runJavaScript(script, [&](const QVariant &r) {
            out = r;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return QStringLiteral("<no answer>");
        return out;
    }

    // QVERIFY returns only from this helper: after a failed save the test is marked as failed, but
    // the calling slot carries on with its next line.
    static void save(QQuickWindow &window, const QString &name)
    {
        const QImage shot = window.grabWindow();
        QVERIFY(shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name));
    }

    // How far the grey levels of a picture spread: about 0 for a page of one colour.
    static double greySpread(const QImage &shot)
    {
        // Standard deviation in one pass, from the sum and the sum of squares. Half the pixels at
        // 0 and half at 255 give a mean of 127.5 and a mean square of 32512.5; the variance is
        // 16256.25 and the result 127.5.
        const QImage grey = shot.convertToFormat(QImage::Format_Grayscale8);
        double sum = 0, squares = 0;
        const double n = double(grey.width()) * grey.height();
        for (int y = 0; y < grey.height(); ++y) {
            // Image rows are padded to a multiple of four bytes, so each row's start is asked for
            // instead of being counted on from the last one.
            const uchar *line = grey.constScanLine(y);
            for (int x = 0; x < grey.width(); ++x) {
                sum += line[x];
                squares += double(line[x]) * line[x];
            }
        }
        const double mean = sum / n;
        // On a page of one colour, rounding can leave a tiny negative variance; without the lower
        // bound the square root would be NaN.
        return std::sqrt(qMax(0.0, squares / n - mean * mean));
    }

private slots:
    void initTestCase()
    {
        // The controls style is fixed once QML that uses the controls has been loaded, so it is
        // chosen before any engine exists.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
        PlatformInfo::setApplicationDir(source);
        QVERIFY(AssetManager::registerFonts(source + "/assets/fonts"));
        AssetManager::instance().loadFolder(source + "/assets/textures/common");
        AssetManager::instance().loadFolder(source + "/assets/textures/uhd");
        // The pictures load in the background. Waiting here keeps the slots from drawing views
        // whose pictures are not there yet.
        QTRY_VERIFY_WITH_TIMEOUT(!AssetManager::instance().isLoading(), 20000);
        // Owned by the test object, so it lives through all slots; ViewFactory and the image
        // provider are given this same engine.
        engine = new QQmlEngine(this);
        ViewFactory::setEngine(engine);
        AssetManager::registerImageProvider(*engine);
        // The stage has the size of the windows the slots open. The scale factor is one third: a
        // length of 300 in a layout 1242 wide comes to 100 here.
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
    }

    // The news page as the app makes it: the article view made on a page that is
    // already on the window. Each article of the run, not only the first, is drawn.
    void articlePagesDrawEveryArticleOfTheRun()
    {
        QVERIFY2(fx.start(), qPrintable(fx.server.errorText()));
        fx.reset();
        // Nothing in this slot advances the frame clock by hand, so it has to run by itself.
        FrameClock::instance().setManual(false);
        Constants::SELECTED_SPORT_ID = 1;
        QQuickWindow window;
        window.resize(414, 896);
        window.setColor(QColor(0x1F252B));
        window.show();
        // The window must be on the screen before the first page is made, as that order is part of
        // what is tested.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<std::pair<QString, QString>> articles{
            {"801", "Herons Roll Past Rivals"}, {"802", "Week in Review: Football"}, {"803", "Senior Spotlight"}};
        for (const auto &[id, title] : articles) {
            auto page = std::make_unique<NewsDetailScreen>(window.contentItem());
            page->setSize({414, 896});
            page->setNewsId(id);
            page->initialize();
            QTRY_VERIFY_WITH_TIMEOUT(PointerHarness::itemIn<RichTextNewsGadget>(&*page, "newsView")
                                         && PointerHarness::itemIn<RichTextNewsGadget>(&*page, "newsView")->isVisible(),
                                     20000);
            // One web view serves all articles. From the second pass on, its parent proves that it
            // has moved from the last page's gadget to this one.
            WebviewLocChangePrevented *view = RichTextNewsGadget::sharedWebView();
            QCOMPARE(view->parentItem(), PointerHarness::itemIn<RichTextNewsGadget>(&*page, "newsView"));
            // The gadget can be visible before the page holds the new text, so the title is
            // polled. The 'none' branch keeps a page without that element from raising a script
            // error, and the polling goes on.
            QTRY_COMPARE_WITH_TIMEOUT(
                js(view, "document.getElementById('title') ? document.getElementById('title').textContent : 'none'")
                    .toString(),
                title, 10000);
            QVERIFY(js(view, "document.getElementById('content').textContent").toString().contains("busy week"));
            // Drawn on the screen, not only in the page: text on the page's background.
            QTRY_VERIFY_WITH_TIMEOUT(greySpread(window.grabWindow()) > 8, 10000);
            // Saved on the last pass, when the shared view has already been through two earlier
            // pages.
            if (id == "803")
                save(window, "media-article.png");
            // Ends the page while it is still whole; the unique_ptr then deletes it before the
            // next pass creates its successor.
            page->dispose();
        }
    }

    // Each way for the content to run script writes its own number to window.ran: 1 a script
    // element, 2 an error handler, 3 a javascript link, 4 a quote that closes a call early. One
    // check that window.ran is undefined therefore covers all four.
    void articleWithHostileContent()
    {
        QList<QUrl> opened;
        // Links are recorded here instead of reaching the system's browser or mail program. The
        // lambda refers to the local list, so the opener is taken out again at the end of the
        // slot.
        PlatformInfo::setUrlOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        QQuickWindow window;
        window.resize(414, 896);
        window.show();
        auto *article = new RichTextNewsGadget;
        article->setParentItem(window.contentItem());
        article->setSize({414, 800});
        article->setNewsTitle(QStringLiteral("It's \"late\" \\ 100%"));
        article->setContent(QStringLiteral("<p id=\"p\">Quote ' and %27 and %0A and \n line</p>"
                                           "<script>window.ran = 1</script>"
                                           "<img src=\"x\" onerror=\"window.ran = 2\">"
                                           "<a id=\"js\" href=\"javascript:window.ran=3\">js</a>"
                                           "<a id=\"file\" href=\"file:///etc/passwd\">file</a>"
                                           "<a id=\"web\" href=\"https://example.org/x?a=1\">web</a>"
                                           "<a id=\"mail\" href=\"mailto:coach@example.org\">mail</a>"
                                           "');window.ran=4;('"));
        article->setAuthor(QStringLiteral("O'Neil"));
        article->setHeaderImageUrl({});
        article->setDate(QStringLiteral("May 1 2024"));
        article->drawData();
        QTRY_VERIFY_WITH_TIMEOUT(RichTextNewsGadget::templateIsLoaded(), 20000);
        QTRY_VERIFY(article->isVisible());
        WebviewLocChangePrevented *view = RichTextNewsGadget::sharedWebView();
        QTRY_COMPARE_WITH_TIMEOUT(js(view, "document.getElementById('date').textContent").toString(),
                                  QStringLiteral("May 1 2024"), 10000);

        // Drawn, with the visible replacements, and no script of the content run.
        QCOMPARE(js(view, "document.getElementById('title').textContent").toString(),
                 QStringLiteral("It\u2018s \"late\" \\ 100%"));
        QCOMPARE(js(view, "document.getElementById('byline').textContent").toString(),
                 QStringLiteral("By O\u2018Neil"));
        // The percent sequences must arrive as typed. If the content were URL-decoded on its way
        // into the page, %27 would have become a quote and %0A a line break.
        QVERIFY(js(view, "document.getElementById('p').textContent").toString().contains("%27 and %0A"));
        // The empty header address set above must hide the picture's element, not leave a broken
        // picture.
        QCOMPARE(js(view, "document.getElementById('header').style.display").toString(), QStringLiteral("none"));
        QTest::qWait(300); // the broken picture's error has fired by now
        QCOMPARE(js(view, "typeof window.ran").toString(), QStringLiteral("undefined"));
        // The getter returns the title with its replacement made, as an entity; the page shows
        // that entity as the character U+2018 compared above.
        QVERIFY(article->newsTitle().toString().contains("&lsquo;"));

        // Only web, mail and phone links go outside; nothing navigates the page.
        for (const char *id : {"js", "file", "web", "mail"}) {
            js(view, QStringLiteral("document.getElementById('%1').click()").arg(QLatin1String(id)));
            QTest::qWait(300); // one navigation at a time
        }
        // Four clicks may give only two openings. The count is waited for first, then the whole
        // list is compared, so order and addresses matter as well.
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 10000);
        QCOMPARE(opened, (QList<QUrl>{QUrl("https://example.org/x?a=1"), QUrl("mailto:coach@example.org")}));
        // Asked again because the javascript link, number 3, has been clicked only since the first
        // check. The title check that follows shows that the article is still the loaded page.
        QCOMPARE(js(view, "typeof window.ran").toString(), QStringLiteral("undefined"));
        QVERIFY(js(view, "document.getElementById('title') !== null").toBool());

        // The refresh control asks once; links are ignored until the next draw.
        QSignalSpy refresh(article, &RichTextNewsGadget::newsRefreshRequested);
        js(view, "document.getElementById('refresh').click()");
        QTRY_COMPARE_WITH_TIMEOUT(refresh.count(), 1, 10000);
        js(view, "document.getElementById('web').click()");
        // That nothing happens gives no signal to wait for, so a fixed pause leaves time for a
        // wrong opening to show up in the counts.
        QTest::qWait(300);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(refresh.count(), 1);

        // A second article view in the run draws, on the template loaded again
        // into the engine view its window made.
        delete article;
        auto *second = new RichTextNewsGadget;
        second->setParentItem(window.contentItem());
        second->setSize({414, 800});
        second->setContent(QStringLiteral(""));
        second->drawData();
        QTRY_VERIFY_WITH_TIMEOUT(second->isVisible(), 10000);
        // The scripts below still go through the pointer taken while the first article was shown,
        // so they rely on the shared view outliving the gadget that held it.
        QCOMPARE(RichTextNewsGadget::sharedWebView()->parentItem(), second);
        // The empty content has no such link. The guard makes this a click only while the first
        // article's text is still in the page, and no script error otherwise.
        js(view, "document.getElementById('web') && document.getElementById('web').click()");
        QTRY_VERIFY(
            js(view,
               "document.getElementById('content') !== null && document.getElementById('content').innerHTML === ''")
                .toBool());
        // The second article sets no date, so the first one's "May 1 2024" must be gone.
        QCOMPARE(js(view, "document.getElementById('date').textContent").toString(), QString());
        PlatformInfo::setUrlOpener({});
        delete second;
    }

    void photoViewerScreenshot()
    {
        PictureServer pictures;
        QTemporaryDir storage;
        // The storage folder is temporary and is removed with all its files when the slot ends.
        PlatformInfo::setAppStorageDir(storage.path());
        PhotoDownloadQueue queue;
        // Constants holds a plain pointer to this local queue, so each slot that shows a PhotoView
        // sets its own. The queue is declared before the window and is therefore destroyed after
        // it.
        Constants::photoDownloadQueue = &queue;
        QQuickWindow window;
        window.resize(414, 896);
        window.setColor(Qt::darkGreen); // the screen beneath shows through the 0.8 shade
        QVariantList photos;
        for (int i = 0; i < 3; ++i)
            photos.append(QVariantMap{{"photo_id", i},
                                      {"photo_large", pictures.url(QStringLiteral("/a/1200x800-%1/p%1.jpg").arg(i))}});
        // Opens on the middle one of three photos, so there is a neighbour on either side.
        PhotoView *view = PhotoView::create(nullptr, photos, 1);
        view->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(view->actionsActive(), 10000);
        QTest::qWait(200);
        save(window, "media-photoviewer.png");
        const QImage shot = window.grabWindow();
        // The photo (JPEG blue) fills the stage width in the middle.
        const QColor middle = shot.pixelColor(207, 448);
        // The point (207, 448) is the centre of the 414 by 896 window. The dark green behind has
        // no blue at all, so a missing photo fails the first condition; limits are used because
        // JPEG does not keep colours exactly.
        QVERIFY2(middle.blue() > 150 && middle.red() < 80, qPrintable(middle.name()));
        view->close();
    }

    void failedPhotoScreenshot()
    {
        PhotoDownloadQueue queue;
        Constants::photoDownloadQueue = &queue;
        QQuickWindow window;
        window.resize(414, 896);
        window.setColor(Qt::darkGreen);
        // This address does not lead to a picture, so the centre item must stop loading and show
        // its sentence instead of waiting on.
        PhotoView *view =
            PhotoView::create(nullptr, {QVariantMap{{"photo_id", 1}, {"photo_large", "javascript:alert(1)"}}}, 0);
        view->setParentItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!PhotoViewItems::loading(*view, "center"), 10000);
        QTest::qWait(200);
        save(window, "media-photoviewer-failed.png");
        // The sentence is drawn in white across the middle of the screen.
        const QImage shot = window.grabWindow();
        int white = 0;
        // The grabbed image is in device pixels, so the band from 400 to 500 is scaled: at a ratio
        // of 2 it covers rows 800 to 999. Dark green has a lightness of 64 and is not counted.
        for (int y = 400 * shot.devicePixelRatio(); y < 500 * shot.devicePixelRatio(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                white += shot.pixelColor(x, y).lightness() > 200 ? 1 : 0;
        QVERIFY2(white > 100, qPrintable(QString::number(white)));
        view->close();
    }

    void playerPageScreenshot()
    {
        SampleServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        // Sends the player page's request to the local sample server; the host is emptied again at
        // the end of the slot.
        Constants::PLAYER_HOST = server.rootUrl();
        QQuickWindow window;
        window.resize(414, 896);
        window.setColor(Qt::darkGreen);
        VideoView *view =
            VideoView::create(nullptr, QStringLiteral("https://youtu.be/dQw4w9WgXcQ"), QStringLiteral("youtube"));
        view->setParentItem(window.contentItem());
        // Attached before the first wait, so a page that finishes early is still recorded.
        QSignalSpy loaded(view->webView(), &WebSurface::loadFinished);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Looks at the newest load and its address, so that another page finishing first does not
        // end the wait.
        QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty() && loaded.last().at(1).toUrl().path() == "/players/youtube.php",
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(view->overlayAlpha() == 1, 5000);
        QTest::qWait(500);
        save(window, "media-player.png");
        // At full overlay alpha the corner must be pure black; dark green there would mean that
        // the window shows through or is not covered to its edge.
        QCOMPARE(QColor(window.grabWindow().pixel(5, 5)), QColor(Qt::black));
        view->close();
        Constants::PLAYER_HOST = QString();
    }
};

APP_WEB_TEST_MAIN(TestMediaWeb)

#include "tst_media_web.moc"
