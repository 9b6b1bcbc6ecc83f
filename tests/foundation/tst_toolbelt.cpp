/*
 * Pins the rules by which the Toolbelt functions judge and convert loosely typed values: what
 * counts as having a value, how values turn into numbers, ids and text, and how text is chosen,
 * cut and searched. Most of the cases are data rows that a test method of the same name fetches
 * and runs. The number -9001009 runs through the file as the marker for no value, and the tables
 * show where it is recognised and where it is returned.
 */
#include "tulk/toolbelt/Toolbelt.h"

#include <QTest>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

using namespace Toolbelt;

class TstToolbelt : public QObject
{
    Q_OBJECT

private slots:
    void hasValue_data()
    {
        QTest::addColumn<QVariant>("property");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<bool>("emptyTextIsNoValue");

        QTest::newRow("missing") << QVariant() << false << false;
        // Unlike the row above, this variant is valid and holds a null, so a check of isValid
        // alone would let it through.
        QTest::newRow("json null") << QVariant::fromValue(nullptr) << false << false;
        QTest::newRow("text none") << QVariant(QString()) << false << false;
        QTest::newRow("\"null\"") << QVariant("null") << false << false;
        QTest::newRow("\"undefined\"") << QVariant("undefined") << false << false;
        // The marker means no value whether it comes as an integer, a double or text, with or
        // without blanks around it.
        QTest::newRow("marker") << QVariant(-9001009) << false << false;
        QTest::newRow("marker as double") << QVariant(-9001009.0) << false << false;
        QTest::newRow("marker text") << QVariant("-9001009") << false << false;
        QTest::newRow("marker text blanks") << QVariant(" -9001009 ") << false << false;
        // A list with one item gets the same verdict as the item alone; compare the rows for the
        // marker, "null" and the empty text.
        QTest::newRow("list of marker") << QVariant(QVariantList{-9001009}) << false << false;
        QTest::newRow("list of \"null\"") << QVariant(QVariantList{"null"}) << false << false;
        QTest::newRow("0") << QVariant(0) << true << true;
        QTest::newRow("false") << QVariant(false) << true << true;
        QTest::newRow("\"0\"") << QVariant("0") << true << true;
        QTest::newRow("NaN") << QVariant(std::nan("")) << true << true;
        // The word is matched by case: "null" is no value, "NULL" is ordinary text.
        QTest::newRow("\"NULL\"") << QVariant("NULL") << true << true;
        // The two columns part here. With the flag set, the empty text and exactly one space stop
        // counting, but two spaces or a tab still count.
        QTest::newRow("empty text") << QVariant("") << true << false;
        QTest::newRow("one space") << QVariant(" ") << true << false;
        QTest::newRow("two spaces") << QVariant("  ") << true << true;
        QTest::newRow("tab") << QVariant("\t") << true << true;
        QTest::newRow("empty list") << QVariant(QVariantList()) << true << false;
        QTest::newRow("list of empty text") << QVariant(QVariantList{""}) << true << false;
        // An empty object counts even with the flag set, where an empty list does not.
        QTest::newRow("empty object") << QVariant(QVariantMap()) << true << true;
        QTest::newRow("text") << QVariant("Varsity") << true << true;
    }
    void hasValue()
    {
        QFETCH(QVariant, property);
        QFETCH(bool, plain);
        QFETCH(bool, emptyTextIsNoValue);
        QCOMPARE(Toolbelt::hasValue(property), plain);
        // The second argument is the flag that the third column describes; the call above leaves
        // it at its default.
        QCOMPARE(Toolbelt::hasValue(property, true), emptyTextIsNoValue);
    }

    void conversions_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<int>("asId");

