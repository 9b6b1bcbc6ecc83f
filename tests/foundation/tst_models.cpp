/*
 * Checks the sport level and notification models and the small helpers that look things up in
 * them, in Constants or in a list passed in. Both models are single shared instances, so they are
 * dropped and Constants reset before each test. Raw lists go in through setRawData or
 * setNotificationSettingsList, which return false and keep the old content for anything but a
 * list, and the typed entries are then read back. The id rules matter throughout: -9001009 means
 * no id, and the number 0 reads as no id while the text "0" is the real id 0.
 */
#include "constants/Constants.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "support/SampleServer.h"
#include "core/Json.h"
#include "models/scoring/getPenaltyShotLabel.h"
#include "utils/getRosterSelectedSportIndex.h"
#include "utils/getSportLevelNameFromID.h"
#include "utils/getSportNameFromID.h"
#include "utils/getValidSportLevel.h"
#include "utils/stripBreakTag.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// A fixture that does not parse fails the running test (and gives no value).
QVariant json(const QByteArray &text)
{
    const Json::Result r = Json::parse(text);
    // The QVERIFY macros return without a value on failure, which a function returning a QVariant
    // cannot do. This call only records the failure, so the calling test runs on with an invalid
    // value.
    QTest::qVerify(r.ok, "fixture parses", qPrintable(r.error), __FILE__, __LINE__);
    return r.value;
}

// The ids differ from the positions 0 to 2, so a mix-up of id and index shows in the results.
const char *kThreeLevels = R"([{"level_id":11,"level_name":"Varsity"},
                               {"level_id":12,"level_name":"JV"},
                               {"level_id":13,"level_name":"Freshman"}])";

// Sport 12 appears twice to test that the first record wins. Ids and favourite flags come both as
// numbers and as text, because the models must read either form.
const char *kNotificationList = R"([
  {"sport_id":12,"levels":[{"level_id":34,"level_name":"Varsity","is_favorite":1},
                           {"level_id":35,"level_name":"JV","is_favorite":"true"}],
   "settings":[{"level_id":34,"level_name":"Varsity","notification_id":"9","notification_uid":"score",
                "notification_title":"Scores","notification_flag":"1","notification_group":"schedule"}]},
  {"sport_id":"0","levels":[{"level_id":"7","level_name":"B","is_favorite":"1"}],"settings":[]},
  {"sport_id":12,"levels":[{"level_id":36,"level_name":"Frosh","is_favorite":0}],"settings":[]},
  {"sport_id":0,"levels":[],"settings":[]}
])";

} // namespace

class TstModels : public QObject
{
    Q_OBJECT

    SportsLevelsModel &levels() { return SportsLevelsModel::getInstance(); }
    NotificationsModel &notifications() { return NotificationsModel::getInstance(); }

private slots:
    // Without the reset, the selection, the pending level and the previous list of one test would
    // carry over into the next.
    void init()
    {
        SportsLevelsModel::resetInstance();
        NotificationsModel::resetInstance();
        Constants::resetToDefaults();
    }

    // --- sport levels ---

    void unknownIdSelectsFirstLevel()
    {
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        // No level has the id 999, so all three ways of reading the selection agree on the first
        // entry: Varsity, index 0, id 11.
        levels().setLastSelectedLevelID(999);
        QCOMPARE(levels().lastSelectedLevel()->levelName(), QStringLiteral("Varsity"));
        QCOMPARE(levels().lastSelectedIndex(), 0);
        QCOMPARE(levels().lastSelectedLevelID(), 11);
        QVERIFY(levels().hasMoreThanOneLevel());
    }

    void selectionFollowsNameAcrossReloads()
    {
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        // Index 1 is JV with id 12. The next list has no id 12 but holds JV under 41, so the
        // selection can only be found again by name.
        levels().setLastSelectedIndex(1);
        QVERIFY(
            levels().setRawData(json(R"([{"level_id":40,"level_name":"Varsity"},{"level_id":41,"level_name":"JV"}])")));
        QCOMPARE(levels().lastSelectedLevelID(), 41);
        QCOMPARE(levels().lastSelectedIndex(), 1);
        // The name gone from the list: the first level at once.
        QVERIFY(levels().setRawData(json(R"([{"level_id":50,"level_name":"A"},{"level_id":51,"level_name":"B"}])")));
        QCOMPARE(levels().lastSelectedLevelID(), 50);
        QCOMPARE(levels().lastSelectedLevel()->levelName(), QStringLiteral("A"));
    }

