/*
 * Builds box score gadgets from hand-made records and compares the padded record, the cells,
 * lines, rows and winner arrows with expected values. The gadget reads global state, so a test
 * first picks the root sport with useSport(); built() then creates the gadget and lays out its
 * table without a window. The lookup helpers find rows by object name and return cells sorted by
 * x, so that an index means a column and the last cell is the totals. Long records finish their
 * columns through the event loop, which one test waits for, and two benchmarks time the build.
 */
#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/boxscore/BoxScoreGadget.h"

#include <QFile>
#include <QJsonDocument>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// The QML module is linked statically, and this reference makes sure that its plugin is linked in.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

namespace {

// The totals default to an empty text, not to an invalid QVariant, and the score lists to empty
// ones: a game without scores.
QVariantMap record(const QVariantList &titles, const QVariantList &scores1 = {}, const QVariantList &scores2 = {},
                   const QVariant &total1 = QString(), const QVariant &total2 = QString())
{
    return {{"teamName1", "Central"},       {"teamName2", "Westfield"},
            {"columnHeaderTitles", titles}, {"lastColumnHeaderTitle", "Total"},
            {"team1Scores", scores1},       {"team2Scores", scores2},
            {"finalScore1", total1},        {"finalScore2", total2}};
}

// The global is set first because setActiveSport() takes no argument. Call this before built(),
// since the table takes its number of rounds from the sport at build time.
void useSport(int rootSport)
{
    Constants::CURRENT_ROOT_SPORT = rootSport;
    CommonFunctions().setActiveSport();
}

// Returns null while the table is not built, as buildsOnFirstDisplay checks. inRow() uses its row
// without a null test, so the cell helpers need a built gadget.
QQuickItem *row(const std::unique_ptr<BoxScoreGadget> &gadget, const char *name)
{
    return gadget->findChild<QQuickItem *>(name);
}

// The row's own items of that name, left to right.
template <typename T = AppLabel>
QList<T *> inRow(QQuickItem *row, const char *name)
{
    QList<T *> items;
    for (QQuickItem *child : row->childItems()) {
        if (auto *item = qobject_cast<T *>(child); item && item->objectName() == QLatin1String(name))
            items << item;
    }
    // Child order need not be screen order, and columns that arrive later can come after the
    // totals cell there. Sorting by x puts the totals last again; items at the same x keep their
    // child order.
    std::stable_sort(items.begin(), items.end(), [](const T *a, const T *b) { return a->x() < b->x(); });
    return items;
}

// Per row: the titles or scores of the round columns, then the totals cell.
QList<AppLabel *> headerCells(const std::unique_ptr<BoxScoreGadget> &gadget)
{
    return inRow(row(gadget, "headerRow"), "title");
}
QList<AppLabel *> topCells(const std::unique_ptr<BoxScoreGadget> &gadget)
{
    return inRow(row(gadget, "topRow"), "score");
}
QList<AppLabel *> bottomCells(const std::unique_ptr<BoxScoreGadget> &gadget)
{
    return inRow(row(gadget, "bottomRow"), "score");
}
// value(0) gives null for an empty list, so a missing label can be caught with QVERIFY.
AppLabel *teamName(const std::unique_ptr<BoxScoreGadget> &gadget, const char *rowName)
{
    return inRow(row(gadget, rowName), "teamName").value(0);
}
AssetImage *arrow(const std::unique_ptr<BoxScoreGadget> &gadget, const char *rowName)
{
    return inRow<AssetImage>(row(gadget, rowName), "winnerArrow").value(0);
}

// create() alone leaves the table unbuilt; validate() builds it here without a window. For a very
// long record it returns with part of the columns still to come. The caller owns the gadget.
std::unique_ptr<BoxScoreGadget> built(const QVariantMap &data, bool isGameEnd)
{
    std::unique_ptr<BoxScoreGadget> gadget(BoxScoreGadget::create(data, isGameEnd));
    gadget->validate();
    return gadget;
}

} // namespace

