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

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

namespace {

QVariantMap record(const QVariantList &titles, const QVariantList &scores1 = {}, const QVariantList &scores2 = {},
                   const QVariant &total1 = QString(), const QVariant &total2 = QString())
{
    return {{"teamName1", "Central"},       {"teamName2", "Westfield"},
            {"columnHeaderTitles", titles}, {"lastColumnHeaderTitle", "Total"},
            {"team1Scores", scores1},       {"team2Scores", scores2},
            {"finalScore1", total1},        {"finalScore2", total2}};
}

void useSport(int rootSport)
{
    Constants::CURRENT_ROOT_SPORT = rootSport;
    CommonFunctions().setActiveSport();
}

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
    void init()
    {
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = 414;
        Constants::SCALE_FACTOR = 414.0 / 1242;
    }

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
        QTest::newRow("one extra inning")
            << 12 << true << QVariantList{1, 2, 3, 4, 5, 6, 7, 8} << QVariantList{0, 0, 1, 0, 0, 2, 0, 1}
            << QVariantList{1, 2, 3, 4, 5, 6, 7, 8} << QVariantList{0, 0, 1, 0, 0, 2, 0, 1} << 395.0 << 1100.0;
        QTest::newRow("football, two quarters played")
            << 6 << true << QVariantList{1, 2} << QVariantList{7, 3} << QVariantList{1, 2, 3, 4}
            << QVariantList{7, 3, e, e} << 445.0 << 1090.0;
        QTest::newRow("hockey, numeric texts") << 34 << true << QVariantList{"1"} << QVariantList{2}
                                               << QVariantList{"1", 2, 3} << QVariantList{2, e, e} << 445.0 << 1090.0;
        QTest::newRow("soccer with penalty column")
            << 11 << true << QVariantList{1, 2, "OT", "2OT", "PK"} << QVariantList{1, 1, 0, 0, 3}
            << QVariantList{1, 2, "OT", "2OT", "PK"} << QVariantList{1, 1, 0, 0, 3} << 445.0 << 1090.0;
        QTest::newRow("title after a word") << 2 << true << QVariantList{"OT"} << none << QVariantList{"OT", 1, 2, 3}
                                            << QVariantList{e, e, e} << 445.0 << 1090.0;
        // Outside live scoring only the score lists grow, and the padding still ends.
        QTest::newRow("flag off, nothing played")
            << 2 << false << none << none << none << QVariantList{e, e, e, e} << 445.0 << 1090.0;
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
        Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT = scored;

        const auto gadget = built(record(titles, scores, scores), false);
        const QVariantMap out = gadget->record();
        QCOMPARE(out.value("columnHeaderTitles").toList(), expectedTitles);
        QCOMPARE(out.value("team1Scores").toList(), expectedScores);
        QCOMPARE(out.value("team2Scores").toList(), expectedScores);
        const int n = int(expectedTitles.size());
        QCOMPARE(gadget->numOfColumns(), n);
        QCOMPARE(gadget->grid().firstLine, firstLine);
        QCOMPARE(gadget->grid().lastLine, lastLine);

        // Cells: each round column and the totals column, in every row.
        const double width = n ? units((lastLine - firstLine) / n) : 0;
        QCOMPARE(gadget->headerCells().size(), n + 1);
        for (int i = 0; i < n; ++i) {
            for (const auto &cells : {gadget->headerCells(), gadget->topCells(), gadget->bottomCells()}) {
                QCOMPARE(cells.at(i)->x(), units(firstLine) + i * width);
                QCOMPARE(cells.at(i)->width(), width);
            }
            QCOMPARE(gadget->headerCells().at(i)->text(), expectedTitles.at(i).toString());
            QCOMPARE(gadget->topCells().at(i)->text(), expectedScores.value(i).toString());
        }
        AppLabel *total = gadget->topCells().last();
        QCOMPARE(total->x(), units(lastLine));
        QCOMPARE(total->x() + total->width(), Constants::STAGE_WIDTH);
        QCOMPARE(gadget->headerCells().last()->text(), QString("Total"));

