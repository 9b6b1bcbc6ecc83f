/*
 * Shows the kit's widgets in a real 414 by 896 window and checks their geometry, drawn text, input
 * and colours. One QML engine and one load of the textures serve the whole run, while init() gives
 * each test default constants and a new window. A test usually creates a widget through a factory,
 * hands it to the window with put(), waits with a QTRY macro until layout has settled, then
 * compares sizes or sends input. Widgets go with the window in cleanup(), except those a test
 * deletes or holds itself.
 */
#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/TabBarControl.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "images/AssetManager.h"
#include "support/PointerHarness.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// A statically linked QML plugin has to be named in the program, or the linker may leave it out
// and the engine would not find the module with the widgets' views.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// The kit's widgets with their QML views, in a phone-sized window.
class TestUiKitViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<QQmlEngine> m_engine;
    // Declared after the engine so that it is destroyed first: the QML items in the window must go
    // before the engine they were made with.
    std::unique_ptr<QQuickWindow> m_window;

    // The item gets two parents: the visual one puts it on the screen, the QObject one lets the
    // window free it in cleanup(). An item held by a unique_ptr or on the stack must therefore go
    // before the window does; its destructor takes it out of the parent's list, so it is not
    // deleted twice.
    void put(QQuickItem *item, double x = 0, double y = 0)
    {
        item->setParent(m_window->contentItem());
        item->setParentItem(m_window->contentItem());
        item->setPosition({x, y});
    }
    // Finds the first QML Text below a view, at any depth of QObject children. The class is
    // matched by its name because QQuickText belongs to Qt's private headers. Gives nullptr if the
    // view has no text, so callers check the result before they read from it.
    static QQuickItem *textOf(QQuickItem *view)
    {
        for (QQuickItem *child : view->findChildren<QQuickItem *>()) {
            if (child->inherits("QQuickText"))
                return child;
        }
        return nullptr;
    }
    // Renders the window and reads one pixel. The picture is in device pixels while scene points
    // are logical, so on a screen with a ratio of 2 the point (30, 30) is read at (60, 60). Each
    // call grabs a new frame, which lets QTRY_COMPARE poll until a change has been drawn.
    QColor pixelAt(QPointF scenePoint)
    {
        const QImage shot = m_window->grabWindow();
        return shot.pixelColor((scenePoint * m_window->devicePixelRatio()).toPoint());
    }

