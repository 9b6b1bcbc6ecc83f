/*
 * Checks the CommonFunctions helpers that make buttons, icons and labels, read colours, dates and
 * video addresses, shorten text and keep the texture records, together with the HtmlSubset
 * clean-up of label text. Many checks are table-driven: a _data slot fills the rows and the slot
 * of the same name runs once for each row. The helpers share static state in Constants, which is
 * reset before every run, so a check may set it freely but must set it before calling the helper.
 * Label text passes through two stages, sanitize and then richTextForm, and the checks take them
 * separately before comparing the direct route, drawnForm, with both.
 */
#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/HtmlSubset.h"
#include "constants/ConfigReader.h"
#include "constants/Constants.h"
#include "core/Stage.h"
#include "images/AssetManager.h"

#include <QElapsedTimer>
#include <QtTest>

using Rec = QVariantMap;

// Records every "buttonClicked" that reaches the stage.
struct BusRecorder : QObject
{
    // One map per event in order of arrival. A payload that is not a map would show up here as an
    // empty one.
    QList<QVariantMap> events;
    BusRecorder()
    {
        // The recorder sees only what is dispatched after its construction, so it must exist
        // before the button is tapped.
        Stage::instance().addEventListener(CommonFunctions::BUTTON_CLICKED, this,
                                           [this](const StageEvent &e) { events.append(e.data.toMap()); });
    }
};

// The one cf object serves all the slots and rows, while init() resets only Constants; anything a
// helper kept in cf itself would carry over from one check to the next.
class TestCommonFunctions : public QObject
{
    Q_OBJECT
    CommonFunctions cf;

private slots:
    // QtTest calls this before each test function and again before each data row. The texture
    // checks depend on it: textureRepositoryRelease counts exactly three records although the slot
    // before it leaves one behind.
    void init() { Constants::resetToDefaults(); }

    // "expected" is the whole map sent on the bus, so an extra key fails the row just as a missing
    // one does. "buttonId" is what Constants::BUTTON_ID holds after the taps; an invalid QVariant
    // means that the taps must not touch it.
    void busEventOfEveryButtonKind_data()
    {
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariantMap>("dataObj");
        QTest::addColumn<QString>("renameTo");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<QVariant>("buttonId");

        const QVariantMap screen{{"screen", "mediaAlbums"}};
        QTest::newRow("icon only: named after the icon")
            << "playBtn_liveStream"
            << ""
            << "" << Rec{} << "" << Rec{{"btnName", "playBtn_liveStream"}} << QVariant();
        // With neither a name nor an icon to take it from, btnName is still sent, as an empty
        // string.
        QTest::newRow("label skin button without name") << ""
                                                        << "SIGN IN"
                                                        << "" << Rec{} << "" << Rec{{"btnName", ""}} << QVariant();
        // The album id travels under another key: albumId 17 goes out as btnId 17 and is also
        // stored in Constants::BUTTON_ID, while obj is passed on as it came.
        QTest::newRow("album button") << ""
                                      << "Album"
                                      << "albumNameBtn" << Rec{{"albumId", 17}, {"obj", screen}} << ""
                                      << Rec{{"btnName", "albumNameBtn"}, {"btnId", 17}, {"obj", screen}}
                                      << QVariant(17);
        // Only known keys are forwarded: index is dropped, and no empty obj is added when the data
        // has none.
        QTest::newRow("album id without obj") << ""
                                              << ""
                                              << "albumNameBtn" << Rec{{"albumId", 17}, {"index", 2}} << ""
                                              << Rec{{"btnName", "albumNameBtn"}, {"btnId", 17}} << QVariant(17);
        // The name is read when the button is tapped, not when it is made; otherwise this row
        // would report the icon name, starYellowMenu.
        QTest::newRow("renamed after it was made")
            << "starYellowMenu"
            << ""
            << "" << Rec{} << "favSportBtn" << Rec{{"btnName", "favSportBtn"}} << QVariant();
    }

    void busEventOfEveryButtonKind()
    {
        QFETCH(QString, icon);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QVariantMap, dataObj);
        QFETCH(QString, renameTo);
        QFETCH(QVariantMap, expected);
        QFETCH(QVariant, buttonId);

        // A marker value no button would write, so that a row without an album id can tell "left
        // alone" from "overwritten with something empty".
        Constants::BUTTON_ID = QStringLiteral("untouched");
        BusRecorder bus;
        // Only rows with a label get a skin item, which also decides whether the touch size is
        // checked at the end.
        QQuickItem *skin = label.isEmpty() ? nullptr : new QQuickItem;
        std::unique_ptr<AppButton> button(
            cf.GenerateBtn(icon, 1, skin, 5.01, label, "left", "", 24.048, 0xFFFFFF, "left", 1, 0, name, "", dataObj));
        if (!renameTo.isEmpty())
            button->setName(renameTo);
        QStringList order;
        // Qt runs slots in the order they were connected, and this one is connected after
        // GenerateBtn has returned. Finding an event already recorded shows that the bus is told
        // before the code that made the button reacts.
        connect(button.get(), &AppButton::triggered,
                [&] { order << (bus.events.isEmpty() ? "maker first" : "bus first"); });
        button->tap();
        button->tap();

