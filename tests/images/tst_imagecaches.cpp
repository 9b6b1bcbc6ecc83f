/*
 * Tests the naming rules and file handling of ImageCacheFiles and the two caches that
 * CacheableTexture builds on them, one for logos and one for photos. An address is turned into a
 * texture name and a file name, and the chosen sport and its id into a folder. Logos are asked for
 * by polling isDownloaded(), which starts a download when nothing is cached, while photos are
 * saved by the caller and looked up later through a callback. File work is partly done by workers,
 * so the tests wait for a signal, a texture or a reply before they look at the results.
 */
#include "CacheFixture.h"
#include "images/CacheableTexture.h"
#include "utils/ImageCacheFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QBuffer>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

class TestImageCaches : public CacheFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row as well, so no row finds files or textures of the
    // one before.
    void init() { resetFixture(); }

    void textureNames_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("qualified");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("sportFile");
        const QString h = QStringLiteral("http://h/");
        QTest::newRow("jpg") << h + "77/pic.jpg"
                             << "77pic"
                             << "pic"
                             << "77pic.jpg";
        // The longer extension needs a cut of five characters, dot included; with four, the name
        // would end in a stray dot.
        QTest::newRow("jpeg cuts five") << h + "logos/crest.jpeg"
                                        << "logoscrest"
                                        << "crest"
                                        << "logoscrest.jpeg";
        QTest::newRow("JPEG") << h + "x/PIC.JPEG"
                              << "xPIC"
                              << "PIC"
                              << "xPIC.JPEG";
        // Only extensions wholly in small or wholly in capital letters count as a format. For
        // others the full address serves as the qualified name.
        QTest::newRow("mixed case is no format") << h + "x/pic.Jpg" << h + "x/pic.Jpg"
                                                 << "pic"
                                                 << "xpic.Jpg";
        // The plain name loses its last four characters whatever they are: here that is the query
        // ?v=2, so a.png remains.
        QTest::newRow("query keeps the address") << h + "x/a.png?v=2" << h + "x/a.png?v=2"
                                                 << "a.png"
                                                 << "xa.png?v=2";
        // Cutting four characters from a name of three leaves nothing, so the plain name is empty.
        // The qualified name falls back to the address and stays usable as a key.
        QTest::newRow("no extension") << h + "x/img" << h + "x/img"
                                      << ""
                                      << "ximg";
    }
    void textureNames()
    {
        QFETCH(QString, address);
        QFETCH(QString, qualified);
        QFETCH(QString, plain);
        QFETCH(QString, sportFile);
        QCOMPARE(ImageCacheFiles::folderQualifiedName(address), qualified);
        QCOMPARE(ImageCacheFiles::plainName(address), plain);
        QCOMPARE(ImageCacheFiles::sportImageFileName(address), sportFile);
    }

    void cacheFolders_data()
    {
        QTest::addColumn<QString>("sport");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QString>("sportFolder");
        QTest::addColumn<QString>("photoFolder");
        QTest::newRow("number") << "Football" << QVariant(12) << "downloadedTexture_Football_12"
                                << "downloadedPhotos_Football_12";
        // An id may come as a number or as text; both must lead to the same folder, or pictures
        // would be cached twice.
        QTest::newRow("numeric text") << "Football" << QVariant("12") << "downloadedTexture_Football_12"
                                      << "downloadedPhotos_Football_12";
        // The sport folder leaves out an id that is not there, while the photo folder writes it as
        // null. The doubled underscore surrounds the empty sport name.
        QTest::newRow("nothing chosen") << "" << QVariant() << "downloadedTexture_"
                                        << "downloadedPhotos__null";
        QTest::newRow("empty id") << "Golf" << QVariant("") << "downloadedTexture_Golf"
                                  << "downloadedPhotos_Golf_";
        // The sport folder takes only numeric ids, but the photo folder appends any text.
        QTest::newRow("text id") << "Golf" << QVariant("abc") << "downloadedTexture_Golf"
                                 << "downloadedPhotos_Golf_abc";
    }
    void cacheFolders()
    {
        QFETCH(QString, sport);
        QFETCH(QVariant, id);
        QFETCH(QString, sportFolder);
        QFETCH(QString, photoFolder);
        Constants::SELECTED_SPORT = sport;
        Constants::SELECTED_SPORT_ID = id;
        QCOMPARE(ImageCacheFiles::sportImageFolder(), sportFolder);
        QCOMPARE(ImageCacheFiles::photoFolder(), photoFolder);
    }

    void cachePathsStayInsideStorage_data()
    {
        QTest::addColumn<QString>("sport");
        QTest::addColumn<QString>("file");
        QTest::newRow("climbing sport") << "../../etc"
                                        << "passwd";
        QTest::newRow("dot-dot file") << "Golf"
                                      << "..";
        QTest::newRow("separators") << "a/b\\c"
                                    << "x/../../y";
        QTest::newRow("control characters") << "Golf\n"
                                            << "p\t.png";
    }
    void cachePathsStayInsideStorage()
    {
        QFETCH(QString, sport);
        QFETCH(QString, file);
        Constants::SELECTED_SPORT = sport;
        const QString path = ImageCacheFiles::filePath(ImageCacheFiles::sportImageFolder(), file);
        QVERIFY(!path.isEmpty());
        // Going up twice from the file must end at the storage root. This proves that the path
        // lies exactly one folder deep, so separators and dot-dot parts in the sport or file name
        // had no effect as path steps.
        QCOMPARE(QFileInfo(QFileInfo(path).absolutePath()).absolutePath(), QDir(storageRoot()).absolutePath());
        // A path may lie in the right place and still be unusable, for example if it names a
        // folder. Writing to it shows that it works as a file.
        QVERIFY(ImageCacheFiles::writeImage(QImage(2, 2, QImage::Format_RGB32), path, "PNG"));
        QVERIFY(QFileInfo(path).isFile());
    }

    void logoCache_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("PNG in capitals") << "/logos/12x12/logo.PNG"
                                         << "logo.PNG"
                                         << "logo" << QByteArray("png");
        // The file keeps its name but not its format: what is not PNG is stored as JPEG, so the
        // extension can't be relied on when reading back.
        QTest::newRow("gif becomes JPEG") << "/logos/12x12/logo.gif"
                                          << "logo.gif"
                                          << "logo" << QByteArray("jpeg");
        QTest::newRow("jpeg") << "/logos/12x12/crest.jpeg"
                              << "crest.jpeg"
                              << "crest" << QByteArray("jpeg");
    }
    void logoCache()
    {
        QFETCH(QString, path);
        QFETCH(QString, file);
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        CacheableTexture cache(m_assets);
        QSignalSpy cached(&cache, &CacheableTexture::logoCached);
        const QString address = m_server->url(path);
        // A null picture means that the logo is not at hand yet; this first call also starts the
        // download.
        QVERIFY(cache.isDownloaded(address).isNull());
        QVERIFY(cache.isDownloaded(address).isNull()); // one download per address at a time
        QTRY_COMPARE(cached.size(), 1);
        QCOMPARE(m_server->requests().size(), 1);
        // Logos go to one folder without sport or id in its name, unlike the sport pictures.
        QCOMPARE(formatOf(storage(QStringLiteral("downloadedTexture/") + file)), format);
        QCOMPARE(cache.isDownloaded(address).size(), QSize(12, 12));
        // The texture is registered under the plain name, without the folder.
        QVERIFY(m_assets->hasTexture(name));
    }

    // A huge logo is kept at the size it can be drawn at, not its own.
    void hugeLogoIsFittedToItsBox()
    {
        CacheableTexture cache(m_assets);
        QSignalSpy cached(&cache, &CacheableTexture::logoCached);
        const QString address = m_server->url("/logos/5000x4000/huge.jpg");
        cache.isDownloaded(address);
        // Twenty million pixels have to be produced, decoded and scaled, which may take longer
        // than the five seconds that QTRY_COMPARE allows by default.
        QTRY_COMPARE_WITH_TIMEOUT(cached.size(), 1, 20000);
        const QImage logo = cache.isDownloaded(address);
        QCOMPARE(logo.size(), QSize(5000, 4000).scaled(CacheableTexture::LOGO_BOX, Qt::KeepAspectRatio));
        QCOMPARE(logo.format(), QImage::Format_ARGB32_Premultiplied);
        // The reader reports the size of the stored file, so this shows that the fitted logo was
        // written, not the original.
        QCOMPARE(QImageReader(storage("downloadedTexture/huge.jpg")).size(), logo.size());
    }

    // The cache key and the fetched address may differ: a sport icon keeps
    // its scheme while the cleaned text names the entry.
    void logoFetchedFromItsOwnAddress()
    {
        CacheableTexture cache(m_assets);
        QSignalSpy cached(&cache, &CacheableTexture::logoCached);
        // Names under .invalid never resolve, so the logo can only have come from the second
        // address.
        const QString key = QStringLiteral("http://cdn.invalid/icons/golf.png");
        QVERIFY(cache.isDownloaded(key, QUrl(m_server->url(QStringLiteral("/icons/8x8/golf.png")))).isNull());
        QTRY_COMPARE(cached.size(), 1);
        // The signal carries the key, not the address fetched, so a listener can match it to what
        // it asked for.
        QCOMPARE(cached.first().first().toString(), key);
        QVERIFY(QFileInfo::exists(storage(QStringLiteral("downloadedTexture/golf.png"))));
        QVERIFY(!cache.isDownloaded(key).isNull());
    }

    void failedLogoIsTriedAgain()
    {
        CacheableTexture cache(m_assets);
        const QString address = m_server->url(QStringLiteral("/fail/8x8/gone.png"));
        cache.isDownloaded(address);
        QTRY_COMPARE(m_server->requests().size(), 1);
        // Calls while the download is under way start nothing; the next one after the failure does.
        QTRY_VERIFY((cache.isDownloaded(address), m_server->requests().size() == 2));
    }

    // Cached pictures are read as their content says, whatever their name
    // ends in; anything else is left to the reader, which refuses it.
    void readImageByContent_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("format"); // written as; empty: not a picture
        QTest::addColumn<bool>("named");        // the content's format was named to the reader
        QTest::newRow("png") << "a.png" << QByteArray("PNG") << true;
        QTest::newRow("png under a jpg name") << "b.jpg" << QByteArray("PNG") << true;
        QTest::newRow("jpeg under a png name") << "c.png" << QByteArray("JPEG") << true;
        // For GIF the function names no format, yet the picture can still be read, because the
        // reader finds the format by itself.
        QTest::newRow("gif") << "d.gif" << QByteArray("GIF") << false;
        QTest::newRow("text") << "e.png" << QByteArray() << false;
    }
    void readImageByContent()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, format);
        QFETCH(bool, named);
        const QString path = storage(file);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        if (format.isEmpty()) {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a picture") > 0);
        } else if (format == "GIF") {
            // Qt reads GIF but writes none: a 6x4 picture as its bytes.
            static const char gif[] = "\x47\x49\x46\x38\x39\x61\x06\x00\x04\x00\xf0\x00\x00\x00\x00\xff\x00\x00\x00"
                                      "\x21\xf9\x04\x00\x00\x00\x00\x00\x2c\x00\x00\x00\x00\x06\x00\x04\x00\x00\x02"
                                      "\x04\x84\x8f\xa9\x57\x00\x3b";
            QFile out(path);
            // The array contains zero bytes, so its length comes from sizeof, less one for the
            // terminator that the literal adds.
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(gif, sizeof gif - 1) == qint64(sizeof gif - 1));
        } else {
            QVERIFY(picture.save(path, format.constData()));
        }
        QImageReader reader(path);
        QCOMPARE(ImageCacheFiles::readAsContentSays(reader, path), named);
        // A downloaded body, read from memory, likewise.
        QFile body(path);
        QVERIFY(body.open(QIODevice::ReadOnly));
        QByteArray bytes = body.readAll();
        // QBuffer works on this array without copying it, so the array has to outlive both the
        // buffer and the reader.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QImageReader fromMemory(&buffer);
        QCOMPARE(ImageCacheFiles::readAsContentSays(fromMemory, bytes), named);
        // The reader must still be usable after the call, whether or not a format was named; only
        // the text gives a null picture.
        QCOMPARE(fromMemory.read().isNull(), format.isEmpty());
        const QImage read = ImageCacheFiles::readImage(path);
        QCOMPARE(read.isNull(), format.isEmpty());
        if (!format.isEmpty())
            QCOMPARE(read.size(), QSize(6, 4));
    }

    void photoCache()
    {
        CacheableTexture cache(m_assets);
        QImage photo(6, 6, QImage::Format_RGB32);
        photo.fill(Qt::green);
        const QString base = QStringLiteral("http://h/album/");
        cache.savePhotoToAppDir(photo, base + "p.png");
        // Written and read back by a worker.
        QTRY_VERIFY(m_assets->hasTexture(QStringLiteral("p")));
        // Photos are stored as JPEG even under a .png name, and so must be read by content.
        QCOMPARE(formatOf(storage(QStringLiteral("downloadedPhotos_Football_12/p.png"))), QByteArray("jpeg"));
        cache.savePhotoToAppDir(photo, base + "q.jpg");
        cache.savePhotoToAppDir(photo, base + "r.jpg");
        QTRY_VERIFY(m_assets->hasTexture(QStringLiteral("q")) && m_assets->hasTexture(QStringLiteral("r")));
        // With the textures gone, the lookups below have to go to the files.
        m_assets->removeTexture(QStringLiteral("p"));
        m_assets->removeTexture(QStringLiteral("q"));
        m_assets->removeTexture(QStringLiteral("r"));

        QStringList replies;
        const auto reply = [&](const QString &value, bool found, const QString &position, const QVariant &holder) {
            // A hit answers with the plain name and 1, a miss with the full address and 0.
            // Position and holder come back unchanged, which lets the caller tell the answers
            // apart.
            replies << QStringLiteral("%1 %2 %3 %4").arg(value).arg(found).arg(position, holder.toString());
        };
        cache.isPhotoDownloaded(base + "p.png", "p", reply, "left", "h1");
        cache.isPhotoDownloaded(base + "q.jpg", "q", reply, "center", "h2");
        cache.isPhotoDownloaded(base + "r.jpg", "r", reply, "right", "h3");
        cache.isPhotoDownloaded(base + "none.jpg", "none", reply, "left", "h5");
        QTRY_COMPARE(replies.size(), 4);
        cache.isPhotoDownloaded(base + "r.jpg", "r", reply, "center", "h4"); // now in memory, answered at once
        // No waiting here: the reply has to come before isPhotoDownloaded() returns, because
        // reading the file put the texture back into memory.
        QCOMPARE(replies.size(), 5);
        // Files are read by workers, so replies come in any order, each with its own position and holder.
        replies.sort();
        QStringList expected{"p 1 left h1", "q 1 center h2", "r 1 right h3", "r 1 center h4",
                             base + "none.jpg 0 left h5"};
        expected.sort();
        QCOMPARE(replies, expected);
    }
};

QTEST_MAIN(TestImageCaches)
#include "tst_imagecaches.moc"
