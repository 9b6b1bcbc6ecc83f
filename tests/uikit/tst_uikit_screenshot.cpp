/*
 * Builds one page of widgets by hand, from the top down, in a 414 by 896 window, then grabs the
 * window as an image. A running y holds the top of the next section, and each section moves it on
 * by its own height, so a change near the top shifts what follows. Text gadgets are validated
 * before their height is read. Most of the page is there to be looked at: the checks cover loading
 * the look, the window being exposed, the image's size, saving it, and one pixel each in the
 * header and the footer.
 */
#include "common/AppButton.h"
#include "support/ScreenshotStage.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BroltListBgWithLineSupported.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/CustomToggleSwitch.h"
#include "gadgets/TabBarControl.h"
#include "gadgets/TextGadget.h"
#include "images/AssetManager.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The QML module is linked in statically. Without this reference the linker could drop its plugin
// and the engine would not find the module.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws a phone-sized page of the kit's widgets and saves it as
// uikit-screenshot.png in the build folder, for a look by eye.
class TestUiKitScreenshot : public QObject
{
    Q_OBJECT

    static void put(QQuickItem *item, QQuickItem *parent, double x, double y)
    {
        // Two separate parents are needed: the first owns the item and deletes it, the second
        // decides where it is drawn. With only the second, nothing would free the item.
        item->setParent(parent);
        item->setParentItem(parent);
        item->setPosition({x, y});
    }

private slots:
    void page()
    {
        // Declared before the window, so it is destroyed after the window and the items in it.
        QQmlEngine engine;
        QVERIFY(loadAppLook(engine));

        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        // 414 / 1242 is one third, so a design size of 150 comes out as 50 on the stage. It has to
        // be set before the first units() call, which is the footer height two lines down.
        Constants::SCALE_FACTOR = 414.0 / 1242;
        Constants::STATUS_BAR_HEIGHT = 20;
        Constants::INTERNAL_FOOTER_HEIGHT = units(190);
        Constants::APP_DATA = {{"school_color", "#2E8BFF"}, {"school_name", "Westfield High"}};
        CommonFunctions cf;

        QQuickWindow window;
        window.resize(414, 896);
        window.setColor(Qt::black);
        // Items are drawn only as descendants of this item, so everything on the page is put into
        // it.
        QQuickItem *root = window.contentItem();
        // Items with the same parent are painted in the order they were added, so the page
        // background has to come first and each card or row background before its content.
        put(cf.GetMainBg(), root, 0, 0);
        // Fills the 20 units above the header with the header's own colour, since the header
        // itself starts below the status bar.
        put(BroltBackground::plain(414, Constants::STATUS_BAR_HEIGHT,
                                   QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR)),
            root, 0, 0);

        // Header: menu button, sport title, favourite star.
        BroltInternalHeader *header = BroltInternalHeader::create(nullptr);
        put(header, root, 0, Constants::STATUS_BAR_HEIGHT);
        header->UpdateLeftItem(AppButtonFactory::getInstance().generateMainMenuButton());
        const QString title = QStringLiteral("FOOTBALL");
        // The size suggested for this title's length is reduced to 80 percent and only then scaled
        // to the stage.
        header->UpdateCenterItem(cf.GenerateBtn("", 1, nullptr, 0, title, "left", "OpenSansBold",
                                                units(cf.CheckHeaderTextLengthAndSuggestFontSize(title) * 0.8),
                                                Constants::CONFIG_MAIN_HEADING_COLOR, "center", 1, 0, "headerTitle"));
        AppButton *star = cf.GenerateBtn("starYellow", 1);
        // Only the width is given and the height follows in proportion, so the star isn't
        // distorted.
        star->icon()->setWidthKeepingAspect(units(70));
        header->UpdateRightItem(star);

        // Uses the header's real height and not a fixed number, so the rest of the page moves
        // along if the header changes.
        double y = Constants::STATUS_BAR_HEIGHT + header->height();

