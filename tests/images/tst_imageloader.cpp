/*
 * Runs ImageLoader, CacheableImageLoader, TextureCache and LoaderCustom against local test servers
 * and, for drawing and taps, against a real window. Pictures reach a loader directly through
 * setSource, from a named AssetManager texture, or over HTTP; results are read back as grabbed
 * pixels, picture sizes and counted signals. Spies are attached before the load they watch, since
 * a cached picture can complete inside loadUrl itself. QTRY_ checks run the event loop until a
 * result arrives, while a plain QCOMPARE or QVERIFY right after a call demands that the effect is
 * already there.
 */
#include "PictureServer.h"
#include "RawAnswerServer.h"
#include "images/AssetManager.h"
#include "images/CacheableImageLoader.h"
#include "images/ImageLoader.h"
#include "utils/LoaderCustom.h"
#include "utils/TextureCache.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

// Links the statically built QML module into this executable; without it "import Athletics" in
// usableFromQml would not resolve.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

class TestImageLoader : public QObject
{
    Q_OBJECT
private slots:
    // Two loaders of equal size are stacked, the later child on top. The lower one has a listener
    // from the start, the upper one gains its listener halfway through, so the same click is
    // expected to land on different items.
    void drawsAndReportsTapsOnlyToListeners()
    {
        QQuickWindow window;
        window.resize(100, 100);
        int pressesBelow = 0;
        AssetManager assets;
        ImageLoader below(&assets);
        below.setParentItem(window.contentItem());
        below.setSize(QSizeF(100, 100));
        connect(&below, &ImageLoader::triggered, this, [&] { ++pressesBelow; });
        ImageLoader loader(&assets);
        loader.setParentItem(window.contentItem());
        loader.setSize(QSizeF(100, 100));
        loader.setFillMode(ImageLoader::PreserveAspectFit);
        QImage red(20, 10, QImage::Format_RGB32);
        red.fill(Qt::red);
        loader.setSource(red);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(window.grabWindow().pixelColor(50, 50), QColor(Qt::red));
        // A 20x10 picture fitted into 100x100 is scaled by 5 to 100x50 and centred, so it covers y
        // 25 to 75. The point at y 50 is therefore red, and the point at y 10 shows the window
        // colour.
        QCOMPARE(window.grabWindow().pixelColor(50, 10), window.color()); // fitted: bands above and below

        // Nobody listens on top: the tap reaches the item below.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_COMPARE(pressesBelow, 1);
        // Attaching the spy connects to the signal, and that connection alone makes the upper
        // loader a listener. The next click must then stop there: pressesBelow stays at 1.
        QSignalSpy triggered(&loader, &ImageLoader::triggered);
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50));
        QTRY_COMPARE(triggered.size(), 1);
        QCOMPARE(pressesBelow, 1);
    }

    void showsTheLoadingTextureWhileFetching()
    {
        PictureServer server;
        // The delay keeps the answer back long enough for a frame with the loading texture to be
        // grabbed.
        server.setDelay(100);
        AssetManager assets;
        QImage green(4, 4, QImage::Format_RGB32);
        green.fill(Qt::green);
        assets.addTexture(QStringLiteral("loading"), green);
        QQuickWindow window;
        window.resize(40, 40);
        ImageLoader loader(&assets);
        loader.setParentItem(window.contentItem());
        loader.setSize(QSizeF(40, 40));
        loader.setLoadingTexture(QStringLiteral("loading"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy done(&loader, &ImageLoader::complete);
        loader.loadUrl(server.url(QStringLiteral("/a/8x8/blue.jpg")));
        QTRY_COMPARE(window.grabWindow().pixelColor(20, 20), QColor(Qt::green));
        QTRY_COMPARE(done.size(), 1);
        // JPEG is lossy, so the blue is checked against a threshold instead of an exact colour. It
        // also rules out the green placeholder, whose blue channel is 0.
        QTRY_VERIFY(window.grabWindow().pixelColor(20, 20).blue() > 150);
    }

    void usableFromQml()
    {
        QImage blue(6, 3, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        // Must be registered before create(), because Component.onCompleted calls loadSource while
        // the component is being built. It goes to the shared instance, as the QML loader is given
        // no manager of its own here, and is removed at the end so that later tests do not find
        // it.
        AssetManager::instance().addTexture(QStringLiteral("qmlBlue"), blue);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Athletics\n"
                          "Item { property alias cached: cached\n"
                          "  ImageLoader { fillMode: ImageLoader.PreserveAspectCrop }\n"
                          "  CacheableImageLoader { id: cached; Component.onCompleted: loadSource(\"qmlBlue\") } }",
                          QUrl());
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        auto *cached = root->property("cached").value<CacheableImageLoader *>();
        QVERIFY(cached);
        QCOMPARE(cached->pictureSize(), QSize(6, 3));
        AssetManager::instance().removeTexture(QStringLiteral("qmlBlue"));
    }

    // Four loaders ask for one address: two wait for it, one gives up, one comes after the
    // download has finished. The server may see a single request.
    void sharedTextureCacheFetchesOnce()
    {
        PictureServer server;
        server.setDelay(20);
        AssetManager assets;
        TextureCache cache;
        const QString address = server.url(QStringLiteral("/ads/30x10/banner.jpg"));
        ImageLoader first(&assets), second(&assets), gone(&assets);
        for (ImageLoader *loader : {&first, &second, &gone})
            loader->setTextureCache(&cache);
        QSignalSpy firstDone(&first, &ImageLoader::complete);
        QSignalSpy secondDone(&second, &ImageLoader::complete);
        QSignalSpy goneDone(&gone, &ImageLoader::complete);
        first.loadUrl(address);
        second.loadUrl(address); // joins the download under way
        gone.loadUrl(address);
        // Leaving must affect this loader alone: the shared download has to go on for the other
        // two, and this one must get neither picture nor signal.
        gone.clearSource();
        QVERIFY(first.isLoading());
        QTRY_COMPARE(firstDone.size(), 1);
        QTRY_COMPARE(secondDone.size(), 1);
        QCOMPARE(second.pictureSize(), QSize(30, 10));
        QVERIFY(!gone.hasPicture());
        QCOMPARE(goneDone.size(), 0);

        ImageLoader later(&assets);
        later.setTextureCache(&cache);
        QSignalSpy laterDone(&later, &ImageLoader::complete);
        later.loadUrl(address); // in the cache: shown at once
        // No QTRY_ here: complete has to be emitted before loadUrl returns.
        QCOMPARE(laterDone.size(), 1);
        QCOMPARE(server.requests().size(), 1);
    }

    void failedLoadReportsAnError()
    {
        PictureServer server;
        AssetManager assets;
        ImageLoader loader(&assets);
        // Gives the loader a picture first, so that the check after loadUrl shows the old picture
        // is dropped as soon as a new load begins, not when it fails.
        loader.setSource(QImage(4, 4, QImage::Format_RGB32));
        QSignalSpy failed(&loader, &ImageLoader::ioError);
        loader.loadUrl(server.url(QStringLiteral("/fail/4x4/x.png")));
        QVERIFY(!loader.hasPicture());
        QTRY_COMPARE(failed.size(), 1);
        loader.loadUrl(QStringLiteral("file:///etc/hostname")); // never read from disk
        QTRY_COMPARE(failed.size(), 2);
        QVERIFY(!loader.hasPicture());

        // A refused address replaced at once reports nothing.
        loader.loadUrl(QStringLiteral("qrc:/Athletics/AppWindow.qml"));
        loader.setSource(QImage(4, 4, QImage::Format_RGB32));
        // Gives an error that was posted for later delivery the chance to arrive; without this
        // turn of the event loop the unchanged count would prove nothing.
        QCoreApplication::processEvents();
        QCOMPARE(failed.size(), 2);
        QVERIFY(loader.hasPicture());
    }

    // A failure tells a download that failed from a picture that arrived unreadable.
    void failuresSayWhetherAPictureArrived_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("not found") << "/fail/4x4/x.png" << false;
        QTest::newRow("no picture") << "/junk/4x4/x.png" << true;
    }
    void failuresSayWhetherAPictureArrived()
    {
        QFETCH(QString, path);
        QFETCH(bool, unreadable);
        PictureServer server;
        LoaderCustom loader;
        QSignalSpy failed(&loader, &LoaderCustom::ioError);
        // Starts as the opposite of the expected value, so the final comparison fails if the
        // handler never sets it. The flag is read inside the handler because it has to be right at
        // the moment ioError is emitted.
        bool unreadableWhenTold = !unreadable;
        connect(&loader, &LoaderCustom::ioError, this, [&] { unreadableWhenTold = loader.pictureUnreadable(); });
        loader.load(QUrl(server.url(path)));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(unreadableWhenTold, unreadable);
    }

    // Huge bodies never reach memory and trickling servers cannot hold a download.
    void downloadsHaveASizeLimitAndADeadline_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("bodyBytes");
        QTest::addColumn<int>("trickle");
        // Just 4096 bytes follow the header, far below the limit of 1048576 set in the test, so
        // the refusal has to come from the announced length.
        QTest::newRow("announced 600 MB")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 629145600\r\n\r\n") << 4096 << 0;
        // With no Content-Length the size is unknown beforehand; the 3 MiB must be counted while
        // they arrive and stopped beyond 1 MiB.
        QTest::newRow("unannounced body over the limit")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n") << 3 * 1024 * 1024 << 0;
        // A body of 1000 bytes is well within the size limit, which leaves the deadline to end
        // this load.
        QTest::newRow("trickle past the deadline")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n") << 1000 << 1;
    }
    void downloadsHaveASizeLimitAndADeadline()
    {
        QFETCH(QByteArray, head);
        QFETCH(int, bodyBytes);
        QFETCH(int, trickle);
        RawAnswerServer server;
        server.head = head;
        server.body = QByteArray(bodyBytes, 'x');
        server.trickle = trickle;
        LoaderCustom loader;
        loader.setMaxBytes(1024 * 1024);
        loader.setDeadline(400);
        QSignalSpy failed(&loader, &LoaderCustom::ioError);
        QElapsedTimer clock;
        clock.start();
        loader.load(QUrl(server.url(QStringLiteral("/p.png"))));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 3000);
        // The bound lies well above the deadline of 400 to tolerate a slow machine, yet below the
        // 3000 ms the wait itself would allow.
        QVERIFY(clock.elapsed() < 2500);
        QVERIFY(!loader.isLoading());
    }

    // A big picture is decoded on a worker: the GUI thread keeps running meanwhile.
    void decodingLeavesTheGuiThreadFree()
    {
        RawAnswerServer server;
        QImage big(4000, 4000, QImage::Format_RGB32);
        big.fill(Qt::darkGreen);
        // Scatters single yellow pixels along the diagonal, one in each seventh row, so the
        // picture is not one flat colour.
        for (int y = 0; y < big.height(); y += 7)
            big.setPixelColor(y % big.width(), y, Qt::yellow);
        QByteArray png;
        {
            // The inner scope closes the buffer before png is measured and handed to the server.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter(&buffer, "PNG").write(big);
        }
        server.head = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(png.size()) + "\r\n\r\n";
        server.body = png;
        LoaderCustom loader;
        QSignalSpy done(&loader, &LoaderCustom::complete);
        QElapsedTimer clock;
        qint64 last = 0, longestGap = 0;
        QTimer ticker;
        // A blocked event loop delays this 5 ms timer, so the time between two ticks reveals the
        // block. Ticks at 5, 10 and 170 ms give a longest gap of 160, which would fail the limit
        // of 150. The first gap counts from the start of the clock because last begins at 0.
        connect(&ticker, &QTimer::timeout, this, [&] {
            longestGap = qMax(longestGap, clock.elapsed() - last);
            last = clock.elapsed();
        });
        clock.start();
        ticker.start(5);
        loader.load(QUrl(server.url(QStringLiteral("/big.png"))));
        QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
        QCOMPARE(loader.image().size(), QSize(4000, 4000));
        qInfo("longest pause of the GUI thread: %lld ms", longestGap);
        QVERIFY2(longestGap < 150, qPrintable(QString::number(longestGap)));
    }

    // Loaders waiting on a cache that goes away hear an error.
    void disposedCacheAnswersItsWaiters()
    {
        PictureServer server;
        // Holds the answer back so that the loader is still waiting when the cache is disposed.
        server.setDelay(200);
        AssetManager assets;
        TextureCache cache;
        ImageLoader loader(&assets);
        loader.setTextureCache(&cache);
        QSignalSpy failed(&loader, &ImageLoader::ioError);
        loader.loadUrl(server.url(QStringLiteral("/ads/30x10/banner.jpg")));
        cache.dispose();
        // Checked without waiting: dispose() itself has to deliver the error before it returns.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!loader.isLoading());
    }

    // Banner pictures are decoded to fit their box.
    void cacheDecodesToItsBox()
    {
        PictureServer server;
        AssetManager assets;
        TextureCache cache;
        cache.setDecodeBox(QSize(414, 67));
        ImageLoader loader(&assets);
        loader.setTextureCache(&cache);
        QSignalSpy done(&loader, &ImageLoader::complete);
        loader.loadUrl(server.url(QStringLiteral("/ads/3000x3000/banner.jpg")));
        QTRY_COMPARE(done.size(), 1);
        // The smaller ratio decides: 414/3000 is 0.138 and 67/3000 about 0.022, so the square
        // becomes 67x67. A picture already inside the box keeps its size, as the 100x20 case below
        // shows; nothing is enlarged.
        QCOMPARE(loader.pictureSize(), QSize(67, 67));
        QCOMPARE(TextureCache::fitInBox(QSize(100, 20), QSize(414, 67)), QSize(100, 20));
    }
};

// Creates a GUI application, which the windows and QML items above need.
QTEST_MAIN(TestImageLoader)
#include "tst_imageloader.moc"
