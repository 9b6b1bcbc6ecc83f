/*
 * Tests how CacheableImageLoader finds a picture and what it leaves behind. A source given to
 * loadSource() is looked up in the asset manager, then in the sport's folder on disk, and only
 * then fetched from the test server; pictures from addresses are also listed in the global texture
 * repository. A download emits complete twice, once before the picture arrives and once with it,
 * so the tests count these signals to know how far a load has come. The repository and the current
 * screen name are global, so init() resets them before each test.
 */
#include "CacheFixture.h"
#include "common/CommonFunctions.h"
#include "images/CacheableImageLoader.h"
#include "utils/ImageCacheFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

class TestCacheableImageLoader : public CacheFixture
{
    Q_OBJECT

    std::unique_ptr<CacheableImageLoader> newLoader(bool keep = false)
    {
        return std::make_unique<CacheableImageLoader>(m_assets, true, keep);
    }
    QStringList repositoryNames() const
    {
        QStringList names;
        for (const QVariant &entry : Constants::textureRepositoryArr)
            names.append(entry.toMap().value(QStringLiteral("textureName")).toString());
        return names;
    }
    // Gives the page of the first entry with this name, or a null string if there is none.
    QString repositoryPage(const QString &name) const
    {
        for (const QVariant &entry : Constants::textureRepositoryArr)
            if (entry.toMap().value(QStringLiteral("textureName")).toString() == name)
                return entry.toMap().value(QStringLiteral("page")).toString();
        return {};
    }

private slots:
    void init()
    {
        resetFixture();
        Constants::currentScreenName = QStringLiteral("sports-home");
        // Passing false removes kept pictures too; a plain clear would let entries of an earlier
        // test through.
        CommonFunctions().textureRepositoryClear(false);
        Constants::currentScreenNameTextureNameArr.clear();
    }

