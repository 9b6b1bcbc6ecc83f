/*
 * Builds the news and video pages on made-up records and a local picture server, then checks how
 * many cards exist, which pictures they hold and where the list stands. A test usually goes from
 * records() through shown(), which puts the page into the one shared window, to the list item
 * named "cards", and ends with dispose(). The window and the picture server live for the whole
 * run, so a test that counts picture requests clears the server first. The fixture has to start
 * before the window, which uses its QML engine.
 */
#include "images/PictureServer.h"
#include "roster/RosterFixture.h"

#include "common/Units.h"
#include "gadgets/media/MediaCardList.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "screens/media/MediaVideos.h"
#include "screens/news/NewsHomeContentView.h"
#include "screens/roster/PlayerNews.h"
#include "support/PhoneShotWindow.h"
#include "images/CacheableImageLoader.h"
#include "support/PointerHarness.h"

#include <QFile>
#include <QtQml/qqmlextensionplugin.h>

#include <memory>

// The QML module is linked in statically, so without this import the engine would not find its
// types.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// The long card lists (news, videos) in a phone-sized window: only the cards
// in view exist, the cards share one picture per address decoded at their
// size, and a thousand entries stay light.
class TestCardLists : public QObject
{
    Q_OBJECT
    RosterFixture fx;
    PhoneShotWindow phone;
    PictureServer pictures;

