/*
 * Checks a selector that shows four items as tabs but five as a scrolling strip, and the level
 * selector built on it. The tests select, tap or drag, advance the shared FrameClock by hand until
 * movement ends, then read positions, padding, highlights and picks. The scrolling arithmetic is
 * checked apart from the widgets, through static functions. One rule runs through the tests: a
 * selection made by code on the spinner emits no pick, while a tap on a new item, a change in the
 * tab bar or a centred strip coming to rest does.
 */
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/TabBarControl.h"
#include "gadgets/selectors/CustomSpinnerList.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SpinnerGadgetItemRenderer.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "images/AssetManager.h"
#include "common/AppLabel.h"
#include "support/PointerHarness.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

// Lets an optional number travel through QVariant as a column of test data; springBack uses an
// empty one for "stay where you are".
Q_DECLARE_METATYPE(std::optional<double>)

namespace {

constexpr double W = 414;
// NaN equals nothing, not even itself, so it serves below as "no target" and as an id that cannot
// match.
const double NaN = std::numeric_limits<double>::quiet_NaN();

QVariantList itemsOf(int n)
{
    // Ids start at 100 so that an id cannot pass for an index: item 3 has id 103. The "extra"
    // value lets a test see that a pick carries the item's whole record.
    QVariantList items;
    for (int i = 0; i < n; ++i)
        items << QVariantMap{{"id", 100 + i}, {"label", QStringLiteral("Item %1").arg(i)}, {"extra", i}};
    return items;
}

// An item's label ("inactiveLabel" or "activeLabel"), made now if it is not yet.
AppLabel *label(SpinnerGadgetItemRenderer *item, const char *name)
{
    // Has to come before the search, because an item far from the view has no labels to find until
    // it is realised.
    item->realise();
    return PointerHarness::itemIn<AppLabel>(item, name);
}

// The item has its labels.
bool realised(SpinnerGadgetItemRenderer *item)
{
    // This looks without making anything, so it must be asked before label(), which would make the
    // answer true. The inactive label stands for both.
    return PointerHarness::itemIn<AppLabel>(item, "inactiveLabel");
}

// The type is set between create() and initialize(), so it is known when the strip is built. It
// decides the kind of list: with centred edges the strip is not a CustomSpinnerList.
std::unique_ptr<SpinnerGadget> makeSpinner(int n, const QString &type = SpinnerGadget::SPINNER_TYPE_JUSTIFIED_EDGES)
{
    std::unique_ptr<SpinnerGadget> g(SpinnerGadget::create(0x1D242A, itemsOf(n), 48, W / 4, 2, {}, {}));
    g->setSpinnerType(type);
    g->initialize();
    return g;
}

// The default gives thirty steps of 0.05 s. Many small steps, not one jump, leave frames for a
// movement that starts when another one ends, such as a spring-back after a throw.
void settle(double seconds = 1.5)
{
    // Long enough for every throw, spring-back and padding tween to end.
    for (int i = 0; i < int(seconds / 0.05); ++i)
        FrameClock::instance().advance(0.05);
}

// A finger put down at x, moved by dx in small steps, and let go without speed.
void drag(SpinnerList *list, double x, double dx)
{
    // The list refuses a touch in its left padding, so x must lie in the draggable area.
    QVERIFY(list->touchBegin(x));
    // Each position is worked out from the start, not added up, so the last one is exactly x + dx.
    // A dx of -210 gives steps of 10.5.
    const int steps = 20;
    for (int i = 1; i <= steps; ++i)
        list->touchMove(x + dx * i / steps);
    // With no speed, the place where the finger stopped decides where the strip comes to rest, not
    // a throw.
    list->release(0);
}

} // namespace