        // Lines: two horizontal, then the first line, one between each two columns, the last line.
        const QList<BroltBackground *> lines = gadget->lines();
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
        QCOMPARE(gadget->size(), QSizeF(414, units(300)));
        QCOMPARE(gadget->headerRow()->y(), 0.0);
        QCOMPARE(gadget->topRow()->y(), units(100));
        QCOMPARE(gadget->bottomRow()->y(), units(200));
        for (QQuickItem *row : {gadget->headerRow(), gadget->topRow(), gadget->bottomRow()})
            QCOMPARE(row->height(), units(100));
        QCOMPARE(gadget->team1NameLabel()->parentItem(), gadget->topRow());
        QCOMPARE(gadget->team2NameLabel()->parentItem(), gadget->bottomRow());
        QCOMPARE(gadget->team1NameLabel()->x(), units(50));
        QCOMPARE(gadget->team1NameLabel()->text(), QString("Central"));
        QCOMPARE(gadget->team2NameLabel()->text(), QString("Westfield"));
        QCOMPARE(gadget->team1NameLabel()->wordWrap(), false);
        QCOMPARE(gadget->team1NameLabel()->renderer().font, QString("OpenSansLight"));
        QCOMPARE(gadget->team1NameLabel()->renderer().fontSize, units(40));
        QCOMPARE(gadget->headerCells().first()->renderer().font, QString("OpenSansSemibold"));
        QCOMPARE(gadget->headerCells().first()->renderer().fontSize, units(35));
        QCOMPARE(gadget->topCells().last()->renderer().font, QString("OpenSans"));
        QCOMPARE(gadget->topCells().last()->renderer().fontSize, units(50));
    }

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
        QTEST(gadget->arrowImg1()->isVisible(), "upper");
        QTEST(gadget->arrowImg2()->isVisible(), "lower");
        QCOMPARE(gadget->arrowImg1()->textureName(), QString("winnerArrow"));
        QCOMPARE(gadget->arrowImg1()->parentItem(), gadget->topRow());
        QCOMPARE(gadget->arrowImg2()->parentItem(), gadget->bottomRow());
        QCOMPARE(gadget->arrowImg2()->x() + gadget->arrowImg2()->width(), 414 - units(5));
    }

    // The table is built on first display, from the root sport of that moment.
    void buildsOnFirstDisplay()
    {
        useSport(2);
        std::unique_ptr<BoxScoreGadget> gadget(BoxScoreGadget::create(record({}), false));
        QCOMPARE(gadget->totalRound(), -1);
        QVERIFY(!gadget->headerRow());
        useSport(1);
        QQuickWindow window;
        gadget->setParentItem(window.contentItem());
        QCOMPARE(gadget->totalRound(), 7);
        QCOMPARE(gadget->numOfColumns(), 7);
        gadget->setParentItem(nullptr);
    }

    // A record with a great many rounds shows the table at once and adds its
    // further columns afterwards, every one in its place and order.
    void manyColumnsFollowInOrder()
    {
        QVariantList titles, scores1, scores2;
        for (int i = 1; i <= 300; ++i) {
            titles.append(i);
            scores1.append(i % 10);
            scores2.append(QString::number(i));
        }
        useSport(1);
        const auto gadget = built(record(titles, scores1, scores2, 9, 4), true);
        QCOMPARE(gadget->numOfColumns(), 300);
        QVERIFY(gadget->isBuilding());
        QVERIFY(gadget->headerCells().size() < 301);
        QCOMPARE(gadget->headerCells().last()->text(), QString("Total"));
        QVERIFY(gadget->arrowImg1()->isVisible());
        QSignalSpy done(gadget.get(), &BoxScoreGadget::columnsBuilt);
        QVERIFY(done.wait(10000));
        QCOMPARE(gadget->headerCells().size(), 301);
        QCOMPARE(gadget->topCells().size(), 301);
        QCOMPARE(gadget->bottomCells().size(), 301);
        QCOMPARE(gadget->lines().size(), 2 + 300 + 1);
        const BoxScoreGadget::Grid grid = BoxScoreGadget::gridFor(300);
        for (int i = 0; i < 300; ++i) {
            const double left = units(grid.firstLine) + i * units(grid.columnWidth);
            QCOMPARE(gadget->headerCells().at(i)->text(), QString::number(i + 1));
            QCOMPARE(gadget->topCells().at(i)->text(), QString::number((i + 1) % 10));
            QCOMPARE(gadget->bottomCells().at(i)->text(), QString::number(i + 1));
            QCOMPARE(gadget->bottomCells().at(i)->x(), left);
            QCOMPARE(gadget->lines().at(2 + i)->x(), left);
        }
        QCOMPARE(gadget->lines().last()->x(), units(grid.lastLine));
        QCOMPARE(gadget->topCells().last()->text(), QString("9"));
    }

    void buildHeaviestFromCachedRecord()
    {
        QFile file(qEnvironmentVariable("APP_TEST_FIXTURES") + "/boxscore/record_baseball_extra.json");
        QVERIFY(file.open(QIODevice::ReadOnly));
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
        QBENCHMARK
        {
            const auto gadget = built(data, true);
            QCOMPARE(gadget->numOfColumns(), 500);
        }
        ViewFactory::setEngine(nullptr);
    }
};

QTEST_MAIN(TestBoxScore)
#include "tst_boxscore.moc"
