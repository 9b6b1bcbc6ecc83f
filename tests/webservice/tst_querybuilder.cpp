/*
 * Checks how QueryBuilder encodes request parameters and which action names the pull-to-refresh
 * exclusion list matches. The assertions at the top are settled by the compiler and guard the
 * signatures of the two clients; the rest are table-driven tests that need neither a server nor a
 * window.
 */
#include "services/APIService.h"
#include "utils/PullToRefreshExcludedList.h"
#include "core/QueryBuilder.h"
#include "utils/Webservice.h"

#include <QTest>
#include <QUrlQuery>

#include <type_traits>

// The clients take parameters only as a builder: a ready-made text, which
// might hold an unencoded value, does not compile.
static_assert(!std::is_convertible_v<QString, QueryBuilder>);
static_assert(!std::is_invocable_v<decltype(&Webservice::CallWebService), QString, QString, bool>);
// The counterpart of the assertion above: without it, a changed argument count would also make the
// QString call impossible and the refusal would prove nothing.
static_assert(std::is_invocable_v<decltype(&Webservice::CallWebService), QString, QueryBuilder, bool>);
static_assert(!std::is_invocable_v<decltype(&APIService::apiGet), APIService &, QString, QString>);
// apiGet is a member function, so the object it is called on counts as the first argument.
static_assert(std::is_invocable_v<decltype(&APIService::apiGet), APIService &, QString, QueryBuilder>);

class TestQueryBuilder : public QObject
{
    Q_OBJECT
private slots:
    void encodesEveryValue_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("wire");
        QTest::newRow("id") << QVariant(42) << "42";
        // Text that looks like a number stays text, so its leading zeros survive.
        QTest::newRow("numeric text") << QVariant("007") << "007";
        QTest::newRow("unreserved") << QVariant("a-b_c.d~e") << "a-b_c.d~e";
        QTest::newRow("fraction") << QVariant(2.5) << "2.5";
        QTest::newRow("bool") << QVariant(true) << "true";
        QTest::newRow("null") << QVariant::fromValue(nullptr) << "null";
        QTest::newRow("missing") << QVariant() << "undefined";
        QTest::newRow("injection") << QVariant("5&action=signIn") << "5%26action%3DsignIn";
        QTest::newRow("e-mail") << QVariant("a+b@x.org") << "a%2Bb%40x.org";
        // Each byte of the UTF-8 form is escaped, so é becomes two escapes, and a space becomes
        // %20 rather than a plus sign.
        QTest::newRow("space and unicode") << QVariant("é ü") << "%C3%A9%20%C3%BC";
        // The percent sign itself turns into %25, so the receiver decodes the value back to "%41"
        // and not to "A".
        QTest::newRow("already encoded is encoded once") << QVariant("%41") << "%2541";
    }
    void encodesEveryValue()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, wire);
        QCOMPARE(QueryBuilder::encode(value), wire);
    }

    void outsideValueStaysOneParameter()
    {
        const QString query = QueryBuilder{{"sport_id", "5&level_id=9"}, {"level_id", 7}}.toString();
        QCOMPARE(query, QString("sport_id=5%26level_id%3D9&level_id=7"));
        const QUrlQuery parsed(query);
        // Had the ampersand in the first value gone out unencoded, this list would hold both 9 and
        // 7.
        QCOMPARE(parsed.allQueryItemValues("level_id"), QStringList{"7"});
        // Full decoding is requested because the default form may leave delimiters escaped.
        QCOMPARE(parsed.queryItemValue("sport_id", QUrl::FullyDecoded), QString("5&level_id=9"));
        QCOMPARE(QueryBuilder().toString(), QString());
        QCOMPARE(QueryBuilder::fromMap({{"action", "signUp"}, {"email", "a@b"}}), QString("action=signUp&email=a%40b"));
    }

    void excludedListIsExactAndCaseSensitive_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("excluded");
        QTest::newRow("getAppData") << "getAppData" << true;
        QTest::newRow("signUp") << "signUp" << true;
        QTest::newRow("notification") << "notification" << true;
        QTest::newRow("other case") << "getappdata" << false;
        // The beginning of a listed name is no match.
        QTest::newRow("prefix") << "getApp" << false;
        QTest::newRow("deleteRound") << "deleteRound" << true;
        QTest::newRow("content") << "getEventList" << false;
    }
    void excludedListIsExactAndCaseSensitive()
    {
        QFETCH(QString, action);
        QFETCH(bool, excluded);
        QCOMPARE(PullToRefreshExcludedListCheck(action), excluded);
    }
};

QTEST_GUILESS_MAIN(TestQueryBuilder)
#include "tst_querybuilder.moc"