        // A header with a back button and a title too long for it.
        BroltInternalHeader *backHeader = BroltInternalHeader::create(nullptr);
        put(backHeader, root, 0, y);
        backHeader->UpdateLeftItem(AppButtonFactory::getInstance().generateMainMenuBackButton());
        const QString longTitle = QStringLiteral("VARSITY GIRLS CROSS COUNTRY");
        // The size is fixed at units(60) and not taken from
        // CheckHeaderTextLengthAndSuggestFontSize(), so the title isn't shrunk beforehand and the
        // header has to cope with its length.
        backHeader->UpdateCenterItem(cf.GenerateBtn("", 1, nullptr, 0, longTitle, "left", "OpenSansBold", units(60),
                                                    Constants::CONFIG_MAIN_HEADING_COLOR, "center"));
        AppButton *star2 = cf.GenerateBtn("starYellow", 1);
        star2->icon()->setWidthKeepingAspect(units(70));
        backHeader->UpdateRightItem(star2);
        y += backHeader->height();

        // A header with the dark menu and back icons.
        BroltInternalHeader *darkHeader = BroltInternalHeader::create(nullptr);
        put(darkHeader, root, 0, y);
        darkHeader->UpdateLeftItem(AppButtonFactory::getInstance().generateMainMenuButton(false));
        // The back button goes into the right slot here so that both dark icons show in a single
        // header. The empty arguments leave its label and name at their defaults.
        darkHeader->UpdateRightItem(AppButtonFactory::getInstance().generateMainMenuBackButton({}, {}, false));
        // One label with three faces: the tagged parts bring their own face, size and colour,
        // while the words outside the tags use the OpenSans settings passed to GenerateLabel().
        darkHeader->UpdateCenterItem(cf.GenerateLabel(
            "mixed " + TextGadget::getTextWrappedInFontTag("faces", "OpenSansBold", units(60), 0x2E8BFF) + " <i>in</i> "
                + TextGadget::getTextWrappedInFontTag("one label", "HelveticaNeueLTStdBoldCondensed", units(52),
                                                      0xFFFFFF),
            "OpenSans", units(44), 0xB0B5B8));
        y += darkHeader->height();

        // Level tabs under the header, with long names.
        const QVariantList levels{QVariantMap{{"label", "VARSITY"}}, QVariantMap{{"label", "JUNIOR VARSITY"}},
                                  QVariantMap{{"label", "FRESHMAN SOPHOMORE"}}};
        BroltTabBar *levelBar =
            BroltTabBar::create(levels, 0, 0, units(143), 0x181C21, 0, 0, 0, 0, 0, "top", "OpenSansSemibold", units(40),
                                Constants::CONFIG_TAB_COLOR, "center", 0.99, 0x095F9C, "OpenSansBold", false, true);
        put(levelBar, root, 0, y);
        y += levelBar->height() + units(40);