private slots:
    void initTestCase()
    {
        // The style has to be chosen before the first QML that imports Qt Quick Controls is
        // loaded; a later call has no effect.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
        AssetManager::registerFonts(source + "/assets/fonts");
        // The spy is connected before the loading starts, so a signal sent from within
        // loadFolder() is counted too. The wait below also asks that loading has ended, since
        // tests read textures by name straight away.
        QSignalSpy loaded(&AssetManager::instance(), &AssetManager::loaded);
        AssetManager::instance().loadFolder(source + "/assets/textures/common");
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && !AssetManager::instance().isLoading(), 20000);
        m_engine = std::make_unique<QQmlEngine>();
        // The factory is given a plain pointer and m_engine keeps the ownership, so the engine has
        // to live until cleanupTestCase() takes the pointer back.
        ViewFactory::setEngine(m_engine.get());
        AssetManager::registerImageProvider(*m_engine);
    }
    void init()
    {
        // The constants are global, so they go back to their defaults before the stage is set;
        // otherwise a value changed by one test would reach the next. The scale of 414 / 1242 is
        // one third.
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(414, 896);
        // The black background is also what replacedPictureIsDrawnAnew() expects to see once its
        // picture is gone.
        m_window->setColor(Qt::black);
        m_window->show();
        // Layout, rendering and input need a window that is on the screen, so no test starts
        // before it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }
    // Clears the factory's pointer while the engine is still alive; the engine itself goes later,
    // with the test object.
    void cleanupTestCase() { ViewFactory::setEngine(nullptr); }

    // The minimum touch area takes taps around a small icon without growing
    // its layout size, so the header keeps its height and insets.
    void headerGeometryAndTouchArea()
    {
        BroltInternalHeader *header = BroltInternalHeader::create(nullptr);
        put(header);
        AppButton *menu = AppButtonFactory::getInstance().generateMainMenuButton();
        header->UpdateLeftItem(menu);
        AppButton *star = CommonFunctions().GenerateBtn("starYellow", 1);
        star->icon()->setWidthKeepingAspect(units(70));
        header->UpdateRightItem(star);
        // Waits until the icon has given the button its size. The validate() below then lays the
        // header out at once, so the positions can be compared without another wait.
        QTRY_COMPARE(menu->width(), units(80));
        header->validate();

        QCOMPARE(header->height(), units(186));
        QCOMPARE(menu->x(), units(66));
        // The right item is measured by its right edge, which keeps the same inset of units(66)
        // from the stage's edge as the left item's x does.
        QCOMPARE(star->x() + star->width(), 414 - units(66));

        QSignalSpy tapped(menu, &AppButton::triggered);
        // Outside the icon's box, inside the 80 by 80 touch area around its centre.
        const QPointF centre = menu->mapToScene(QPointF(menu->width() / 2, menu->height() / 2));
        // Half of the touch area is 40, so a point 30 to the right of the centre still counts as a
        // tap.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, (centre + QPointF(30, 0)).toPoint());
        QTRY_COMPARE(tapped.count(), 1);
        // 60 below the centre is past the 40 of the touch area. A wrong tap could arrive a little
        // late, so the test waits before it checks that the count is still 1.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, (centre + QPointF(0, 60)).toPoint());
        QTest::qWait(50);
        QCOMPARE(tapped.count(), 1);
    }

    // A button tells the start of a press (for actions that begin with the
    // touch) and its completed tap, each once, by mouse and by finger.
    void buttonSignalsPressAndTap_data()
    {
        QTest::addColumn<int>("input");
        QTest::newRow("mouse") << int(PointerHarness::Mouse);
        QTest::newRow("touch") << int(PointerHarness::Touch);
    }
    void buttonSignalsPressAndTap()
    {
        QFETCH(int, input);
        AppButton *button = CommonFunctions().GenerateBtn("", 1, nullptr, 0, "GO", "left", "OpenSansBold", units(60),
                                                          0xFFFFFF, "center");
        button->setObjectName("go");
        put(button, 100, 100);
        // Until the text has been measured the button has no width, and a press would have nothing
        // to hit.
        QTRY_VERIFY(button->width() > 0);
        QSignalSpy began(button, &AppButton::began);
        QSignalSpy tapped(button, &AppButton::triggered);
        PointerHarness finger(m_window.get(), PointerHarness::Input(input));
        QVERIFY2(finger.press("go"), finger.why());
        QTRY_COMPARE(began.count(), 1);
        // The finger is still down: the press has been told but the tap has not. After the release
        // the tap count goes to 1 and the press count must stay there.
        QCOMPARE(tapped.count(), 0);
        QVERIFY2(finger.release(), finger.why());
        QTRY_COMPARE(tapped.count(), 1);
        QCOMPARE(began.count(), 1);

        // A cover over the button takes the press: the harness refuses it.
        auto *cover = new QQuickItem;
        // Added after the button, the cover lies above it, since later siblings are stacked on
        // top. It fills the stage and accepts both mouse and touch, so it blocks the press in both
        // data rows.
        put(cover, 0, 0);
        cover->setSize({414, 896});
        cover->setAcceptedMouseButtons(Qt::LeftButton);
        cover->setAcceptTouchEvents(true);
        QVERIFY(!finger.press(button));
        QVERIFY2(QByteArray(finger.why()).contains("covered by"), finger.why());
        // The cover goes first, so that the next refusal can only be due to the button being
        // hidden.
        delete cover;
        button->setVisible(false);
        QVERIFY(!finger.press(button));
        QVERIFY2(QByteArray(finger.why()).contains("hidden"), finger.why());
    }

    // A tap that leads to the button's own page going (a route, a closed
    // pop-up) drops the button from within its touch: the app must go on.
    void buttonDroppedByItsOwnTap()
    {
        // A QPointer turns null when its object is destroyed, which is how the end of the test
        // sees that the button was really freed. A plain pointer would be left dangling.
        QPointer<AppButton> button = CommonFunctions().GenerateBtn("", 1, nullptr, 0, "GO", "left", "OpenSansBold",
                                                                   units(60), 0xFFFFFF, "center");
        put(button, 100, 100);
        QTRY_VERIFY(button->width() > 0);
        // As pages drop what they no longer show: off the screen now, freed later.
        connect(button, &AppButton::triggered, this, [&button] { releaseLater(button); });
        const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        // Polling runs the event loop, which gives the deferred release its chance to happen after
        // the click has been fully handled.
        QTRY_VERIFY(!button);
    }

    // The title is centred on the stage, so the room taken by the back button on the left is kept
    // free on the right as well, even though no right item is set. The long text has to fit
    // between those two margins.
    void longTitleIsCutToTheRoomBetweenTheSideItems()
    {
        BroltInternalHeader *header = BroltInternalHeader::create(nullptr);
        put(header);
        AppButton *back = AppButtonFactory::getInstance().generateMainMenuBackButton("Back");
        header->UpdateLeftItem(back);
        const QString long_title = QStringLiteral("VARSITY GIRLS CROSS COUNTRY AND TRACK");
        AppButton *title = CommonFunctions().GenerateBtn("", 1, nullptr, 0, long_title, "left", "OpenSansBold",
                                                         units(60), 0xFFFFFF, "center");
        header->UpdateCenterItem(title);
        QTRY_VERIFY(title->clip()); // too long for its room
        // A second layout pass starts from a title that is already cut; it must come to the same
        // result and not take the cut width for the natural one.
        header->validate();
        QVERIFY(title->clip());
        QVERIFY(title->x() >= back->x() + back->width());
        QVERIFY(title->x() + title->width() <= 414 - units(66) - back->width());
        // 207 is half of the stage's 414: cutting the title must not push it off the centre.
        QCOMPARE(title->x() + title->width() / 2, 207.0);
        // Cut with an ellipsis within its room, not in the middle of a letter.
        QQuickItem *caption = textOf(title);
        QVERIFY(caption);
        QVERIFY2(title->styledLabel().endsWith(QChar(0x2026)), qPrintable(title->styledLabel()));
        QTRY_VERIFY2(caption->implicitWidth() <= title->width(),
                     qPrintable(QStringLiteral("%1 of %2").arg(caption->implicitWidth()).arg(title->width())));
        // The cut is made in the styled text only. label() keeps the full text, from which the
        // title can be restored.
        QCOMPARE(title->label(), long_title);

        // Handed back whole for its next use.
        header->removeCenterItems();
        QVERIFY(!title->clip());
        QCOMPARE(title->styledLabel(), long_title);
        QTRY_VERIFY(title->implicitWidth() > 300);
        QCOMPARE(title->width(), title->implicitWidth());
        delete title;
    }

    // An athlete's name of any length stays in the header's one row.
    void hugeTitleIsCutToItsRow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("thousands of letters") << QString(6000, QLatin1Char('W'));
        QTest::newRow("thousands of words") << QString("Wide ").repeated(1200);
        QTest::newRow("line breaks") << QString("A<br/>").repeated(40);
    }
    void hugeTitleIsCutToItsRow()
    {
        QFETCH(QString, name);
        BroltInternalHeader *header = BroltInternalHeader::create(nullptr);
        put(header);
        header->UpdateLeftItem(AppButtonFactory::getInstance().generateMainMenuBackButton("Back"));
        AppButton *title =
            CommonFunctions().GenerateBtn("", 1, nullptr, 0, name, "left", "OpenSans", units(50), 0xFFFFFF, "left");
        header->UpdateCenterItem(title);
        QTRY_VERIFY(title->implicitHeight() > 0);
        header->validate();
        QCOMPARE(header->height(), units(186));
        QVERIFY(title->clip());
        // The title has to lie inside the header from top to bottom; 0.01 allows for rounding in
        // the floating-point positions.
        QVERIFY(title->y() >= 0 && title->y() + title->height() <= units(186) + 0.01);
        header->removeCenterItems();
        delete title;
    }

    // Font tags keep their face and pixel size when drawn, and a label without
    // a font draws in the app's body face.
    void labelDrawsFontFacesAndSizes()
    {
        // The label's own size is 10 and its face is empty. A height above 40 can therefore only
        // come from the size in the font tag, and the family read below from the fallback to the
        // body face.
        AppLabel *label = CommonFunctions().GenerateLabel(
            "small <font face=\"OpenSansBold\" size=\"40\" color=\"#ff0000\">BIG</font>", "", 10, 0xFFFFFF);
        put(label);
        QQuickItem *text = textOf(label);
        QVERIFY(text);
        QTRY_VERIFY(text->implicitHeight() > 40);
        QVERIFY(label->implicitHeight() > 40);
        QCOMPARE(text->property("font").value<QFont>().family(), QStringLiteral("OpenSans"));
        // Qt's simpler StyledText format does not apply a font face, so the label has to use rich
        // text.
        QCOMPARE(text->property("textFormat").toInt(), int(Qt::RichText));
    }

    // Lines are drawn by the rule they are measured with: each line as high as
    // its own largest font plus the leading, so a large font tag never overlaps
    // the line above, and the label is as high as what it draws.
    void leadedLinesAreDrawnAsMeasured_data()
    {
        QTest::addColumn<double>("leading");
        QTest::newRow("no leading") << 0.0;
        QTest::newRow("leading") << 10.0;
        QTest::newRow("negative leading") << -4.0;
    }
    void leadedLinesAreDrawnAsMeasured()
    {
        QFETCH(double, leading);
        AppLabel *label = CommonFunctions().GenerateLabel("small<br/><font size=\"40\">BIG</font><br/>small",
                                                          "OpenSans", 16, 0xFFFFFF);
        // renderer() is read into a local copy, so a new leading takes effect only once the copy
        // is set back on the label.
        TextRenderer format = label->renderer();
        format.leading = leading;
        label->setRenderer(format);
        label->setWordWrap(true);
        label->setWidth(300);
        put(label);
        QQuickItem *text = textOf(label);
        QVERIFY(text);
        QTRY_VERIFY(text->implicitHeight() > 0);
        // contentHeight is what Qt has really laid out, while the label's implicitHeight comes
        // from its own measuring. One pixel of difference is allowed for rounding.
        const double drawn = text->property("contentHeight").toDouble();
        QVERIFY2(qAbs(drawn - label->implicitHeight()) <= 1,
                 qPrintable(QStringLiteral("drawn %1, measured %2").arg(drawn).arg(label->implicitHeight())));
        QFont small("OpenSans"), big("OpenSans");
        small.setPixelSize(16);
        big.setPixelSize(40);
        // Two lines at 16 pixels and one at 40. Three lines have two gaps, so a leading of 10 asks
        // for at least natural + 20 - 2, the 2 being slack for rounding. With a negative leading
        // just the agreement of drawn and measured height is checked.
        const double natural = 2 * QFontMetricsF(small).height() + QFontMetricsF(big).height();
        if (leading >= 0)
            QVERIFY2(drawn >= natural + 2 * leading - 2,
                     qPrintable(QStringLiteral("drawn %1 of %2").arg(drawn).arg(natural)));
    }

    // Level tabs with long names keep their labels inside their own tab.
    void longTabNamesFitTheirTab()
    {
        const QVariantList levels{QVariantMap{{"label", "VARSITY"}}, QVariantMap{{"label", "JUNIOR VARSITY"}},
                                  QVariantMap{{"label", "FRESHMAN SOPHOMORE"}}};
        BroltTabBar *bar =
            BroltTabBar::create(levels, 0, 0, units(143), 0x181C21, 0, 0, 0, 0, 0, "top", "OpenSansSemibold", units(40),
                                0xFFFFFF, "center", 0.99, 0x095F9C, "OpenSansBold", false, true);
        put(bar);
        const auto tabs = bar->tabBar()->tabs();
        QCOMPARE(tabs.size(), 3);
        for (const auto &tab : tabs) {
            QQuickItem *caption = textOf(tab);
            QVERIFY(caption);
            QTRY_VERIFY(caption->width() > 0);
            // The text's box is mapped into the tab's own coordinates, where the tab runs from 0
            // to its width, so the check does not depend on where the tab stands in the bar.
            const QRectF drawn = caption->mapRectToItem(tab, QRectF(0, 0, caption->width(), caption->height()));
            QVERIFY2(drawn.left() >= 0 && drawn.right() <= tab->width() + 0.5,
                     qPrintable(QStringLiteral("%1: %2..%3 of %4")
                                    .arg(tab->label())
                                    .arg(drawn.left())
                                    .arg(drawn.right())
                                    .arg(tab->width())));
        }
    }

    // Gives tabs whose id equals their index, "Level 0" with id 0 and so on. It takes an argument
    // and returns a value, so Qt Test does not run it as a test although it stands among the
    // slots.
    static QVariantList manyTabs(int count)
    {
        QVariantList tabs;
        for (int i = 0; i < count; ++i)
            tabs.append(QVariantMap{{"label", QStringLiteral("Level %1").arg(i)}, {"id", i}});
        return tabs;
    }

    // A server answer with a great many levels builds a bar of that many tabs.
    void buildLongTabBar()
    {
        const QVariantList tabs = manyTabs(500);
        // The body may run several times. The unique_ptr frees each bar at the end of its round,
        // so bars do not pile up in the window and slow the later rounds.
        QBENCHMARK
        {
            std::unique_ptr<BroltTabBar> bar(BroltTabBar::create(tabs, 0, 0, units(143), 0x181C21, 0, 0, 0, 0, 0, "top",
                                                                 "OpenSans", 56, 0xFFFFFF, "center", 1, 0x095F9C,
                                                                 "OpenSansSemibold", false, true));
            put(bar.get());
            QCOMPARE(bar->tabBar()->count(), 500);
        }
    }

    // A bar of very many tabs comes back at once; its further tabs follow,
    // laid out across the stage, following the selection.
    void longTabBarFillsInAfterwards()
    {
        std::unique_ptr<BroltTabBar> bar(BroltTabBar::create(manyTabs(500), 300, 0, units(143), 0x181C21, 0, 0, 0, 0, 0,
                                                             "top", "OpenSans", 56, 0xFFFFFF, "center", 1, 0x095F9C,
                                                             "OpenSansSemibold", false, true));
        put(bar.get());
        TabBarControl *tabs = bar->tabBar();
        QCOMPARE(tabs->count(), 500);
        QCOMPARE(bar->selectedIndex(), 300);
        // count() already tells the full 500 while tabs() holds just those built so far. Nothing
        // up to the wait below may run the event loop, or the rest could be built before this
        // check and before the spy is connected.
        QVERIFY(tabs->tabs().size() < 500);
        QSignalSpy built(tabs, &TabBarControl::tabsBuilt);
        QVERIFY(built.wait(10000));
        QCOMPARE(tabs->tabs().size(), 500);
        // The last tab has to end exactly at the stage's right edge, which shows that the tabs
        // added later were included in the layout.
        QCOMPARE(tabs->tabs().last()->x() + tabs->tabs().last()->width(), 414.0);
        for (int i = 0; i < 500; ++i)
            QCOMPARE(tabs->tabs().at(i)->isSelected(), i == 300);
        QSignalSpy changes(bar.get(), &BroltTabBar::TabChanged);
        // Moving the selection from 300 to 499 must be told once and must also clear the old tab.
        bar->selectDefaultIndex(499);
        QCOMPARE(changes.count(), 1);
        QVERIFY(tabs->tabs().at(499)->isSelected() && !tabs->tabs().at(300)->isSelected());
    }

    // A sport with a great many levels, then an answer that leaves none.
    void levelsGoFromManyToNone()
    {
        QList<SportLevelVOPtr> levels;
        for (int i = 0; i < 500; ++i)
            levels << std::make_shared<SportLevelVO>(1, 100 + i, QStringLiteral("Level %1").arg(i));
        SportsLevelsGadget gadget;
        put(&gadget);
        // The two calls follow each other without a turn of the event loop, so the empty answer
        // comes before any deferred building could finish. Each round ends with no levels,
        // whatever the number of rounds, and the checks below rely on that.
        QBENCHMARK
        {
            gadget.setData(levels, 100);
            gadget.setData({});
        }
        QVERIFY(!gadget.spinnerGadget()->isScrollable());
        QCOMPARE(gadget.spinnerGadget()->tabBar()->tabBar()->count(), 0);
        // The gadget lives on the stack and leaves the scene here; its destructor then detaches it
        // from the window before cleanup() destroys the window.
        gadget.setParentItem(nullptr);
    }

    // A replaced or removed picture is drawn anew, not kept by Qt Quick's cache.
    void replacedPictureIsDrawnAnew()
    {
        AssetManager &assets = AssetManager::instance();
        QImage red(8, 8, QImage::Format_ARGB32);
        red.fill(Qt::red);
        assets.addTexture("swapped", red);
        auto *image = ViewFactory::create<AssetImage>(QStringLiteral("common/AssetImageView.qml"), nullptr);
        image->setTextureName("swapped");
        image->setStretch(true);
        image->setSize({40, 40});
        // At (10, 10) with a size of 40 the picture's centre is at (30, 30), the point that is
        // read. The name stays the same throughout, so a cache that goes by the name would go on
        // showing the old colour.
        put(image, 10, 10);
        QTRY_COMPARE(pixelAt({30, 30}), QColor(Qt::red));

        QImage blue(8, 8, QImage::Format_ARGB32);
        blue.fill(Qt::blue);
        assets.addTexture("swapped", blue);
        QTRY_COMPARE(pixelAt({30, 30}), QColor(Qt::blue));

        assets.removeTexture("swapped");
        QTRY_COMPARE(pixelAt({30, 30}), QColor(Qt::black));
    }

    // The dark icons show on the dark header as the white ones do, glyph for glyph.
    void darkHeaderIconsAreVisible_data()
    {
        QTest::addColumn<QString>("dark");
        QTest::addColumn<QString>("white");
        QTest::newRow("menu") << AppButtonFactory::BUTTON_NAME_MAIN_MENU_BLACK
                              << AppButtonFactory::BUTTON_NAME_MAIN_MENU;
        QTest::newRow("back") << AppButtonFactory::BUTTON_NAME_BACK_ARROW << "backBtnWhite";
    }
    void darkHeaderIconsAreVisible()
    {
        QFETCH(QString, dark);
        QFETCH(QString, white);
        const QColor header = QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR);
        // Gives the box around the nearly opaque pixels and stores the colour of the last one
        // found. The limit of 200 leaves out soft edges, whose alpha is lower. If no pixel passes,
        // the box is empty and the colour stays as it was.
        const auto glyph = [&](const QString &name, QColor *colour) {
            const QImage image = AssetManager::instance().texture(name, QSize(80, 80));
            QRect box;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixelColor(x, y).alpha() > 200) {
                        box |= QRect(x, y, 1, 1);
                        *colour = image.pixelColor(x, y);
                    }
                }
            }
            return box;
        };
        QColor darkColour, whiteColour;
        const QRect darkBox = glyph(dark, &darkColour);
        // Equal boxes mean that both icons have the same extent and place. Two empty pictures
        // would match here too, but the unset colour counts as black and fails the lightness check
        // below.
        QCOMPARE(darkBox, glyph(white, &whiteColour));
        // Weighs the channels by how bright they look to the eye. The weights add up to 1, so
        // black gives 0 and white gives 1; on a header of 0.1 the icon has to be above 0.4.
        const auto lightness = [](const QColor &c) {
            return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF();
        };
        QVERIFY2(lightness(darkColour) - lightness(header) > 0.3, qPrintable(darkColour.name()));
    }
};

// Supplies main() with the application object that windows need. The moc file follows because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestUiKitViews)
#include "tst_uikit_views.moc"
