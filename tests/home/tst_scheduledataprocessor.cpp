/*
 * Tests how an answer's game, event and practice lists are merged into one date-ordered schedule
 * and filed per level. A test selects a level, hands a parsed answer to process() and reads the
 * result back through listFor(), usually shortened to ids such as "g1". The level has to be
 * selected before process(), because the answer is filed under the level selected at that moment.
 * The processor and the level model are singletons and the level index is a global in Constants,
 * so init() puts all of them back to a known state before each test.
 */
#include "constants/Constants.h"
#include "managers/ScheduleDataProcessor.h"
#include "models/SportsLevelsModel.h"
#include "core/Json.h"

#include <QTest>

namespace {

// Returns a plain QVariant and not a map, so that the text "null" can be passed on as an answer
// too. Q_ASSERT is gone in release builds, where a broken literal would reach the test unnoticed.
QVariant json(const QByteArray &text)
{
    const Json::Result r = Json::parse(text);
    Q_ASSERT(r.ok);
    return r.value;
}

// Ids of a merged schedule, kind letter + id ("g1", "e3", "p2").
QStringList idsOf(const QVariantList &list)
{
    QStringList out;
    for (const QVariant &entry : list) {
        const QVariantMap item = entry.toMap();
        const QString type = item.value("scheduleType").toString();
        // An item with a missing or unknown kind gives "?", so it stays in the list and makes the
        // comparison fail.
        const QString letter = type == Constants::SCHEDULE_TYPE_GAME       ? "g"
                               : type == Constants::SCHEDULE_TYPE_EVENT    ? "e"
                               : type == Constants::SCHEDULE_TYPE_PRACTICE ? "p"
                                                                           : "?";
        // Games carry their id in game_id, events and practices in id. A game with game_id 2
        // becomes "g2", an event with id 3 becomes "e3".
        out << letter + (item.contains("game_id") ? item.value("game_id") : item.value("id")).toString();
    }
    return out;
}

} // namespace

class TstScheduleDataProcessor : public QObject
{
    Q_OBJECT

    ScheduleDataProcessor &processor() { return ScheduleDataProcessor::getInstance(); }

    void selectLevel(qint32 id) { SportsLevelsModel::getInstance().setLastSelectedLevelID(id); }

    // A level without a schedule and a level with an empty one both come out as an empty list
    // here. Tests that must tell them apart ask listFor() directly.
    QVariantList held(qint32 levelId)
    {
        const auto list = processor().listFor(levelId);
        return list ? *list : QVariantList();
    }

private slots:
    // QtTest runs this before each data row as well. The defaults go first, so that the school and
    // sport set after them hold.
    void init()
    {
        Constants::resetToDefaults();
        Constants::SCHOOL_ID = "1";
        Constants::SELECTED_SPORT_ID = 1;
        SportsLevelsModel::resetInstance();
        QVERIFY(SportsLevelsModel::getInstance().setRawData(
            json(R"([{"level_id":11,"level_name":"Varsity"},{"level_id":12,"level_name":"JV"}])")));
        processor().clear();
    }

