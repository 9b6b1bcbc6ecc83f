/*
 * Commits item maps to list rows and checks what the rows then show: which cells, in what order,
 * at what place and size, with what text and colour. A test hands an item to a row through
 * RowFixture, or builds one cell alone, then finds the parts by name and turns their lengths back
 * into design units. Tables in the `_data` slots feed the slot of the same name; other tests turn
 * answers from one shared sample server into items with RowItems. The scale that init() sets is
 * static state these lengths depend on, so it must be in place before a row or cell is made.
 */
#include "RowItems.h"
#include "support/PointerHarness.h"
#include "support/SampleServer.h"

#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "gadgets/TextGadget.h"
#include "gadgets/rows/ListRowCells.h"
#include "renderers/ExtendedListModel.h"
#include "renderers/ExtendedListRenderer.h"

#include "images/AssetManager.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Names come in the order of cells(), which gameRowBlocks() shows to run from left to right, so
// comparing the list proves both which cells a row has and their order.
QStringList cellNames(const ExtendedListRenderer &row)
{
    QStringList names;
    for (QQuickItem *cell : row.cells())
        names << QString::fromLatin1(cell->metaObject()->className());
    return names;
}

// The item of that name and type under `root`, while it shows one.
template <typename T>
T *named(QQuickItem *root, const char *name)
{
    // Null when no such item is shown. The tests use that as proof that a cell is gone after the
    // row took another item.
    return PointerHarness::itemIn<T>(root, name);
}

// Design units of a stage-unit length.
double design(double stageUnits)
{
    // With the scale of init(), 414 / 1242 or one third, a row 71.333 stage units high gives
    // 71.333 / (1/3) = 214. The scale must still be the one the item was laid out with.
    return stageUnits / Constants::SCALE_FACTOR;
}

// The tolerance is absolute, because a third has no exact binary form and sums of widths collect
// rounding. In design units 0.01 is a three-hundredth of a stage unit at this scale. A NaN makes
// the comparison false and so fails the test.
bool near(double a, double b)
{
    return std::abs(a - b) < 0.01;
}

} // namespace

// A list of one or more items and a row the tests commit them into, as a list recycles its rows.
struct RowFixture
{
    // Declared before the row, so the row is destroyed first and the model it was given outlives
    // it. The fixture puts no items in the model: show() hands them straight to the row.
    ExtendedListModel model;
    std::unique_ptr<ExtendedListRenderer> row{ExtendedListRenderer::create()};

    // A row without an owner builds no cells, see rowWithoutListOrItemStaysAsItWas(), so the model
    // is attached before the first item arrives.
    RowFixture() { row->setOwner(&model); }
    // A second call puts another item into the same row object. The reference stays valid while
    // the fixture lives, so a test can keep it across calls and read the new state through it.
    ExtendedListRenderer &show(const QVariantMap &item, int index = 0)
    {
        row->setRowIndex(index);
        row->setData(item);
        return *row;
    }
};

class TestRows : public QObject
{
    Q_OBJECT

    SampleServer *server = nullptr;

    // A status other than 200 gives a warning and the reply is unwrapped all the same: QVERIFY
    // returns from its function without a value, so it cannot be used here. A failed request
    // surfaces in the callers' own checks, such as `students.size() >= 2`.
    QVariantMap answer(const QString &action, const QString &params)
    {
        const SampleServer::Reply reply = server->getAction(action, params);
        if (reply.httpStatus != 200)
            qWarning() << action << params << reply.httpStatus << reply.body;
        return RowItems::unwrap(reply.json());
    }

private slots:
    // When this fails, Qt Test runs none of the test functions, so they can use `server` without
    // checking it.
    void initTestCase()
    {
        server = new SampleServer;
        QVERIFY2(server->isRunning(), qPrintable(server->errorText()));
    }
    void cleanupTestCase() { delete server; }

    // Runs before each table row of each test, so they start from the same constants. The reset
    // comes first, as it could undo the values set after it.
    void init()
    {
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = 414;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        FrameClock::instance().setManual(true);
    }