class TestSpinner : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test, and a failure here stops the whole run. APP_SOURCE_DIR
    // must name the directory that holds assets/fonts.
    void initTestCase()
    {
        // Labels are measured in the app's own fonts, not the machine's.
        QVERIFY(AssetManager::registerFonts(qEnvironmentVariable("APP_SOURCE_DIR") + "/assets/fonts"));
    }
    void init()
    {
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = W;
        Constants::SCALE_FACTOR = W / 1242;
        // From here on time moves by calls to advance(), so the tests neither wait for real frames
        // nor depend on the machine's speed.
        FrameClock::instance().setManual(true);
    }

    void paddingRule_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        // With a page of 105 and a width of 414 the two limits are 105 and 414 - 105 = 309. The
        // rows take each limit itself and a value one unit to its inner side.
        const double p = 105;
        QTest::newRow("no target") << NaN << 0.0 << 0.0;
        QTest::newRow("start") << 0.0 << 0.0 << p;
        QTest::newRow("one page") << p << 0.0 << p;
        QTest::newRow("just past one page") << p + 1 << 0.0 << 0.0;
        QTest::newRow("just before the list width less a page") << W - p - 1 << 0.0 << 0.0;
        QTest::newRow("the list width less a page") << W - p << p << 0.0;
        // Compared with the list width, not the largest position: far along a long list, still the left.
        QTest::newRow("page 10 of many") << 10 * p << p << 0.0;
    }

    void paddingRule()
    {
        QFETCH(double, target);
        QFETCH(double, left);
        QFETCH(double, right);
        // Up to and including 105 the right side gets one page of padding, from 309 on the left
        // side does, and between them neither. A target of NaN gives no padding at all.
        const auto got = CustomSpinnerList::paddingRule(target, 105, W);
        QCOMPARE(got.left, left);
        QCOMPARE(got.right, right);
    }

    void pageThrowPosition_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("restingPage");
        // The resting page is the tapped index held between 1 and count - 2, so the strip does not
        // rest with an end item in the middle. With five items, taps 0 and 1 both rest on page 1,
        // and taps 3 and 4 both on page 3.
        for (const auto &[index, page] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}})
            QTest::addRow("5 items, tap %d", index) << 5 << index << page;
        for (const auto &[index, page] : {std::pair{0, 1}, {1, 1}, {3, 3}, {4, 4}, {5, 4}})
            QTest::addRow("6 items, tap %d", index) << 6 << index << page;
        for (const auto &[index, page] : {std::pair{0, 1}, {10, 10}, {18, 18}, {19, 18}})
            QTest::addRow("20 items, tap %d", index) << 20 << index << page;
    }

    void pageThrowPosition()
    {
        QFETCH(int, count);
        QFETCH(int, index);
        QFETCH(int, restingPage);
        // The result is a distance, not a page number: a tap on item 4 of 5 gives 3 * 105 = 315.
        QCOMPARE(CustomSpinnerList::pageThrowPosition(index, count, 105), restingPage * 105.0);
    }

    void springBack_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("position");
        QTest::addColumn<std::optional<double>>("target");
        // The largest position is (count - 1) pages, 420 for five items, and the strip may rest
        // from one page up to one page before that. Outside this range the target is the nearer
        // limit: -30 goes to 105, and 420 goes to 315. Both limits themselves are valid places to
        // rest.
        const double p = 105;
        QTest::newRow("5: dragged past the first") << 5 << -30.0 << std::optional<double>(p);
        QTest::newRow("5: first item centred") << 5 << 0.0 << std::optional<double>(p);
        QTest::newRow("5: at one page") << 5 << p << std::optional<double>();
        QTest::newRow("5: at the maximum less a page") << 5 << 3 * p << std::optional<double>();
        QTest::newRow("5: at the maximum") << 5 << 4 * p << std::optional<double>(3 * p);
        QTest::newRow("6: dragged past the last") << 6 << 5.5 * p << std::optional<double>(4 * p);
        QTest::newRow("many: in the middle") << 30 << 12 * p << std::optional<double>();
        // Two items make the largest position 105, so the lower limit of 105 lies above the upper
        // limit of 0. No range is left, and the result is empty.
        QTest::newRow("two items: nowhere to rest") << 2 << 0.0 << std::optional<double>();
    }

    void springBack()
    {
        QFETCH(int, count);
        QFETCH(double, position);
        QFETCH(std::optional<double>, target);
        QCOMPARE(CustomSpinnerList::springBackTarget(position, count, 105), target);
    }

    void presentationFollowsItemCount()
    {
        auto g = makeSpinner(4);
        QVERIFY(!g->isScrollable());
        QVERIFY(g->tabBar()->isVisible() && !g->listNormal()->isVisible());
        // The fifth item is the turning point: four fit as tabs, five bring the strip. The same
        // update back to four must undo the change.
        g->updateListNormal(itemsOf(5), true);
        QVERIFY(g->isScrollable());
        QVERIFY(!g->tabBar()->isVisible() && g->listNormal()->isVisible());
        // The tab bar is hidden now, yet when asked for it must report the new items.
        QCOMPARE(g->tabBar()->tabBar()->count(), 5);
        g->updateListNormal(itemsOf(4), true);
        QVERIFY(!g->isScrollable());
        QCOMPARE(g->listNormal()->count(), 4);
        // The bottom line lies along the foot, above both presentations.
        QVERIFY(PointerHarness::itemIn(g.get(), "lineBottom")->z() > g->tabBar()->z()
                && PointerHarness::itemIn(g.get(), "lineBottom")->z() > g->listNormal()->z());
        QCOMPARE(PointerHarness::itemIn(g.get(), "lineBottom")->y(), g->height() - 0.5);
    }

    void selectionByCodeIsSilent()
    {
        auto g = makeSpinner(6);
        QSignalSpy picks(g.get(), &SpinnerGadget::SPINNER_GADGET_PICK);
        SpinnerList *strip = g->listNormal();
        const double page = strip->pageWidth();

        // The first item rests on page 1, not 0, and one short frame is enough to get there. The
        // page of padding on the right goes with a target near the start.
        g->setSelectedIndex(0);
        FrameClock::instance().advance(0.02);
        QCOMPARE(strip->scrollPosition(), page);
        QCOMPARE(strip->paddingRight(), page);

        g->setSelectedIndex(5);
        QCOMPARE(g->selectedIndex(), 5);
        // The hidden tab bar must agree with the spinner, not just the strip.
        QCOMPARE(g->tabBar()->selectedIndex(), 5);
        FrameClock::instance().advance(0.02);
        settle();
        // Scrolled to the last item, then settled one page earlier.
        QCOMPARE(strip->scrollPosition(), strip->maxPosition() - page);
        QCOMPARE(strip->paddingLeft(), page);

        // Selection by id and replacement of the items are two more silent ways in; the pick count
        // below covers all the calls of this test.
        g->updateSelectedIndex(102, true);
        g->updateListNormal(itemsOf(7), true);
        QCOMPARE(picks.count(), 0);
    }

    // While the strip is shown, the tab bar behind it ends up with the tabs and
    // the selection it would have had had it followed every silent change.
    void hiddenTabBarFollowsSilentChanges_data()
    {
        QTest::addColumn<int>("startCount");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("endCount");
        QTest::addColumn<int>("expected");
        QTest::newRow("kept when it fits") << 3 << 2 << 4 << 2;
        QTest::newRow("first when it no longer fits") << 3 << 4 << 3 << 0;
        QTest::newRow("strip to strip") << 6 << 5 << 7 << 5;
        // With no items the tab bar has no selection and reports -1, while the spinner itself
        // reports 0. The qMax in the test allows for that difference.
        QTest::newRow("emptied") << 6 << 5 << 0 << -1;
    }
    void hiddenTabBarFollowsSilentChanges()
    {
        QFETCH(int, startCount);
        QFETCH(int, selected);
        QFETCH(int, endCount);
        QFETCH(int, expected);
        auto g = makeSpinner(startCount);
        QSignalSpy picks(g.get(), &SpinnerGadget::SPINNER_GADGET_PICK);
        // Whatever the first count, the spinner now has six items and shows the strip, so the
        // selection that follows is made while the tab bar is hidden.
        g->updateListNormal(itemsOf(6), true);
        g->setSelectedIndex(selected);
        g->updateListNormal(itemsOf(endCount), true);
        QCOMPARE(g->tabBar()->tabBar()->count(), endCount);
        QCOMPARE(g->tabBar()->selectedIndex(), expected);
        // The bar is visible for small counts only; for the row with seven items the strip stays
        // in front and these two checks do not apply.
        if (endCount < SpinnerGadget::STRIP_MIN_ITEMS) {
            QVERIFY(g->tabBar()->isVisible());
            QCOMPARE(g->selectedIndex(), qMax(0, expected));
        }
        QCOMPARE(picks.count(), 0);
    }

    // A long strip gives labels only to the items near its view; an item
    // scrolled into view gets them then, with its text and highlight.
    void labelsAreMadeAsItemsComeIntoView()
    {
        auto g = makeSpinner(30, SpinnerGadget::SPINNER_TYPE_CENTERED_EDGES);
        SpinnerList *strip = g->listNormal();
        const QList<SpinnerGadgetItemRenderer *> &items = strip->renderers();
        QVERIFY(realised(items.at(0)) && realised(items.at(1)));
        // Must be checked before anything calls label() on these items, as that would make their
        // labels.
        QVERIFY(!realised(items.at(20)) && !realised(items.at(29)));

        g->setSelectedIndex(20);
        settle();
        SpinnerGadgetItemRenderer *far = items.at(20);
        // Again before label(), so this proves that scrolling alone made the labels.
        QVERIFY(realised(far));
        QVERIFY(far->isHighlighted());
        QCOMPARE(label(far, "inactiveLabel")->text(), QStringLiteral("Item 20"));
        QCOMPARE(label(far, "activeLabel")->text(), QStringLiteral("Item 20"));
        // Both labels carry the same text, one over the other, and opacity decides which one
        // shows: the active one for a highlighted item, the inactive one otherwise.
        QCOMPARE(label(far, "activeLabel")->opacity(), 1.0);
        QCOMPARE(label(far, "inactiveLabel")->opacity(), 0.0);
        QCOMPARE(label(far, "inactiveLabel")->width(), far->width());
        // Asked for, an item's labels are there wherever it is.
        QCOMPARE(label(items.at(29), "inactiveLabel")->text(), QStringLiteral("Item 29"));
        QCOMPARE(label(items.at(29), "inactiveLabel")->opacity(), 1.0);
    }

    // A level name too long for its item is drawn smaller, inside the strip's height.
    void longNamesFitTheStrip()
    {
        QVariantList items = itemsOf(3);
        QVariantMap longName = items.at(1).toMap();
        longName["label"] = QStringLiteral("FRESHMAN SOPHOMORE JUNIOR VARSITY GIRLS");
        items[1] = longName;
        std::unique_ptr<SpinnerGadget> g(SpinnerGadget::create(0x1D242A, items, 48, W / 4, 2, {}, {}));
        g->initialize();
        // Three items show the tab bar, but the hidden strip has its items too, so they can be
        // measured here.
        SpinnerGadgetItemRenderer *item = g->listNormal()->renderers().at(1);
        QCOMPARE(item->height(), 48.0);
        for (AppLabel *shown : {label(item, "inactiveLabel"), label(item, "activeLabel")}) {
            // The label may shrink but must keep the item's full width, and neither its height nor
            // its top may leave the 48 high item. On failure the message gives both numbers.
            QVERIFY2(shown->implicitHeight() <= item->height() && shown->y() >= 0,
                     qPrintable(QStringLiteral("%1 high at %2").arg(shown->implicitHeight()).arg(shown->y())));
            QCOMPARE(shown->width(), item->width());
        }
        // Short names keep their size.
        SpinnerGadgetItemRenderer *shortItem = g->listNormal()->renderers().at(0);
        QVERIFY(label(shortItem, "inactiveLabel")->pixelSize() > label(item, "inactiveLabel")->pixelSize());
    }

    // A silent change from a long strip to a few items builds only the tabs shown.
    void stripToTabsBuildsOnlyTheNewTabs_data()
    {
        QTest::addColumn<int>("endCount");
        QTest::newRow("none") << 0;
        QTest::newRow("three") << 3;
    }
    void stripToTabsBuildsOnlyTheNewTabs()
    {
        QFETCH(int, endCount);
        auto g = makeSpinner(3);
        // The bar itself, found without bringing it up to date.
        TabBarControl *tabs = g->findChild<TabBarControl *>();
        QVERIFY(tabs);
        QList<int> built;
        // Notes the tab count at each rebuild. With three final items the list must be {3}: an 8
        // in it would mean that tabs were made for the strip while nobody could see them.
        connect(tabs, &TabBarControl::itemsChanged, this, [&] { built.append(tabs->count()); });
        g->updateListNormal(itemsOf(8), true);
        g->setSelectedIndex(6);
        g->updateListNormal(itemsOf(endCount), true);
        QCOMPARE(built, QList<int>{endCount});
        QVERIFY(!g->isScrollable());
        // Index 6 no longer exists, so the selection falls back to the first tab, or to -1 when
        // there are no tabs.
        QCOMPARE(g->tabBar()->selectedIndex(), endCount ? 0 : -1);
    }

    void outOfRangeAndUnbuiltSelectionsAreIgnored()
    {
        std::unique_ptr<SpinnerGadget> unbuilt(SpinnerGadget::create(0, itemsOf(5), 48, W / 4, 2, {}, {}));
        // The expected warning must be announced before the call that causes it; if it does not
        // come, the test fails.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Tried to select an item on the spinner"));
        unbuilt->setSelectedIndex(2);
        QCOMPARE(unbuilt->selectedIndex(), 0);
        unbuilt->updateSelectedIndex(102, true); // silently nothing
        QVERIFY(!unbuilt->isBuilt());

        auto g = makeSpinner(5);
        g->setSelectedIndex(3);
        // Five items have indexes 0 to 4, so 5 is the first one past the end. Both bad values must
        // leave the selection at 3, neither clamped nor cleared.
        g->setSelectedIndex(5);
        g->setSelectedIndex(-1);
        QCOMPARE(g->selectedIndex(), 3);
        QCOMPARE(g->tabBar()->selectedIndex(), 3);
    }

    void tapsInTheStrip()
    {
        auto g = makeSpinner(6);
        g->setSelectedIndex(0);
        settle();
        SpinnerList *strip = g->listNormal();
        const double page = strip->pageWidth();
        QList<int> indexWhenSent;
        QList<QVariantMap> picks;
        connect(g.get(), &SpinnerGadget::SPINNER_GADGET_PICK, this, [&](const QVariantMap &data) {
            picks << data;
            // Taken inside the handler, because a listener may read the spinner during the signal
            // and must find the new index there already.
            indexWhenSent << g->selectedIndex();
        });

        // A tap on the item under the finger: one pick carrying its id and record.
        const double x = strip->itemCentre(3);
        QVERIFY(strip->touchBegin(x));
        strip->touchEnd(x);
        QCOMPARE(picks.size(), 1);
        QCOMPARE(picks.at(0).value("id").toInt(), 103);
        QCOMPARE(picks.at(0).value("item").toMap().value("extra").toInt(), 3);
        QCOMPARE(indexWhenSent.at(0), 3);
        QVERIFY(strip->renderers().at(3)->isHighlighted());
        settle();
        // Item 3 of 6 lies within the resting pages 1 to 4, so it stops in its own place.
        QCOMPARE(strip->scrollPosition(), 3 * page);

        // The selected item again: no pick, but the throw still happens.
        strip->tapItem(3);
        QCOMPARE(picks.size(), 1);
        // The throw is seen through the current page, as the position is already right and would
        // not show it.
        QCOMPARE(strip->property("currentPage").toInt(), 3);

        strip->tapItem(0);
        settle();
        QCOMPARE(strip->scrollPosition(), page);
        strip->tapItem(5);
        settle();
        QCOMPARE(strip->scrollPosition(), strip->maxPosition() - page);
        // Item 4 rests on page 4, the same place as item 5 before it, so the position does not
        // change but the selection does.
        strip->tapItem(4);
        settle();
        QCOMPARE(strip->scrollPosition(), strip->maxPosition() - page);
        // The four picks are items 3, 0, 5 and 4; the repeated tap on 3 adds none.
        QCOMPARE(picks.size(), 4);
    }

    void justifiedDragsNeverPick()
    {
        auto g = makeSpinner(8);
        g->setSelectedIndex(0);
        settle();
        QSignalSpy picks(g.get(), &SpinnerGadget::SPINNER_GADGET_PICK);
        SpinnerList *strip = g->listNormal();
        const double page = strip->pageWidth();

        drag(strip, 300, -2 * page); // onto another item
        settle();
        QCOMPARE(g->selectedIndex(), 0);
        // The strip must stop on a whole page, though the selection stays where it was: in this
        // mode scrolling just looks around.
        QCOMPARE(std::fmod(strip->scrollPosition(), page), 0.0);

        drag(strip, 200, 4 * page); // past the first item
        // Checked before settle(), while the strip is still pulled past its first resting place;
        // otherwise the spring-back would have nothing to prove.
        QVERIFY(strip->scrollPosition() < page);
        settle();
        QCOMPARE(strip->scrollPosition(), page);

        // Twelve pages are more than the seven that eight items allow, so this ends beyond the
        // last item and must come back to page 6.
        drag(strip, 400, -12 * page); // past the last item
        settle();
        QCOMPARE(strip->scrollPosition(), strip->maxPosition() - page);
        QCOMPARE(picks.count(), 0);

        // The left padding is not part of the draggable area.
        QVERIFY(strip->paddingLeft() > 0);
        QVERIFY(!strip->touchBegin(strip->paddingLeft() / 2));
    }

    void centredDragPicksTheItemAtRest()
    {
        auto g = makeSpinner(6, SpinnerGadget::SPINNER_TYPE_CENTERED_EDGES);
        // The plain list has no page kept free at the ends, which is why the last check below
        // expects position 0.
        QVERIFY(!qobject_cast<CustomSpinnerList *>(g->listNormal()));
        settle();
        QSignalSpy picks(g.get(), &SpinnerGadget::SPINNER_GADGET_PICK);
        SpinnerList *strip = g->listNormal();
        // Two pages and 10 more to the left: the strip must go back to the nearest page, 2, and
        // pick item 2 with id 102.
        drag(strip, 300, -2 * strip->pageWidth() - 10);
        settle();
        // One pick for the whole movement, not one for each item passed on the way.
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).toMap().value("id").toInt(), 102);
        QCOMPARE(g->selectedIndex(), 2);
        // The first item can be centred.
        strip->tapItem(0);
        settle();
        QCOMPARE(strip->scrollPosition(), 0.0);
    }

    void getIndexFromID_data()
    {
        QTest::addColumn<QVariantList>("ids");
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<int>("index");
        // Ids are compared by value across text and number. An id that is not found gives 0, so
        // the result alone cannot tell a match on the first item from a miss.
        QTest::newRow("a text id equals the number") << QVariantList{7, 8, 9} << QVariant("8") << 1;
        QTest::newRow("a number equals a text id") << QVariantList{"7", "8", "9"} << QVariant(9) << 2;
        QTest::newRow("the first of equal ids") << QVariantList{7, 8, 8} << QVariant(8) << 1;
        QTest::newRow("unknown id") << QVariantList{7, 8} << QVariant(5) << 0;
        QTest::newRow("no id") << QVariantList{7, 8} << QVariant(NaN) << 0;
        QTest::newRow("no items") << QVariantList{} << QVariant(7) << 0;
    }

    void getIndexFromID()
    {
        QFETCH(QVariantList, ids);
        QFETCH(QVariant, id);
        QFETCH(int, index);
        QVariantList items;
        for (const QVariant &each : ids)
            items << QVariantMap{{"id", each}, {"label", each.toString()}};
        // The spinner is not initialized here: the search works on the items given to create().
        std::unique_ptr<SpinnerGadget> g(SpinnerGadget::create(0, items, 48, W / 4, 2, {}, {}));
        QCOMPARE(g->getIndexFromID(id), index);
    }

    void highlights()
    {
        QVariantList items = itemsOf(6);
        items[4] = QVariantMap{{"id", 102}, {"label", "Twin"}}; // same id as item 2
        std::unique_ptr<SpinnerGadget> g(SpinnerGadget::create(0, items, 48, W / 4, 2, {}, {}));
        g->initialize();
        SpinnerList *strip = g->listNormal();
        g->updateSelectedIndex(102, true);
        // Two items share id 102. The selection takes the first of them, while the highlight goes
        // by id and marks both.
        QCOMPARE(strip->selectedIndex(), 2);
        QVERIFY(strip->renderers().at(2)->isHighlighted());
        QVERIFY(strip->renderers().at(4)->isHighlighted());
        QVERIFY(!strip->renderers().at(0)->isHighlighted());

        // The delayed highlight comes back 0.1 s later, whatever the item says.
        strip->renderers().at(2)->removeHighlight();
        // The two advances add up to 0.11 s, just past the delay of 0.1 s. The first check, at
        // 0.05 s, shows that the highlight does not come back too early.
        FrameClock::instance().advance(0.05);
        QVERIFY(!strip->renderers().at(2)->isHighlighted());
        FrameClock::instance().advance(0.06);
        QVERIFY(strip->renderers().at(2)->isHighlighted());

        // New, empty items leave nothing selected and nothing to highlight.
        QSignalSpy picks(g.get(), &SpinnerGadget::SPINNER_GADGET_PICK);
        // This update is not silent, yet with no items there is nothing to pick. The spinner then
        // reports index 0 and the strip -1.
        g->updateListNormal({}, false);
        QVERIFY(!g->isScrollable());
        QCOMPARE(g->selectedIndex(), 0);
        QCOMPARE(strip->selectedIndex(), -1);
        QCOMPARE(picks.count(), 0);
    }

    void disposingDropsPendingHighlights()
    {
        auto g = makeSpinner(6);
        // Leaves a highlight due in 0.1 s. The spinner goes before that, and the clock then runs
        // past the moment; a callback still waiting would reach a destroyed object.
        g->updateSelectedIndex(103, true);
        g.reset();
        FrameClock::instance().advance(1); // nothing left to run
    }

    void levelSelectorItems()
    {
        const QList<SportLevelVOPtr> levels{
            std::make_shared<SportLevelVO>(1, 11, "Varsity"),  std::make_shared<SportLevelVO>(1, 12, ""),
            std::make_shared<SportLevelVO>(1, 13, QVariant()), std::make_shared<SportLevelVO>(1, -9001009, "Ghost"),
            std::make_shared<SportLevelVO>(1, 14, "null"),     std::make_shared<SportLevelVO>(1, 15, "Freshman")};
        // Of the six levels 11, 12 and 15 remain. An empty name is kept, but a null name, the text
        // "null" and the id -9001009 are left out. Since these are dropped before the index is
        // found, id 12 is item 1.
        const QVariantList items = SportsLevelsGadget::itemsFor(levels, 12);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items.at(0).toMap(), (QVariantMap{{"id", 11}, {"label", "Varsity"}, {"isSelected", false}}));
        QCOMPARE(items.at(1).toMap(), (QVariantMap{{"id", 12}, {"label", ""}, {"isSelected", true}}));
        QCOMPARE(items.at(2).toMap().value("id").toInt(), 15);

        SportsLevelsGadget gadget;
        QSignalSpy picks(&gadget, &SportsLevelsGadget::SPINNER_GADGET_PICK);
        gadget.initialize();
        QCOMPARE(gadget.height(), SportsLevelsGadget::HEIGHT());
        gadget.setData(levels, 12);
        QVERIFY(!gadget.spinnerGadget()->isScrollable());
        QCOMPARE(gadget.spinnerGadget()->tabBar()->tabBar()->count(), 3);
        QCOMPARE(gadget.spinnerGadget()->selectedIndex(), 1);
        // An id that is not in the list selects the first item. Leaving the id out, as the next
        // call does, gives the same index with no item marked as selected.
        gadget.setData(levels, 99);
        QCOMPARE(gadget.spinnerGadget()->selectedIndex(), 0);
        gadget.setData(levels);
        QCOMPARE(gadget.spinnerGadget()->selectedIndex(), 0);
        for (const QVariant &item : gadget.data())
            QVERIFY(!item.toMap().value("isSelected").toBool());
        QCOMPARE(picks.count(), 0);

        // Every level left out: an empty tab bar and nothing picked.
        gadget.setData({std::make_shared<SportLevelVO>(1, 13, QVariant())});
        QVERIFY(!gadget.spinnerGadget()->isScrollable());
        QCOMPARE(gadget.spinnerGadget()->tabBar()->tabBar()->count(), 0);
        QCOMPARE(picks.count(), 0);
    }

    void levelSelectorStrip()
    {
        QList<SportLevelVOPtr> levels;
        for (int i = 0; i < 5; ++i)
            levels << std::make_shared<SportLevelVO>(1, 20 + i, QStringLiteral("Level %1").arg(i));
        SportsLevelsGadget gadget;
        QSignalSpy picks(&gadget, &SportsLevelsGadget::SPINNER_GADGET_PICK);
        // No initialize() comes first: setData() on its own is enough for a working strip.
        gadget.setData(levels, 20);
        settle();
        SpinnerGadget *spinner = gadget.spinnerGadget();
        SpinnerList *strip = spinner->listNormal();
        QVERIFY(spinner->isScrollable());
        QVERIFY(!strip->clipContent());
        QCOMPARE(picks.count(), 0);
        // The first four levels fill the strip from its left edge (within the 2-unit gaps).
        QVERIFY(std::abs(strip->renderers().at(0)->x()) <= 4);
        QVERIFY(std::abs(strip->renderers().at(3)->x() + strip->renderers().at(3)->width() - W) <= 4);

        // A tap on the fifth reaches a listener on the level selector, with that level's id.
        strip->tapItem(4);
        // The spy listens to the level selector, not to the spinner inside it, so this also shows
        // that the pick is passed on.
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).toMap().value("id").toInt(), 24);
        QCOMPARE(spinner->selectedIndex(), 4);
        settle();
        // Item 4 of 5 rests on page 3, which brings the last item's right edge to the stage's
        // edge.
        QVERIFY(std::abs(strip->renderers().at(4)->x() + strip->renderers().at(4)->width() - W) <= 4);
    }

    void tabPickAndRepeatTap()
    {
        auto g = makeSpinner(3);
        QSignalSpy picks(g.get(), &SpinnerGadget::SPINNER_GADGET_PICK);
        TabBarControl *tabs = g->tabBar()->tabBar();
        // This goes to the tab bar itself, so it counts as a pick by the user, unlike
        // setSelectedIndex() on the spinner. The same index a second time changes nothing and
        // emits nothing.
        tabs->setSelectedIndex(2);
        QCOMPARE(picks.count(), 1);
        QCOMPARE(picks.at(0).at(0).toMap().value("id").toInt(), 102);
        QCOMPARE(g->selectedIndex(), 2);
        tabs->setSelectedIndex(2);
        QCOMPARE(picks.count(), 1);
    }
};

QTEST_MAIN(TestSpinner)
#include "tst_spinner.moc"
