#include "constants/ConfigReader.h"
#include "constants/Constants.h"

#include <QFile>
#include <QQuickItem>
#include <QTest>

class TstConstants : public QObject
{
    Q_OBJECT

private slots:
    void init() { Constants::resetToDefaults(); }

    void fixedSchoolBuild()
    {
        Constants::SCHOOL_ID = QStringLiteral("77"); // restored from storage, overridden here
        const auto r = ConfigReader::apply(QByteArray(R"({"base_url":"h.example/v5","api_key":"K",
            "school_id":"12","showSchoolSelection":"false","cloud_messaging_sender_id":"555"})"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(!Constants::SHOW_SCHOOL_SELECTION);
        QCOMPARE(Constants::SCHOOL_ID, QStringLiteral("12"));
        QVERIFY(r.storeSchoolId);
        QCOMPARE(r.schoolId, QStringLiteral("12"));
        QCOMPARE(r.androidSenderId, QStringLiteral("555"));
        QCOMPARE(Constants::BASE_URL_FOR_POST, QStringLiteral("h.example/v5"));
        QCOMPARE(Constants::BASE_URL, QStringLiteral("h.example/v5?school_id=12&api_key=K&action="));
        QVERIFY(Constants::SCHEDULE_FILTERS);
    }

    void schoolSelectionSwitch_data()
    {
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<bool>("picker");
        QTest::newRow("capitals") << QByteArray(R"("showSchoolSelection":"TRUE",)") << true;
        QTest::newRow("mixed case") << QByteArray(R"("showSchoolSelection":"tRuE",)") << true;
        QTest::newRow("json true") << QByteArray(R"("showSchoolSelection":true,)") << true;
        QTest::newRow("false") << QByteArray(R"("showSchoolSelection":"false",)") << false;
        QTest::newRow("other word") << QByteArray(R"("showSchoolSelection":"yes",)") << false;
        QTest::newRow("digit") << QByteArray(R"("showSchoolSelection":"1",)") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }
    void schoolSelectionSwitch()
    {
        QFETCH(QByteArray, member);
        QFETCH(bool, picker);
        Constants::SCHOOL_ID = QStringLiteral("77");
        const auto r = ConfigReader::apply("{" + member + R"("base_url":"B","api_key":"K","school_id":"12"})");
        QVERIFY(r.ok);
        QCOMPARE(Constants::SHOW_SCHOOL_SELECTION, picker);
        QCOMPARE(r.storeSchoolId, !picker);
        // A picker build keeps the restored school but leaves it out of the address.
        QCOMPARE(Constants::SCHOOL_ID, picker ? QStringLiteral("77") : QStringLiteral("12"));
        QCOMPARE(Constants::BASE_URL, picker ? QStringLiteral("B?api_key=K&action=")
                                             : QStringLiteral("B?school_id=12&api_key=K&action="));
    }

    void missingApiKeyIsSpeltNull()
    {
        QVERIFY(ConfigReader::apply(QByteArray(R"({"base_url":"B","school_id":"3"})")).ok);
        QVERIFY(Constants::API_ID.isNull());
        QCOMPARE(Constants::BASE_URL, QStringLiteral("B?school_id=3&api_key=null&action="));
    }