    // `count` records of the kind, cycling through three large pictures.
    QVariantList records(const QString &kind, int count) const
    {
        QVariantList out;
        for (int i = 0; i < count; ++i) {
            // Entries 0, 3, 6 and so on share an address, so a thousand entries name just three
            // pictures.
            const QString picture = pictures.url(QStringLiteral("/p/2400x1600-%1/photo.jpg").arg(i % 3));
            // Any kind other than "news" yields video records; view() makes the same split, so
            // data and page always match.
            if (kind == "news")
                out << QVariantMap{{"news_id", i},
                                   {"news_title", QString("Article %1").arg(i)},
                                   {"news_photo", picture},
                                   {"news_date", "2026-03-09"}};
            else
                out << QVariantMap{{"video_id", i},          {"video_title", QString("Clip %1").arg(i)},
                                   {"video_type", "other"},  {"video_url", "https://example.org/v"},
                                   {"video_cover", picture}, {"video_date", "2026-03-09"}};
        }
        return out;
    }
    static std::unique_ptr<PlayerMediaView> view(const QString &kind, const QVariantList &list)
    {
        if (kind == "news")
            return std::make_unique<PlayerNews>(list, nullptr);
        return std::make_unique<MediaVideos>(list, nullptr);
    }
    // The page gets its visual parent and its size before initialize(), so the list already knows
    // its viewport when it first decides which cards to make. setParentItem() does not pass
    // ownership: the caller's unique_ptr still deletes the page.
    std::unique_ptr<PlayerMediaView> shown(const QString &kind, const QVariantList &list)
    {
        auto made = view(kind, list);
        made->setParentItem(phone.window->contentItem());
        made->setSize({414, 896});
        made->initialize();
        return made;
    }
    // Resident memory of the whole process, read from Linux's /proc. A line such as "VmRSS: 204800
    // kB" loses its six-character label, and the first field times 1024 gives 209715200 bytes. A
    // missing file or line gives -1, which fails the caller's check for a positive value.
    static qint64 residentBytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
        return -1;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText()));
        QVERIFY(phone.start(fx.page.engine));
    }
    void init() { fx.reset(); }

    void newsTabShowsItsCards()
    {
        auto *page = ViewFactory::create<NewsHomeContentView>("screens/news/NewsHomeContentViewView.qml", nullptr);
        QPointer<NewsHomeContentView> watched = page;
        // The condition holds once the first card has a cover whose picture has arrived; a list
        // with no cards yet counts as not ready.
        const QImage shot = phone.shoot(page, "news-home", 896, [&] {
            const QList<MediaComponentGadget *> cards = watched->cards();
            return !cards.isEmpty() && cards.first()->cover() && cards.first()->cover()->hasPicture();
        });
        QVERIFY(!shot.isNull());
        // The first card's picture fills the width under the level selector.
        const QColor background = shot.pixelColor(200, 880);
        // The reference colour comes from row 880 of the same shot, so no theme colour is written
        // into the test.
        QVERIFY(shot.pixelColor(300, 100) != background);
    }

    // A list drawn anew jumps to the position asked for at once (a page's
    // scroll memory), within its content.
    void newRecordsTakeTheAskedPosition()
    {
        auto page = shown("news", records("news", 3));
        MediaCardList *cards = PointerHarness::itemIn<MediaCardList>(page.get(), "cards");
        QQuickItem *view = cards->childItems().value(0);
        QVERIFY(view);
        // A Qt list view may move its origin as cards come and go, so contentY alone is no
        // distance from the top. With contentY 250 and originY -50 the position is 300.
        const auto position = [view] {
            return view->property("contentY").toDouble() - view->property("originY").toDouble();
        };
        cards->setRecords(records("news", 20));
        // No event loop runs between the new records and the check, so the list has to reach the
        // position within this call.
        cards->scrollTo(300);
        QVERIFY2(qAbs(position() - 300) < 1, qPrintable(QString::number(position())));
        cards->setRecords(records("news", 3));
        cards->scrollTo(300); // less content than the view: the top
        QVERIFY2(qAbs(position()) < 1, qPrintable(QString::number(position())));
        page->dispose();
    }

    void aThousandEntriesMakeOnlyTheCardsInView_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("news") << "news";
        QTest::newRow("videos") << "videos";
    }
    void aThousandEntriesMakeOnlyTheCardsInView()
    {
        QFETCH(QString, kind);
        const QVariantList list = records(kind, 1000);
        pictures.clear();
        auto page = shown(kind, list);
        MediaCardList *cards = PointerHarness::itemIn<MediaCardList>(page.get(), "cards");
        QVERIFY(cards);
        QCOMPARE(cards->count(), 1000);
        // Pictures arrive asynchronously, hence the retry; the emptiness test comes first because
        // constFirst() needs an element.
        QTRY_VERIFY(!cards->shownCards().isEmpty() && cards->shownCards().constFirst()->cover()->hasPicture());
        QVERIFY2(cards->property("cardsMade").toInt() <= 8,
                 qPrintable(QString::number(cards->property("cardsMade").toInt())));

        // Cards of one address share one picture, decoded for the card's box.
        QTRY_VERIFY(cards->shownCards().size() >= 2 && cards->shownCards().at(1)->cover()->hasPicture());
        // The box is an upper limit for width and height separately, so a picture of another shape
        // may be smaller on one side.
        const QSize box = cards->pictures()->decodeBox();
        for (MediaComponentGadget *card : cards->shownCards()) {
            const QImage picture = card->cover()->picture();
            QVERIFY2(picture.width() <= box.width() && picture.height() <= box.height(),
                     qPrintable(QString("%1x%2 in %3x%4")
                                    .arg(picture.width())
                                    .arg(picture.height())
                                    .arg(box.width())
                                    .arg(box.height())));
        }

        // Down to the end and back: still only the cards in view, three pictures in all.
        cards->scrollTo(1000 * (cards->cardHeight() + cards->spacing()));
        const QString last = kind == "news" ? "Article 999" : "Clip 999";
        QTRY_VERIFY(!cards->shownCards().isEmpty() && cards->shownCards().constLast()->captionShown() == last);
        cards->scrollTo(0);
        QTRY_VERIFY(!cards->shownCards().isEmpty() && cards->shownCards().constFirst()->cover()->hasPicture());
        QVERIFY2(cards->property("cardsMade").toInt() <= 8,
                 qPrintable(QString::number(cards->property("cardsMade").toInt())));
        // 334 of the entries use this address, yet it is fetched once. Exactly one also means that
        // the page has to fetch it itself, even if an earlier data row showed the same picture.
        QCOMPARE(pictures.count("/p/2400x1600-0/photo.jpg"), 1);
        const qint64 resident = residentBytes();
        QVERIFY2(resident > 0 && resident < 300LL * 1024 * 1024, qPrintable(QString::number(resident)));
        page->dispose();
    }

    // Making a thousand-entry list and drawing its first frame.
    void aThousandEntriesDrawInAFrame_data() { aThousandEntriesMakeOnlyTheCardsInView_data(); }
    void aThousandEntriesDrawInAFrame()
    {
        QFETCH(QString, kind);
        const QVariantList list = records(kind, 1000);
        // The records are made outside the timed block. The page is built and disposed inside it,
        // since the block may run several times, and grabWindow() forces a frame to be rendered.
        QBENCHMARK
        {
            auto page = shown(kind, list);
            phone.window->grabWindow();
            page->dispose();
        }
    }
};

QTEST_MAIN(TestCardLists)
#include "tst_cardlists.moc"