        QTest::newRow("numeric text") << QVariant("2876") << 2876 << 2876;
        QTest::newRow("fraction cut") << QVariant(12.9) << 12 << 12;
        // Fractions are cut toward zero, so -3.7 gives -3, where rounding down would give -4.
        QTest::newRow("negative fraction") << QVariant(-3.7) << -3 << -3;
        QTest::newRow("missing") << QVariant() << 0 << -9001009;
        QTest::newRow("null") << QVariant::fromValue(nullptr) << 0 << -9001009;
        // The id form gives the marker for missing, null, empty text, the number 0 and false. Text
        // that is not empty keeps its number, so "abc" and "0" both give 0.
        QTest::newRow("not a number") << QVariant("abc") << 0 << 0;
        QTest::newRow("empty text") << QVariant("") << 0 << -9001009;
        QTest::newRow("text zero") << QVariant("0") << 0 << 0;
        QTest::newRow("number zero") << QVariant(0) << 0 << -9001009;
        QTest::newRow("false") << QVariant(false) << 0 << -9001009;
        QTest::newRow("true") << QVariant(true) << 1 << 1;
        // 4294967297 is 2 to the power of 32, plus 1; the low 32 bits leave 1.
        QTest::newRow("wraps past 32 bits") << QVariant(4294967297.0) << 1 << 1;
    }
    void conversions()
    {
        QFETCH(QVariant, value);
        QFETCH(int, asInt);
        QFETCH(int, asId);
        QCOMPARE(toInt(value), asInt);
        QCOMPARE(toId(value), asId);
    }

    void textConversion()
    {
        // The null state is checked by itself because a null QString also compares equal to an
        // empty one.
        QVERIFY(toText(QVariant()).isNull());
        QVERIFY(toText(QVariant::fromValue(nullptr)).isNull());
        QCOMPARE(toText(24), QStringLiteral("24"));
        QCOMPARE(toText(24.0), QStringLiteral("24"));
        QCOMPARE(toText(2.5), QStringLiteral("2.5"));
        // The items are joined with commas, and a missing item leaves its place empty, so later
        // items keep their position.
        QCOMPARE(textForm(QVariantList{1, QVariant(), "a"}), QStringLiteral("1,,a"));
    }

    void integerHasValue()
    {
        QVERIFY(Toolbelt::integerHasValue(0));
        // A missing value passes here although hasValue refuses it; of the inputs tried, just the
        // marker fails, as number or as text.
        QVERIFY(Toolbelt::integerHasValue(QVariant()));
        QVERIFY(!Toolbelt::integerHasValue(-9001009));
        QVERIFY(!Toolbelt::integerHasValue("-9001009"));
    }

    void stringMax_data()
    {
        QTest::addColumn<QVariant>("str1");
        QTest::addColumn<QVariant>("str2");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<QString>("expected");

        const QString name25 = QString(25, QLatin1Char('L'));
        const QString name30 = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
        QTest::newRow("only first") << QVariant("Eagle") << QVariant("") << 20 << "Eagle";
        // The limit counts the kept text without the ellipsis: 25 letters become 20 plus three
        // dots, 23 characters in all.
        QTest::newRow("only second, cut") << QVariant() << QVariant(name25) << 20 << QString(20, 'L') + "...";
        QTest::newRow("neither") << QVariant("") << QVariant("") << 20 << "";
        // Fit comes before length: with a limit of 20, the 8 letters win over the 25 in either
        // order.
        QTest::newRow("long and short") << QVariant(name25) << QVariant("Shorty12") << 20 << "Shorty12";
        QTest::newRow("short and long") << QVariant("Shorty12") << QVariant(name25) << 20 << "Shorty12";
        QTest::newRow("both too long") << QVariant(name30) << QVariant(name25) << 20 << "ABCDEFGHIJKLMNOPQRST...";
        // On equal length the first text wins.
        QTest::newRow("equal lengths fit") << QVariant("Hawks") << QVariant("Bears") << 20 << "Hawks";
        QTest::newRow("both fit: longer") << QVariant("Ram") << QVariant("Rams FC") << 20 << "Rams FC";
        QTest::newRow("empty counts when allowed") << QVariant("") << QVariant() << 20 << "";
    }
    void stringMax()
    {
        QFETCH(QVariant, str1);
        QFETCH(QVariant, str2);
        QFETCH(int, maxChars);
        QFETCH(QString, expected);
        QCOMPARE(Toolbelt::stringMax(str1, str2, maxChars), expected);
    }

    void stringMaxWithEmptyAllowed()
    {
        // An empty first text is a candidate when empties are allowed, so it wins on fit.
        QCOMPARE(Toolbelt::stringMax("", "Bears", 20, false, true), QStringLiteral("Bears"));
        // QCOMPARE treats null and empty text as equal, so this settles that the result has no
        // characters, not which of the two it is.
        QCOMPARE(Toolbelt::stringMax("", QVariant(), 20, false, true), QStringLiteral(""));
    }

    void stringTruncate_data()
    {
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<bool>("append");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cut") << 5 << true << "Tiger...";
        QTest::newRow("fits exactly") << 6 << true << "Tigers";
        QTest::newRow("cut without ellipsis") << 5 << false << "Tiger";
        // Nothing of the text is left, yet the ellipsis is still added.
        QTest::newRow("limit zero") << 0 << true << "...";
    }
    void stringTruncate()
    {
        QFETCH(int, maxCount);
        QFETCH(bool, append);
        QFETCH(QString, expected);
        QCOMPARE(Toolbelt::stringTruncate(maxCount, QStringLiteral("Tigers"), append), expected);
    }

    // Cuts never split what the reader sees as one character.
    void cutsKeepGraphemesWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<QString>("expected");
        // This emoji takes two UTF-16 units. In "ab" plus emoji, a limit of 3 falls inside it and
        // drops it whole; a limit of 4 just takes it in.
        const QString smile = QString::fromUtf8("\U0001F600");
        // Three emoji of two units and two joiners of one make 8 units shown as one character, so
        // a limit of 5 after "a" lands inside and leaves just "a".
        const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        const QString accent = QString::fromUtf8("e\u0301");
        QTest::newRow("plain") << "Tigers" << 3 << "Tig...";
        QTest::newRow("emoji at the cut goes whole") << "ab" + smile + "cd" << 3 << "ab...";
        QTest::newRow("emoji before the cut stays") << "ab" + smile + "cd" << 4 << "ab" + smile + "...";
        QTest::newRow("joined emoji goes whole") << "a" + family + "b" << 5 << "a...";
        QTest::newRow("mark stays with its letter") << "ab" + accent + "c" << 3 << "ab...";
    }
    void cutsKeepGraphemesWhole()
    {
        QFETCH(QString, text);
        QFETCH(int, maxCount);
        QFETCH(QString, expected);
        QCOMPARE(Toolbelt::stringTruncate(maxCount, text), expected);
        // leftGraphemes makes the same cut but adds no ellipsis. Adding it here works because the
        // text in each row is longer than its limit; a row that fits would need another expected
        // value.
        QCOMPARE(Toolbelt::leftGraphemes(text, maxCount) + "...", expected);
    }

    void containsString()
    {
        QVERIFY(Toolbelt::containsString(QStringLiteral("Boys Golf"), QStringLiteral("golf")));
        QVERIFY(!Toolbelt::containsString(QStringLiteral("Boys Golf"), QStringLiteral("golf"), false));
        // An empty search text is found in any text, even in a null one.
        QVERIFY(Toolbelt::containsString(QStringLiteral("Boys Golf"), QString()));
        QVERIFY(Toolbelt::containsString(QString(), QStringLiteral("")));
    }
};

QTEST_GUILESS_MAIN(TstToolbelt)
#include "tst_toolbelt.moc"
