/*
 * Puts the real widgets on two phone-sized windows, grabs each window and saves the picture.
 * prepare() runs once and loads fonts and textures, paints sample photos and sets the stage, which
 * the pages depend on. Each test then makes an engine and a window, lets page() connect them, and
 * stacks widgets downwards by carrying a y position in pixels from one to the next. The checks
 * cover little more than that a picture was taken, so the layout itself has to be judged by eye.
 */
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/boxscore/BoxScoreGadget.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/layout/BroltButtonLayoutGroup.h"
#include "gadgets/layout/BroltCropAndBlurHeader.h"
#include "gadgets/layout/DateBox.h"
#include "images/AssetManager.h"
#include "support/DemoLook.h"

#include <QPainter>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the box score (several kinds of sport), the photo strip and grid and
// the small layout widgets on phone-sized pages, saved in the build folder
// as boxscore-screenshot-1.png and -2.png for a look by eye.
class TestBoxScoreScreenshot : public QObject
{
    Q_OBJECT

    static void put(QQuickItem *item, QQuickItem *parent, double x, double y)
    {
        // The QObject parent owns the item and deletes it with the page; the visual parent puts it
        // into the scene. Both are needed, as neither call does the work of the other.
        item->setParent(parent);
        item->setParentItem(parent);
        item->setPosition({x, y});
    }

    static QVariantMap record(const QString &away, const QString &home, const QVariantList &titles,
                              const QVariantList &s1, const QVariantList &s2, const QVariant &t1, const QVariant &t2)
    {
        return {{"teamName1", away},
                {"teamName2", home},
                {"columnHeaderTitles", titles},
                {"lastColumnHeaderTitle", "Total"},
                {"team1Scores", s1},
                {"team2Scores", s2},
                {"finalScore1", t1},
                {"finalScore2", t2}};
    }

    // A box score under a heading row, for one root sport.
    static double boxScore(QQuickItem *root, double y, int rootSport, const QString &heading, const QVariantMap &data,
                           bool isGameEnd)
    {
        CommonFunctions cf;
        // The table is built when it is put on the page, from the root sport of that moment, so
        // the sport has to be set before put() below.
        Constants::CURRENT_ROOT_SPORT = rootSport;
        cf.setActiveSport();
        AppButton *title = cf.GenerateBtn("", 1, nullptr, 0, heading, "left", "OpenSansSemibold", units(42),
                                          Constants::CONFIG_HEADING_COLOR, "left", 1, 0, "");
        auto *row = BroltButtonLayoutGroup::create(title, nullptr, nullptr, units(110),
                                                   Constants::CONFIG_HEADING_BG_COLOR, units(50), 0, 0, units(20), 1);
        put(row, root, 0, y);
        y += row->height();
        BoxScoreGadget *table = BoxScoreGadget::create(data, isGameEnd);
        put(table, root, 0, y);
        // Returns where the next block starts. With a heading row of 110 units that is 110 + 300 +
        // 30 = 440 units further down, about 147 pixels.
        return y + units(300) + units(30);
    }

    void prepare()
    {
        // The style has to be chosen before QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
        QVERIFY(AssetManager::registerFonts(source + "/assets/fonts"));
        // The spy is connected before loading starts, so that an early signal is not missed.
        QSignalSpy loaded(&AssetManager::instance(), &AssetManager::loaded);
        AssetManager::instance().loadFolder(source + "/assets/textures/common");
        AssetManager::instance().loadFolder(source + "/assets/textures/uhd");
        // Two folders are loaded, so one signal is not enough: isLoading() must be false as well.
        // The macro runs the event loop while it waits, for up to 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && !AssetManager::instance().isLoading(), 20000);
        // Sample photos: soft gradients with a number.
        for (int i = 0; i < 10; ++i) {
            QImage photo(300, 300, QImage::Format_RGB32);
            QPainter p(&photo);
            QLinearGradient g(0, 0, 300, 300);
            // Hues have to stay below 360. The first colour reaches 9 * 36 = 324; the second is 60
            // further on and wraps, so the last photo gets 384 % 360 = 24.
            g.setColorAt(0, QColor::fromHsv(i * 36, 160, 230));
            g.setColorAt(1, QColor::fromHsv((i * 36 + 60) % 360, 200, 120));
            p.fillRect(photo.rect(), g);
            p.setPen(Qt::white);
            QFont f("OpenSans");
            f.setPixelSize(90);
            p.setFont(f);
            p.drawText(photo.rect(), Qt::AlignCenter, QString::number(i + 1));
            // Painting has to be finished before the image is handed over.
            p.end();
            AssetManager::instance().addTexture(QString("samplePhoto%1").arg(i), photo);
        }
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        QVERIFY(DemoLook::apply());
    }

    // A phone-sized window on the page background, its views built by `engine`.
    static QQuickItem *page(QQuickWindow &window, QQmlEngine &engine)
    {
        // Set before the first view is made, as the factory builds the views with this engine. The
        // image provider belongs to one engine, so it is registered again for each page.
        ViewFactory::setEngine(&engine);
        AssetManager::registerImageProvider(engine);
        window.resize(414, 896);
        // Added first, so the background lies below the widgets that follow.
        put(CommonFunctions().GetMainBg(), window.contentItem(), 0, 0);
        return window.contentItem();
    }