    void duplicateNamesReadAsFirst()
    {
        QVERIFY(levels().setRawData(json(R"([{"level_id":1,"level_name":"X"},{"level_id":2,"level_name":"X"}])")));
        // The selection is looked up by name. Choosing id 2 remembers "X", and the first "X" in
        // the list has id 1.
        levels().setLastSelectedLevelID(2);
        QCOMPARE(levels().lastSelectedLevelID(), 1);
    }

    void pendingLevelAppliesToNextList()
    {
        // The pending level is set before there is a list. The next list that is accepted selects
        // it and puts the pending id back to no id, so it applies once.
        levels().setPendingLevelID(12);
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        QCOMPARE(levels().lastSelectedLevelID(), 12);
        QCOMPARE(levels().pendingLevelID(), -9001009);
    }

    void refusedListKeepsModel_data()
    {
        QTest::addColumn<QVariant>("raw");
        QTest::newRow("missing") << QVariant();
        QTest::newRow("null") << QVariant::fromValue(nullptr);
        QTest::newRow("not a list") << QVariant(QStringLiteral("Varsity"));
    }
    void refusedListKeepsModel()
    {
        QFETCH(QVariant, raw);
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        // Loading the same list twice makes the previous list equal to the current one, so
        // dataIsNew() is false. A refused list that replaced either of them would turn it true at
        // the end.
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        levels().setLastSelectedIndex(2);
        QString error;
        QVERIFY(!levels().setRawData(raw, &error));
        QVERIFY(error.startsWith(QStringLiteral("No valid sports levels were provided.")));
        QCOMPARE(levels().data().size(), 3);
        QCOMPARE(levels().lastSelectedLevelID(), 13);
        QVERIFY(!levels().dataIsNew()); // previous list untouched too
    }