    void colours()
    {
        const auto r = ConfigReader::apply(QByteArray(R"({"CONFIG_BG_COLOR":"0x1f252b","CONFIG_TAB_COLOR":"255",
            "CONFIG_CONTENT_COLOR":"null","CONFIG_HEADING_COLOR":"blue",
            "CONFIG_MENU_LIST_BG_COLOR":"null","CONFIG_INNER_SCHEDULE_BOX_BG_COLOR":"0xABCDEF"})"));
        QVERIFY(r.ok);
        QCOMPARE(Constants::CONFIG_BG_COLOR, 0x1F252Bu);
        QCOMPARE(Constants::CONFIG_TAB_COLOR, 255u);
        // Missing, "null" and non-numbers all give black for the ordinary keys.
        QCOMPARE(Constants::CONFIG_FOOTER_BG_COLOR, 0u);
        QCOMPARE(Constants::CONFIG_CONTENT_COLOR, 0u);
        QCOMPARE(Constants::CONFIG_HEADING_COLOR, 0u);
        QCOMPARE(Constants::CONFIG_SPONSOR_LIST_BG_COLOR, std::optional<quint32>(0));
        // Only the optional keys keep no colour for "null"; missing still gives 0.
        QCOMPARE(Constants::CONFIG_MENU_LIST_BG_COLOR, std::nullopt);
        QCOMPARE(Constants::CONFIG_MENU_LIST_HEADER_BG_COLOR, std::optional<quint32>(0));
        QCOMPARE(Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR, std::optional<quint32>(0xABCDEF));
        // Fixed colours have no key.
        QCOMPARE(Constants::CONFIG_FAVORITE_ACTIVE_TEXT_COLOR, 0x0669B2u);
    }

    void notAnObjectChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("list") << QByteArray(R"([{"base_url":"B"}])");
        QTest::newRow("text") << QByteArray(R"("B")");
        QTest::newRow("garbage") << QByteArray("base_url=B");
        QTest::newRow("empty") << QByteArray();
    }
    void notAnObjectChangesNothing()
    {
        QFETCH(QByteArray, text);
        const auto r = ConfigReader::apply(text);
        QVERIFY(!r.ok);
        QVERIFY(!r.error.isEmpty());
        QCOMPARE(Constants::BASE_URL, QStringLiteral(""));
        QCOMPARE(Constants::CONFIG_BG_COLOR, 0x1F252Bu);
        QVERIFY(!Constants::SCHEDULE_FILTERS);
    }

    void shippedConfigReads()
    {
        QFile file(qEnvironmentVariable("APP_SOURCE_DIR") + QStringLiteral("/assets/config.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto r = ConfigReader::apply(file.readAll());
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(Constants::BASE_URL.contains(QStringLiteral("&action=")));
    }

    void resetRestoresDefaults()
    {
        Constants::SEASON_ID = QStringLiteral("9");
        Constants::APP_DATA.insert(QStringLiteral("x"), 1);
        Constants::CONFIG_MENU_LIST_BG_COLOR = 5;
        Constants::PREVIOUS_SELECTED_SPORT_ID = 4;
        Constants::resetToDefaults();
        QCOMPARE(Constants::SEASON_ID, QStringLiteral("1"));
        QVERIFY(Constants::APP_DATA.isEmpty());
        QCOMPARE(Constants::CONFIG_MENU_LIST_BG_COLOR, std::nullopt);
        QCOMPARE(Constants::PREVIOUS_SELECTED_SPORT_ID, QVariant(-1));
        QVERIFY(Constants::SCHOOL_ID.isNull());
        QCOMPARE(Constants::SPONSER_LIST, QVariant(QVariantList()));
    }

    void referencesAreWeak()
    {
        auto *item = new QQuickItem;
        Constants::tabBar_ref = item;
        QCOMPARE(Constants::tabBar_ref.data(), item);
        delete item;
        QVERIFY(Constants::tabBar_ref.isNull());
    }

    void cacheExclusions()
    {
        QCOMPARE(Constants::PULL_TO_REFRESH_EXCLUDED_LIST.size(), 19);
        QVERIFY(!Constants::PULL_TO_REFRESH_EXCLUDED_LIST.contains(QStringLiteral("deleteRound")));
        QCOMPARE(Constants::PULL_TO_REFRESH_EXCLUDED_LIST.first(), QStringLiteral("followGame"));
        QCOMPARE(Constants::PULL_TO_REFRESH_EXCLUDED_LIST.last(), QStringLiteral("notification"));
    }
};

QTEST_MAIN(TstConstants)
#include "tst_constants.moc"
