/*
 * Feeds configuration texts, maps and the shipped file through ConfigReader and checks what lands
 * in Constants. Those values are global to the program, so they are reset before each test, and a
 * test that needs an earlier value writes it before calling apply. The result of a read carries
 * ok, error and the school id to store, while addresses, colours and switches are read back from
 * Constants. Tests that need real files find them below the directory named by the environment
 * variable APP_SOURCE_DIR.
 */
#include "constants/ConfigReader.h"
#include "constants/Constants.h"

#include <QDirIterator>
#include <QFile>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

class TstConstants : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init before each test function and again before each data row, so no row sees
    // the Constants left by the one before it.
    void init() { Constants::resetToDefaults(); }

    // With the school selection off, the configured school wins: 12 replaces the earlier 77, goes
    // into the address and is handed back in the result for storing.
    void fixedSchoolBuild()
    {
        Constants::SCHOOL_ID = QStringLiteral("77"); // restored from storage, overridden here
        // The base address has no scheme here and is taken over as it stands.
        const auto r = ConfigReader::apply(QByteArray(R"({"base_url":"h.example/v5","api_key":"K",
            "school_id":"12","showSchoolSelection":"false","cloud_messaging_sender_id":"555"})"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(!Constants::SHOW_SCHOOL_SELECTION);
        QCOMPARE(Constants::SCHOOL_ID, QStringLiteral("12"));
        QVERIFY(r.storeSchoolId);
        QCOMPARE(r.schoolId, QStringLiteral("12"));
        QCOMPARE(r.androidSenderId, QStringLiteral("555"));
        QCOMPARE(Constants::BASE_URL_FOR_POST, QStringLiteral("h.example/v5"));
        // The address is the base, then the school, then the key, and it ends in an open "action="
        // to which an action name can be appended.
        QCOMPARE(Constants::BASE_URL, QStringLiteral("h.example/v5?school_id=12&api_key=K&action="));
        // No key in this text sets the filters. They are off after a reset, and a successful read
        // turns them on.
        QVERIFY(Constants::SCHEDULE_FILTERS);
    }

    void schoolSelectionSwitch_data()
    {
        // Each member text brings its own trailing comma because it is pasted in front of
        // "base_url". The "missing" row is empty, so it leaves no stray comma behind.
        QTest::addColumn<QByteArray>("member");
        QTest::addColumn<bool>("picker");
        QTest::newRow("capitals") << QByteArray(R"("showSchoolSelection":"TRUE",)") << true;
        QTest::newRow("mixed case") << QByteArray(R"("showSchoolSelection":"tRuE",)") << true;
        QTest::newRow("json true") << QByteArray(R"("showSchoolSelection":true,)") << true;
        QTest::newRow("false") << QByteArray(R"("showSchoolSelection":"false",)") << false;
        // Only the word true, in any case, or the JSON value true turns the selection on. Other
        // words and digits count as off, just like a missing key.
        QTest::newRow("other word") << QByteArray(R"("showSchoolSelection":"yes",)") << false;
        QTest::newRow("digit") << QByteArray(R"("showSchoolSelection":"1",)") << false;
        QTest::newRow("missing") << QByteArray() << false;
    }
    void schoolSelectionSwitch()
    {
        QFETCH(QByteArray, member);
        QFETCH(bool, picker);
        Constants::SCHOOL_ID = QStringLiteral("77");
        // The "capitals" row, for example, becomes
        // {"showSchoolSelection":"TRUE","base_url":"B","api_key":"K","school_id":"12"}.
        const auto r = ConfigReader::apply("{" + member + R"("base_url":"B","api_key":"K","school_id":"12"})");
        QVERIFY(r.ok);
        QCOMPARE(Constants::SHOW_SCHOOL_SELECTION, picker);
        // With the picker on, the configured 12 is neither applied nor offered for storing, so it
        // cannot overwrite the school restored as 77.
        QCOMPARE(r.storeSchoolId, !picker);
        // A picker build keeps the restored school but leaves it out of the address.
        QCOMPARE(Constants::SCHOOL_ID, picker ? QStringLiteral("77") : QStringLiteral("12"));
        QCOMPARE(Constants::BASE_URL,
                 picker ? QStringLiteral("B?api_key=K&action=") : QStringLiteral("B?school_id=12&api_key=K&action="));
    }

    // A missing key is no error. The field itself stays a null string, and only the address spells
    // it out as the word "null".
    void missingApiKeyIsSpeltNull()
    {
        QVERIFY(ConfigReader::apply(QByteArray(R"({"base_url":"B","school_id":"3"})")).ok);
        QVERIFY(Constants::API_ID.isNull());
        QCOMPARE(Constants::BASE_URL, QStringLiteral("B?school_id=3&api_key=null&action="));
    }

    void colours()
    {
        // Colours arrive as text, either hexadecimal with 0x or decimal: "255" gives 0x0000FF. The
        // text has no base_url, which does not make the read fail.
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
        // This field is optional too, but a missing key still fills it with 0 instead of leaving
        // it without a value.
        QCOMPARE(Constants::CONFIG_SPONSOR_LIST_BG_COLOR, std::optional<quint32>(0));
        // Only the optional keys keep no colour for "null"; missing still gives 0.
        QCOMPARE(Constants::CONFIG_MENU_LIST_BG_COLOR, std::nullopt);
        QCOMPARE(Constants::CONFIG_MENU_LIST_HEADER_BG_COLOR, std::optional<quint32>(0));
        QCOMPARE(Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR, std::optional<quint32>(0xABCDEF));
        // Fixed colours have no key.
        QCOMPARE(Constants::CONFIG_FAVORITE_ACTIVE_TEXT_COLOR, 0x0669B2u);
    }

    // An id from the configuration or a school pick cannot add a parameter of its own.
    void idsInTheAddressAreEncoded()
    {
        QVERIFY(
            ConfigReader::apply(QByteArray(R"({"base_url":"B","api_key":"k y&x=1","school_id":"3&api_key=z"})")).ok);
        // Inside a value "&" becomes %26, "=" becomes %3D and a space becomes %20. Left raw, the
        // school "3&api_key=z" would put a second api_key into the query.
        QCOMPARE(Constants::BASE_URL, QStringLiteral("B?school_id=3%26api_key%3Dz&api_key=k%20y%26x%3D1&action="));
        QVERIFY(ConfigReader::apply(QByteArray(R"({"base_url":"B","api_key":"k/1","showSchoolSelection":"true"})")).ok);
        QCOMPARE(Constants::BASE_URL, QStringLiteral("B?api_key=k%2F1&action="));
        // The picker build left the school out of BASE_URL, and baseUrlWithSchool puts in the
        // SCHOOL_ID of the moment. An unencoded "#" would start a fragment and cut the key and the
        // action off the query.
        Constants::SCHOOL_ID = QStringLiteral("4#frag");
        QCOMPARE(ConfigReader::baseUrlWithSchool(), QStringLiteral("B?school_id=4%23frag&api_key=k%2F1&action="));
    }

    void outsideAddresses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("host as given") << "video_still_host" << QVariant("https://stills.test")
                                       << "https://stills.test";
        QTest::newRow("host loses its last slash")
            << "video_record_host" << QVariant("https://records.test/") << "https://records.test";
        QTest::newRow("relative host: the service's") << "player_host" << QVariant("/") << "http://127.0.0.1:8";
        QTest::newRow("relative cover") << "placeholder_cover_url" << QVariant("/video/null_640.jpg")
                                        << "http://127.0.0.1:8/video/null_640.jpg";
        // Unlike the host values, the map address keeps its closing slash.
        QTest::newRow("map keeps its path") << "map_host" << QVariant("/maps/") << "http://127.0.0.1:8/maps/";
        QTest::newRow("maker site") << "maker_site_url" << QVariant("https://maker.test/about")
                                    << "https://maker.test/about";
        QTest::newRow("missing") << "maker_site_url" << QVariant() << "";
    }
    void outsideAddresses()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QVariantMap config{{"base_url", "http://127.0.0.1:8/v5"}};
        // The "missing" row holds an invalid QVariant. Its key is left out altogether, which is
        // not the same as inserting it with an empty value.
        if (value.isValid())
            config.insert(key, value);
        QVERIFY(ConfigReader::apply(config).ok);
        // The map copies the strings, so it has to be built after apply. A key without an entry
        // here reads as an empty string, so a row for a new key needs an entry as well.
        const QMap<QString, QString> read{{"video_still_host", Constants::VIDEO_STILL_HOST},
                                          {"video_record_host", Constants::VIDEO_RECORD_HOST},
                                          {"placeholder_cover_url", Constants::PLACEHOLDER_COVER_URL},
                                          {"player_host", Constants::PLAYER_HOST},
                                          {"map_host", Constants::MAP_HOST},
                                          {"maker_site_url", Constants::MAKER_SITE_URL}};
        QCOMPARE(read.value(key), expected);
    }

    // The demo moves the shipped configuration to the sample service's port by
    // its base address alone: every outside address must follow it there.
    void shippedConfigStaysOnTheLoopbackService()
    {
        QFile file(qEnvironmentVariable("APP_SOURCE_DIR") + QStringLiteral("/assets/config.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        // The pattern runs from the key up to the next comma and so replaces the whole value. This
        // needs another member after base_url: as the last one, the match would swallow the
        // closing brace.
        text.replace(QRegularExpression("\"base_url\"[^,]*"), "\"base_url\": \"http://127.0.0.1:4321/v5\"");
        QVERIFY(ConfigReader::apply(text.toUtf8()).ok);
        const QStringList addresses{Constants::BASE_URL,          Constants::VIDEO_STILL_HOST,
                                    Constants::VIDEO_RECORD_HOST, Constants::PLACEHOLDER_COVER_URL,
                                    Constants::PLAYER_HOST,       Constants::MAP_HOST,
                                    Constants::MAKER_SITE_URL};
        for (const QString &address : addresses) {
            const QUrl url(address);
            // QUrl::port() gives -1 when an address names no port, so an address with just the
            // right host fails, and so does an empty one.
            QVERIFY2(url.host() == "127.0.0.1" && url.port() == 4321, qPrintable(address));
        }
    }

    // Outside hosts are configuration values: no source file names one.
    void noOutsideHostInTheSources()
    {
        // Loopback, and the reserved ".invalid" names that never resolve, are no outside host.
        static const QRegularExpression address(
            "\\bhttps?://(?!127\\.0\\.0\\.1[:/\"]|localhost[:/\"]|[^/\\s\"']*\\.invalid[:/\"])[^\\s\"'<>)]+");
        QStringList found;
        QDirIterator it(qEnvironmentVariable("APP_SOURCE_DIR") + QStringLiteral("/src"),
                        {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            // The raw text is searched, comments included. A hit is reported with the last two
            // parts of the path, such as core/Json.h.
            for (auto m = address.globalMatch(text); m.hasNext();)
                found << file.fileName().section('/', -2) + ": " + m.next().captured(0);
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    void notAnObjectChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("text");
        // The first two rows are valid JSON with the wrong kind of root, the other two are no JSON
        // at all. All four must be refused alike.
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
        // This is the default colour. Had the refused text been applied as an empty configuration,
        // the missing key would have turned it into 0.
        QCOMPARE(Constants::CONFIG_BG_COLOR, 0x1F252Bu);
        QVERIFY(!Constants::SCHEDULE_FILTERS);
    }

    void shippedConfigReads()
    {
        const auto r =
            ConfigReader::applyFile(qEnvironmentVariable("APP_SOURCE_DIR") + QStringLiteral("/assets/config.txt"));
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(Constants::BASE_URL.contains(QStringLiteral("&action=")));
        QCOMPARE(Constants::CONFIG_HEADER_BG_COLOR, 0x161B21u);

        // Without this reset, BASE_URL would still hold the shipped address and the last check
        // could not show that a failed read leaves it alone.
        Constants::resetToDefaults();
        const auto missing = ConfigReader::applyFile(QStringLiteral("/nonexistent/config.txt"));
        QVERIFY(!missing.ok);
        QVERIFY(missing.error.contains(QStringLiteral("cannot be read")));
        QCOMPARE(Constants::BASE_URL, QString());
    }

    void resetRestoresDefaults()
    {
        // These values differ from the defaults in kind as well: a text, a map, an optional and a
        // variant must each return to their own starting value.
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
        // Deleting the item clears the reference by itself, so whoever reads it later finds null
        // and not a dangling pointer.
        delete item;
        QVERIFY(Constants::tabBar_ref.isNull());
    }

    void cacheExclusions()
    {
        // The size and both ends are fixed here, so adding or removing an entry means changing
        // this test too.
        QCOMPARE(Constants::PULL_TO_REFRESH_EXCLUDED_LIST.size(), 20);
        // A delete always reaches the service, under the touch blocker.
        QVERIFY(Constants::PULL_TO_REFRESH_EXCLUDED_LIST.contains(QStringLiteral("deleteRound")));
        QCOMPARE(Constants::PULL_TO_REFRESH_EXCLUDED_LIST.first(), QStringLiteral("followGame"));
        QCOMPARE(Constants::PULL_TO_REFRESH_EXCLUDED_LIST.last(), QStringLiteral("deleteRound"));
    }
};

QTEST_MAIN(TstConstants)
#include "tst_constants.moc"