    void dataIsNew()
    {
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        // The first load is compared with an empty previous list and so counts as new.
        QVERIFY(levels().dataIsNew());
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        QVERIFY(!levels().dataIsNew());
        // The ids are unchanged and just one name differs, JV2 for JV. That is enough for the list
        // to be new.
        QVERIFY(levels().setRawData(json(R"([{"level_id":11,"level_name":"Varsity"},
                                               {"level_id":12,"level_name":"JV2"},
                                               {"level_id":13,"level_name":"Freshman"}])")));
        QVERIFY(levels().dataIsNew());
    }

    void levelIdsAndEmptyList()
    {
        QVERIFY(levels().setRawData(json(R"([{"level_id":"0","level_name":"A"},{"level_id":0,"level_name":"B"},
                                               {"level_name":"C"}])")));
        const auto data = levels().data();
        // The text "0" is kept as the id 0, while the number 0 and a missing id both give
        // -9001009.
        QCOMPARE(data.at(0)->levelId(), 0);
        QCOMPARE(data.at(1)->levelId(), -9001009);
        QCOMPARE(data.at(2)->levelId(), -9001009);
        // A missing sport id reads as 0, unlike a missing level id.
        QCOMPARE(data.at(0)->sportId(), 0);

        // An empty list is accepted and empties the model, where a null would be refused. The
        // index is then 0 although there is no level, so it must not be used without checking the
        // list.
        QVERIFY(levels().setRawData(QVariantList()));
        QVERIFY(!levels().hasMoreThanOneLevel());
        QVERIFY(!levels().lastSelectedLevel());
        QCOMPARE(levels().lastSelectedLevelID(), -9001009);
        QCOMPARE(levels().lastSelectedIndex(), 0);
    }

    void dataIsACopy()
    {
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        // The list is returned by value, so clearing it leaves the model's own list alone. Only
        // clear() on the model empties that one.
        auto copy = levels().data();
        copy.clear();
        QCOMPARE(levels().data().size(), 3);
        levels().clear();
        QVERIFY(levels().data().isEmpty());
        QVERIFY(!levels().lastSelectedLevel());
    }

    // --- notifications ---

    void rebuildsAndAnnounces()
    {
        // The spy has to be connected before the list is set, or it would miss the signal.
        QSignalSpy updated(&notifications(), &NotificationsModel::notificationsListUpdated);
        QVERIFY(notifications().setNotificationSettingsList(json(kNotificationList)));
        QCOMPARE(updated.count(), 1);

        const auto all = notifications().notificationSportSettings();
        // The two records of sport 12 are not merged, so four raw records give four entries.
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.at(1)->sportId(), 0);        // "0" as text is the id 0
        QCOMPARE(all.at(3)->sportId(), -9001009); // 0 as number is no id

        const auto record = notifications().getSettingsForSport(12);
        QVERIFY(record->availableLevels().at(0)->isFavorite());
        QVERIFY(!record->availableLevels().at(1)->isFavorite()); // "true" is not 1
        const auto option = record->notificationOptions().at(0);
        // The text "9" from the raw list arrives as the number 9, and the flag "1" as 1.
        QCOMPARE(option->id(), 9);
        QCOMPARE(option->flag(), 1);
        QCOMPARE(option->uid(), QStringLiteral("score"));
        QCOMPARE(option->group(), QStringLiteral("schedule"));

        // Sport 12 counts through level 34 and sport 0 through level 7, whose flag is the text
        // "1". Sport 12 is listed once despite its two records.
        QCOMPARE(notifications().favoriteSportIds(), (QList<qint32>{12, 0}));
        QVERIFY(notifications().hasAtLeastOneFavorite());
        QCOMPARE(notifications().favoriteSportLevels().size(), 2);
    }

    void emptyAndMissingLists()
    {
        QSignalSpy updated(&notifications(), &NotificationsModel::notificationsListUpdated);
        QVERIFY(notifications().setNotificationSettingsList(json(kNotificationList)));
        // A refused list sends no signal, so the count stays at 1. The empty list below is a real
        // change and is announced.
        QVERIFY(!notifications().setNotificationSettingsList(QVariant::fromValue(nullptr)));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(notifications().notificationSportSettings().size(), 4);
        QVERIFY(notifications().setNotificationSettingsList(QVariantList()));
        QCOMPARE(updated.count(), 2);
        QVERIFY(notifications().notificationSportSettings().isEmpty());
        QVERIFY(!notifications().hasAtLeastOneFavorite());
    }

    void editsTakeFirstMatch()
    {
        QVERIFY(notifications().setNotificationSettingsList(json(kNotificationList)));
        // Level 36 lives only in the second record of sport 12: never reached.
        notifications().setAsFavorite(12, 36);
        QVERIFY(!notifications().sportLevelIsFavorite(12, 36));
        QVERIFY(!notifications().notificationSportSettings().at(2)->availableLevels().at(0)->isFavorite());

        notifications().setAsUnFavorite(12, 34);
        QVERIFY(!notifications().sportLevelIsFavorite(12, 34));
        // Level 35 started as no favourite because its flag was the text "true", so this call
        // really changes it.
        notifications().setAsFavorite(12, 35);
        QVERIFY(notifications().sportLevelIsFavorite(12, 35));

        // An option is found by its sport and its uid. The flag is read back through a new lookup,
        // which shows that the model itself was changed.
        notifications().setOptionFlag(12, QStringLiteral("score"), 0);
        QCOMPARE(notifications().getSettingsForSport(12)->notificationOptions().at(0)->flag(), 0);
        notifications().setOptionFlag(12, QStringLiteral("nope"), 1); // no such option: nothing
    }

    void unknownSportGivesDetachedRecord()
    {
        QVERIFY(notifications().setNotificationSettingsList(json(kNotificationList)));
        // An unknown sport gives an empty record, not null, so callers can read it without a
        // check. It does not belong to the model: the id written to it below is not found by the
        // next lookup.
        auto record = notifications().getSettingsForSport(404);
        QCOMPARE(record->sportId(), -9001009);
        QVERIFY(record->availableLevels().isEmpty());
        QVERIFY(!record->hasFavorite());
        record->setSportId(404);
        QCOMPARE(notifications().getSettingsForSport(404)->sportId(), -9001009);
    }

    void favoritesJson()
    {
        QCOMPARE(notifications().sportLevelFavoriteStatesToJSONString(), QStringLiteral("[]"));
        // The JSON value true counts as a favourite here, unlike the text "true". Level 35 has no
        // name, to show how a missing one is written.
        QVERIFY(notifications().setNotificationSettingsList(
            json(R"([{"sport_id":12,"levels":[{"level_id":34,"level_name":"Varsity","is_favorite":true},
                                               {"level_id":35,"is_favorite":0}],"settings":[]}])")));
        const QString text = notifications().sportLevelFavoriteStatesToJSONString();
        // The flags must go out as 1 and 0, never as true and false, and the text holds no blanks.
        QVERIFY(!text.contains(QLatin1Char(' ')));
        QVERIFY(!text.contains(QLatin1String("true")) && !text.contains(QLatin1String("false")));
        // Comparing the parsed values keeps the order of members out of the check. The missing
        // name is written as null, and the settings are not sent at all.
        QCOMPARE(Json::parse(text.toUtf8()).value,
                 json(R"([{"sport_id":12,"levels":[{"level_id":34,"level_name":"Varsity","is_favorite":1},
                                                    {"level_id":35,"level_name":null,"is_favorite":0}]}])"));
    }

    void entriesOfTheWrongShapeAreTolerated()
    {
        // The null and the 5 are dropped, which leaves sports 3 and 4. Inside sport 4 the same
        // happens one step down: one level and one option remain, and the lists that sport 3 lacks
        // read as empty.
        QVERIFY(notifications().setNotificationSettingsList(json(R"([null, {"sport_id":3}, 5,
            {"sport_id":4,"levels":[null,"x",{"level_id":1,"is_favorite":1}],"settings":[7,{"notification_uid":"u"}]}])")));
        QCOMPARE(notifications().notificationSportSettings().size(), 2);
        QVERIFY(notifications().getSettingsForSport(3)->availableLevels().isEmpty());
        const auto record = notifications().getSettingsForSport(4);
        QCOMPARE(record->availableLevels().size(), 1);
        QCOMPARE(record->availableLevels().at(0)->levelId(), 1);
        QCOMPARE(record->notificationOptions().size(), 1);
        QCOMPARE(record->notificationOptions().at(0)->uid(), QStringLiteral("u"));
    }

    // The answers as the sample web service gives them: "getSport" feeds the
    // levels, "getList" of the demo fan (favourites football varsity and
    // volleyball varsity) the notifications.
    void sampleServiceAnswers()
    {
        SampleServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        const SampleServer::Reply sport = server.getAction("getSport", "sport_id=1&user_id=9002");
        QCOMPARE(sport.httpStatus, 200);
        // Only the member with the levels goes to the model. If the answer lacked it, the value
        // would be invalid and setRawData would return false.
        QVERIFY(levels().setRawData(json(sport.body).toMap().value("sport_levels")));
        QStringList names;
        for (const auto &level : levels().data())
            names << level->levelName();
        QCOMPARE(names, (QStringList{"Varsity", "JV", "Freshman"}));
        levels().setLastSelectedLevelID(12);
        QCOMPARE(levels().lastSelectedLevel()->levelName(), QStringLiteral("JV"));

        // The fan's list is asked for with a session, so the bearer is set just before the request
        // and cleared after it. The request for the unknown user at the end goes out without one.
        server.bearer = server.demoSession(9002);
        const SampleServer::Reply list = server.getAction("getList", "user_id=9002");
        server.bearer.clear();
        QCOMPARE(list.httpStatus, 200);
        QVERIFY(notifications().setNotificationSettingsList(json(list.body).toMap().value("notification_list")));
        QCOMPARE(notifications().favoriteSportIds(), (QList<qint32>{1, 3}));
        QVERIFY(notifications().sportLevelIsFavorite(1, 11));
        QVERIFY(!notifications().sportLevelIsFavorite(1, 12));
        const auto football = notifications().getSettingsForSport(1);
        QCOMPARE(football->availableLevels().size(), 3);
        QVERIFY(!football->notificationOptions().isEmpty());
        const auto first = football->notificationOptions().first();
        QCOMPARE(first->levelId(), 11);
        QCOMPARE(first->uid(), QStringLiteral("11_game_start"));
        QCOMPARE(first->flag(), 1);
        // What the favourites screen sends back reads as the answer's favourites.
        const QVariantList sent = json(notifications().sportLevelFavoriteStatesToJSONString().toUtf8()).toList();
        // Every sport is sent back, not just those with a favourite, so the number of records
        // matches the answer.
        QCOMPARE(sent.size(), json(list.body).toMap().value("notification_list").toList().size());
        QCOMPARE(sent.first().toMap().value("levels").toList().first().toMap().value("is_favorite"), QVariant(1));

        // An unknown user gets status 0 and no list: the model keeps what it has.
        const SampleServer::Reply unknown = server.getAction("getList", "user_id=1");
        QVERIFY(!notifications().setNotificationSettingsList(json(unknown.body).toMap().value("notification_list")));
        QCOMPARE(notifications().favoriteSportIds(), (QList<qint32>{1, 3}));
    }

    // --- lookups ---

    void levelAndSportNames()
    {
        QVERIFY(levels().setRawData(json(kThreeLevels)));
        QCOMPARE(getSportLevelNameFromID(12), QStringLiteral("JV"));
        // An id that is not in the list gives a text containing that id, not an empty name.
        QCOMPARE(getSportLevelNameFromID(-9001009), QStringLiteral("unknown levelID, ID:-9001009"));

        QString error;
        // A missing sport list gives no value and, if the caller passes a string for it, an error
        // text. The empty list below also gives no value.
        QCOMPARE(getSportNameFromID(5, &error), std::nullopt);
        QCOMPARE(error, QStringLiteral("Tried to get sport name from ID but the list of sports did not exist!"));
        Constants::APP_DATA.insert(QStringLiteral("sport_list"), QVariantList());
        QCOMPARE(getSportNameFromID(5), std::nullopt);

        // The empty record has no id and is passed over, and the text "5" matches the number 5.
        // With a filled list, an unknown id gives a readable text and no longer nullopt.
        Constants::APP_DATA.insert(QStringLiteral("sport_list"),
                                   json(R"([{}, {"sport_id":"5","sport_name":"Soccer"}])"));
        QCOMPARE(getSportNameFromID(5), std::optional<QString>(QStringLiteral("Soccer")));
        QCOMPARE(getSportNameFromID(6), std::optional<QString>(QStringLiteral("unknown sport, ID:6")));
    }

    void validSportLevel()
    {
        auto level = std::make_shared<SportLevelVO>(1, 2, QStringLiteral("A"));
        // Shared pointers compare by address, so this shows that the same object comes back and
        // not a copy.
        QCOMPARE(getValidSportLevel(level), level);
        // A null level is replaced by an empty one with no id, so the result can be used without a
        // null check.
        const auto fallback = getValidSportLevel(nullptr);
        QVERIFY(fallback);
        QCOMPARE(fallback->levelName(), QStringLiteral(""));
        QCOMPARE(fallback->levelId(), -9001009);
    }

    void rosterSportIndex()
    {
        const QVariant proSports = json(R"([{"sport_id":1},{"sport_id":2},{"sport_id":"3"}])");
        // The id is stored as the text "3" and still matches, giving the position 2.
        QCOMPARE(getRosterSelectedSportIndex(proSports, 3), 2);
        // Not found, an empty list and no list at all give 0, the same as a match on the first
        // entry, so the result does not tell them apart.
        QCOMPARE(getRosterSelectedSportIndex(proSports, 9), 0);
        QCOMPARE(getRosterSelectedSportIndex(QVariantList(), 3), 0);
        QCOMPARE(getRosterSelectedSportIndex(QVariant(), 3), 0);
    }

    void penaltyLabel_data()
    {
        QTest::addColumn<int>("rootSport");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("abbreviated");
        QTest::newRow("boys soccer") << 10 << "Penalty Kicks"
                                     << "PK";
        QTest::newRow("girls soccer") << 11 << "Penalty Kicks"
                                      << "PK";
        QTest::newRow("field hockey") << 26 << "Penalty Shots"
                                      << "PS";
        QTest::newRow("none") << 0 << "?"
                              << "?";
        QTest::newRow("unused id") << 23 << "?"
                                   << "?";
    }
    void penaltyLabel()
    {
        QFETCH(int, rootSport);
        QFETCH(QString, full);
        QFETCH(QString, abbreviated);
        // The label depends on this shared value and not on an argument, so it has to be set
        // before either call.
        Constants::CURRENT_ROOT_SPORT = rootSport;
        QCOMPARE(getPenaltyShotLabel(), full);
        QCOMPARE(getPenaltyShotLabel(true), abbreviated);
    }

    void breakTags()
    {
        // A null text stays null and does not become an empty one.
        QVERIFY(stripBreakTag(QString()).isNull());
        // Each tag is removed without a blank in its place, so the words join up. Only the exact
        // lower-case form matches, as the next check shows.
        QCOMPARE(stripBreakTag(QStringLiteral("Guard<br>Forward<br>")), QStringLiteral("GuardForward"));
        QCOMPARE(stripBreakTag(QStringLiteral("A<BR>B<br/>")), QStringLiteral("A<BR>B<br/>"));
    }
};

QTEST_GUILESS_MAIN(TstModels)
#include "tst_models.moc"