    void cap_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("capped");
        // The longer side is brought to 2048 and the other follows, with the fraction dropped:
        // 1000 * 2048 / 3000 = 682.67 becomes 682.
        QTest::newRow("wide") << QSize(3000, 1000) << QSize(2048, 682);
        // The width is looked at first and is the only side capped here. 8000 * 2048 / 3000 =
        // 5461.33, so the height of 5461 stays above 2048.
        QTest::newRow("wide and taller than the cap") << QSize(3000, 8000) << QSize(2048, 5461);
        QTest::newRow("tall") << QSize(1000, 3000) << QSize(682, 2048);
        QTest::newRow("at the cap") << QSize(2048, 2048) << QSize(2048, 2048);
    }
    void cap()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, capped);
        QCOMPARE(CacheableImageLoader::cappedSize(size), capped);
    }

    // Memory first, then the sport image cache, then the network.
    void lookupOrder_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("completes");
        // A picture found in memory or on disk emits no complete signal; only a download does.
        QTest::newRow("memory") << "memory" << 0 << 0;
        QTest::newRow("disk") << "disk" << 0 << 0;
        QTest::newRow("network") << "network" << 1 << 2;
    }
    void lookupOrder()
    {
        QFETCH(QString, where);
        QFETCH(int, requests);
        QFETCH(int, completes);
        const QString address = m_server->url(QStringLiteral("/pics/30x20/pic.jpg"));
        // The file name is the last folder of the address joined to the file's own name. The same
        // text without its extension is the texture name, 30x20pic.
        const QString file = storage(QStringLiteral("downloadedTexture_Football_12/30x20pic.jpg"));
        // Each place is filled for its own row only, so the number of requests tells where the
        // picture came from.
        if (where == QLatin1String("memory"))
            m_assets->addTexture(QStringLiteral("30x20pic"), QImage(7, 7, QImage::Format_RGB32));
        if (where == QLatin1String("disk"))
            QVERIFY(ImageCacheFiles::writeImage(QImage(9, 9, QImage::Format_RGB32), file, "PNG"));

        auto loader = newLoader();
        QSignalSpy complete(loader.get(), &CacheableImageLoader::complete);
        loader->loadSource(address);
        QTRY_VERIFY(loader->hasPicture());
        QCOMPARE(complete.size(), completes);
        QCOMPARE(m_server->requests().size(), requests);
        // Whichever place supplied the picture, the repository lists it under the short name, even
        // though the asset manager stores a download under its full address.
        QCOMPARE(repositoryNames(), QStringList{"30x20pic"});
        if (where == QLatin1String("network")) {
            QCOMPARE(loader->pictureSize(), QSize(30, 20));
            QTRY_COMPARE(formatOf(file), QByteArray("png")); // PNG also under a ".jpg" name, written by a worker
            // Under the full address: later loaders take the disk copy by name.
            QCOMPARE(m_assets->texture(address).size(), QSize(30, 20));
            QVERIFY(!m_assets->hasTexture(QStringLiteral("30x20pic")));
        } else {
            QVERIFY(m_assets->hasTexture(QStringLiteral("30x20pic")));
        }
    }

    void downloadIsRecordedUnderThePageCurrentAtArrival()
    {
        // The delay leaves time to change the screen between the first complete signal and the
        // arrival of the picture.
        m_server->setDelay(30);
        auto loader = newLoader();
        QSignalSpy complete(loader.get(), &CacheableImageLoader::complete);
        loader->loadSource(m_server->url(QStringLiteral("/pics/10x10/late.png")));
        QTRY_COMPARE(complete.size(), 1);
        Constants::currentScreenName = QStringLiteral("news-details");
        QTRY_COMPARE(complete.size(), 2);
        // The load began on sports-home, but the entry names the page that was current when the
        // picture came in.
        QCOMPARE(repositoryPage(QStringLiteral("10x10late")), QStringLiteral("news-details"));
    }

    // A reused or released loader takes the picture it added away with it.
    void reusedLoaderDropsItsDownload_data()
    {
        QTest::addColumn<bool>("clearFirst");
        QTest::newRow("new address") << false;
        QTest::newRow("cleared, then a new address") << true;
    }
    void reusedLoaderDropsItsDownload()
    {
        QFETCH(bool, clearFirst);
        auto loader = newLoader();
        QSignalSpy complete(loader.get(), &CacheableImageLoader::complete);
        const QString first = m_server->url(QStringLiteral("/pics/20x20/first.png"));
        loader->loadSource(first);
        QTRY_COMPARE(complete.size(), 2);
        QVERIFY(m_assets->hasTexture(first));
        // An empty source emits no complete signal, so both rows reach the same count of four, two
        // for each download.
        if (clearFirst)
            loader->loadSource(QVariant());
        const QString second = m_server->url(QStringLiteral("/pics/20x20/second.png"));
        loader->loadSource(second);
        QTRY_COMPARE(complete.size(), 4);
        // The loader removes the texture it added when it takes another source. Otherwise every
        // reuse would leave one more picture in the asset manager.
        QVERIFY(!m_assets->hasTexture(first));
        QVERIFY(m_assets->hasTexture(second));
        // Destroying the loader has the same effect as giving it a new source.
        loader.reset();
        QVERIFY(!m_assets->hasTexture(second));
    }

    void bigDownloadsAreCappedAndFlattened()
    {
        auto loader = newLoader();
        QSignalSpy complete(loader.get(), &CacheableImageLoader::complete);
        loader->loadSource(m_server->url(QStringLiteral("/pics/3000x1000/wide.png")));
        QTRY_COMPARE(complete.size(), 2);
        // The cache file is written by a worker.
        const QString file = storage(QStringLiteral("downloadedTexture_Football_12/3000x1000wide.png"));
        QTRY_VERIFY(QFileInfo::exists(file));
        const QImage stored(file);
        // The file holds the capped picture, so a later load from disk doesn't have to shrink it
        // again. Its alpha of 255 shows that capping also removed the transparency.
        QCOMPARE(stored.size(), QSize(2048, 682));
        QCOMPARE(qAlpha(stored.pixel(10, 10)), 255);

        // An uncapped picture keeps its transparency.
        loader->loadSource(m_server->url(QStringLiteral("/pics/40x40/small.png")));
        QTRY_COMPARE(complete.size(), 4);
        QCOMPARE(qAlpha(loader->picture().pixel(1, 1)), 128);
    }

    void failedDownloadCompletesThenFails_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("not found") << "/fail/10x10/x.png";
        QTest::newRow("not a picture") << "/junk/10x10/x.png";
    }
    void failedDownloadCompletesThenFails()
    {
        QFETCH(QString, path);
        auto loader = newLoader();
        // Both signals write to one list, because two separate spies would give the counts but not
        // the order.
        QStringList events;
        connect(loader.get(), &CacheableImageLoader::complete, this, [&] { events << "complete"; });
        connect(loader.get(), &CacheableImageLoader::ioError, this, [&] { events << "ioError"; });
        loader->loadSource(m_server->url(path));
        QTRY_COMPARE(events, (QStringList{"complete", "ioError"}));
        QVERIFY(!loader->hasPicture());
        // A failed load leaves no trace: neither a repository entry nor a cache file that a later
        // lookup would take for the picture.
        QVERIFY(Constants::textureRepositoryArr.isEmpty());
        QVERIFY(!QFileInfo::exists(storage(QStringLiteral("downloadedTexture_Football_12/10x10x.png"))));
    }

    void aReplacedRequestIsNeverShown()
    {
        m_server->setDelay(40);
        auto loader = newLoader();
        QSignalSpy complete(loader.get(), &CacheableImageLoader::complete);
        loader->loadSource(m_server->url(QStringLiteral("/pics/50x50/first.png")));
        // Without this wait the first request might be dropped before it was sent, and the test
        // would not cover a late answer.
        QTRY_COMPARE(m_server->requests().size(), 1); // the first download is under way
        loader->loadSource(QVariant());
        loader->loadSource(m_server->url(QStringLiteral("/pics/20x20/second.png")));
        // The first load gives one signal before it is replaced, clearing gives none, and the
        // second load gives two, which makes three. A fourth would mean that the abandoned
        // download had still reported its arrival.
        QTRY_COMPARE(complete.size(), 3);
        QCOMPARE(m_server->requests().size(), 2);
        QCOMPARE(loader->pictureSize(), QSize(20, 20));
        QCOMPARE(repositoryNames(), QStringList{"20x20second"});
    }

    void sourcesOtherThanAddresses()
    {
        auto loader = newLoader();
        m_assets->addTexture(QStringLiteral("playBtn"), QImage(5, 4, QImage::Format_RGB32));
        // Text that is no address is taken as the name of a texture. These sources need no
        // waiting: the result is there when loadSource() returns.
        loader->loadSource(QStringLiteral("playBtn"));
        QCOMPARE(loader->pictureSize(), QSize(5, 4));
        loader->loadSource(QStringLiteral("noSuchTexture"));
        QVERIFY(!loader->hasPicture());
        loader->loadSource(QImage(3, 3, QImage::Format_RGB32));
        QCOMPARE(loader->pictureSize(), QSize(3, 3));
        loader->loadSource(QVariant());
        QVERIFY(!loader->hasPicture());
        // Only pictures loaded from addresses enter the repository, so clearing it can't take away
        // built-in textures such as this one.
        QVERIFY(Constants::textureRepositoryArr.isEmpty());
        QVERIFY(m_server->requests().isEmpty());
    }

    // The loader's own download leaves the asset manager with it, while
    // another view showing the same picture keeps its pixels.
    void leavingDropsTheDownloadButNotSharedPixels()
    {
        const QString address = m_server->url(QStringLiteral("/pics/16x16/img"));
        auto first = newLoader();
        QSignalSpy complete(first.get(), &CacheableImageLoader::complete);
        first->loadSource(address);
        QTRY_COMPARE(complete.size(), 2);
        auto second = newLoader();
        second->loadSource(address); // found by name: no extension, so the address
        QCOMPARE(second->pictureSize(), QSize(16, 16));
        QCOMPARE(m_server->requests().size(), 1);

        // The first loader made the download, so the entry in the asset manager goes with it. The
        // second only found the picture there and holds its own reference to the pixels, which
        // therefore stay valid.
        first.reset();
        QVERIFY(!m_assets->hasTexture(address));
        QCOMPARE(second->picture().size(), QSize(16, 16));
        QCOMPARE(qAlpha(second->picture().pixel(2, 2)), 255);
    }

    void repositoryClearsSpareKeptPictures()
    {
        // The textures are in memory under the names derived from the addresses below, folder a
        // plus one or kept, so neither load needs the network.
        m_assets->addTexture(QStringLiteral("aone"), QImage(4, 4, QImage::Format_RGB32));
        m_assets->addTexture(QStringLiteral("akept"), QImage(4, 4, QImage::Format_RGB32));
        auto plain = newLoader();
        auto kept = newLoader(true);
        plain->loadSource(QStringLiteral("http://h/a/one.png"));
        kept->loadSource(QStringLiteral("http://h/a/kept.png"));
        QCOMPARE(repositoryNames(), (QStringList{"aone", "akept"}));

        CommonFunctions().textureRepositoryClear(); // sport change
        // Clearing reaches loaders that are still alive: the plain one loses its picture together
        // with its entry.
        QVERIFY(!plain->hasPicture());
        QVERIFY(kept->hasPicture());
        QCOMPARE(repositoryNames(), QStringList{"akept"});

        CommonFunctions().textureRepositoryClear(false); // school change
        QVERIFY(!kept->hasPicture());
        QVERIFY(repositoryNames().isEmpty());
        QVERIFY(Constants::textureRepositorySessionImages.isEmpty());
    }
};

QTEST_MAIN(TestCacheableImageLoader)
#include "tst_cacheableimageloader.moc"
