// The photo pipeline (decoding on white, JPEG and Base64, the crop tool's
// geometry and capture) and the session and store rules of the web client.
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "platform/PlatformInfo.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"
#include "views/photo/Base64.h"
#include "views/photo/CropingTool.h"
#include "views/photo/ImportImageFromGallery.h"
#include "views/photo/ZoomingWithMask.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Checks the photo classes and the web client's storage and request rules directly, without a
// window. Pictures are made in memory or in a temporary folder, and encoded() supplies file bytes
// for the decoder. Animations run on a manual FrameClock, so a test moves time with advance() and
// can look at a snap-back part way, while file reading still needs the event loop and is polled.
// The clock, the storage folder, the stage size and the loading hook are shared state:
// initTestCase() sets the first three, and tests that install the hook clear it.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
} // namespace

class TestPhoto : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

    // A fitted picture of w by h pixels in a 414-unit square.
    std::unique_ptr<ZoomingWithMask> fitted(int w, int h)
    {
        // The fitted picture covers the square from edge to edge along its shorter side, so a
        // 50x50 one starts at (0, 0) with a width of 414.
        auto zoom = std::make_unique<ZoomingWithMask>();
        QImage picture(w, h, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        zoom->active(picture, 414, 414);
        return zoom;
    }
    // Half a second in one step, longer than the longest snap-back tested here, which takes 0.3.
    static void settle() { FrameClock::instance().advance(0.5); }

private slots:
    void initTestCase()
    {
        // From here animation time stands still except where a test advances it, which makes the
        // timing checks exact.
        FrameClock::instance().setManual(true);
        QVERIFY(dir.isValid());
        // Keeps the stored values of these tests in the temporary folder. It has to precede the
        // first write to the store.
        Shared_Object::setStorageDir(dir.path());
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
    }

    void transparentFileArrivesOnWhite()
    {
        QImage picture(8, 6, QImage::Format_ARGB32);
        // Transparent pixels are black underneath, so merely dropping the alpha channel would give
        // black. The white expected below proves that the picture was laid on a white ground.
        picture.fill(Qt::transparent);
        picture.setPixelColor(1, 1, Qt::red);
        const QImage decoded = ImportImageFromGallery::decode(encoded(picture, "PNG"), true);
        QCOMPARE(decoded.size(), QSize(8, 6));
        QVERIFY(!decoded.hasAlphaChannel());
        QCOMPARE(decoded.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(decoded.pixelColor(1, 1), QColor(Qt::red));
        // Bytes that are no picture give a null image, which callers can test for.
        QVERIFY(ImportImageFromGallery::decode("not a picture", true).isNull());
    }

    void photoTextIsJpegInStandardBase64()
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(0, 200, 0));
        const QString text = ImportImageFromGallery::getBase64DataFrombitmapData(picture);
        // The standard Base64 alphabet uses plus and slash where the URL form uses minus and
        // underscore. Line breaks are ruled out too.
        QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('-'))
                && !text.contains(QLatin1Char('_')));
        const QByteArray jpeg = QByteArray::fromBase64(text.toLatin1());
        // A JPEG file starts with the marker FF D8, and the next marker begins with FF.
        QCOMPARE(QString::fromLatin1(jpeg.left(3).toHex()), QStringLiteral("ffd8ff"));
        QBuffer buffer;
        buffer.setData(jpeg);
        QImageReader reader(&buffer, "jpeg");
        QCOMPARE(reader.size(), QSize(40, 30));
        // Two bytes chosen to need both special characters: their bits split into 62, 63 and 60,
        // which are "+", "/" and "8", and one "=" pads the group to four.
        QCOMPARE(Base64::encodeByteArray(QByteArray("\xfb\xff", 2)), QStringLiteral("+/8="));
    }

    // The desktop pick: the hook opens the crop tool once the file is read,
    // the callback gets the picture; an unreadable file ends with failed().
    void desktopPick()
    {
        const QString good = dir.filePath(QStringLiteral("p.png"));
        QImage picture(5, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(good));
        const QString bad = dir.filePath(QStringLiteral("bad.png"));
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The name ends in .png but the content is no picture, so reading succeeds and decoding
        // fails.
        f.write("junk");
        f.close();

        int hooks = 0;
        // The hook is global and refers to a local counter, so it must be cleared before this test
        // returns.
        Constants::showImageLoading = [&hooks] { ++hooks; };
        ImportImageFromGallery importer;
        QSignalSpy browse(&importer, &ImportImageFromGallery::browseRequested);
        QSignalSpy failed(&importer, &ImportImageFromGallery::failed);
        QImage got;
        importer.ImageSeletion(
            QStringLiteral("bitmap"), [&got](const QImage &b) { got = b; }, QStringLiteral("DESKTOP"));
        // The request comes during the call itself, so no waiting is needed. The test then plays
        // the dialog by calling fileSelected() or browseCancelled().
        QCOMPARE(browse.size(), 1);
        QVERIFY(importer.nameFilters().first().contains(QStringLiteral("*.png")));
        importer.fileSelected(QUrl::fromLocalFile(good));
        // The file is read after fileSelected() returns, so the callback's picture is polled for.
        QTRY_VERIFY(!got.isNull());
        QCOMPARE(hooks, 1);
        QCOMPARE(got.pixelColor(2, 2), QColor(Qt::red));

        // A second pick starts clean; a picture that does not decode fails.
        got = QImage();
        importer.ImageSeletion(
            QStringLiteral("bitmap"), [&got](const QImage &b) { got = b; }, QStringLiteral("DESKTOP"));
        // Starting a pick must drop the previous picture at once, before another file is chosen.
        QVERIFY(importer.bitmap().isNull());
        importer.fileSelected(QUrl::fromLocalFile(bad));
        QTRY_COMPARE(failed.size(), 1);
        // The count rises even though the picture is bad, because the hook runs once the file has
        // been read. Refused files, tested below, never get that far.
        QCOMPARE(hooks, 2);
        QVERIFY(got.isNull());

        // A cancel ends the pick: a late answer is not taken.
        importer.ImageSeletion(
            QStringLiteral("bitmap"), [&got](const QImage &b) { got = b; }, QStringLiteral("DESKTOP"));
        importer.browseCancelled();
        importer.fileSelected(QUrl::fromLocalFile(good));
        // Something that must not happen cannot be polled for, so the test gives a late read 100
        // ms to show itself.
        QTest::qWait(100);
        QVERIFY(got.isNull());
        QCOMPARE(hooks, 2);
        Constants::showImageLoading = {};
    }

    // A file that has no end (a pipe, a device) or is over the cap is not
    // read: the pick ends with failed() and the crop tool never opens.
    void endlessFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("device") << "device";
        QTest::newRow("too big") << "big";
    }
    void endlessFilesAreRefused()
    {
        QFETCH(QString, kind);
        // The "device" case reads from here, where data never runs out. The other kinds replace
        // the path.
        QString path = QStringLiteral("/dev/zero");
        if (kind == QLatin1String("pipe")) {
            path = dir.filePath(QStringLiteral("pipe"));
            // A named pipe without a writer: simply opening it for reading would block.
            // encodeName() gives the path in the form the system call expects.
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == QLatin1String("big")) {
            path = dir.filePath(QStringLiteral("big.png"));
            QFile big(path);
            QVERIFY(big.open(QIODevice::WriteOnly));
            // Sets the size to one byte over the cap without writing any content.
            QVERIFY(big.resize(ImportImageFromGallery::MAX_FILE_BYTES + 1));
        }
        int hooks = 0;
        Constants::showImageLoading = [&hooks] { ++hooks; };
        ImportImageFromGallery importer;
        QSignalSpy failed(&importer, &ImportImageFromGallery::failed);
        importer.ImageSeletion(
            QStringLiteral("bitmap"), [](const QImage &) {}, QStringLiteral("DESKTOP"));
        importer.fileSelected(QUrl::fromLocalFile(path));
        QTRY_COMPARE(failed.size(), 1);
        // No call of the hook shows that the refusal came before the crop tool would have opened.
        QCOMPARE(hooks, 0);
        Constants::showImageLoading = {};
        // The device belongs to the system and must stay. The pipe and the big file were made by
        // this test.
        if (kind != QLatin1String("device"))
            QFile::remove(path);
    }

    void fittingKeepsTheShorterSideAtTheSquare_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSizeF>("fittedSize");
        // The shorter side decides the scale: 414 / 100 = 4.14, so 200 pixels become 828. In the
        // wide row 300 pixels become 1242 by the same factor.
        QTest::newRow("tall") << QSize(100, 200) << QSizeF(414, 828);
        QTest::newRow("wide") << QSize(300, 100) << QSizeF(1242, 414);
        QTest::newRow("square") << QSize(50, 50) << QSizeF(414, 414);
    }
    void fittingKeepsTheShorterSideAtTheSquare()
    {
        QFETCH(QSize, picture);
        QFETCH(QSizeF, fittedSize);
        auto zoom = fitted(picture.width(), picture.height());
        QCOMPARE(zoom->pictureRect().size(), fittedSize);
        QCOMPARE(zoom->pictureRect().center(), QPointF(207, 207));
        // Zoom counts from the fitted size, so it is 1 here whatever the scale from pixels to
        // units.
        QCOMPARE(zoom->zoom(), 1.0);
    }

    // What a release brings back: (picture, drag, pinch ratio) -> rectangle.
    void releaseSnapsBack_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPointF>("drag");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QRectF>("expected");
        // Fitted, this picture starts at y = 207 - 414 = -207. Dragged down by 100 it spans -107
        // to 721, which still covers the square, so nothing snaps.
        QTest::newRow("tall moved down stays")
            << QSize(100, 200) << QPointF(0, 100) << 1.0 << QRectF(0, -107, 414, 828);
        QTest::newRow("tall moved sideways") << QSize(100, 200) << QPointF(60, 0) << 1.0 << QRectF(0, -207, 414, 828);
        // The drag puts the top at -707 and the bottom at 121, which leaves a gap below. The
        // bottom edge returns to 414, so the top rests at 414 - 828 = -414.
        QTest::newRow("tall bottom gap") << QSize(100, 200) << QPointF(0, -500) << 1.0 << QRectF(0, -414, 414, 828);
        // The width of 1242 is centred at x = 207 - 621 = -414 and stays there. Only the vertical
        // shift is undone.
        QTest::newRow("wide moved up") << QSize(300, 100) << QPointF(0, -50) << 1.0 << QRectF(-414, 0, 1242, 414);
        QTest::newRow("dragged far right") << QSize(50, 50) << QPointF(900, 0) << 1.0 << QRectF(0, 0, 414, 414);
        QTest::newRow("pinched small") << QSize(50, 50) << QPointF() << 0.5 << QRectF(0, 0, 414, 414);
        // The zoom of 8 is brought back to 6 around the centre: the width is 2484 and the left
        // edge 207 - 1242 = -1035.
        QTest::newRow("pinched beyond six")
            << QSize(50, 50) << QPointF() << 8.0 << QRectF(207 - 207 * 6, 207 - 207 * 6, 414 * 6, 414 * 6);
    }
    void releaseSnapsBack()
    {
        QFETCH(QSize, picture);
        QFETCH(QPointF, drag);
        QFETCH(double, ratio);
        QFETCH(QRectF, expected);
        auto zoom = fitted(picture.width(), picture.height());
        // A ratio of 1 stands for "no pinch", so those rows test the drag alone.
        if (ratio != 1.0)
            zoom->pinch(QPointF(207, 207), QPointF(207, 207), ratio);
        zoom->dragBy(drag);
        zoom->release();
        settle();
        const QRectF r = zoom->pictureRect();
        QVERIFY2(qAbs(r.x() - expected.x()) < 0.01 && qAbs(r.y() - expected.y()) < 0.01
                     && qAbs(r.width() - expected.width()) < 0.01,
                 qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    void snapTakesItsTime()
    {
        auto zoom = fitted(50, 50);
        // Opens a gap of 100 at the left edge, which the release has to close.
        zoom->dragBy({100, 0});
        zoom->release();
        FrameClock::instance().advance(0.1);
        QVERIFY(zoom->pictureRect().left() > 0);
        // Brings the total to 0.21 s, just past the 0.2 s an edge snap takes.
        FrameClock::instance().advance(0.11);
        QCOMPARE(zoom->pictureRect().left(), 0.0);
    }

    // Each snap-back takes its own time and easing, each axis of an edge
    // snap its own: halfway through, the share of the way covered across
    // and down, and the end at the full duration.
    void snapBackPace_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QPointF>("drag");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<bool>("doubleTap");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("across");
        QTest::addColumn<int>("down");
        // The easings travel through the data table as ints and are turned back into Easing for
        // the comparison.
        const int linear = int(Easing::Linear), out = int(Easing::EaseOut);
        // The drag in both directions makes sure that each axis has a distance to cover and so a
        // pace to measure.
        QTest::newRow("double tap") << QSize(50, 50) << QPointF(30, 20) << 3.0 << true << 0.3 << linear << linear;
        QTest::newRow("below fitted size") << QSize(50, 50) << QPointF(30, 20) << 0.5 << false << 0.2 << out << out;
        QTest::newRow("beyond six") << QSize(50, 50) << QPointF(30, 20) << 8.0 << false << 0.3 << out << out;
        // The left edge stands at 60 and the bottom edge at -207 - 500 + 828 = 121, so one corner
        // move closes two gaps. The left gap closes linearly, the bottom gap eases out.
        QTest::newRow("left gap, bottom gap")
            << QSize(100, 200) << QPointF(60, -500) << 1.0 << false << 0.2 << linear << out;
        // The mirror case: the right edge stands at 354 and the top at 93. Here the horizontal
        // move eases out and the vertical one is linear.
        QTest::newRow("right gap, top gap")
            << QSize(100, 200) << QPointF(-60, 300) << 1.0 << false << 0.2 << out << linear;
    }
    void snapBackPace()
    {
        QFETCH(QSize, picture);
        QFETCH(QPointF, drag);
        QFETCH(double, ratio);
        QFETCH(bool, doubleTap);
        QFETCH(double, seconds);
        QFETCH(int, across);
        QFETCH(int, down);
        // Where the picture stands when let go, and where it comes to rest.
        const auto letGo = [&] {
            auto zoom = fitted(picture.width(), picture.height());
            if (ratio != 1.0)
                zoom->pinch(QPointF(207, 207), QPointF(207, 207), ratio);
            zoom->dragBy(drag);
            return zoom;
        };
        // The first run goes to the end and only supplies the start and rest positions. A second
        // picture in the same state is then stopped halfway and measured against them.
        auto zoom = letGo();
        const QPointF from = zoom->pictureRect().topLeft();
        doubleTap ? zoom->doubleTap() : zoom->release();
        settle();
        const QPointF to = zoom->pictureRect().topLeft();

        auto again = letGo();
        doubleTap ? again->doubleTap() : again->release();
        FrameClock::instance().advance(seconds / 2);
        const QPointF half = again->pictureRect().topLeft();
        // The part of the way from a to b that c has covered: from 60 to 0, a position of 30 gives
        // 0.5. The comparison first avoids dividing by zero on an axis that does not move.
        const auto share = [](double a, double b, double c) { return qFuzzyCompare(a, b) ? 1.0 : (c - a) / (b - a); };
        QVERIFY(qAbs(share(from.x(), to.x(), half.x()) - FrameClock::ease(Easing(across), 0.5)) < 0.02);
        QVERIFY(qAbs(share(from.y(), to.y(), half.y()) - FrameClock::ease(Easing(down), 0.5)) < 0.02);
        // Stops 5 ms short of the full duration, where the animation must still run. The next step
        // goes 5 ms past it, so the end is pinned to a 10 ms span.
        FrameClock::instance().advance(seconds / 2 - 0.005);
        QVERIFY(again->isAnimating());
        FrameClock::instance().advance(0.01);
        QVERIFY(!again->isAnimating());
        QCOMPARE(again->pictureRect().topLeft(), to);
    }

    void pinchKeepsThePointUnderTheFingers()
    {
        auto zoom = fitted(50, 50);
        zoom->pinch(QPointF(100, 100), QPointF(120, 110), 2);
        // The picture point at (100, 100) before lies under (120, 110) now.
        const QRectF r = zoom->pictureRect();
        // Twice the fitted width of 414. The left edge has to be 120 - 200 = -80 and the top 110 -
        // 200 = -90 for the picture point to follow the fingers.
        QCOMPARE(r.width(), 828.0);
        QCOMPARE(QPointF(r.x() + 100 * 2, r.y() + 100 * 2), QPointF(120, 110));
    }

    void doubleTapReturnsOnlyWhenZoomed()
    {
        auto zoom = fitted(50, 50);
        // Moves the picture without zooming it. A double tap must then start nothing, although the
        // picture is off its place.
        zoom->dragBy({-3, 0});
        zoom->doubleTap();
        QVERIFY(!zoom->isAnimating());
        zoom->pinch(QPointF(207, 207), QPointF(207, 207), 3);
        zoom->doubleTap();
        FrameClock::instance().advance(0.31);
        QCOMPARE(zoom->zoom(), 1.0);
        // The return also undoes the earlier drag of 3 units, not just the zoom.
        QCOMPARE(zoom->pictureRect().center(), QPointF(207, 207));
    }

    void touchesBeginInsideTheCircleOnly()
    {
        auto zoom = fitted(50, 50);
        QVERIFY(zoom->contains({207, 207}));
        // The circle has a radius of 207 around (207, 207). This point is 206 from the centre and
        // inside, while (10, 10) is about 279 away and outside, though still in the square.
        QVERIFY(zoom->contains({1, 207}));
        QVERIFY(!zoom->contains({10, 10}));
    }

    // The capture is the whole square, corners too; the result gets the
    // texture it was given; the tool goes.
    void captureHandsTheSquareBack()
    {
        QImage picture(100, 200, QImage::Format_RGB32);
        picture.fill(Qt::green);
        // Created with new and not deleted here, because the tool removes itself after the
        // capture.
        auto *tool = new CropingTool;
        QImage texture, bitmap;
        tool->crop([&](const QImage &t, const QImage &b) {
            texture = t;
            bitmap = b;
        });
        QVERIFY(tool->isWaiting());
        tool->capture(); // nothing to capture while waiting
        QVERIFY(bitmap.isNull());
        tool->addTexture(picture);
        QVERIFY(!tool->isWaiting());
        QPointer<CropingTool> alive(tool);
        tool->capture();
        // The capture is measured in image pixels, so the 414-unit square is multiplied by the
        // content scale.
        QCOMPARE(bitmap.size(), QSize(414, 414) * CropingTool::contentScale());
        // The corner lies outside the circle, so its green shows that the circle does not cut the
        // capture.
        QCOMPARE(bitmap.pixelColor(0, 0), QColor(Qt::green));
        QCOMPARE(texture, picture);
        // The tool may outlive the capture() call by a turn of the event loop, so its end is
        // polled through the guarded pointer.
        QTRY_VERIFY(!alive);
    }

    void sessionTokenTravelsSafelyOnly_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("sent");
        QTest::newRow("https") << "https://service.example/v5" << true;
        QTest::newRow("loopback") << "http://127.0.0.1:8080/v5" << true;
        QTest::newRow("localhost") << "http://localhost/v5" << true;
        QTest::newRow("ipv6 loopback") << "http://[::1]/v5" << true;
        QTest::newRow("plain http") << "http://service.example/v5" << false;
        // The host merely begins like the loopback address, so a check on the start of the name
        // would wrongly send the token.
        QTest::newRow("lookalike") << "http://127.0.0.1.example/v5" << false;
    }
    void sessionTokenTravelsSafelyOnly()
    {
        QFETCH(QString, url);
        QFETCH(bool, sent);
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QStringLiteral("abc123"));
        const QNetworkRequest request = WebTransfer::networkRequest({QUrl(url)});
        // rawHeader() gives an empty array for a header that is not set, which is what the unsent
        // rows expect.
        QCOMPARE(request.rawHeader("Authorization"), sent ? QByteArray("Bearer abc123") : QByteArray());
        // With an empty token no header may be added, even for an address that would otherwise get
        // one. This also clears the store for the next row.
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, {});
        QVERIFY(WebTransfer::networkRequest({QUrl(url)}).rawHeader("Authorization").isEmpty());
    }

    void storesAreTheUsersAlone()
    {
        Shared_Object::updateOther(QStringLiteral("email"), QStringLiteral("x@example.org"));
        // Without this the file might not exist yet when its permissions are read below.
        Shared_Object::flush(); // the file is written off the GUI thread
        const QFileInfo folder(Shared_Object::storeFolder());
        // Qt keeps group rights in the 0x0070 bits and those of others in 0x0007, so the mask
        // covers read, write and execute for both.
        QCOMPARE(int(folder.permissions()) & 0x0077, 0); // nothing for group and others
        const QFileInfo file(Shared_Object::storeFolder() + QStringLiteral("/local.ini"));
        QVERIFY(file.exists());
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        // The owner must still be able to read the file, so a file with no rights at all does not
        // pass.
        QVERIFY(file.permissions() & QFile::ReadOwner);
    }
};

QTEST_MAIN(TestPhoto)
#include "tst_photo.moc"
