/*
 * Checks how PhotoDownloadQueue orders, names, scales and abandons photo downloads, using a local
 * picture server. Records go in through downloadData, prioritize may reorder those still waiting,
 * and finished photos appear in contentArr and contentURLArr, where the same index means the same
 * photo. The server's request list shows what was really fetched, including photos that never
 * reach those lists.
 */
#include "PictureServer.h"
#include "utils/PhotoDownloadQueue.h"

#include <QTest>

namespace {
// Builds a record as the queue takes it. An invalid id leaves photo_id out altogether, which is
// how a test makes an unnamed photo.
QVariantMap photo(const PictureServer &server, const QVariant &id, const QString &path)
{
    QVariantMap record{{QStringLiteral("photo_large"), server.url(path)}};
    if (id.isValid())
        record.insert(QStringLiteral("photo_id"), id);
    return record;
}

QStringList names(const PhotoDownloadQueue &queue)
{
    QStringList out;
    for (const auto &c : queue.contentArr())
        out.append(c.name);
    return out;
}
} // namespace

class TestPhotoDownloadQueue : public QObject
{
    Q_OBJECT
private slots:
    void loadsInOrderWithThePrioritisedPhotoNext()
    {
        PictureServer server;
        QVariantList photos;
        for (int i = 1; i <= 8; ++i)
            photos.append(photo(server, i, QStringLiteral("/a/20x10-%1/p.jpg").arg(i)));
        PhotoDownloadQueue queue;
        queue.downloadData(photos);
        queue.prioritize(6); // a number id finds the text name too
        // An id that matches no photo must leave the order alone.
        queue.prioritize(QStringLiteral("99"));
        QTRY_COMPARE(queue.contentArr().size(), 8);
        // Photo 1 was already under way; 6 goes before every photo still waiting.
        QCOMPARE(names(queue), (QStringList{"1", "6", "2", "3", "4", "5", "7", "8"}));
        QCOMPARE(queue.contentURLArr().at(1), server.url(QStringLiteral("/a/20x10-6/p.jpg")));
        QCOMPARE(queue.contentArr().at(1).content.size(), QSize(20, 10));
    }

    void unnamedDuplicateAndFailedPhotos()
    {
        PictureServer server;
        const QString same = QStringLiteral("/a/8x8/same.png");
        PhotoDownloadQueue queue;
        queue.downloadData({photo(server, {}, same), photo(server, 2, QStringLiteral("/fail/8x8/x.png")),
                            photo(server, 3, same), photo(server, 4, QStringLiteral("/a/8x8/last.png"))});
        queue.prioritize(QVariant()); // the unnamed load cannot be named
        // Four requests for four records: the address used twice is fetched twice, and the failure
        // of photo 2 does not stop the ones after it.
        QTRY_COMPARE(server.requests().size(), 4);
        QTRY_COMPARE(queue.contentArr().size(), 3);
        QCOMPARE(names(queue), (QStringList{QString(), "3", "4"}));
        // Needed besides the comparison above, because a null QString equals an empty one; this
        // tells them apart.
        QVERIFY(queue.contentArr().first().name.isNull());
        // A lookup by address finds the first that finished.
        QCOMPARE(queue.contentURLArr().indexOf(server.url(same)), 0);
    }

    void bigPhotosAreDecodedWithinTheViewerSize()
    {
        PictureServer server;
        PhotoDownloadQueue queue;
        queue.downloadData({photo(server, 1, QStringLiteral("/a/4096x1024/big.jpg"))});
        QTRY_COMPARE(queue.contentArr().size(), 1);
        // 4096x1024 is halved to 2048x512, so the longer side becomes 2048 and the 4:1 shape is
        // kept.
        QCOMPARE(queue.contentArr().first().content.size(), QSize(2048, 512));
    }

    void disposeNullsTheListsAndStopsLoading()
    {
        PictureServer server;
        server.setDelay(50);
        PhotoDownloadQueue queue;
        queue.downloadData(
            {photo(server, 1, QStringLiteral("/a/8x8/one.png")), photo(server, 2, QStringLiteral("/a/8x8/two.png"))});
        QVERIFY(queue.hasLists());
        QVERIFY(queue.contentArr().isEmpty());
        // Waits until photo 1 is really under way, so that dispose() has a running download to
        // abort and photo 2 is still queued.
        QTRY_COMPARE(server.requests().size(), 1);
        queue.dispose();
        QVERIFY(!queue.hasLists());

        // The aborted photo's answer comes before the new one's and is never listed.
        queue.downloadData({photo(server, 3, QStringLiteral("/a/8x8/three.png"))});
        QVERIFY(queue.hasLists());
        QTRY_COMPARE(names(queue), QStringList{"3"});
        // Photo 2 is missing: dispose() dropped it before it was ever requested.
        QCOMPARE(server.requests(), (QStringList{"/a/8x8/one.png", "/a/8x8/three.png"}));
    }
};

// A core application is enough, since the photos are only decoded and never shown.
QTEST_GUILESS_MAIN(TestPhotoDownloadQueue)
#include "tst_photodownloadqueue.moc"
