/*
 * Takes picture addresses from the sample web service's JSON answers and fetches them through the
 * classes that cache or queue them: CacheableTexture for sport icons, PhotoDownloadQueue for album
 * photos and CacheableImageLoader for thumbnails. Each test first asks for the JSON, then passes
 * on the addresses or records found there, so nothing about the sample data is fixed here beyond
 * minimum counts. Two of the tests also look at the disk, which makes the reset before each test
 * part of their conditions.
 */
#include "CacheFixture.h"
#include "common/CommonFunctions.h"
#include "support/SampleServer.h"
#include "images/CacheableImageLoader.h"
#include "utils/ImageCacheFiles.h"
#include "images/CacheableTexture.h"
#include "utils/PhotoDownloadQueue.h"

#include <QDir>
#include <QJsonArray>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

// The pictures the sample web service names, fetched the way the screens do.
class TestSampleImages : public CacheFixture
{
    Q_OBJECT

    SampleServer m_sample;

    QJsonObject answer(const QString &action, const QString &params = {})
    {
        return m_sample.getAction(action, params).json().toObject();
    }

private slots:
    // Qt Test runs no test function when this fails, so a server that did not start is reported
    // once with its own error text.
    void initTestCase() { QVERIFY2(m_sample.isRunning(), qPrintable(m_sample.errorText())); }
    // Runs before each test function. The icon test counts the files in its folder, and that count
    // holds only if no file from an earlier test is left.
    void init()
    {
        resetFixture();
        CommonFunctions().textureRepositoryClear(false);
    }

    void sportIconsGoToTheLogoCache()
    {
        const QJsonArray sports = answer(QStringLiteral("getAppData"))
                                      .value(QStringLiteral("appData"))
                                      .toObject()
                                      .value(QStringLiteral("sport_list"))
                                      .toArray();
        QVERIFY(sports.size() > 1);
        CacheableTexture cache(m_assets);
        QSignalSpy cached(&cache, &CacheableTexture::logoCached);
        // The first call finds nothing and returns null, but it also starts the download; no other
        // call here asks for the icons. The same call in the second loop must then return the
        // picture.
        for (const QJsonValue &sport : sports)
            QVERIFY(cache.isDownloaded(sport.toObject().value(QStringLiteral("path")).toString()).isNull());
        QTRY_COMPARE(cached.size(), sports.size());
        for (const QJsonValue &sport : sports)
            QVERIFY(!cache.isDownloaded(sport.toObject().value(QStringLiteral("path")).toString()).isNull());
        // One file per sport, which requires that the sports have different paths.
        QCOMPARE(QDir(storage(QStringLiteral("downloadedTexture"))).entryList(QDir::Files).size(), sports.size());
    }

    void albumPhotosArriveInQueueOrder()
    {
        const QJsonArray albums =
            answer(QStringLiteral("getMedia"), QStringLiteral("sport_id=1&level_id=1&season_id=1"))
                .value(QStringLiteral("albums"))
                .toObject()
                .value(QStringLiteral("album"))
                .toArray();
        QVERIFY(!albums.isEmpty());
        const QVariantList photos = albums.first().toObject().value(QStringLiteral("photos")).toArray().toVariantList();
        // With two photos the last one would come second anyway; from three on, its place at index
        // 1 proves that prioritize moved it.
        QVERIFY(photos.size() >= 3);
        PhotoDownloadQueue queue;
        queue.downloadData(photos);
        const QVariant last = photos.last().toMap().value(QStringLiteral("photo_id"));
        queue.prioritize(last);
        QTRY_COMPARE(queue.contentArr().size(), photos.size());
        // Index 0 belongs to the first photo, already loading when prioritize was called, so 1 is
        // the earliest place the last photo can reach.
        QCOMPARE(queue.contentArr().at(1).name, last.toString());
        for (const auto &photo : queue.contentArr())
            QVERIFY(!photo.content.isNull());
    }

    // A later run finds the thumbnail on disk and asks the network for nothing.
    void thumbnailsComeFromTheDiskCacheNextTime()
    {
        const QJsonArray albums =
            answer(QStringLiteral("getMedia"), QStringLiteral("sport_id=1&level_id=1&season_id=1"))
                .value(QStringLiteral("albums"))
                .toObject()
                .value(QStringLiteral("album"))
                .toArray();
        const QString thumb = albums.first()
                                  .toObject()
                                  .value(QStringLiteral("photos"))
                                  .toArray()
                                  .first()
                                  .toObject()
                                  .value(QStringLiteral("photo_thumb"))
                                  .toString();
        CacheableImageLoader first(m_assets);
        QSignalSpy firstDone(&first, &CacheableImageLoader::complete);
        first.loadSource(thumb);
        // A load from the network is expected to emit complete twice. The load from disk further
        // down emits none, and that difference shows where the picture came from.
        QTRY_COMPARE(firstDone.size(), 2);
        QVERIFY(first.hasPicture());
        // The cache file is written by a worker.
        QTRY_VERIFY(QFileInfo::exists(ImageCacheFiles::filePath(ImageCacheFiles::sportImageFolder(),
                                                                ImageCacheFiles::sportImageFileName(thumb))));

        // A fresh manager stands for a new run: it holds no texture from the first loader, which
        // leaves the file as the source.
        AssetManager nextRun;
        CacheableImageLoader second(&nextRun);
        QSignalSpy secondDone(&second, &CacheableImageLoader::complete);
        second.loadSource(thumb);
        QTRY_VERIFY(second.hasPicture());
        // Means something only after the wait for the picture; checked earlier, a count of 0 could
        // just be a load still in progress.
        QCOMPARE(secondDone.size(), 0);
        QVERIFY(!second.isLoading());
        QCOMPARE(second.pictureSize(), first.pictureSize());
    }
};

QTEST_MAIN(TestSampleImages)
#include "tst_sampleimages.moc"