        // Next game card.
        const double margin = units(50);
        // About 380.7: the margin is 50 / 3, or 16.7, on either side of 414.
        const double cardW = 414 - 2 * margin;
        // The card's height of units(520) is used again where y moves past the card. The two must
        // be changed together, or the next section will overlap the card or leave a gap.
        put(BroltBackground::plain(cardW, units(520), QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR)), root, margin,
            y);
        TextGadget *heading = TextGadget::create(
            TextGadget::getTextWrappedInFontTag("NEXT GAME", "OpenSansBold", units(42), 0x2E8BFF), cardW, 0, "OpenSans",
            units(42), Constants::CONFIG_HEADING_COLOR, 0, "left", "left", "top", units(40), 0, 0, units(50));
        put(heading, root, margin, y);
        // The matchup text is placed below the heading by the heading's height, which is only
        // known after this call.
        heading->validate();
        TextGadget *matchup =
            TextGadget::create(QStringLiteral("<b>Westfield Eagles</b> vs Central Tigers<br/>")
                                   + TextGadget::getTextWrappedInFontTag("Fri, Sep 12 · 7:00 PM · Home Stadium",
                                                                         "OpenSans", units(40), 0xB0B5B8),
                               cardW - units(100), 0, "OpenSansSemibold", units(56), Constants::CONFIG_CONTENT_COLOR, 4,
                               "left", "left", "top", units(20), 0, 0, 0);
        put(matchup, root, margin + units(50), y + heading->height());
        matchup->validate();
        AppButton *score = cf.GenerateBtn("", 1, cf.GetIconAsImage("endQuarter-sm"), 0, "SCORE GAME", "left",
                                          "OpenSansBold", units(44), 0xFFFFFF, "center", 0.9);
        // The buttons are placed at fixed distances from the top of the card, so they don't move
        // when the text above them gets taller.
        put(score, root, margin + units(50), y + units(360));
        AppButton *follow = cf.GenerateBtn("settingBtn", 1, nullptr, units(20), "FOLLOW", "left", "OpenSansSemibold",
                                           units(42), 0xB0B5B8, "left", 1, 0, "followBtn");
        follow->icon()->setWidthKeepingAspect(units(56));
        // Counted from the right: 414 less the margin of 16.7 and the 120 that units(360) comes to
        // puts the button at about 277.3.
        put(follow, root, 414 - margin - units(360), y + units(380));
        y += units(520) + units(50);

        // Settings rows with separators and a switch.
        const QStringList rows{"Game reminders", "Final scores", "Breaking news"};
        for (int i = 0; i < rows.size(); ++i) {
            put(BroltListBgWithLineSupported::create(nullptr, 414, units(150), 0x181C21, 414, 1, 0x2A3137), root, 0, y);
            AppLabel *label = cf.GenerateLabel(rows.at(i), "OpenSans", units(46), Constants::CONFIG_CONTENT_COLOR);
            // Centres the label by hand: half of what the label leaves free of the row height goes
            // above it.
            put(label, root, margin, y + (units(150) - label->implicitHeight()) / 2);
            CustomToggleSwitch *toggle = CustomToggleSwitch::create(QStringLiteral("id_%1").arg(i), {}, nullptr);
            // The middle row is off and the other two are on, so the page shows the switch in both
            // states.
            toggle->setBtnState(i != 1);
            // The switch is placed as 61 wide and 30 high in stage units, which don't go through
            // units(). In a row of 50 that leaves 10 above and below.
            put(toggle, root, 414 - margin - 61, y + (units(150) - 30) / 2);
            // The extra 1 is the separator, which lies under the row's background and so isn't
            // part of units(150).
            y += units(150) + 1;
        }

        // Recent results.
        y += units(40);
        TextGadget *resultsTitle = TextGadget::create("RECENT RESULTS", 414 - 2 * margin, 0, "OpenSansBold", units(42),
                                                      Constants::CONFIG_HEADING_COLOR, 0, "left", "left", "top");
        put(resultsTitle, root, margin, y);
        // The title was created with a height of 0, so its real height is there to add to y only
        // after this.
        resultsTitle->validate();
        y += resultsTitle->height() + units(20);
        const QList<QStringList> results{{"SEP 05", "at Lincoln Lions", "W 28-14"},
                                         {"AUG 29", "vs Riverside Hawks", "L 17-21"},
                                         {"AUG 22", "at Valley Vikings", "W 35-7"}};
        for (const QStringList &r : results) {
            put(BroltListBgWithLineSupported::create(nullptr, 414 - 2 * margin, units(130), 0x181C21, 414 - 2 * margin,
                                                     1, 0x2A3137),
                root, margin, y);
            // The score text decides the colour: one starting with W gets the first of the two
            // colours, anything else the second.
            const bool won = r.at(2).startsWith('W');
            // The row gets the full height of units(130) and "middle", so the gadget centres its
            // own text. Non-breaking spaces separate date and opponent because HTML would fold
            // ordinary ones into one.
            TextGadget *row =
                TextGadget::create(TextGadget::getTextWrappedInFontTag(r.at(0), "OpenSansBold", units(36), 0x8A9299)
                                       + QStringLiteral("&nbsp;&nbsp;&nbsp;") + r.at(1),
                                   units(800), units(130), "OpenSans", units(44), Constants::CONFIG_CONTENT_COLOR, 0,
                                   "left", "left", "middle", 0, 0, 0, units(40));
            put(row, root, margin, y);
            row->validate();
            AppLabel *outcome = cf.GenerateLabel(r.at(2), "OpenSansBold", units(44), won ? 0x3DDC84 : 0xFF5A5F);
            // Right-aligned by hand: the label's own width is taken off the right edge, so scores
            // of different lengths end at the same place.
            put(outcome, root, 414 - margin - units(40) - outcome->implicitWidth(),
                y + (units(130) - outcome->implicitHeight()) / 2);
            y += units(130) + 1;
        }

        // Footer: the five sport-section tabs.
        const QVariantList tabs{
            QVariantMap{{"label", "Schedule"}, {"defaultIcon", "scheduleIcon"}, {"data", "scheduleHome"}},
            QVariantMap{{"label", "Roster"}, {"defaultIcon", "rosterIcon"}, {"data", "rosterList"}},
            QVariantMap{{"label", "News"}, {"defaultIcon", "newsIcon"}, {"data", "newsHome"}},
            QVariantMap{{"label", "Media"}, {"defaultIcon", "mediaIcon"}, {"data", "sportMediaHome"}},
            QVariantMap{{"label", "Social"}, {"defaultIcon", "socialIcon"}, {"data", "social_home"}}};
        BroltTabBar *footer =
            BroltTabBar::create(tabs, 0, 0, Constants::INTERNAL_FOOTER_HEIGHT, Constants::CONFIG_FOOTER_BG_COLOR,
                                units(8), 0, 0, units(18), units(14), "top", "HelveticaNeue", units(34),
                                Constants::CONFIG_FOOTER_LABEL_COLOR, "center", 0.99, 0x095F9C, "", false, true);
        for (const auto &tab : footer->tabBar()->tabs()) {
            // Both icons of a tab get the same width, the normal and the selected one, so that
            // selecting a tab doesn't change its icon's size.
            for (AssetImage *icon : {tab->icon(), tab->selectedIcon()})
                icon->setWidthKeepingAspect(units(70));
        }
        // Placed from the bottom of the stage and not from y, so it stays put however long the
        // page above gets. Being added last, it is painted over whatever reaches that far down.
        put(footer, root, 0, 896 - footer->height());

        window.show();
        // A grab is only of use once the window is on screen. The short wait after this gives the
        // scene time to be drawn.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200);
        const QImage shot = window.grabWindow();
        // The grab is in device pixels: at a ratio of 2 the image is 828 by 1792.
        QCOMPARE(shot.size(), QSize(414, 896) * window.devicePixelRatio());
        // The environment variable has to be set by whatever runs the test. If it is empty, the
        // path points to the root of the file system.
        const QString out = qEnvironmentVariable("APP_BINARY_DIR") + "/uikit-screenshot.png";
        QVERIFY(shot.save(out));
        // The header and the footer are drawn in their own colours.
        QCOMPARE(QColor(shot.pixel(5, 40)), QColor::fromRgb(Constants::CONFIG_HEADER_BG_COLOR));
        // Rows run from 0 to 895, so 893 is the third from the bottom. Being only 2 in from the
        // left edge, the point is meant to hit plain footer and not a label or icon.
        QCOMPARE(QColor(shot.pixel(2, 893)), QColor::fromRgb(Constants::CONFIG_FOOTER_BG_COLOR));
    }
};

QTEST_MAIN(TestUiKitScreenshot)
#include "tst_uikit_screenshot.moc"