        QCOMPARE(bus.events.size(), 2);
        QCOMPARE(bus.events.at(0), expected);
        QCOMPARE(bus.events.at(1), expected); // a fresh object each tap
        // Only the first entry tells anything: at the second tap the bus already holds the event
        // of the first.
        QCOMPARE(order.first(), QStringLiteral("bus first"));
        QCOMPARE(Constants::BUTTON_ID, buttonId.isValid() ? buttonId : QVariant(QStringLiteral("untouched")));
        // Buttons drawn from an icon alone get a touch area of at least 80 by 80, however small
        // the picture is.
        if (!icon.isEmpty() && !skin) {
            QCOMPARE(button->minTouchWidth(), 80.0);
            QCOMPARE(button->minTouchHeight(), 80.0);
        }
    }

    // The last argument is the colour under test. It applies from the start, with no call to
    // setSelected: white wins over the 0x123456 given for the label.
    void selectedTextColourReplacesTheLabelColour()
    {
        std::unique_ptr<AppButton> b(
            cf.GenerateBtn("", 1, nullptr, 5.01, "OK", "left", "", 24, 0x123456, "left", 1, 0xFFFFFF));
        QCOMPARE(b->currentColor(), QColor(Qt::white));
        // With an icon and no label, the same argument tints the icon instead.
        std::unique_ptr<AppButton> tinted(
            cf.GenerateBtn("menuBtn", 1, nullptr, 5.01, "", "left", "", 24, 0, "left", 1, 0x00FF00));
        QVERIFY(tinted->icon()->isTinted());
        QCOMPARE(tinted->icon()->tint(), QColor(Qt::green));
    }

    void toggleTakesTheSchoolColourWhenSelected()
    {
        // The school colour must win over the 0x095F9C passed as the selected colour below, but
        // only once the toggle is selected; until then the normal 0xB0B5B8 stands.
        Constants::APP_DATA = {{"school_color", "#019933"}};
        std::unique_ptr<AppButton> t(cf.GenericTabBarToggleBtn("menuBtn", 1, nullptr, 0, "", "top", "OpenSans", 20,
                                                               0xB0B5B8, "left", 1, 0x095F9C, ""));
        QCOMPARE(t->currentColor(), QColor(0xB0B5B8));
        t->setSelected(true);
        QCOMPARE(t->currentColor(), QColor(0x019933));
        QCOMPARE(t->currentIcon()->tint(), QColor(0x019933));
        QCOMPARE(t->currentFont(), QStringLiteral("OpenSans")); // no selected font: the normal one
    }

    void iconImageTakesTheTextureSize()
    {
        QImage picture(12, 6, QImage::Format_ARGB32);
        // A new QImage has undefined pixels until it is filled.
        picture.fill(Qt::red);
        AssetManager::instance().addTexture("cfIcon", picture);
        std::unique_ptr<AssetImage> icon(cf.GetIconAsImage("cfIcon"));
        QCOMPARE(icon->size(), QSizeF(12, 6));
        // An unknown name still gives an item, of size 0 by 0, so the caller gets no null pointer
        // to handle.
        std::unique_ptr<AssetImage> missing(cf.GetIconAsImage("cfNoSuchIcon"));
        QCOMPARE(missing->size(), QSizeF(0, 0));
        // The texture sits in the shared AssetManager, so it is taken out again for the slots that
        // follow.
        AssetManager::instance().removeTexture("cfIcon");
    }

    // The rows stand on both sides of each step: up to 11 characters give 78, 12 to 19 give 68,
    // and 20 or more give 50.
    void headerTitleSize_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("size");
        QTest::newRow("11") << 11 << 78;
        QTest::newRow("12") << 12 << 68;
        QTest::newRow("19") << 19 << 68;
        QTest::newRow("20") << 20 << 50;
    }
    void headerTitleSize()
    {
        QFETCH(int, length);
        QFETCH(int, size);
        QCOMPARE(cf.CheckHeaderTextLengthAndSuggestFontSize(QString(length, 'a')), size);
    }

    // The limit is 3 in every row. Longer names of several words become capital initials, each
    // followed by a blank, the last one included; a single word gives one initial without a blank,
    // or the whole word in capitals when onlyFirst is false. A name of exactly 3 characters comes
    // back unchanged, not even capitalised.
    void nameShortener_data()
    {
        QTest::addColumn<QVariant>("name");
        QTest::addColumn<bool>("onlyFirst");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two words") << QVariant("north high") << true << "N H ";
        QTest::newRow("three words") << QVariant("san jose state") << true << "S J S ";
        QTest::newRow("one word, first char") << QVariant("eagles") << true << "E";
        QTest::newRow("one word, whole") << QVariant("eagles") << false << "EAGLES";
        QTest::newRow("hyphenated") << QVariant("west-lake") << true << "W L ";
        QTest::newRow("short stays") << QVariant("abc") << true << "abc";
        QTest::newRow("no value") << QVariant() << true << "";
        // Initials keep whole characters: surrogate pairs and combining marks.
        QTest::newRow("emoji initials") << QVariant(QString::fromUtf8("\U0001F985agles \U0001F42Figers")) << true
                                        << QString::fromUtf8("\U0001F985 \U0001F42F ");
        // The emoji takes two UTF-16 units, so taking just the first QChar would leave half a
        // character.
        QTest::newRow("emoji first char")
            << QVariant(QString::fromUtf8("\U0001F985agles")) << true << QString::fromUtf8("\U0001F985");
        // The accent is a code point of its own after the e; it has to stay with its letter when
        // that becomes a capital.
        QTest::newRow("combining mark") << QVariant(QString::fromUtf8("e\u0301cole du nord")) << true
                                        << QString::fromUtf8("E\u0301 D N ");
    }
    void nameShortener()
    {
        QFETCH(QVariant, name);
        QFETCH(bool, onlyFirst);
        QFETCH(QString, expected);
        QCOMPARE(cf.checkNameLength(name, 3, onlyFirst), expected);
    }

    // Missing colours and unreadable ones differ: empty, blank, "null" and no value at all fall
    // back to red, 0xFF0000, whereas a word such as "blue" gives 0, which is black. Digits without
    // a prefix are read as decimal, so "255" is 0x0000FF.
    void colourParsing_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<quint32>("colour");
        QTest::newRow("#hex") << QVariant("#019933") << 0x019933u;
        QTest::newRow("0xhex") << QVariant("0xBD1600") << 0xBD1600u;
        QTest::newRow("empty") << QVariant("") << 0xFF0000u;
        QTest::newRow("blank") << QVariant(" ") << 0xFF0000u;
        QTest::newRow("null text") << QVariant("null") << 0xFF0000u;
        QTest::newRow("none") << QVariant() << 0xFF0000u;
        QTest::newRow("word") << QVariant("blue") << 0u;
        QTest::newRow("decimal") << QVariant("255") << 255u;
    }
    void colourParsing()
    {
        QFETCH(QVariant, text);
        QFETCH(quint32, colour);
        QCOMPARE(cf.ParseColorValue(text), colour);
    }

    void valueDefaults()
    {
        // A blank counts as no value, but zero does not, neither as a number nor as text; a score
        // of 0 must survive this call.
        QCOMPARE(cf.nullValidation(" "), QVariant(""));
        QCOMPARE(cf.nullValidation(0), QVariant(0));
        QCOMPARE(cf.nullValidation("0"), QVariant("0"));
        // The replacement for a missing value depends on the second argument, and a third
        // argument, when given, is used instead. An empty string counts as missing too.
        QCOMPARE(cf.dataValidator(QVariant()), QStringLiteral("undefined"));
        QCOMPARE(cf.dataValidator(QVariant(), "date"), QStringLiteral("0/0/0000"));
        QCOMPARE(cf.dataValidator("", {}, "(0-0-0)"), QStringLiteral("(0-0-0)"));
        QCOMPARE(cf.dataValidator(42), QStringLiteral("42"));
        // The limit applies to the kept text, not to the result: 81 characters become 80 plus
        // three dots, 83 in all, while exactly 80 stay as they are.
        QCOMPARE(cf.shortString(QString(81, 'x'), 80).toString().size(), 83);
        QCOMPARE(cf.shortString(QString(80, 'x'), 80).toString(), QString(80, 'x'));
        // An emoji across the cut goes whole.
        QCOMPARE(cf.shortString(QString(79, 'x') + QString::fromUtf8("\U0001F600") + "y", 80).toString(),
                 QString(79, 'x') + "...");
        // A missing value stays missing instead of turning into an empty string or bare dots.
        QVERIFY(!cf.shortString(QVariant(), 80).isValid());
        QCOMPARE(cf.sportListRegenerate(QVariantList()), QVariant(QVariantList()));
    }

    // Capitals are accepted as typed, and the part after the last dot may have five letters but
    // not just one.
    void email_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "fan@school.org" << true;
        QTest::newRow("typed with capitals") << "Fan@School.Org" << true;
        QTest::newRow("five-letter tld") << "fan@school.abcde" << true;
        QTest::newRow("no at") << "fan.school.org" << false;
        QTest::newRow("short tld") << "fan@school.o" << false;
    }
    void email()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(cf.isValidEmail(address), valid);
    }

    // Dashes mean year, month, day and slashes mean month, day, year. The month becomes a
    // three-letter capital name, or an invalid value when its number has none, such as 0 or 13;
    // the day is passed on as text even then. A missing value gives the text "NULL" and day "0",
    // while text without a separator gives neither.
    void dateParsing_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVariant>("month");
        QTest::addColumn<QVariant>("day");
        QTest::newRow("iso") << QVariant("2024-05-12") << QVariant("MAY") << QVariant("12");
        QTest::newRow("us") << QVariant("05/12/2024") << QVariant("MAY") << QVariant("12");
        QTest::newRow("zero date") << QVariant("0/0/0000") << QVariant() << QVariant("0");
        QTest::newRow("month 13") << QVariant("2024-13-01") << QVariant() << QVariant("01");
        // The text is split at the dashes only, so the time stays attached to the day.
        QTest::newRow("time kept") << QVariant("2024-12-03 10:00") << QVariant("DEC") << QVariant("03 10:00");
        QTest::newRow("none") << QVariant() << QVariant("NULL") << QVariant("0");
        QTest::newRow("no separator") << QVariant("today") << QVariant() << QVariant();
    }
    void dateParsing()
    {
        QFETCH(QVariant, text);
        QFETCH(QVariant, month);
        QFETCH(QVariant, day);
        const QVariantMap r = cf.dateFormated(text);
        // A key that is absent reads as an invalid QVariant, so rows expecting QVariant() accept a
        // missing entry as well as an empty one.
        QCOMPARE(r.value("month"), month);
        QCOMPARE(r.value("date"), day);
    }

    void videoAddresses_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("player");
        QTest::addColumn<QVariant>("cover");
        QTest::addColumn<QString>("expected");
        // The hosts are those of the configuration (see videoAddresses).
        const QString yt = "http://stills.test/vi/abc_D-9/maxresdefault.jpg";
        QTest::newRow("cover wins") << "https://youtube.com/watch?v=x"
                                    << "youtube" << QVariant("pic.jpg") << "pic.jpg";
        // The text "null" counts as no cover. The video id then runs from after v= to the next &,
        // giving abc_D-9 without the time parameter.
        QTest::newRow("null cover falls through") << "https://youtube.com/watch?v=abc_D-9&t=3"
                                                  << "youtube" << QVariant("null") << yt;
        QTest::newRow("vimeo") << "https://vimeo.com/12345"
                               << "vimeo" << QVariant() << "http://records.test/api/v2/video/12345.json";
        // Only the leading digits become the id: 12/../../x?y gives 12, so the rest of the address
        // cannot change the path that is requested.
        QTest::newRow("vimeo id cannot steer the address")
            << "https://vimeo.com/12/../../x?y"
            << "vimeo" << QVariant() << "http://records.test/api/v2/video/12.json";
        // The player name alone is not enough: an address that is not on the Vimeo host gives the
        // placeholder cover.
        QTest::newRow("vimeo without host") << "https://player.example/12345"
                                            << "vimeo" << QVariant() << "http://covers.test/none.jpg";
        // For this player the video's own address is returned unchanged.
        QTest::newRow("hudl") << "https://hudl.example/v/1"
                              << "hudl" << QVariant() << "https://hudl.example/v/1";
        QTest::newRow("no address") << " "
                                    << "youtube" << QVariant() << QString();
    }
    void videoAddresses()
    {
        QFETCH(QString, url);
        QFETCH(QString, player);
        QFETCH(QVariant, cover);
        QFETCH(QString, expected);
        // The configuration must be applied before getVideoCover, which builds its addresses from
        // these hosts. The record host ends in a slash and the still host does not, yet the
        // expected addresses have exactly one slash after either.
        QVERIFY(ConfigReader::apply(QVariantMap{{"base_url", "http://127.0.0.1:9/v5"},
                                                {"video_still_host", "http://stills.test"},
                                                {"video_record_host", "http://records.test/"},
                                                {"placeholder_cover_url", "http://covers.test/none.jpg"}})
                    .ok);
        QCOMPARE(cf.getVideoCover(url, player, cover), expected);
    }

    void youtubeId_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("id");
        QTest::newRow("watch") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ&list=x"
                               << "dQw4w9WgXcQ";
        QTest::newRow("embed") << "https://www.youtube.com/embed/dQw4w9WgXcQ"
                               << "dQw4w9WgXcQ";
        QTest::newRow("short link") << "https://youtu.be/dQw4w9WgXcQ"
                                    << "dQw4w9WgXcQ";
        // With none of the known address forms present, the text itself is returned without its
        // angle brackets.
        QTest::newRow("no marker") << "<abc>"
                                   << "abc";
    }
    void youtubeId()
    {
        QFETCH(QString, url);
        QFETCH(QString, id);
        QCOMPARE(cf.GetYoutubeId(url), id);
        // Does not depend on the row: the bare word "YouTube" is not taken for a player and gives
        // an empty string.
        QCOMPARE(cf.getVideoPlayer("YouTube"), QString(""));
    }

    void textureRepositoryRecordsOncePerName()
    {
        QObject loader;
        cf.pushTextureRepository(QImage(), "pic", &loader, "news-details");
        // The second push differs in its page and session flag, and neither counts: the first
        // record for a name stands, and no session picture is added.
        cf.pushTextureRepository(QImage(), "pic", nullptr, "roster-home", true);
        QCOMPARE(Constants::textureRepositoryArr.size(), 1);
        QCOMPARE(Constants::textureRepositoryArr.first().toMap().value("page").toString(),
                 QStringLiteral("news-details"));
        // Unlike the repository, this list takes the name on every push, duplicates included.
        QCOMPARE(Constants::currentScreenNameTextureNameArr, QStringList({"pic", "pic"}));
        QVERIFY(Constants::textureRepositorySessionImages.isEmpty());
    }

    void textureRepositoryRelease()
    {
        auto &assets = AssetManager::instance();
        for (const QString name : {"a", "b", "c"}) {
            assets.addTexture(name, QImage(2, 2, QImage::Format_ARGB32));
            cf.pushTextureRepository(QImage(), name, nullptr, "sports-home");
        }
        // The pushes have entered a, b and c here as well; the list is emptied so that the release
        // runs with no texture listed for the current screen.
        Constants::currentScreenNameTextureNameArr.clear();
        // Pages are matched by the name given at the push, so a view's class name releases
        // nothing.
        cf.removeTextureRepository("SportsHomeContentView");
        QCOMPARE(Constants::textureRepositoryArr.size(), 3);
        cf.removeTextureRepository("sports-home");
        QVERIFY(Constants::textureRepositoryArr.isEmpty());
        // Releasing drops the texture itself, not just its record. The middle one is checked
        // because a loop that removed a and then stepped on would skip b, which had moved into its
        // place.
        QVERIFY(!assets.hasTexture("b"));
    }

    void textureRepositoryClear_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("sport change keeps the session pictures") << true << QStringList{"t2"};
        QTest::newRow("school change releases all") << false << QStringList{};
    }
    void textureRepositoryClear()
    {
        QFETCH(bool, keep);
        QFETCH(QStringList, left);
        // Five records with only t2 flagged as a session picture, so it has unflagged neighbours
        // on both sides.
        for (int i = 1; i <= 5; ++i)
            cf.pushTextureRepository(QImage(), QStringLiteral("t%1").arg(i), nullptr, "p", i == 2);
        cf.textureRepositoryClear(keep);
        QStringList names;
        for (const QVariant &e : std::as_const(Constants::textureRepositoryArr))
            names << e.toMap().value("textureName").toString();
        QCOMPARE(names, left);
        // The session list follows the records: kept along with them, or emptied completely.
        QCOMPARE(Constants::textureRepositorySessionImages.isEmpty(), !keep);
    }

    void activeSport()
    {
        // The flag is worked out afresh from CURRENT_ROOT_SPORT at each call; changing the sport
        // alone does not update it.
        Constants::CURRENT_ROOT_SPORT = 5;
        cf.setActiveSport();
        QVERIFY(!Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT);
        Constants::CURRENT_ROOT_SPORT = 26;
        cf.setActiveSport();
        QVERIFY(Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT);
        QVERIFY(cf.PullToRefreshExcludedListCheck("getList"));
        QVERIFY(cf.PullToRefreshExcludedListCheck("deleteRound"));
    }

    void schoolGrouping()
    {
        // The states arrive as B, A, B, so the result shows both sorting and grouping. Of the
        // eight entries four are school objects; the text, the number, the nested list and the
        // empty value must be passed over.
        const QVariantList answer{Rec{{"id", "1"}, {"name", "One"}, {"state", "B"}},
                                  Rec{{"id", "2"}, {"name", "Two"}, {"state", "A"}},
                                  Rec{{"id", "3"}, {"name", "Three"}, {"state", "B"}, {"apple_store", " "}},
                                  Rec{{"id", "4"}, {"name", "Four"}},
                                  QVariant("not a school"),
                                  QVariant(5),
                                  QVariant(QVariantList{Rec{{"id", "9"}, {"state", "A"}}}),
                                  QVariant()};
        const QList<StateVO> states = cf.processSchoolListData(answer);
        QCOMPARE(states.size(), 3);
        QCOMPARE(states.at(0).name(), QStringLiteral("A"));
        QCOMPARE(states.at(1).name(), QStringLiteral("B"));
        QCOMPARE(states.at(1).schools().size(), 2);
        QCOMPARE(states.at(1).schools().at(0).id(), QStringLiteral("1"));
        QCOMPARE(states.at(1).schools().at(1).id(), QStringLiteral("3"));
        // A blank store address becomes a null string, which isNull() tells apart from one that is
        // merely empty.
        QVERIFY(states.at(1).schools().at(1).appleStoreURL().isNull());
        QVERIFY(states.at(2).name().isEmpty());     // schools without a state come last
        QCOMPARE(states.at(2).schools().size(), 1); // entries that are not school objects are skipped
        // The nested list holds a school of state A, so a count of 2 here would mean that it had
        // been opened.
        QCOMPARE(states.at(0).schools().size(), 1);
    }

    // Tags outside the subset are turned into visible text rather than removed, quotes included,
    // whereas an unwanted attribute on an allowed tag just disappears. The output is well formed
    // whatever comes in: each tag opened is closed, in the right order.
    void htmlSubset_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("subset kept") << "<b>A</b><br><i>b</i><u>c</u>"
                                     << "<b>A</b><br/><i>b</i><u>c</u>";
        QTest::newRow("font attributes kept, others dropped")
            << "<font face=\"OpenSans\" size=\"24.048\" color=\"#ffffff\" onclick=\"x()\">t</font>"
            << "<font face=\"OpenSans\" size=\"24.048\" color=\"#ffffff\">t</font>";
        QTest::newRow("hostile attribute value dropped") << "<font color=\"red;background:url(x)\">t</font>"
                                                         << "<font>t</font>";
        QTest::newRow("img escaped") << "<img src=\"http://x/p.png\">"
                                     << "&lt;img src=&quot;http://x/p.png&quot;&gt;";
        QTest::newRow("script escaped") << "<script>alert(1)</script>"
                                        << "&lt;script&gt;alert(1)&lt;/script&gt;";
        // A break goes between paragraphs only, with none before the first or after the last.
        QTest::newRow("paragraphs become breaks") << "<p>One</p><p class=\"x\">Two</p>"
                                                  << "One<br/>Two";
        QTest::newRow("link escaped") << "<a href=\"http://x\">go</a>"
                                      << "&lt;a href=&quot;http://x&quot;&gt;go&lt;/a&gt;";
        QTest::newRow("entities kept, bare ampersand escaped") << "&amp; &#39; &#x41; & x"
                                                               << "&amp; &#39; &#x41; &amp; x";
        QTest::newRow("unclosed tags closed") << "<b><i>open"
                                              << "<b><i>open</i></b>";
        // Closing b while i is still open closes i first. The later closing i then matches nothing
        // and is dropped, which leaves y unstyled.
        QTest::newRow("crossed tags nest soundly") << "<b><i>x</b>y</i>"
                                                   << "<b><i>x</i></b>y";
        QTest::newRow("stray close dropped") << "x</u>"
                                             << "x";
        QTest::newRow("broken tag escaped") << "<b x"
                                            << "&lt;b x";
        // The three i tags leave MAX_DEPTH - 3 levels for b; further b tags are dropped, and so
        // are the closing tags left over. The single closing i ends one level, and the end of the
        // text closes the other two.
        QTest::newRow("nesting beyond the limit flattened")
            << QString("<i>").repeated(3) + QString("<b>").repeated(20) + "x" + QString("</b>").repeated(20) + "y</i>"
            << QString("<i>").repeated(3) + QString("<b>").repeated(HtmlSubset::MAX_DEPTH - 3) + "x"
                   + QString("</b>").repeated(HtmlSubset::MAX_DEPTH - 3) + "y</i></i></i>";
    }
    void htmlSubset()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(HtmlSubset::sanitize(input), output);
    }

    // Long server text is cut to what a label can lay out in a frame, and runs
    // with no place to break get one; neither splits a grapheme.
    void longTextIsBoundedAndBroken_data()
    {
        // A zero-width space draws nothing but gives the layout a place to wrap.
        const QString zwsp(QChar(0x200B));
        const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one grapheme
        const QString flag = QString::fromUtf8("\U0001F1FA\U0001F1F8");
        const qsizetype max = HtmlSubset::MAX_VISIBLE;
        const int run = HtmlSubset::MAX_UNBROKEN_RUN;
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("words kept") << "a few words"
                                    << "a few words";
        QTest::newRow("run broken") << QString(run + 5, 'x') << QString(run, 'x') + zwsp + QString(5, 'x');
        // A tag does not interrupt the run: run - 2 letters before it and two inside it fill the
        // limit, so the break lands between the second and third y.
        QTest::newRow("run broken across a tag")
            << QString(run - 2, 'x') + "<b>yyyy</b>" << QString(run - 2, 'x') + "<b>yy" + zwsp + "yy</b>";
        // Together the two halves exceed the limit, but the blank starts the count again and
        // neither half reaches it.
        QTest::newRow("blank resets the run") << QString(run - 1, 'x') + " " + QString(run - 1, 'x')
                                              << QString(run - 1, 'x') + " " + QString(run - 1, 'x');
        // The family emoji takes eight UTF-16 units, so the limit is reached within it or at its
        // end; either way the break has to wait until the whole of it is out.
        QTest::newRow("break waits for the grapheme")
            << QString(run - 1, 'x') + family + "z" << QString(run - 1, 'x') + family + zwsp + "z";
        QTest::newRow("flag kept whole") << QString(run - 1, 'x') + flag + "z"
                                         << QString(run - 1, 'x') + flag + zwsp + "z";
        const QString words = QStringLiteral("word ").repeated(max); // five times the budget
        QTest::newRow("long text cut") << words << words.left(max) + QChar(0x2026);
        // Markup does not use up the budget: as many letters remain as without the tag, and the
        // ellipsis comes before the closing tag.
        QTest::newRow("cut closes tags") << "<b>" + words << "<b>" + words.left(max) + QChar(0x2026) + "</b>";
        // For an even max, the pairs take max - 2 characters and the x one more, so the emoji
        // starts on the last free place. It is kept whole, and only the yyy gives way to the
        // ellipsis.
        QTest::newRow("cut keeps an emoji whole")
            << QStringLiteral("w ").repeated(max / 2 - 1) + "x" + family + "yyy"
            << QStringLiteral("w ").repeated(max / 2 - 1) + "x" + family + QChar(0x2026);
        // Each bracket counts as one visible character although it is written as four, so exactly
        // max of them remain. They form one unbroken run as well, hence a break before every index
        // that is a multiple of run.
        QTest::newRow("escaped brackets count") << QString("<").repeated(max + 10) << [&] {
            QString out;
            for (qsizetype i = 0; i < max; ++i)
                out += (i > 0 && i % run == 0 ? zwsp : QString()) + "&lt;";
            return out + QChar(0x2026);
        }();
    }
    void longTextIsBoundedAndBroken()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QCOMPARE(HtmlSubset::sanitize(input), output);
    }

    // Labels draw font tags with their face, pixel size and colour.
    void richTextForm_data()
    {
        QTest::addColumn<QString>("subset");
        QTest::addColumn<QString>("drawn");
        // The size is rounded to whole pixels, 24.6 to 25. The face goes in single quotes because
        // the style attribute itself uses double ones.
        QTest::newRow("face, size and colour")
            << "<font face=\"OpenSansBold\" size=\"24.6\" color=\"#ffffff\">t</font> u"
            << "<span style=\"font-family:'OpenSansBold';font-size:25px;color:#ffffff\">t</span> u";
        // A relative size has no pixel value to draw, so it is left out, but the span stays so
        // that the closing tag still has its partner.
        QTest::newRow("relative size left out") << "<font size=\"+2\">t</font>"
                                                << "<span style=\"\">t</span>";
        QTest::newRow("styles kept") << "<b>a</b><br/><i>b</i>"
                                     << "<b>a</b><br/><i>b</i>";
    }
    void richTextForm()
    {
        QFETCH(QString, subset);
        QFETCH(QString, drawn);
        QCOMPARE(HtmlSubset::richTextForm(subset), drawn);
    }

    // Plain words skip the sanitiser and come out as the sanitiser would give them.
    void drawnFormOfPlainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << "Harbor Point Herons 21 - 14 Bayview";
        QTest::newRow("accents and signs") << QString::fromUtf8("Caf\u00e9 #1 (50%) @home: 7/8 + ?");
        QTest::newRow("empty") << "";
        QTest::newRow("tag") << "a <b>bold</b> b";
        QTest::newRow("entity") << "Fish &amp; Chips";
        QTest::newRow("bare ampersand") << "Q&A";
        QTest::newRow("quotes") << "the \"Herons\" and 'Gulls'";
        QTest::newRow("line break") << "one\ntwo";
        QTest::newRow("tab") << "one\ttwo";
        QTest::newRow("angle") << "3 > 2";
        QTest::newRow("long sentence") << "The Herons beat the Gulls at home on Friday night in front of a full stand";
        QTest::newRow("long word") << QString(40, u'W');
        // The blank at index 4 makes the first word four letters long. The rest is one unbroken
        // run beyond the visible limit, so this text needs both breaks and the cut.
        QTest::newRow("beyond what a label shows") << QString(HtmlSubset::MAX_VISIBLE + 10, u'a').replace(4, 1, u' ');
    }
    void drawnFormOfPlainText()
    {
        QFETCH(QString, text);
        // The long route serves as the expected value, so a change to sanitize that affects plain
        // words must also be made in the short cut of drawnForm.
        QCOMPARE(HtmlSubset::drawnForm(text), HtmlSubset::richTextForm(HtmlSubset::sanitize(text)));
    }

    // A font tag may enlarge a label's text a few times, never cover a page.
    void fontTagSizesAreBoundByTheLabel_data()
    {
        // The cap is three times the label's own size: at 20 a tag may ask for 40 and gets it, but
        // 400 becomes 60. A label size of 0 means unknown, and then no cap applies.
        QTest::addColumn<QString>("subset");
        QTest::addColumn<double>("labelSize");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("within") << "<font size=\"40\">X</font>" << 20.0 << "<span style=\"font-size:40px\">X</span>";
        QTest::newRow("huge") << "<font size=\"400\">X</font>" << 20.0 << "<span style=\"font-size:60px\">X</span>";
        QTest::newRow("huge, unknown label")
            << "<font size=\"400\">X</font>" << 0.0 << "<span style=\"font-size:400px\">X</span>";
    }
    void fontTagSizesAreBoundByTheLabel()
    {
        QFETCH(QString, subset);
        QFETCH(double, labelSize);
        QFETCH(QString, drawn);
        QCOMPARE(HtmlSubset::richTextForm(subset, labelSize), drawn);
        AppLabel *label = cf.GenerateLabel(subset, "OpenSans", labelSize > 0 ? labelSize : 20, 0xFFFFFF);
        // In the row of unknown size the label was made with 20 and would cap the text at 60, so
        // its result cannot be compared with the uncapped 400.
        if (labelSize > 0)
            QCOMPARE(label->styledText(), drawn);
        delete label;
    }

    // Hostile server text is sanitised and laid out in tens of milliseconds (a benchmark).
    void hostileMarkupIsFast_data()
    {
        QTest::addColumn<QString>("markup");
        // Each row repeats its pattern to roughly 100 KB. Work that went back over the remaining
        // text or the open tags at every tag would grow with the square of that.
        const int size = 100 * 1024;
        QTest::newRow("nested b") << QString("<b>").repeated(size / 3);
        QTest::newRow("nested font") << QString("<font size=\"9\" color=\"red\">").repeated(size / 30);
        QTest::newRow("unclosed tag of blanks") << "<b" + QString(size, ' ');
        QTest::newRow("endless attribute list") << "<font " + QString("a=1 ").repeated(size / 4) + ">";
        QTest::newRow("many short tags") << QString("<u>x</u><br>&amp;").repeated(size / 18);
    }
    void hostileMarkupIsFast()
    {
        QFETCH(QString, markup);
        std::unique_ptr<AppLabel> label;
        // Runs the block a single time, so it measures a first layout from raw markup. The time is
        // reported, not compared with a limit.
        QBENCHMARK_ONCE
        {
            label.reset(cf.GenerateLabel(markup, "OpenSans", 20, 0xFFFFFF));
            label->setWordWrap(true);
            label->setWidth(400);
        }
        QVERIFY(label->implicitHeight() > 0);
    }

    // Long texts, with words or without a break, and every width change
    // after: each label is laid out within a frame (a benchmark).
    void longTextIsLaidOutWithinAFrame_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("200 K unbroken") << QString(200 * 1000, 'x');
        // The phrase is 27 characters long, which makes the division come out at about 500,000 in
        // total.
        QTest::newRow("500 KB of words") << QStringLiteral("lorem ipsum dolor sit amet ").repeated(500 * 1000 / 27);
    }
    void longTextIsLaidOutWithinAFrame()
    {
        QFETCH(QString, text);
        // Made outside the benchmark, so that the measured time covers the width changes and not
        // the clean-up of the text.
        std::unique_ptr<AppLabel> label(cf.GenerateLabel(text, "OpenSans", 20, 0xFFFFFF));
        label->setWordWrap(true);
        int width = 300;
        QBENCHMARK
        {
            label->setWidth(++width);
        }
        QVERIFY(label->implicitHeight() > 20);
        // Shows that the cut took place: beyond the visible characters there is room only for the
        // added breaks and the ellipsis, far less than either input.
        QVERIFY(label->styledText().size() < HtmlSubset::MAX_VISIBLE * 2);
    }
};

// The .moc file has to be included in this source because the Q_OBJECT class is declared here and
// not in a header; QtTest finds the slots through the meta-object it defines.
QTEST_MAIN(TestCommonFunctions)
#include "tst_commonfunctions.moc"
