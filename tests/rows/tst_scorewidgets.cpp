/*
 * Checks the size and placement of a logo block with optional texts around it, and of a result box
 * that holds two such blocks with an item between them. The tests put widgets together with
 * create(), let initialize() do the layout, and compare the resulting geometry with design units.
 * The expected numbers depend on the global stage width and scale factor, so both are set again
 * before each test. The outermost widget is held by a smart pointer, while the texts and blocks
 * passed to create() are left to that widget.
 */
#include "common/Units.h"
#include "constants/Constants.h"
#include "gadgets/score/IconWithTextGadget.h"
#include "gadgets/score/ScheduleResultBox.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A page's text: a plain item of a fixed size.
QQuickItem *text(double w, double h)
{
    // It has no parent at first; the widget that receives it has to take it over.
    auto *item = new QQuickItem;
    item->setSize({w, h});
    return item;
}

// Positions come from units scaled by one third, which binary fractions seldom hold exactly, so
// the checks allow a hundredth of a pixel.
bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

} // namespace

class TestScoreWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row. The reset has to come
        // first, or it would undo the two assignments below.
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = 414;
        Constants::SCALE_FACTOR = 414.0 / 1242;
    }

    void blockWidth_data()
    {
        QTest::addColumn<double>("designWidth");
        QTest::newRow("default") << 400.0;
        QTest::newRow("narrow") << 300.0;
    }

    void blockWidth()
    {
        QFETCH(double, designWidth);
        // The 400 row leaves out the last two arguments and so checks the default width of
        // create(). The 300 row has to pass "post" as well, because the width comes after it.
        std::unique_ptr<IconWithTextGadget> block(
            designWidth == 400 ? IconWithTextGadget::create("icon_1", nullptr, nullptr, nullptr, nullptr, units(284))
                               : IconWithTextGadget::create("icon_1", nullptr, nullptr, nullptr, nullptr, units(284),
                                                            "post", designWidth));
        block->initialize();
        QVERIFY(near(block->width(), units(designWidth)));
        QVERIFY(near(block->height(), units(284)));
    }

    void textsAroundTheLogo()
    {
        // All widths and heights differ, so a mix-up of two texts, or of width and height, shows
        // in the checks.
        QQuickItem *left = text(30, 10);
        QQuickItem *right = text(40, 12);
        QQuickItem *top = text(60, 14);
        QQuickItem *bottom = text(50, 16);
        std::unique_ptr<IconWithTextGadget> block(
            IconWithTextGadget::create("icon_1", left, right, top, bottom, units(284)));
        block->initialize();
        const QRectF logo = block->logoArea();
        // Centred in the block, 300 by 120 units below a 20-unit padding.
        QVERIFY(near(logo.center().x(), block->width() / 2));
        QVERIFY(near(logo.center().y(), block->height() / 2));
        QVERIFY(near(block->logo()->width(), units(300)));
        QVERIFY(near(block->logo()->height(), units(120)));
        // An item's y is relative to its parent, so this is the padding above the logo and not its
        // distance from the block's top.
        QVERIFY(near(block->logo()->y(), units(20)));

        // The texts at the sides keep 1 unit from the logo's area, those above and below 20 units.
        // The text sizes themselves are plain pixels, while the gaps go through units().
        QVERIFY(near(left->x() + left->width(), logo.left() - units(1)));
        QVERIFY(near(left->y() + left->height() / 2, block->height() / 2));
        QVERIFY(near(right->x(), logo.right() + units(1)));
        QVERIFY(near(top->y() + top->height(), logo.top() - units(20)));
        QVERIFY(near(top->x() + top->width() / 2, block->width() / 2));
        QVERIFY(near(bottom->y(), logo.bottom() + units(20)));
        QVERIFY(near(bottom->x() + bottom->width() / 2, block->width() / 2));
    }

    void onlyTopAndBottom()
    {
        QQuickItem *top = text(60, 14);
        QQuickItem *bottom = text(50, 16);
        std::unique_ptr<IconWithTextGadget> block(
            IconWithTextGadget::create("icon_1", nullptr, nullptr, top, bottom, units(284)));
        block->setLeftTextLayout("left", 5); // builds it; there is no left text to move
        QVERIFY(block->isBuilt());
        QVERIFY(!block->text(IconWithTextGadget::LeftText));
        QCOMPARE(block->childItems().size(), 3); // the logo's area and the two texts
        QVERIFY(near(bottom->y(), block->logoArea().bottom() + units(20)));
    }

    void initializedComesAfterPlacement()
    {
        // Subscribed before the block reaches the box; a "top" of 13 set in the handler moves the text.
        QQuickItem *top = text(60, 14);
        auto *left = IconWithTextGadget::create("icon_1", nullptr, nullptr, top, nullptr, units(250));
        auto *right = IconWithTextGadget::create("icon_1", nullptr, nullptr, text(20, 10), nullptr, units(250));
        double topWhenSent = -1;
        int sent = 0;
        connect(left, &IconWithTextGadget::Initialized, this, [&] {
            ++sent;
            topWhenSent = top->y();
            left->setTopTextLayout("top", units(13));
        });
        std::unique_ptr<ScheduleResultBox> box(
            ScheduleResultBox::create(std::nullopt, text(80, 20), left, right, units(280)));
        // Creating the box must not announce anything yet; the signal waits for initialize().
        QCOMPARE(sent, 0);
        box->initialize();
        QCOMPARE(sent, 1);
        // The handler has to find the text at its normal place, 20 units above the logo's area.
        // The check after this one shows that the handler's own value survives: a layout pass
        // after the signal would overwrite it.
        QVERIFY(near(topWhenSent, left->logoArea().top() - units(20) - top->height()));
        QVERIFY(near(top->y(), units(13)));
    }

    void logoAnyShape()
    {
        std::unique_ptr<IconWithTextGadget> block(
            IconWithTextGadget::create("icon_1", nullptr, nullptr, nullptr, nullptr, units(284)));
        block->initialize();
        // At 1:8 this image is far from the logo's 300 by 120, so a logo that kept the image's
        // proportions would fail the size checks.
        QImage tall(50, 400, QImage::Format_RGB32);
        tall.fill(Qt::red);
        block->logo()->loadSource(tall);
        emit block->logo()->complete();
        QVERIFY(near(block->logo()->width(), units(300)));
        QVERIFY(near(block->logo()->height(), units(120)));
        QCOMPARE(block->logo()->fillMode(), ImageLoader::Stretch);
    }

    void resultBoxLayout_data()
    {
        QTest::addColumn<bool>("tinted");
        QTest::newRow("with a tint") << true;
        QTest::newRow("without") << false;
    }

    void resultBoxLayout()
    {
        QFETCH(bool, tinted);
        QQuickItem *centre = text(80, 20);
        auto *left = IconWithTextGadget::create("icon_1", nullptr, nullptr, nullptr, nullptr, units(250));
        // This block is narrower than the left one, so its x must be worked out from its own width
        // to leave 20 units at the stage's right edge.
        auto *right = IconWithTextGadget::create("icon_1", nullptr, nullptr, nullptr, nullptr, units(250), "post", 300);
        std::unique_ptr<ScheduleResultBox> box(ScheduleResultBox::create(
            tinted ? std::optional<quint32>(0x123456) : std::nullopt, centre, left, right, units(280)));
        box->initialize();
        QCOMPARE(box->width(), 414.0);
        QVERIFY(near(box->height(), units(280)));
        QCOMPARE(box->background()->textureName(), QStringLiteral("resultBoxBack"));
        QVERIFY(box->background()->stretch());
        QCOMPARE(box->background()->size(), box->size());
        QCOMPARE(box->background()->isTinted(), tinted);
        if (tinted)
            QCOMPARE(box->background()->tint(), QColor::fromRgb(0x123456));
        QCOMPARE(box->line()->color(), QColor::fromRgb(0x9A9A9A));
        QVERIFY(near(box->line()->height(), units(1)));
        // The centre item is 80 by 20, so 40 and 10 are its half sizes: x must be 167, as 167 + 40
        // = 207, half of the 414 stage.
        QVERIFY(near(centre->x() + 40, 207));
        QVERIFY(near(centre->y() + 10, box->height() / 2));
        QVERIFY(near(left->x(), units(20)));
        QVERIFY(near(right->x() + right->width(), 414 - units(20)));
        QCOMPARE(left->y(), 0.0);
        QVERIFY(left->isBuilt() && right->isBuilt());

        // The box disposes the page's items with itself.
        QPointer<QQuickItem> watched(centre);
        box.reset();
        QVERIFY(watched.isNull());
    }
};

// Supplies main(). The generated moc code is included after the class because the Q_OBJECT class
// is declared in a source file, not in a header.
QTEST_MAIN(TestScoreWidgets)
#include "tst_scorewidgets.moc"