    // Returns a null image if the window does not appear, which the callers check. The pause
    // before the grab gives the views time to load and draw.
    static QImage grab(QQuickWindow &window, const QString &name)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return {};
        QTest::qWait(300);
        const QImage shot = window.grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name);
        return shot;
    }

private slots:
    void initTestCase() { prepare(); }

    void boxScores()
    {
        // The engine is declared before the window, so the window and the items it owns are
        // destroyed while the engine still exists.
        QQmlEngine engine;
        QQuickWindow window;
        QQuickItem *root = page(window, engine);
        CommonFunctions cf;

        double y = 20;
        y = boxScore(
            root, y, 3, "Girls Basketball · Final",
            record("Central", "Westfield", {1, 2, 3, 4, "OT"}, {12, 14, 9, 15, 4}, {10, 16, 13, 11, 6}, 54, 56), true);
        // The totals are level at 1, so no winner arrow is expected, although the last column
        // reads 3 to 4.
        y = boxScore(root, y, 10, "Boys Soccer · Final",
                     record("Lincoln", "Westfield", {1, 2, "OT", "2OT", "PK"}, {1, 0, 0, 0, 3}, {0, 1, 0, 0, 4}, 1, 1),
                     true);
        y = boxScore(root, y, 1, "Baseball · Final",
                     record("Riverside", "Westfield", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 0, 2, 0, 0, 1, 0, 0},
                            {1, 0, 0, 0, 3, 0, 0, 0, 1}, 4, 5),
                     true);
        // Not a finished game, so there should be no arrow despite 10 to 14.
        y = boxScore(root, y, 6, "Football · Today", record("Valley", "Westfield", {1, 2}, {7, 3}, {0, 14}, 10, 14),
                     false);

        auto *date = DateBox::create("12", "SEP");
        put(date, root, units(50), y);
        AppButton *news = cf.GenerateBtn("", 1, nullptr, 0, "Latest News", "left", "OpenSansSemibold", units(50),
                                         Constants::CONFIG_HEADING_COLOR, "left", 1, 0, "");
        AppLabel *when = cf.GenerateLabel("Sep 12, 2025", "OpenSans", units(38), Constants::CONFIG_HEADING_COLOR);
        // The left padding of 300 units keeps the title clear of the date box, which stands at 50
        // units in the same band. The last argument, an opacity of 0, hides the row's own
        // background.
        auto *heading =
            BroltButtonLayoutGroup::create(news, nullptr, when, units(120), 0, units(300), units(50), 0, units(30), 0);
        put(heading, root, 0, y);

        const QImage shot = grab(window, "boxscore-screenshot-1.png");
        QVERIFY(!shot.isNull());
        // A grab is in device pixels: at a ratio of 2 it measures 828 by 1792.
        QCOMPARE(shot.size(), QSize(414, 896) * window.devicePixelRatio());
        ViewFactory::setEngine(nullptr);
    }

    void galleryAndHeader()
    {
        QQmlEngine engine;
        QQuickWindow window;
        QQuickItem *root = page(window, engine);
        CommonFunctions cf;

        auto *cover = BroltCropAndBlurHeader::create(nullptr, "samplePhoto4");
        put(cover, root, 0, 0);
        // The cover takes the top 520 units, and 30 more are left as a gap.
        double y = units(520) + units(30);

        QVariantList items;
        for (int i = 0; i < 10; ++i)
            items.append(QVariantMap{{"src", QString("samplePhoto%1").arg(i)}, {"id", i}});
        AppButton *latest = cf.GenerateBtn("", 1, nullptr, 0, "Latest Photos", "left", "OpenSansSemibold", units(50),
                                           Constants::CONFIG_HEADING_COLOR, "left", 1, 0, "");
        auto *heading =
            BroltButtonLayoutGroup::create(latest, nullptr, nullptr, units(110), 0, units(50), 0, 0, units(20), 0);
        put(heading, root, 0, y);
        y += heading->height();
        // A height of 0 is passed for the strip, so the next position is taken from its real
        // height.
        auto *strip = GalleryGadget::create(nullptr, 414, 0, units(350), units(350), true, items);
        put(strip, root, 0, y);
        y += strip->height() + units(40);

        const QVariantList five = items.mid(0, 5);
        // Tiles stand 278 units apart and four fit across, so five photos need two rows.
        auto *grid = GalleryGadget::create(nullptr, 414, 2 * units(278), units(270), units(270), false, five);
        put(grid, root, 0, y);
        y += grid->height() + units(40);

        // The strip below the grid shows the other five photos.
        auto *media = GalleryGadget::create(nullptr, 414, 0, units(270), units(270), true, items.mid(5), units(66));
        put(media, root, 0, y);

        const QImage shot = grab(window, "boxscore-screenshot-2.png");
        QVERIFY(!shot.isNull());
        ViewFactory::setEngine(nullptr);
    }
};

QTEST_MAIN(TestBoxScoreScreenshot)
#include "tst_boxscore_screenshot.moc"
