/*
 * Fixes how Json::parse turns a text into a QVariant and how Json::stringify writes one back.
 * Success gives a valid value, even for a bare null, while failure gives an invalid value and an
 * error message. The root may be any JSON value, and whole numbers keep full 64-bit precision.
 */
#include "core/Json.h"

#include <QTest>
#include <QVariantList>
#include <QVariantMap>

class TstJson : public QObject
{
    Q_OBJECT

private slots:
    void parsesAnyRoot_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("object") << QByteArray(R"({"a":1,"b":[true,"x"]})")
                                << QVariant(QVariantMap{{"a", 1}, {"b", QVariantList{true, "x"}}});
        QTest::newRow("bare number") << QByteArray("42") << QVariant(42);
        QTest::newRow("fraction") << QByteArray("2.5") << QVariant(2.5);
        QTest::newRow("bare text") << QByteArray(R"("hi")") << QVariant("hi");
        QTest::newRow("bare bool") << QByteArray(" false ") << QVariant(false);
        QTest::newRow("list") << QByteArray("[1,2]") << QVariant(QVariantList{1, 2});
        // Beyond 2^53 a double would round these to a neighbour.
        QTest::newRow("integer beyond 2^53")
            << QByteArray("9007199254740993") << QVariant::fromValue<qlonglong>(9007199254740993LL);
        QTest::newRow("largest integer") << QByteArray(
            "[9223372036854775807]") << QVariant(QVariantList{QVariant::fromValue<qlonglong>(9223372036854775807LL)});
        QTest::newRow("negative beyond 2^53")
            << QByteArray("-9007199254740995") << QVariant::fromValue<qlonglong>(-9007199254740995LL);
        QTest::newRow("byte order mark first")
            << QByteArray("\xEF\xBB\xBF{\"a\":1}") << QVariant(QVariantMap{{"a", 1}});
    }
    void parsesAnyRoot()
    {
        QFETCH(QByteArray, text);
        QFETCH(QVariant, expected);
        const Json::Result r = Json::parse(text);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(r.value, expected);
        // QVariant treats an int and a long long of equal value as equal, so the type needs its
        // own check: 42 must come back as an int, 9007199254740993 as a qlonglong.
        QCOMPARE(r.value.typeId(), expected.typeId());
    }

    void nullIsDistinctFromMissing()
    {
        const Json::Result r = Json::parse(R"({"gone":null,"empty":""})");
        QVERIFY(r.ok);
        const QVariantMap map = r.value.toMap();
        // A null member is valid but null, whereas an absent one is invalid, so callers can tell
        // the two apart with isValid().
        QVERIFY(map.value("gone").isValid());
        QVERIFY(map.value("gone").isNull());
        QVERIFY(!map.value("absent").isValid());
        // An empty JSON text stays a (non-null) text.
        QVERIFY(!map.value("empty").toString().isNull());

        const Json::Result bare = Json::parse("null");
        QVERIFY(bare.ok);
        QVERIFY(bare.value.isValid() && bare.value.isNull());
    }

    void rejectsNonJson_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank") << QByteArray("  ");
        QTest::newRow("html") << QByteArray("<html>Server error</html>");
        // Put between brackets, this text would read as the list [1,2], so a parser that wraps
        // bare values must still refuse it.
        QTest::newRow("two values") << QByteArray("1,2");
        QTest::newRow("escapes the wrapper") << QByteArray("1],[2");
        QTest::newRow("truncated") << QByteArray(R"({"a":)");
        QTest::newRow("trailing comma") << QByteArray("1,");
    }
    void rejectsNonJson()
    {
        QFETCH(QByteArray, text);
        const Json::Result r = Json::parse(text);
        QVERIFY(!r.ok);
        QVERIFY(!r.value.isValid());
        QVERIFY(!r.error.isEmpty());
    }

    void stringifyRoundTrips()
    {
        // Null is held as a nullptr variant, the form that survives the round trip.
        const QVariant value = QVariantMap{{"n", 7}, {"l", QVariantList{QVariant::fromValue(nullptr), "t"}}};
        QCOMPARE(Json::parse(Json::stringify(value)).value, value);
        QCOMPARE(Json::stringify(3), QByteArray("3"));
        QCOMPARE(Json::stringify(QStringLiteral("a\"b")), QByteArray("\"a\\\"b\""));
        // An invalid variant is also written as null, so reading it back gives a valid null and
        // the difference is lost.
        QCOMPARE(Json::stringify(QVariant()), QByteArray("null"));
    }
};

QTEST_GUILESS_MAIN(TstJson)
#include "tst_json.moc"