    void mergesTagsAndSorts_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("order");
        // The dates 30, 10, 20 and 5 sort to 5, 10, 20, 30, which mixes the kinds: p4, g2, e3, g1.
        QTest::newRow("by date across kinds")
            << QByteArray(R"({"game_list":[{"game_id":1,"sort_date":30},{"game_id":2,"sort_date":10}],
                             "event_list":[{"id":3,"sort_date":20}],
                             "practice_list":[{"id":4,"sort_date":5}]})")
            << QStringList{"p4", "g2", "e3", "g1"};
        // Compared as texts, "100" would come before "9". As numbers 9 < 50 < 100, so game 2
        // leads.
        QTest::newRow("numeric texts convert")
            << QByteArray(R"({"game_list":[{"game_id":1,"sort_date":"100"},{"game_id":2,"sort_date":"9"}],
                             "event_list":[],"practice_list":[{"id":4,"sort_date":50}]})")
            << QStringList{"g2", "p4", "g1"};
        // Equal dates need a stable order: the items stay as merged, games first, then events,
        // then practices.
        QTest::newRow("equal dates keep games, events, practices")
            << QByteArray(R"({"game_list":[{"game_id":1,"sort_date":7}],"event_list":[{"id":3,"sort_date":7}],
                             "practice_list":[{"id":4,"sort_date":7}]})")
            << QStringList{"g1", "e3", "p4"};
        // Only p6 (1) and g2 (40) have a number. The text "soon", the missing date, the null and
        // the empty text follow in merged order.
        QTest::newRow("no number goes last in merged order")
            << QByteArray(R"({"game_list":[{"game_id":1,"sort_date":"soon"},{"game_id":2,"sort_date":40}],
                             "event_list":[{"id":3},{"id":5,"sort_date":null}],
                             "practice_list":[{"id":4,"sort_date":""},{"id":6,"sort_date":1}]})")
            << QStringList{"p6", "g2", "g1", "e3", "e5", "p4"};
        // Three empty lists still make a schedule: hasData() and listFor() must say yes for this
        // row too.
        QTest::newRow("three empty lists")
            << QByteArray(R"({"game_list":[],"event_list":[],"practice_list":[]})") << QStringList{};
    }
    void mergesTagsAndSorts()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, order);
        selectLevel(12);
        // A named variable is needed because process() writes the kind tags into the answer
        // itself, which is looked at again below.
        QVariant data = json(answer);
        processor().process(data);

        QVERIFY(processor().hasData());
        QVERIFY(processor().listFor(12).has_value());
        QCOMPARE(idsOf(held(12)), order);
        QCOMPARE(Constants::SCHEDULE_LIST_DATA_INDEX, QVariantList{12});
        // The answer's own items carry their kind too.
        const QVariantMap map = data.toMap();
        for (const char *name : {"game_list", "event_list", "practice_list"}) {
            // An empty list passes without a check.
            for (const QVariant &item : map.value(name).toList())
                QCOMPARE(item.toMap().value("scheduleType").toString(), ScheduleDataProcessor::typeOfList(name));
        }
    }

    void missingListRecordsLevelOnly_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("no practice list") << QByteArray(R"({"game_list":[{"game_id":1}],"event_list":[]})");
        QTest::newRow("null event list") << QByteArray(R"({"game_list":[],"event_list":null,"practice_list":[]})");
        QTest::newRow("null answer") << QByteArray("null");
    }
    // An answer with an absent or null list leaves the level in the index but gives it no
    // schedule. An empty list, in contrast, counts as present.
    void missingListRecordsLevelOnly()
    {
        QFETCH(QByteArray, answer);
        selectLevel(11);
        QVariant data = json(answer);
        // Has to be announced before process() runs. QtTest fails the test if the message does not
        // come, so this also proves the logging.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Will not process"));
        processor().process(data);
        QCOMPARE(Constants::SCHEDULE_LIST_DATA_INDEX, QVariantList{11});
        QVERIFY(!processor().hasData());
        QVERIFY(!processor().listFor(11));

        // With another level held, hasData says yes though this level has no list.
        selectLevel(12);
        QVariant good = json(R"({"game_list":[{"game_id":5,"sort_date":1}],"event_list":[],"practice_list":[]})");
        processor().process(good);
        QVERIFY(processor().hasData());
        QVERIFY(!processor().listFor(11));
        QCOMPARE(idsOf(held(12)), QStringList{"g5"});
        // Level 11 keeps its place from the incomplete answer and 12 is added behind it.
        QCOMPARE(Constants::SCHEDULE_LIST_DATA_INDEX, (QVariantList{11, 12}));

        // A later answer of 12 without its lists keeps 12's earlier schedule.
        QVariant bad = json(answer);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("Will not process"));
        processor().process(bad);
        QCOMPARE(idsOf(held(12)), QStringList{"g5"});
    }

    // Level 11 is processed, then 12, then 11 again. The second answer replaces g1 by e9 and
    // leaves the index at 11, 12, with no second entry and no move to the end.
    void reprocessReplacesInPlace()
    {
        selectLevel(11);
        QVariant a = json(R"({"game_list":[{"game_id":1,"sort_date":1}],"event_list":[],"practice_list":[]})");
        processor().process(a);
        selectLevel(12);
        QVariant b = json(R"({"game_list":[{"game_id":2,"sort_date":1}],"event_list":[],"practice_list":[]})");
        processor().process(b);
        selectLevel(11);
        QVariant c = json(R"({"game_list":[],"event_list":[{"id":9,"sort_date":3}],"practice_list":[]})");
        processor().process(c);

        QCOMPARE(Constants::SCHEDULE_LIST_DATA_INDEX, (QVariantList{11, 12}));
        QCOMPARE(idsOf(held(11)), QStringList{"e9"});
        QCOMPARE(idsOf(held(12)), QStringList{"g2"});

        processor().clear();
        QVERIFY(!processor().hasData());
        QVERIFY(Constants::SCHEDULE_LIST_DATA.isEmpty());
        QVERIFY(Constants::SCHEDULE_LIST_DATA_INDEX.isEmpty());
    }

    void listThatCannotBeIteratedIsRefused_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("entry is no object")
            << QByteArray(R"({"game_list":[{"game_id":1},7],"event_list":[],"practice_list":[]})");
        QTest::newRow("list is a text") << QByteArray(R"({"game_list":[],"event_list":"none","practice_list":[]})");
    }
    // A null list is logged and skipped, but a list of the wrong shape makes process() return
    // false and fill the message.
    void listThatCannotBeIteratedIsRefused()
    {
        QFETCH(QByteArray, answer);
        selectLevel(11);
        // A schedule is stored first, so that a refused answer can be seen to leave it alone.
        QVariant good = json(R"({"game_list":[{"game_id":4,"sort_date":1}],"event_list":[],"practice_list":[]})");
        processor().process(good);

        QVariant data = json(answer);
        QString message;
        QVERIFY(!processor().process(data, &message));
        QVERIFY(message.startsWith(ScheduleDataProcessor::ITERATION_ERROR_PREFIX));
        QVERIFY2(message.contains("["), qPrintable(message));
        // Nothing of the bad answer is stored.
        QCOMPARE(idsOf(held(11)), QStringList{"g4"});
    }

    void changeOfSchoolSportOrSeasonDropsSchedules_data()
    {
        QTest::addColumn<int>("what");
        QTest::newRow("school") << 0;
        QTest::newRow("sport") << 1;
        QTest::newRow("season") << 2;
    }
    // Nothing but the changed constant tells the processor that its schedules are out of date. The
    // next question to it must already find them gone, without a clear() in between.
    void changeOfSchoolSportOrSeasonDropsSchedules()
    {
        QFETCH(int, what);
        selectLevel(11);
        QVariant a = json(R"({"game_list":[{"game_id":1,"sort_date":1}],"event_list":[],"practice_list":[]})");
        processor().process(a);
        // The same id as a text is the same sport.
        Constants::SELECTED_SPORT_ID = "1";
        QVERIFY(processor().listFor(11));

        if (what == 0)
            Constants::SCHOOL_ID = "4";
        else if (what == 1)
            Constants::SELECTED_SPORT_ID = 2;
        else
            Constants::SEASON_ID = "11";
        QVERIFY(!processor().listFor(11));
        QVERIFY(!processor().hasData());
        QVERIFY(Constants::SCHEDULE_LIST_DATA_INDEX.isEmpty());
    }

    // Sort algorithms of the standard library need a comparison that puts no value before itself,
    // no pair both ways round, and that carries over from a, b and b, c to a, c. All 9 * 9 * 9 =
    // 729 triples are tried.
    void sortOrderIsTotal()
    {
        // Mixes numbers and numeric text with null, empty and non-numeric values, as a comparison
        // that treats these kinds differently breaks most easily between them.
        const QVariantList values{3, "2", QVariant(), "x", 1.5, QString(), QVariant::fromValue(nullptr), "0x10", -1};
        for (const QVariant &a : values) {
            QVERIFY(!ScheduleDataProcessor::sortsBefore(a, a));
            for (const QVariant &b : values) {
                QVERIFY(!(ScheduleDataProcessor::sortsBefore(a, b) && ScheduleDataProcessor::sortsBefore(b, a)));
                for (const QVariant &c : values) {
                    if (ScheduleDataProcessor::sortsBefore(a, b) && ScheduleDataProcessor::sortsBefore(b, c))
                        QVERIFY(ScheduleDataProcessor::sortsBefore(a, c));
                }
            }
        }
    }
};

// No window or item is involved, so a core application is enough.
QTEST_GUILESS_MAIN(TstScheduleDataProcessor)
#include "tst_scheduledataprocessor.moc"
