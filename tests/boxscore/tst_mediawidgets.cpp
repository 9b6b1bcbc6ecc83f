/*
 * Shows the gallery, cover, date box and button row in a real window, checks their geometry and
 * taps them with simulated input. Thumbnails are small pictures registered under texture names, so
 * they are there without a download. Instead of the application frame, a recorder is installed in
 * a global constant, and taps are judged by the popup calls it has noted. The engine lasts for the
 * whole run, while window and recorder are made anew for each test.
 */
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/gallery/GalleryItemRenderer.h"
#include "gadgets/layout/BroltButtonLayoutGroup.h"
#include "gadgets/layout/BroltCropAndBlurHeader.h"
#include "gadgets/layout/DateBox.h"
#include "images/AssetManager.h"
#include "support/MediaPopupRecorder.h"
#include "support/PointerHarness.h"
#include "images/CacheableImageLoader.h"
#include "support/GalleryTiles.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

namespace {

// Photo records and their thumbnails; the thumbnails are packaged pictures so
// that no download is needed.
QVariantList thumbnails(int count)
{
    // The src texts are the texture names registered in initTestCase(), which has ten of them, so
    // count should not exceed 10.
    QVariantList items;
    for (int i = 0; i < count; ++i)
        items.append(QVariantMap{{"src", QString("photo%1").arg(i)}, {"id", 100 + i}});
    return items;
}

// The ids match those of thumbnails(), entry by entry. The tests compare these records as data
// only.
QVariantList photos(int count)
{
    QVariantList list;
    for (int i = 0; i < count; ++i)
        list.append(
            QVariantMap{{"photo_large", QString("http://127.0.0.1:1/large%1.jpg").arg(i)}, {"photo_id", 100 + i}});
    return list;
}

// Scene coordinates serve as window coordinates for QTest::mouseClick(). The item has to be in the
// scene and laid out already.
QPoint centreOf(const QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

class TestMediaWidgets : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    // Stands in for the application frame and is owned here: init() creates it and cleanup()
    // deletes it.
    MediaPopupRecorder *m_frame = nullptr;
    std::unique_ptr<QQuickWindow> m_window;

    // Parents the item to the window's content item twice: as a QObject, so it is deleted with the
    // window, and visually, which is also what makes a gallery build itself.
    QQuickItem *show(QQuickItem *item)
    {
        item->setParent(m_window->contentItem());
        item->setParentItem(m_window->contentItem());
        return item;
    }

private slots:
    void initTestCase()
    {
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
        QSignalSpy loaded(&AssetManager::instance(), &AssetManager::loaded);
        AssetManager::instance().loadFolder(source + "/assets/textures/common");
        // The signal count and isLoading() are checked together, so the wait ends only after
        // loading has both reported and finished.
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && !AssetManager::instance().isLoading(), 20000);
        for (int i = 0; i < 10; ++i) {
            QImage picture(60, 60, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 36, 200, 220));
            AssetManager::instance().addTexture(QString("photo%1").arg(i), picture);
        }
        // The test object owns the engine, so it outlives the windows of the single tests.
        m_engine = new QQmlEngine(this);
        ViewFactory::setEngine(m_engine);
        AssetManager::registerImageProvider(*m_engine);
    }

    void cleanupTestCase() { ViewFactory::setEngine(nullptr); }

    void init()
    {
        // The defaults come first, because a later reset could undo the stage size and the
        // recorder set below.
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        m_frame = new MediaPopupRecorder;
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = m_frame;
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(414, 896);
        m_window->show();
        // Simulated input needs a window that is really shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // The window goes first and takes the shown items with it, so they are gone before the
        // recorder is deleted.
        m_window.reset();
        delete m_frame;
    }

    // Follows a strip from creation to a tap: it is unbuilt until shown, then 15 units higher than
    // its thumbnails, and a tap hands the frame the whole photo list with the index tapped.
    void stripOpensTappedPhoto()
    {
        GalleryGadget *gallery = GalleryGadget::create(nullptr, 414, 0, units(350), units(350), true, thumbnails(10));
        gallery->setMediaData(photos(10));
        gallery->setDataType("photo");
        QVERIFY(!gallery->isBuilt());
        show(gallery);
        QVERIFY(gallery->isBuilt());
        QCOMPARE(gallery->size(), QSizeF(414, units(365)));
        QCOMPARE(gallery->thumbnailY(), units(4.5));

        auto *strip = gallery->findChild<QQuickItem *>("strip");
        QVERIFY(strip);
        // The list lays out its content after it is shown, so wait until that is wider than the
        // view. Otherwise there may be too few thumbnails to look at.
        QTRY_VERIFY(strip->property("contentWidth").toDouble() > strip->width());
        QCOMPARE(strip->property("orientation").toInt(), int(Qt::Horizontal));

        // The content item can have other children, and their order need not be the order on
        // screen. Hence the cast and the sort by x.
        QList<GalleryItemRenderer *> renderers;
        for (QQuickItem *child : strip->property("contentItem").value<QQuickItem *>()->childItems()) {
            if (auto *renderer = qobject_cast<GalleryItemRenderer *>(child))
                renderers.append(renderer);
        }
        std::sort(renderers.begin(), renderers.end(), [](auto *a, auto *b) { return a->x() < b->x(); });
        QVERIFY(renderers.size() >= 3);
        GalleryItemRenderer *third = renderers.at(2);
        // Thumbnails are 350 units wide with a gap of 8, so the third starts at 716. Its centre at
        // 891 units, 297 pixels, lies inside the window and can be tapped.
        QCOMPARE(third->x(), 2 * (units(350) + units(8)));
        QCOMPARE(third->size(), QSizeF(units(350), units(350)));
        QCOMPARE(third->imageLoader()->size(), third->size());
        QVERIFY(third->imageLoader()->hasPicture());

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(third));
        QCOMPARE(m_frame->calls.size(), 1);
        QCOMPARE(m_frame->calls.at(0).operation, QString("displayMediaPopupFromList"));
        QCOMPARE(m_frame->calls.at(0).index, 2);
        // The list is the media data, not the thumbnails that were tapped.
        QCOMPARE(m_frame->calls.at(0).list, photos(10));
    }

    void dragIsNotATap()
    {
        GalleryGadget *gallery = GalleryGadget::create(nullptr, 414, 0, units(350), units(350), true, thumbnails(10));
        gallery->setMediaData(photos(10));
        show(gallery);
        auto *strip = gallery->findChild<QQuickItem *>("strip");
        QTRY_VERIFY(strip->property("contentWidth").toDouble() > strip->width());
        // A finger drag across the thumbnails.
        static QPointingDevice *finger = QTest::createTouchDevice();
        // Starts near the middle of the thumbnails' height and moves left by 12 * 12 = 144 pixels,
        // from 200 to 56. Each touch sequence sends its event at the end of its statement, and the
        // short waits spread the moves out as a finger would.
        QPoint at(200, int(units(180)));
        QTest::touchEvent(m_window.get(), finger).press(0, at);
        for (int i = 0; i < 12; ++i) {
            at.rx() -= 12;
            QTest::touchEvent(m_window.get(), finger).move(0, at);
            QTest::qWait(10);
        }
        QTest::touchEvent(m_window.get(), finger).release(0, at);
        // Both halves matter: the strip has scrolled, and the release at the end did not count as
        // a tap.
        QVERIFY(strip->property("contentX").toDouble() > 0);
        QVERIFY(m_frame->calls.isEmpty());
    }

    void gridOpensTappedTile()
    {
        GalleryGadget *gallery =
            GalleryGadget::create(nullptr, 414, 2 * units(278), units(270), units(270), false, thumbnails(5));
        gallery->setMediaData(photos(5));
        gallery->setDataType("photo");
        show(gallery);
        QCOMPARE(gallery->size(), QSizeF(414, 2 * units(278)));
        const QList<CacheableImageLoader *> tiles = galleryTiles(gallery);
        QCOMPARE(tiles.size(), 5);
        // Four tiles fit in a row: the fourth starts at 65 + 3 * 278 = 899 and ends at 1169 of
        // 1242 units. A fifth would end at 1447.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(tiles.at(i)->objectName(), QString::number(i));
            QCOMPARE(tiles.at(i)->position(), QPointF(units(65) + i * units(278), 0));
        }
        // The fifth starts the second row, at the left.
        QCOMPARE(tiles.at(4)->position(), QPointF(units(65), units(278)));
        QCOMPARE(tiles.at(4)->size(), QSizeF(units(270), units(270)));
        QCOMPARE(tiles.at(4)->loadingTexture(), QString("imgSquare"));

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(tiles.at(4)));
        QCOMPARE(m_frame->calls.size(), 1);
        const MediaPopupRecorder::Call &call = m_frame->calls.at(0);
        QCOMPARE(call.operation, QString("displayMediaPopup"));
        QCOMPARE(call.picture.data(), tiles.at(4));
        QCOMPARE(call.holder.data(), gallery);
        // The id is the tile's object name, a text, and not the number 104 from the item's data.
        // The gallery holds the same value, so the frame can ask the holder for it.
        QCOMPARE(call.showFirstItemId, QVariant("4"));
        QCOMPARE(gallery->showFirstItemId(), QVariant("4"));
        QCOMPARE(call.holderData, photos(5));
        QCOMPARE(call.holderDataType, QString("photo"));
    }

    // A reused thumbnail whose new item has no picture shows none and opens nothing.
    void rendererWithoutSource()
    {
        auto *renderer = new GalleryItemRenderer(units(350), units(350));
        show(renderer);
        QSignalSpy clicks(renderer, &GalleryItemRenderer::itemClick);
        renderer->setItem(QVariantMap{{"src", "photo1"}, {"id", 1}});
        QVERIFY(renderer->imageLoader()->hasPicture());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(renderer));
        QCOMPARE(clicks.size(), 1);
        // This is the form a JSON null takes as a QVariant. The earlier picture has to go, and the
        // click count below has to stay at 1.
        renderer->setItem(QVariantMap{{"src", QVariant::fromValue(nullptr)}, {"id", 2}});
        QVERIFY(!renderer->imageLoader()->hasPicture());
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(renderer));
        QCOMPARE(clicks.size(), 1);
    }

    // The cover is its own holder: a tap passes the header to the frame, with the list and type
    // taken from the map given to setMediaData().
    void coverOpensItsPhoto()
    {
        BroltCropAndBlurHeader *header = BroltCropAndBlurHeader::create(nullptr, "photo3");
        const QVariantMap cover{{"photo_large", "http://127.0.0.1:1/cover.jpg"}, {"id", 0}};
        header->setMediaData(QVariantMap{{"data", QVariantList{cover}}, {"isCustom", true}, {"dataType", "photo"}});
        show(header);
        QCOMPARE(header->size(), QSizeF(414, units(520)));
        QCOMPARE(header->picture()->size(), header->size());
        QCOMPARE(header->picture()->fillMode(), ImageLoader::Stretch);
        QVERIFY(header->picture()->hasPicture());
        QCOMPARE(header->backing()->color(), QColor::fromRgb(0x1F252B));
        QCOMPARE(header->shade()->width(), 414.0);
        const QQuickItem *shade = PointerHarness::itemIn(header, "shadeGroup");
        // The shade is anchored to the lower edge of the cover.
        QCOMPARE(shade->y() + shade->height(), header->height());

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(header));
        QCOMPARE(m_frame->calls.size(), 1);
        QCOMPARE(m_frame->calls.at(0).holder.data(), header);
        // A number here, where the grid gives a text.
        QCOMPARE(m_frame->calls.at(0).showFirstItemId, QVariant(0));
        QCOMPARE(m_frame->calls.at(0).holderData, QVariantList{cover});
        QCOMPARE(m_frame->calls.at(0).holderDataType, QString("photo"));
    }

    void noFrameOpensNothing()
    {
        // init() has installed the recorder, so it is taken out again. It still exists, which lets
        // the last check show that it was not called.
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = nullptr;
        GalleryGadget *gallery =
            GalleryGadget::create(nullptr, 414, units(278), units(270), units(270), false, thumbnails(1));
        show(gallery);
        // Has to stand before the click. It also makes the warning a requirement, since Qt Test
        // fails a test whose expected message does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No application frame"));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(galleryTiles(gallery).at(0)));
        QVERIFY(m_frame->calls.isEmpty());
    }

    // The font sizes are in units. Both notched kinds of phone share one set of values: a smaller
    // panel, a month one unit smaller and a day one unit larger.
    void dateBox_data()
    {
        QTest::addColumn<bool>("iphoneX");
        QTest::addColumn<bool>("iphoneXR");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("monthSize");
        QTest::addColumn<double>("daySize");
        QTest::newRow("plain") << false << false << 1.0 << 38.0 << 68.0;
        QTest::newRow("notched") << true << false << 0.74 << 37.0 << 69.0;
        QTest::newRow("notched XR") << false << true << 0.74 << 37.0 << 69.0;
    }

    void dateBox()
    {
        QFETCH(bool, iphoneX);
        QFETCH(bool, iphoneXR);
        QFETCH(double, scale);
        // The flags are set before the box is created, as its scale and font sizes depend on them.
        Constants::IS_LIKE_IPHONEX = iphoneX;
        Constants::IS_IPHONEXR = iphoneXR;
        // A null date yields the texts NULL and 0, which are checked below, so the result does not
        // depend on the current day.
        const QVariantMap date = CommonFunctions().dateFormated(QVariant::fromValue(nullptr));
        auto *box = DateBox::create(date.value("date").toString(), date.value("month").toString());
        show(box);
        const QSizeF panel = AssetManager::instance().textureSize("leftPanel") * scale;
        // Without the texture the expected size would be empty, and the size checks would prove
        // nothing.
        QVERIFY(!panel.isEmpty());
        QCOMPARE(box->panel()->size(), panel);
        QCOMPARE(box->size(), panel);
        QCOMPARE(PointerHarness::itemIn<AppLabel>(box, "month")->text(), QString("NULL"));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(box, "day")->text(), QString("0"));
        // Dividing by units(1) turns pixels back into units, so 38 in the table is compared with
        // 38.
        QTEST(PointerHarness::itemIn<AppLabel>(box, "month")->renderer().fontSize / units(1), "monthSize");
        QTEST(PointerHarness::itemIn<AppLabel>(box, "day")->renderer().fontSize / units(1), "daySize");
        QCOMPARE(PointerHarness::itemIn<AppLabel>(box, "month")->renderer().font, QString("OpenSansLight"));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(box, "day")->renderer().font, QString("OpenSans"));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(box, "day")->renderer().color,
                 QColor::fromRgb(Constants::CONFIG_DATE_BOX_FONT_COLOR));
        // The group is centred; the day row overlaps the month row by 12 units.
        QCOMPARE(box->group()->x() + box->group()->width() / 2, box->width() / 2);
        QCOMPARE(box->group()->y() + box->group()->height() / 2, box->height() / 2);
        QCOMPARE(PointerHarness::itemIn(box, "dayRow")->y(), units(28));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(box, "month")->width(), units(165));
    }

    void buttonRow_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QColor>("shown");
        // Plain white is replaced by a dark colour, while the other colour is kept as given, even
        // at an opacity of 0.
        QTest::newRow("white stands in") << quint32(0xFFFFFF) << 1.0 << QColor::fromRgb(0x262D32);
        QTest::newRow("invisible") << quint32(0x123456) << 0.0 << QColor::fromRgb(0x123456);
    }

    void buttonRow()
    {
        QFETCH(quint32, colour);
        QFETCH(double, alpha);
        auto *left = new QQuickItem;
        left->setSize({120, 40});
        auto *centre = new QQuickItem;
        centre->setSize({60, 20});
        auto *right = new QQuickItem;
        right->setSize({80, 10});
        // After the items come the height of 100 and the colour, then the left padding of 12 and
        // the right padding of 7. The 30 is the bottom padding, and the last value is the
        // background's opacity.
        auto *row = BroltButtonLayoutGroup::create(left, centre, right, 100, colour, 12, 7, 99, 30, alpha);
        show(row);
        QCOMPARE(row->width(), 414.0);
        QCOMPARE(row->height(), 100.0);
        QTEST(row->background()->color(), "shown");
        QCOMPARE(row->background()->opacity(), alpha);
        QCOMPARE(row->background()->height(), 100.0);
        // Items are placed from the bottom up: the left one, 40 high, gets y = 100 - 30 - 40 = 30,
        // and the centre one, 20 high, gets 50.
        QCOMPARE(left->position(), QPointF(12, 100 - 30 - 40));
        QCOMPARE(centre->position(), QPointF((414 - 60) / 2.0, 100 - 30 - 20));
        // The right item has half the bottom padding, 15 instead of 30, so its y is 75. Its x is
        // 414 - 7 - 80 = 327.
        QCOMPARE(right->position(), QPointF(414 - 7 - 80, 100 - 15 - 10));

        // An item that with its padding reaches higher makes the row taller, and stays anchored.
        left->setHeight(90);
        // 90 high plus 30 of padding exceeds the 100 asked for, so the row grows to 120. Setting
        // the item's height is enough for the row to arrange itself again.
        QCOMPARE(row->height(), 120.0);
        QCOMPARE(left->y(), 0.0);
        QCOMPARE(right->y() + right->height(), 120.0 - 15);
    }
};

QTEST_MAIN(TestMediaWidgets)
#include "tst_mediawidgets.moc"