class TestBoxScore : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. The constants are global and
    // the tests change some of them, so the defaults come first and the stage values after. The
    // scale is one third: 1242 units across become 414 pixels.
    void init()
    {
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = 414;
        Constants::SCALE_FACTOR = 414.0 / 1242;
    }

    // The two line positions are unscaled units, and the round columns share the space between
    // them evenly. Four columns from 445 to 1090 are 161.25 units wide, two from 445 to 980 are
    // 267.5, eight from 395 to 1100 are 88.125.
    void columns_data()
    {
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<bool>("scored"); // overrides the scored-sport flag
        QTest::addColumn<QVariantList>("titles");
        QTest::addColumn<QVariantList>("scores");
        QTest::addColumn<QVariantList>("expectedTitles");
        QTest::addColumn<QVariantList>("expectedScores");
        QTest::addColumn<double>("firstLine");
        QTest::addColumn<double>("lastLine");

        const QVariantList none;
        const QString e;
        QTest::newRow("quarters, nothing played")
            << 2 << true << none << none << QVariantList{1, 2, 3, 4} << QVariantList{e, e, e, e} << 445.0 << 1090.0;
        QTest::newRow("halves played") << 10 << true << QVariantList{1, 2} << QVariantList{1, 0} << QVariantList{1, 2}
                                       << QVariantList{1, 0} << 445.0 << 980.0;
        QTest::newRow("girls basketball, one overtime")
            << 3 << true << QVariantList{1, 2, 3, 4, "OT"} << QVariantList{10, 12, 8, 9, 4}
            << QVariantList{1, 2, 3, 4, "OT"} << QVariantList{10, 12, 8, 9, 4} << 445.0 << 1090.0;
        QTest::newRow("seven innings") << 1 << true << QVariantList{1, 2, 3, 4, 5, 6, 7}
                                       << QVariantList{0, 0, 1, 0, 0, 2, 0} << QVariantList{1, 2, 3, 4, 5, 6, 7}
                                       << QVariantList{0, 0, 1, 0, 0, 2, 0} << 445.0 << 1090.0;
        // The eighth column moves both lines outwards, compared with the seven innings above.
        QTest::newRow("one extra inning")
            << 12 << true << QVariantList{1, 2, 3, 4, 5, 6, 7, 8} << QVariantList{0, 0, 1, 0, 0, 2, 0, 1}
            << QVariantList{1, 2, 3, 4, 5, 6, 7, 8} << QVariantList{0, 0, 1, 0, 0, 2, 0, 1} << 395.0 << 1100.0;
        // Padding counts on from the last title, so 1, 2 becomes 1 to 4, and the two added scores
        // are empty texts.
        QTest::newRow("football, two quarters played")
            << 6 << true << QVariantList{1, 2} << QVariantList{7, 3} << QVariantList{1, 2, 3, 4}
            << QVariantList{7, 3, e, e} << 445.0 << 1090.0;
        QTest::newRow("hockey, numeric texts") << 34 << true << QVariantList{"1"} << QVariantList{2}
                                               << QVariantList{"1", 2, 3} << QVariantList{2, e, e} << 445.0 << 1090.0;
        QTest::newRow("soccer with penalty column")
            << 11 << true << QVariantList{1, 2, "OT", "2OT", "PK"} << QVariantList{1, 1, 0, 0, 3}
            << QVariantList{1, 2, "OT", "2OT", "PK"} << QVariantList{1, 1, 0, 0, 3} << 445.0 << 1090.0;
        // A word gives no number to count on from, so the added titles start at 1. Only three
        // scores are added for four columns, so the lists differ in length here.
        QTest::newRow("title after a word") << 2 << true << QVariantList{"OT"} << none << QVariantList{"OT", 1, 2, 3}
                                            << QVariantList{e, e, e} << 445.0 << 1090.0;
        // Outside live scoring only the score lists grow, and the padding still ends.
        QTest::newRow("flag off, nothing played")
            << 2 << false << none << none << none << QVariantList{e, e, e, e} << 445.0 << 1090.0;
        // The titles stay at two while the scores grow to four. The grid follows the titles, hence
        // two columns that end at 980.
        QTest::newRow("flag off, two played") << 6 << false << QVariantList{1, 2} << QVariantList{7, 3}
                                              << QVariantList{1, 2} << QVariantList{7, 3, e, e} << 445.0 << 980.0;
        QTest::newRow("other sport") << 13 << false << none << none << none << QVariantList{e} << 445.0 << 1090.0;
    }

    void columns()
    {
        QFETCH(int, rootSport);
        QFETCH(bool, scored);
        QFETCH(QVariantList, titles);
        QFETCH(QVariantList, scores);
        QFETCH(QVariantList, expectedTitles);
        QFETCH(QVariantList, expectedScores);
        QFETCH(double, firstLine);
        QFETCH(double, lastLine);
        useSport(rootSport);
        // Set after useSport(), so that setActiveSport() cannot replace the value under test.
        Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT = scored;

        const auto gadget = built(record(titles, scores, scores), false);
        const QVariantMap out = gadget->record();
        QCOMPARE(out.value("columnHeaderTitles").toList(), expectedTitles);
        QCOMPARE(out.value("team1Scores").toList(), expectedScores);
        QCOMPARE(out.value("team2Scores").toList(), expectedScores);
        // The titles decide the number of columns. It is zero in some rows with the flag off, so
        // the width below must not be divided by it.
        const int n = int(expectedTitles.size());
        QCOMPARE(gadget->numOfColumns(), n);
        QCOMPARE(gadget->grid().firstLine, firstLine);
        QCOMPARE(gadget->grid().lastLine, lastLine);

        // Cells: each round column and the totals column, in every row.
        const double width = n ? units((lastLine - firstLine) / n) : 0;
        const QList<AppLabel *> header = headerCells(gadget);
        const QList<AppLabel *> top = topCells(gadget);
        QCOMPARE(header.size(), n + 1);
        QCOMPARE(top.size(), n + 1);
        QCOMPARE(bottomCells(gadget).size(), n + 1);
        for (int i = 0; i < n; ++i) {
            for (const QList<AppLabel *> &cells : {header, top, bottomCells(gadget)}) {
                QCOMPARE(cells.at(i)->x(), units(firstLine) + i * width);
                QCOMPARE(cells.at(i)->width(), width);
            }
            QCOMPARE(header.at(i)->text(), expectedTitles.at(i).toString());
            // value(i) and not at(i), because the score list can be shorter than the titles: with
            // OT, 1, 2, 3 and three scores, the fourth cell is compared with an empty text.
            QCOMPARE(top.at(i)->text(), expectedScores.value(i).toString());
        }
        AppLabel *total = top.last();
        // The totals cell fills the rest of the stage: from 1090 to 1242 it is 152 units wide,
        // from 980 it is 262.
        QCOMPARE(total->x(), units(lastLine));
        QCOMPARE(total->x() + total->width(), Constants::STAGE_WIDTH);
        QCOMPARE(header.last()->text(), QString("Total"));

        // Lines: two horizontal, then the first line, one between each two columns, the last line.
        const QList<BroltBackground *> lines = gadget->lines();
        // Four columns need 2 + 2 + 3 = 7 lines. Without columns n - 1 would be -1, and qMax keeps
        // the count at four.
        QCOMPARE(lines.size(), 2 + 2 + qMax(0, n - 1));
        QCOMPARE(lines.at(0)->y(), units(96));
        QCOMPARE(lines.at(1)->y(), units(196));
        QCOMPARE(lines.at(0)->height(), units(8));
        QCOMPARE(lines.at(0)->width(), Constants::STAGE_WIDTH);
        QCOMPARE(lines.at(2)->x(), units(firstLine));
        for (int i = 1; i < n; ++i)
            QCOMPARE(lines.at(2 + i)->x(), units(firstLine) + i * width);
        QCOMPARE(lines.last()->x(), units(lastLine));
        QCOMPARE(lines.last()->height(), units(300));
        QCOMPARE(lines.last()->width(), units(8));
    }

    void rowsAndNames()
    {
        useSport(2);
        const auto gadget = built(record({1, 2, 3, 4}), false);
        // Three rows of 100 units make 300 units, which is 100 pixels at this scale.
        QCOMPARE(gadget->size(), QSizeF(414, units(300)));
        QCOMPARE(row(gadget, "headerRow")->y(), 0.0);
        QCOMPARE(row(gadget, "topRow")->y(), units(100));
        QCOMPARE(row(gadget, "bottomRow")->y(), units(200));
        for (const char *name : {"headerRow", "topRow", "bottomRow"})
            QCOMPARE(row(gadget, name)->height(), units(100));
        AppLabel *team1 = teamName(gadget, "topRow");
        AppLabel *team2 = teamName(gadget, "bottomRow");
        QVERIFY(team1 && team2);
        QCOMPARE(team1->x(), units(50));
        QCOMPARE(team1->text(), QString("Central"));
        QCOMPARE(team2->text(), QString("Westfield"));
        QCOMPARE(team1->wordWrap(), false);
        QCOMPARE(team1->renderer().font, QString("OpenSansLight"));
        QCOMPARE(team1->renderer().fontSize, units(40));
        QCOMPARE(headerCells(gadget).first()->renderer().font, QString("OpenSansSemibold"));
        QCOMPARE(headerCells(gadget).first()->renderer().fontSize, units(35));
        QCOMPARE(topCells(gadget).last()->renderer().font, QString("OpenSans"));
        QCOMPARE(topCells(gadget).last()->renderer().fontSize, units(50));
    }

    // Both arrows must exist in every row of this table; only their visibility differs.
    void winnerArrow_data()
    {
        QTest::addColumn<bool>("isGameEnd");
        QTest::addColumn<QVariant>("total1");
        QTest::addColumn<QVariant>("total2");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<bool>("lower");
        QTest::newRow("tie") << true << QVariant(3) << QVariant(3) << false << false;
        QTest::newRow("upper wins") << true << QVariant(4) << QVariant(3) << true << false;
        QTest::newRow("lower wins") << true << QVariant(1) << QVariant(2) << false << true;
        QTest::newRow("pre-game never") << false << QVariant(4) << QVariant(3) << false << false;
        // Compared as texts, "10" comes before "9" and the lower team would win. As numbers, 10
        // beats 9.
        QTest::newRow("numbers, not texts") << true << QVariant("10") << QVariant("9") << true << false;
        QTest::newRow("no scores") << true << QVariant(QString()) << QVariant(QString()) << false << false;
    }

    void winnerArrow()
    {
        QFETCH(bool, isGameEnd);
        QFETCH(QVariant, total1);
        QFETCH(QVariant, total2);
        useSport(2);
        const auto gadget = built(record({1, 2, 3, 4}, {}, {}, total1, total2), isGameEnd);
        AssetImage *upper = arrow(gadget, "topRow");
        AssetImage *lower = arrow(gadget, "bottomRow");
        QVERIFY(upper && lower);
        QTEST(upper->isVisible(), "upper");
        QTEST(lower->isVisible(), "lower");
        QCOMPARE(upper->textureName(), QString("winnerArrow"));
        // The lower arrow keeps its place at the right edge even when it is hidden.
        QCOMPARE(lower->x() + lower->width(), 414 - units(5));
    }

    // The table is built on first display, from the root sport of that moment.
    void buildsOnFirstDisplay()
    {
        useSport(2);
        std::unique_ptr<BoxScoreGadget> gadget(BoxScoreGadget::create(record({}), false));
        QCOMPARE(gadget->totalRound(), -1);
        QVERIFY(!row(gadget, "headerRow"));
        // The sport changes between creation and display. Seven rounds below show that the later
        // value counts.
        useSport(1);
        QQuickWindow window;
        gadget->setParentItem(window.contentItem());
        QCOMPARE(gadget->totalRound(), 7);
        QCOMPARE(gadget->numOfColumns(), 7);
        // The window is declared after the gadget and is destroyed first, so the gadget leaves the
        // scene while the window still exists.
        gadget->setParentItem(nullptr);
    }

    // A record with a great many rounds shows the table at once and adds its
    // further columns afterwards, every one in its place and order.
    void manyColumnsFollowInOrder()
    {
        // The lower scores equal the titles and the upper ones repeat from 0 to 9, so a misplaced
        // cell shows up: the tenth column has 0 above 10.
        QVariantList titles, scores1, scores2;
        for (int i = 1; i <= 300; ++i) {
            titles.append(i);
            scores1.append(i % 10);
            scores2.append(QString::number(i));
        }
        useSport(1);
        const auto gadget = built(record(titles, scores1, scores2, 9, 4), true);
        QCOMPARE(gadget->numOfColumns(), 300);
        QVERIFY(gadget->property("building").toBool());
        // Some of the 301 cells are still to come, but the totals and the winner arrow have to be
        // there already.
        QVERIFY(headerCells(gadget).size() < 301);
        QCOMPARE(headerCells(gadget).last()->text(), QString("Total"));
        QVERIFY(arrow(gadget, "topRow")->isVisible());
        // Connecting after built() is early enough: the build is still under way, and wait() is
        // what runs the event loop here.
        QSignalSpy done(gadget.get(), &BoxScoreGadget::columnsBuilt);
        QVERIFY(done.wait(10000));
        QVERIFY(!gadget->property("building").toBool());
        const QList<AppLabel *> header = headerCells(gadget);
        const QList<AppLabel *> top = topCells(gadget);
        const QList<AppLabel *> bottom = bottomCells(gadget);
        QCOMPARE(header.size(), 301);
        QCOMPARE(top.size(), 301);
        QCOMPARE(bottom.size(), 301);
        QCOMPARE(gadget->lines().size(), 2 + 300 + 1);
        const BoxScoreGadget::Grid grid = BoxScoreGadget::gridFor(300);
        for (int i = 0; i < 300; ++i) {
            const double left = units(grid.firstLine) + i * units(grid.columnWidth);
            QCOMPARE(header.at(i)->text(), QString::number(i + 1));
            QCOMPARE(top.at(i)->text(), QString::number((i + 1) % 10));
            QCOMPARE(bottom.at(i)->text(), QString::number(i + 1));
            QCOMPARE(bottom.at(i)->x(), left);
            // A line added later must still stand before the closing line in the list, so that
            // index 2 + i stays the left edge of column i.
            QCOMPARE(gadget->lines().at(2 + i)->x(), left);
        }
        QCOMPARE(gadget->lines().last()->x(), units(grid.lastLine));
        QCOMPARE(top.last()->text(), QString("9"));
    }

    void buildHeaviestFromCachedRecord()
    {
        QFile file(qEnvironmentVariable("APP_TEST_FIXTURES") + "/boxscore/record_baseball_extra.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Read outside the measured block, so the timing covers parsing, building and destroying
        // but no file access.
        const QByteArray cached = file.readAll();
        useSport(1);
        QBENCHMARK
        {
            const auto gadget = built(QJsonDocument::fromJson(cached).toVariant().toMap(), true);
            QCOMPARE(gadget->numOfColumns(), 12);
        }
    }

    // A record with a great many rounds, built with the app's views.
    void buildManyColumnsWithViews()
    {
        QVariantList titles, scores;
        for (int i = 1; i <= 500; ++i) {
            titles.append(i);
            scores.append(i % 10);
        }
        const QVariantMap data = record(titles, scores, scores, 250, 251);
        useSport(1);
        QQmlEngine engine;
        ViewFactory::setEngine(&engine);
        // Nothing here waits for columnsBuilt, so the timing covers what validate() does at once,
        // plus the gadget's destruction.
        QBENCHMARK
        {
            const auto gadget = built(data, true);
            QCOMPARE(gadget->numOfColumns(), 500);
        }
        // The engine is local to this test, so the factory must not keep its address.
        ViewFactory::setEngine(nullptr);
    }
};

QTEST_MAIN(TestBoxScore)
#include "tst_boxscore.moc"