    // Qt Test calls a `_data` slot once, before init() has run for its first table row, so the
    // scale cannot be relied on here. Expected font sizes are therefore written as the whole
    // number 18, and the tables of this class keep lengths in design units for the test body to
    // convert.
    void gameRowBlocks_data()
    {
        QTest::addColumn<QVariantMap>("item");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("dateTime");

        const QVariantMap base{{"scheduleType", "scheduleTypeGame"},
                               {"label", "SEP"},
                               {"sublabel", "05"},
                               {"teamLogo", "img:logo/lincoln"},
                               {"teamName", "Lincoln Lions"}};
        // Lays the given fields over a copy of `base`. A case can blank a field this way, but the
        // key stays in the map, so the row has to judge the value and not just whether the key is
        // there.
        auto with = [&](const QVariantMap &extra) {
            QVariantMap m = base;
            for (auto it = extra.begin(); it != extra.end(); ++it)
                m.insert(it.key(), it.value());
            return m;
        };
        // Result and score cells need these final fields and isScoringEnabled together. "game to
        // come" has scoring on without finals, "scores of a sport without scoring" has finals with
        // it off, and both fall back to the date cell.
        const QVariantMap final{{"isScoringEnabled", true},
                                {"status", "W"},
                                {"score", "(3-1)"},
                                {"finalScore", "21-7"},
                                {"finalSubScore", "Final"}};
        // At 414 wide, 55 units are 18 stage units.
        const QString sat = TextGadget::getTextWrappedInFontTag("Sat, ", "OpenSansLight", 18, 0xFFFFFF)
                            + TextGadget::getTextWrappedInFontTag("7:00 PM", "OpenSansSemibold", 18, 0xFFFFFF);

        QTest::newRow("final of a scoring sport")
            << with(final) << QStringList{"DayGadget", "TeamLogoNameGadget", "ResultGadget", "ScoreGadget"}
            << QString();
        // A missing record does not remove the result cell; the cell then holds the letter alone,
        // which gameRowBlocks() checks through withScore().
        QVariantMap noRecord = with(final);
        noRecord.insert("score", "");
        QTest::newRow("final without a record")
            << noRecord << QStringList{"DayGadget", "TeamLogoNameGadget", "ResultGadget", "ScoreGadget"} << QString();
        QVariantMap off = with(final);
        off.insert("isScoringEnabled", false);
        off.insert("day", "Sat");
        off.insert("time", "7:00 PM");
        QTest::newRow("scores of a sport without scoring")
            << off << QStringList{"DayGadget", "TeamLogoNameGadget", "DateLocationGadget"} << sat;
        QTest::newRow("game to come") << with({{"day", "Sat"}, {"time", "7:00 PM"}, {"isScoringEnabled", true}})
                                      << QStringList{"DayGadget", "TeamLogoNameGadget", "DateLocationGadget"} << sat;
        // Two forms of a missing value at once: an invalid variant for the logo and the text
        // "null" for the name. Both count as nothing, so the opponent's cell goes and the date
        // cell starts at 311 units instead of 311 + 436 = 747.
        QTest::newRow("no opponent") << with(
            {{"teamLogo", QVariant()}, {"teamName", "null"}, {"day", "Sat"}, {"time", "7:00 PM"}})
                                     << QStringList{"DayGadget", "DateLocationGadget"} << sat;
        // The day cell needs label and sublabel together. With "SEP" but a null for the day number
        // it is left out, and the opponent's cell starts at 0.
        QTest::newRow("label without sublabel")
            << with({{"sublabel", QVariant::fromValue(nullptr)}, {"day", "Sat"}, {"time", "7:00 PM"}})
            << QStringList{"TeamLogoNameGadget", "DateLocationGadget"} << sat;
        // A day is enough for the date cell. The reverse case below, a time without a day, gives
        // no such cell, so its expected text is never compared.
        QTest::newRow("day without time") << with({{"day", "Sat"}, {"time", ""}})
                                          << QStringList{"DayGadget", "TeamLogoNameGadget", "DateLocationGadget"}
                                          << TextGadget::getTextWrappedInFontTag("Sat", "OpenSansLight", 18, 0xFFFFFF);
        QTest::newRow("time without day")
            << with({{"time", "7:00 PM"}}) << QStringList{"DayGadget", "TeamLogoNameGadget"} << QString();
    }

    void gameRowBlocks()
    {
        QFETCH(QVariantMap, item);
        QFETCH(QStringList, cells);
        QFETCH(QString, dateTime);
        RowFixture f;
        ExtendedListRenderer &row = f.show(item);
        QCOMPARE(row.kind(), ExtendedListRenderer::KIND_GAME);
        QCOMPARE(cellNames(row), cells);
        // Side by side from the left edge, without gaps.
        double x = 0;
        // For a final the expected places are 0, 311, 747 and 957 design units. A wrong width in
        // one cell shows up as a wrong x in the next.
        for (QQuickItem *cell : row.cells()) {
            QVERIFY(near(cell->x(), x));
            x += cell->width();
        }
        QVERIFY(near(design(row.height()), 214));
        QCOMPARE(row.backgroundColor(), QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR));
        if (named<DateLocationGadget>(&row, "dateLocation"))
            QCOMPARE(named<DateLocationGadget>(&row, "dateLocation")->dateLabel()->text(), dateTime);
        // The expectation comes from the item, so one body serves both finals: "(3-1)" asks for a
        // record label, and the case without a record asks that there be none.
        if (ResultGadget *result = named<ResultGadget>(&row, "result")) {
            const bool withRecord = !item.value("score").toString().isEmpty();
            QCOMPARE(result->withScore(), withRecord);
            QCOMPARE(named<AppLabel>(result, "resultRecord") != nullptr, withRecord);
            // The score takes the rest of the row: 285 units after 311, 436 and 210.
            QVERIFY(near(design(named<ScoreGadget>(&row, "score")->width()), 285));
        }
    }

    void dateTimeText()
    {
        // The day in light, ", " only when a time follows, the time in semibold; sizes whole after scaling.
        const QString both = ExtendedListRenderer::gameDateTimeText("Sat", "7:00 PM");
        QCOMPARE(both, TextGadget::getTextWrappedInFontTag("Sat, ", "OpenSansLight", 18, 0xFFFFFF)
                           + TextGadget::getTextWrappedInFontTag("7:00 PM", "OpenSansSemibold", 18, 0xFFFFFF));
        // A time of one blank counts as no time, so the comma goes too. Without a day the result
        // is empty although a time is given, which agrees with the missing date cell in
        // gameRowBlocks().
        QCOMPARE(ExtendedListRenderer::gameDateTimeText("Sat", " "),
                 TextGadget::getTextWrappedInFontTag("Sat", "OpenSansLight", 18, 0xFFFFFF));
        QVERIFY(ExtendedListRenderer::gameDateTimeText(QVariant(), "7:00 PM").isEmpty());
    }

    // The match is case-sensitive. Loss acts as the fallback: a lower-case "w" is neither "W" nor
    // "T", so it gets the same colour as "L".
    void resultColour_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("win") << "W" << quint32(0x019933);
        QTest::newRow("tie") << "T" << quint32(0xFFFFFF);
        QTest::newRow("loss") << "L" << quint32(0xBD1600);
        QTest::newRow("lower-case w is a loss") << "w" << quint32(0xBD1600);
    }

    void resultColour()
    {
        QFETCH(QString, status);
        QFETCH(quint32, colour);
        std::unique_ptr<ResultGadget> cell(ResultGadget::create(true));
        cell->setText(status, "(1-0)");
        // Checked twice, as the number the cell reports and as the colour the letter's renderer
        // holds. QColor::fromRgb() ignores the top byte, so 0x019933 becomes an opaque colour.
        QCOMPARE(cell->color(), colour);
        QCOMPARE(named<AppLabel>(cell.get(), "resultLetter")->renderer().color, QColor::fromRgb(colour));
    }

    void resultLetterPlacement()
    {
        // Alone, the letter is centred in 214 units; with a record, the pair rests on a 185-unit box.
        std::unique_ptr<ResultGadget> alone(ResultGadget::create(false));
        alone->setText("W", "");
        const AppLabel *letter = named<AppLabel>(alone.get(), "resultLetter");
        QVERIFY(near(letter->y() + letter->height() / 2, alone->height() / 2));
        std::unique_ptr<ResultGadget> paired(ResultGadget::create(true));
        paired->setText("L", "(2-3)");
        const AppLabel *record = named<AppLabel>(paired.get(), "resultRecord");
        QVERIFY(near(design(record->y() + record->height()), 185));
        // The record's top lies above the letter's bottom, so the two line boxes overlap. Boxes
        // stacked one below the other would fail here even if the record still ended at 185.
        QVERIFY(record->y() < named<AppLabel>(paired.get(), "resultLetter")->y()
                                  + named<AppLabel>(paired.get(), "resultLetter")->height());
    }

    // The widths have to add up within a row of 1242 units. A practice row fills it: 311 + 466 +
    // 465. A final's first three cells take 311 + 436 + 210 = 957 and leave 285 for the score.
    // Changing one width moves the cells after it.
    void cellWidths_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<double>("width");
        QTest::newRow("day") << "day" << 311.0;
        QTest::newRow("opponent") << "team" << 436.0;
        QTest::newRow("result") << "result" << 210.0;
        QTest::newRow("date and time") << "dateLocation" << 385.0;
        QTest::newRow("practice day and time") << "dateSchedule" << 465.0;
        QTest::newRow("practice title") << "title" << 466.0;
        QTest::newRow("roster thumbnail") << "rosterThumb" << 200.0;
        QTest::newRow("staff thumbnail") << "staffThumb" << 274.0;
    }

    void cellWidths()
    {
        QFETCH(QString, cell);
        QFETCH(double, width);
        // Deleting through the base class works because QQuickItem's destructor is virtual. The
        // last branch below takes whatever name is left, so a new table row needs its own branch
        // or it is measured as a staff thumbnail.
        std::unique_ptr<QQuickItem> made;
        if (cell == "day")
            made.reset(DayGadget::create("arrow"));
        else if (cell == "team")
            made.reset(new TeamLogoNameGadget);
        else if (cell == "result")
            made.reset(ResultGadget::create(false));
        else if (cell == "dateLocation")
            made.reset(DateLocationGadget::create());
        else if (cell == "dateSchedule")
            made.reset(new DateScheduleGadget);
        else if (cell == "title")
            made.reset(SchedulePracticeEventLabelGadget::create("practice_icon"));
        else if (cell == "rosterThumb")
            made.reset(ThumbnailGadget::create(200, 164, 144));
        else
            made.reset(ThumbnailGadget::create(274, 164, 144));
        QVERIFY(near(design(made->width()), width));
    }

    void dateLocationEnds()
    {
        // 61 units before the row's right edge in the schedule, 65 in the sports home.
        for (const auto &[owner, fromRight] : {std::pair{QString(), 61.0}, std::pair{QString("sportsHome"), 65.0}}) {
            RowFixture f;
            ExtendedListRenderer &row = f.show({{"scheduleType", "scheduleTypeGame"},
                                                {"label", "SEP"},
                                                {"sublabel", "05"},
                                                {"teamName", "Lincoln"},
                                                {"day", "Sat"},
                                                {"time", "7:00 PM"},
                                                {"rendererOwner", owner}});
            const AppLabel *text = named<DateLocationGadget>(&row, "dateLocation")->dateLabel();
            // The cell's x in the row is added to the label's x in the cell to get the label's
            // right edge in the row. For 61 units that edge lies 1242 - 61 = 1181 design units
            // from the left.
            const double end = named<DateLocationGadget>(&row, "dateLocation")->x() + text->x() + text->width();
            QVERIFY2(near(design(row.width() - end), fromRight),
                     qPrintable(QString::number(design(row.width() - end))));
            // The label's right edge is the visible end of the text only while the text is
            // right-aligned, so the alignment belongs to the same check.
            QCOMPARE(text->renderer().alignment, QStringLiteral("right"));
        }
    }

    // A day cell made on a texture is 214 units high without being told. One made without a
    // texture has no skin and keeps the height set before ensureBuilt(), which is the form
    // practice and event rows use at 145 units.
    void dayGadgetHeights()
    {
        std::unique_ptr<DayGadget> onTexture(DayGadget::create("arrow"));
        onTexture->ensureBuilt();
        QVERIFY(near(design(onTexture->height()), 214));
        std::unique_ptr<DayGadget> plain(DayGadget::create());
        plain->setHeight(units(145));
        plain->ensureBuilt();
        QVERIFY(near(design(plain->height()), 145));
        QVERIFY(!plain->skin());
    }

    // The 40-character title is cut to 32 characters, in the middle of "main", and three dots
    // follow, 35 in all. A title of exactly 32 passes untouched, so the limit itself is still
    // allowed.
    void practiceAndEventRows_data()
    {
        QTest::addColumn<QString>("scheduleType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<quint32>("background");
        const QString forty = QStringLiteral("Film session and walkthrough, main gym!!");
        const QString thirtyTwo = forty.left(32);
        QTest::newRow("practice, long title")
            << "scheduleTypePractice" << forty << thirtyTwo + "..." << quint32(0x94979A);
        QTest::newRow("event, 32 characters") << "scheduleTypeEvent" << thirtyTwo << thirtyTwo << quint32(0xC7C8CA);
    }

    void practiceAndEventRows()
    {
        QFETCH(QString, scheduleType);
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QFETCH(quint32, background);
        RowFixture f;
        ExtendedListRenderer &row = f.show({{"scheduleType", scheduleType},
                                            {"label", "OCT"},
                                            {"sublabel", "14"},
                                            {"title", title},
                                            {"day", "Tuesday"},
                                            {"time", "3:30 PM-5:30 PM"}});
        QCOMPARE(cellNames(row), (QStringList{"DayGadget", "SchedulePracticeEventLabelGadget", "DateScheduleGadget"}));
        QVERIFY(near(design(row.height()), 145));
        // The cells have to take the row's height, the day cell included, although on a texture it
        // would be 214 units high. The missing skin checked at the end goes with that.
        for (QQuickItem *cell : row.cells())
            QVERIFY(near(design(cell->height()), 145));
        QCOMPARE(row.backgroundColor(), QColor::fromRgb(background));
        const quint32 dark = Constants::CONFIG_SCHEDULE_PRACTICE_FONT_COLOR;
        QCOMPARE(named<SchedulePracticeEventLabelGadget>(&row, "title")->text()->text(),
                 TextGadget::getTextWrappedInFontTag(shown, "OpenSansSemibold", 15, dark));
        QCOMPARE(named<SchedulePracticeEventLabelGadget>(&row, "title")->iconName(),
                 scheduleType == "scheduleTypePractice" ? QStringLiteral("practice_icon")
                                                        : QStringLiteral("event_icon"));
        QCOMPARE(named<DayGadget>(&row, "day")->sublabel()->text(),
                 TextGadget::getTextWrappedInFontTag("14", "OpenSansSemibold", 28, dark));
        QVERIFY(!named<DayGadget>(&row, "day")->skin());
    }

    void practiceTitleWraps()
    {
        std::unique_ptr<SchedulePracticeEventLabelGadget> cell(SchedulePracticeEventLabelGadget::create("event_icon"));
        cell->setHeight(units(145));
        cell->setFields("Picture day");
        // `wraps` is read through the meta-object, where an unknown property gives an invalid
        // variant and so false. The later check for true is what shows that the property exists.
        QVERIFY(!cell->property("wraps").toBool());
        // The same cell gets a second title, so wrapping has to be decided again in setFields()
        // and not once when the cell is made.
        cell->setFields("Senior night ceremony and team banquet at the hall");
        QVERIFY(cell->property("wraps").toBool());
        // A wrapped title stays within the cell beside the icon.
        QVERIFY(cell->text()->x() + cell->text()->width() <= cell->width() + 0.01);
        QVERIFY(cell->text()->x() >= cell->icon()->x() + cell->icon()->width());
    }

    void recycledScheduleRowFromSampleService()
    {
        // Football varsity: final and future games, practices and events, through one recycled row.
        const QVariantMap sport = answer("getSport", "sport_id=1&level_id=11");
        // toMap() and value() give empty results, not errors, when a field is missing, so an
        // answer of another shape shows up in later checks and not here.
        const QString season = sport.value("season_list").toMap().value("season_id").toString();
        const QVariantMap list = answer("getEventList", "sport_id=1&level_id=11&season_id=" + season);
        const QVariantList items = RowItems::schedule(list, true);
        QVERIFY(items.size() > 5);
        QSet<QString> kindsSeen;
        bool sawFinal = false;
        RowFixture f;
        // With six items the indexes run 0 to 5, then 5 to 0. At the turn the row gets the same
        // item twice running, and a change from game to practice on the way out is one from
        // practice to game on the way back.
        for (int pass = 0; pass < 2; ++pass) {
            // Forwards, then backwards: every row shows its own item's colour, height and cells.
            for (int k = 0; k < items.size(); ++k) {
                const int i = pass == 0 ? k : int(items.size()) - 1 - k;
                const QVariantMap item = items.at(i).toMap();
                ExtendedListRenderer &row = f.show(item, i);
                const QString type = item.value("scheduleType").toString();
                kindsSeen << row.kind();
                if (type == "scheduleTypeGame") {
                    QCOMPARE(row.kind(), ExtendedListRenderer::KIND_GAME);
                    QVERIFY(near(design(row.height()), 214));
                    QCOMPARE(row.backgroundColor(), QColor::fromRgb(Constants::CONFIG_LIST_BG_COLOR));
                    // finalScore alone decides here, which holds while this sport has scoring on;
                    // gameRowBlocks() shows the final fields giving way to the date cell when it
                    // is off. One of the two cells must exist and the other must not.
                    const bool final = item.contains("finalScore");
                    sawFinal |= final;
                    QCOMPARE(named<ScoreGadget>(&row, "score") != nullptr, final);
                    QCOMPARE(named<DateLocationGadget>(&row, "dateLocation") != nullptr, !final);
                    QVERIFY(!named<SchedulePracticeEventLabelGadget>(&row, "title"));
                    if (final)
                        QCOMPARE(named<AppLabel>(named<ScoreGadget>(&row, "score"), "finalScore")->text(),
                                 item.value("finalScore").toString());
                } else {
                    QVERIFY(near(design(row.height()), 145));
                    // The row may have shown a game just before, and a cell left over from it
                    // would still be found by name.
                    QVERIFY(!named<TeamLogoNameGadget>(&row, "team") && !named<DateLocationGadget>(&row, "dateLocation")
                            && !named<ScoreGadget>(&row, "score"));
                    QCOMPARE(row.kind(), type == "scheduleTypePractice" ? ExtendedListRenderer::KIND_PRACTICE
                                                                        : ExtendedListRenderer::KIND_EVENT);
                }
            }
        }
        // Without these two checks the loop could pass on data that lacks a final or one of the
        // three kinds, with nothing tested for it.
        QVERIFY(sawFinal);
        QCOMPARE(kindsSeen, (QSet<QString>{"game", "practice", "event"}));
    }

    // Two limits act apart. Past 8 characters the size drops from 45 to 35 units, with 8 itself
    // still at full size. The 40-character text is cut to its first 31, "Outside Hitter /
    // Defensive Spec", and dotted, and the size is then asked for that shorter text of 34.
    void rosterPosition_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("size");
        QTest::newRow("8 characters") << "Defender"
                                      << "Defender" << 45.0;
        QTest::newRow("9 characters") << "Goalkeepr"
                                      << "Goalkeepr" << 35.0;
        QTest::newRow("14 characters") << "Middle Blocker"
                                       << "Middle Blocker" << 35.0;
        const QString forty = QStringLiteral("Outside Hitter / Defensive Specialist 12");
        QTest::newRow("40 characters") << forty << forty.left(31) + "..." << 35.0;
    }

    void rosterPosition()
    {
        QFETCH(QString, position);
        QFETCH(QString, shown);
        QFETCH(double, size);
        RowFixture f;
        // Both options are set before show(), so they are in force when the position's cell gets
        // its text.
        f.row->scaleDownPlayerPositionOnCharacterCount(8, units(35));
        f.row->truncatePlayerPositionOnCharacterCount(31);
        ExtendedListRenderer &row = f.show({{"type", "LIST_TYPE_ROSTER_LIST"},
                                            {"serial", "8"},
                                            {"pName", "Avery"},
                                            {"pPosition", position},
                                            {"pLevel", "V"}});
        QCOMPARE(row.positionText(position), shown);
        // The cell shows it whole, or as much as fits its width.
        const QString drawn = row.pos()->labelText()->text();
        // The two cuts leave different marks: three full stops from the character limit, the
        // single character U+2026 from fitting the width. chopped(1) takes that one character off,
        // and what remains must be the beginning of the expected text.
        QVERIFY2(drawn == shown || (drawn.endsWith(QChar(0x2026)) && shown.startsWith(drawn.chopped(1))),
                 qPrintable(drawn));
        QCOMPARE(row.positionFontSize(shown), units(size));
        // Without the list's options a position is never cut or scaled.
        RowFixture plain;
        QCOMPARE(plain.row->positionText(position), position);
        QCOMPARE(plain.row->positionFontSize(position), units(45));
    }

    void rosterRowsFromSampleService()
    {
        const QVariantList students =
            answer("getRoster", "sport_id=2&level_id=21&season_id=1").value("student_list").toList();
        QVERIFY(students.size() >= 2);
        // The first student has to come with a picture, as the list of cells below depends on it.
        // The second has `tn` overwritten with null, so that case does not depend on the service's
        // data.
        QVariantMap withPhoto = RowItems::student(students.at(0).toMap());
        QVariantMap noPhoto = RowItems::student(students.at(1).toMap());
        noPhoto.insert("tn", QVariant::fromValue(nullptr));
        RowFixture f;
        ExtendedListRenderer &row = f.show(withPhoto);
        QCOMPARE(row.kind(), ExtendedListRenderer::KIND_ROSTER);
        QCOMPARE(cellNames(row),
                 (QStringList{"TextGadget", "ThumbnailGadget", "TextGadget", "TextGadget", "TextGadget"}));
        QCOMPARE(named<ThumbnailGadget>(&row, "thumbnail")->x(), named<TextGadget>(&row, "serial")->width());
        QVERIFY(PointerHarness::itemIn<TextGadget>(&row, "name")
                    ->labelText()
                    ->text()
                    .contains(withPhoto.value("pName").toString()));
        QCOMPARE(named<TextGadget>(&row, "level")->labelText()->text(), withPhoto.value("pLevel").toString());
        // The thumbnail's picture is stretched to 144 by 164 units.
        QVERIFY(near(design(named<CacheableImageLoader>(named<ThumbnailGadget>(&row, "thumbnail"), "picture")->width()),
                     144));
        QVERIFY(near(
            design(named<CacheableImageLoader>(named<ThumbnailGadget>(&row, "thumbnail"), "picture")->height()), 164));
        const double nameWithPhoto = PointerHarness::itemIn<TextGadget>(&row, "name")->x();

        // The thumbnail's cell is removed, not left blank, and the name slides left to the
        // serial's right edge. The third show must then bring the name back to exactly
        // `nameWithPhoto`.
        f.show(noPhoto, 1);
        QVERIFY(!named<ThumbnailGadget>(&row, "thumbnail"));
        QVERIFY(PointerHarness::itemIn<TextGadget>(&row, "name")->x() < nameWithPhoto);
        QCOMPARE(PointerHarness::itemIn<TextGadget>(&row, "name")->x(), named<TextGadget>(&row, "serial")->width());

        f.show(withPhoto, 2);
        QCOMPARE(cellNames(row).at(1), QStringLiteral("ThumbnailGadget"));
        QCOMPARE(PointerHarness::itemIn<TextGadget>(&row, "name")->x(), nameWithPhoto);

        QVariantMap noNumber = withPhoto;
        noNumber.insert("serial", QVariant::fromValue(nullptr));
        f.show(noNumber, 3);
        QVERIFY(!named<TextGadget>(&row, "serial"));
        // QCOMPARE compares doubles by relative difference, so against 0.0 nothing but zero itself
        // passes.
        QCOMPARE(named<ThumbnailGadget>(&row, "thumbnail")->x(), 0.0);
    }

    void staffRowsFromSampleService()
    {
        const QVariantList staff = answer("getStaffList", {}).value("staff_list").toList();
        QVERIFY(!staff.isEmpty());
        ExtendedListModel model;
        QVariantMap first = RowItems::staff(staff.at(0).toMap());
        QVariantMap noTitle = first;
        noTitle.insert("pDetail", QVariant::fromValue(nullptr));
        // Two items, so that index 1, which the row takes below, exists in the model when the tap
        // selects it.
        model.setItems({first, noTitle});
        // The list type is given at creation here; rosterPosition() passes it in the item's "type"
        // field instead.
        std::unique_ptr<ExtendedListRenderer> row(ExtendedListRenderer::create(nullptr, "LIST_TYPE_STAFF_LIST"));
        row->setOwner(&model);
        row->setRowIndex(1);
        row->setData(first);
        QCOMPARE(row->kind(), ExtendedListRenderer::KIND_STAFF);
        QCOMPARE(named<ThumbnailGadget>(row.get(), "thumbnail")->x(), 0.0);
        QVERIFY(near(design(PointerHarness::itemIn<AppButton>(&*row, "arrow")->x()
                            + PointerHarness::itemIn<AppButton>(&*row, "arrow")->width()),
                     1242));
        QVERIFY(near(PointerHarness::itemIn<TextGadget>(&*row, "name")->x()
                         + PointerHarness::itemIn<TextGadget>(&*row, "name")->width() / 2,
                     row->width() / 2));
        // Kept to compare addresses: the button has to survive the next setData(), which also
        // keeps this pointer usable for the tap below.
        AppButton *arrow = PointerHarness::itemIn<AppButton>(&*row, "arrow");

        row->setData(noTitle);
        QCOMPARE(PointerHarness::itemIn<AppButton>(&*row, "arrow"), arrow); // kept
        // A null title leaves an empty second line and does not drop the "<br/>", so the text
        // still has two lines.
        QCOMPARE(PointerHarness::itemIn<TextGadget>(&*row, "name")->labelText()->text(),
                 TextGadget::getTextWrappedInFontTag(first.value("pName").toString(), "OpenSansSemibold", units(50),
                                                     Constants::CONFIG_CONTENT_COLOR)
                     + "<br/>" + TextGadget::getTextWrappedInFontTag("", "OpenSansLight", units(45), 0xB0B5B8));

        // A tap on the arrow selects the row; a second tap changes nothing.
        QSignalSpy changed(&model, &ExtendedListModel::selectionChanged);
        // The row has index 1, so that becomes the selection. Tapping the row itself asks for the
        // same index again, and the spy still counts one signal: the model reports changes, not
        // taps.
        arrow->tap();
        QCOMPARE(model.selectedIndex(), 1);
        QVERIFY(row->isSelected());
        row->tap();
        QCOMPARE(changed.count(), 1);
    }

    // What a server can put in a row's texts stays inside the row's cells:
    // huge fields are cut before layout, its markup (sizes included) is read
    // as plain text, and every text is elided to its cell's width.
    void hostileTextsStayInTheirCells_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        const QString huge(200000, QLatin1Char('W'));
        // The 200 is there to be searched for: it must not survive in a label's text, while the
        // words must come through as "Avery Q" once the tags are gone.
        const QString big = "<font size='200'>Avery</font> <b>Q</b>";
        for (const QString &type : {QStringLiteral("LIST_TYPE_ROSTER_LIST"), QStringLiteral("LIST_TYPE_STAFF_LIST")}) {
            const QString list = type.contains("ROSTER") ? "roster" : "staff";
            QTest::newRow(qPrintable(list + ": a huge name")) << type << "pName" << huge;
            QTest::newRow(qPrintable(list + ": a server font size")) << type << "pName" << big;
            QTest::newRow(qPrintable(list + ": a huge detail")) << type << "pDetail" << huge;
        }
        QTest::newRow("roster: a huge position") << "LIST_TYPE_ROSTER_LIST"
                                                 << "pPosition" << huge;
        QTest::newRow("roster: a huge number") << "LIST_TYPE_ROSTER_LIST"
                                               << "serial" << QString(6000, '9');
        QTest::newRow("roster: a huge level") << "LIST_TYPE_ROSTER_LIST"
                                              << "pLevel" << huge;
    }
    void hostileTextsStayInTheirCells()
    {
        QFETCH(QString, type);
        QFETCH(QString, field);
        QFETCH(QString, text);
        // Text widths are measured below, so the fonts have to be registered before the row is
        // built.
        QVERIFY(AssetManager::registerFonts(qEnvironmentVariable("APP_SOURCE_DIR") + "/assets/fonts"));
        QVariantMap item{{"type", type},       {"serial", "8"},       {"pName", "Avery"},
                         {"pDetail", "Coach"}, {"pPosition", "Wing"}, {"pLevel", "V"}};
        item.insert(field, text);
        RowFixture f;
        QElapsedTimer timer;
        timer.start();
        ExtendedListRenderer &row = f.show(item);
        // The clock covers show(), in which the row takes the item. Laying out 200,000 characters
        // uncut is the kind of cost this limit of two seconds catches.
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        const QList<QQuickItem *> cells = row.cells();
        QVERIFY(!cells.isEmpty());
        for (QQuickItem *cell : cells) {
            auto *block = qobject_cast<TextGadget *>(cell);
            if (!block)
                continue;
            QVERIFY(block->textLayoutGroup()->clip());
            QVERIFY(block->textLayoutGroup()->height() <= row.height());
            QVERIFY(cell->x() >= 0 && cell->x() + cell->width() <= row.width() + 0.01);
            AppLabel *label = block->labelText();
            // The length counts any font tags the row adds around the text, so the limit leaves
            // room for them while staying far below the 200,000 or 6,000 characters put in.
            QVERIFY2(label->text().size() < 2000, qPrintable(QString::number(label->text().size())));
            QVERIFY2(!label->text().contains("200"), qPrintable(label->text().left(200)));
            // The text as laid out is no wider than its cell, nor taller than the row.
            QVERIFY2(label->implicitWidth() <= block->width() + 1,
                     qPrintable(QString("%1 > %2").arg(label->implicitWidth()).arg(block->width())));
            QVERIFY2(label->implicitHeight() <= row.height(), qPrintable(QString::number(label->implicitHeight())));
        }
        if (text.contains("Avery"))
            QVERIFY(PointerHarness::itemIn<TextGadget>(&row, "name")->labelText()->text().contains("Avery Q"));
    }

    void rowWithoutListOrItemStaysAsItWas()
    {
        std::unique_ptr<ExtendedListRenderer> row(ExtendedListRenderer::create());
        row->setData({{"scheduleType", "scheduleTypeGame"}, {"teamName", "Lincoln"}});
        QVERIFY(row->cells().isEmpty()); // no list yet
        ExtendedListModel model;
        // The row kept the item it could not show yet: attaching the model is enough to make it a
        // game row, without a second setData().
        row->setOwner(&model);
        QCOMPARE(row->kind(), ExtendedListRenderer::KIND_GAME);
        // An item of unknown type is ignored as a whole. Neither its kind nor its fields get
        // through, so the name stays "Lincoln" and does not become "Other".
        row->setData({{"scheduleType", "somethingElse"}, {"teamName", "Other"}});
        QCOMPARE(row->kind(), ExtendedListRenderer::KIND_GAME);
        QCOMPARE(named<TeamLogoNameGadget>(row.get(), "team")->teamName()->text(), QStringLiteral("Lincoln"));
    }

    void callerBackgroundStays()
    {
        // The sports home's rows keep their picture whatever the item.
        RowFixture f;
        f.row->setListBg2Skin(true);
        QVERIFY(!f.row->hasDefaultBackground());
        f.show({{"scheduleType", "scheduleTypeGame"}, {"teamName", "Lincoln"}, {"rendererOwner", "sportsHome"}});
        QCOMPARE(f.row->backgroundSkin()->size(), f.row->size());
        // Going from a game, 214 units high, to a practice, 145, changes the row's height, so the
        // size check after it catches a picture left at the old size.
        f.show({{"scheduleType", "scheduleTypePractice"}, {"title", "Film"}});
        QVERIFY(!f.row->hasDefaultBackground());
        QCOMPARE(f.row->backgroundSkin()->size(), f.row->size());
    }

    void buildScheduleRowsFromCachedAnswer()
    {
        const QVariantMap sport = answer("getSport", "sport_id=1&level_id=11");
        const QString season = sport.value("season_list").toMap().value("season_id").toString();
        QVariantMap list = answer("getEventList", "sport_id=1&level_id=11&season_id=" + season);
        // A long season: the level's answer ten times over.
        for (const char *key : {"game_list", "event_list", "practice_list"}) {
            // The copies are made before the measured block, so their cost is not part of the
            // result.
            QVariantList many;
            for (int i = 0; i < 10; ++i)
                many += list.value(key).toList();
            list.insert(key, many);
        }
        ExtendedListModel model;
        std::vector<std::unique_ptr<ExtendedListRenderer>> rows;
        for (int i = 0; i < 12; ++i) {
            rows.emplace_back(ExtendedListRenderer::create());
            rows.back()->setOwner(&model);
        }
        // Qt Test may repeat this block to get a steady figure. One run builds the items, hands
        // them to the model and sends them through the twelve rows in turn: item 12 goes back to
        // row 0, so the cost of refilling used rows is included.
        QBENCHMARK
        {
            const QVariantList items = RowItems::schedule(list, true);
            model.setItems(items);
            for (int i = 0; i < items.size(); ++i)
                rows[size_t(i) % rows.size()]->setData(items.at(i).toMap());
        }
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the output of moc is included below it; without
// that its meta-object would be missing at link time.
QTEST_MAIN(TestRows)
#include "tst_rows.moc"
