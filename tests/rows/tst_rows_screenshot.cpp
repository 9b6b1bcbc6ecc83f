/*
 * Builds one page out of live list views, level selectors and a result box, grabs the window and
 * saves the picture. Textures and fonts load first, then the engine and the constants are set up,
 * and after that come the sample answers and the items made from them. The parts are stacked from
 * the top by a running `y`, so each depends on the heights of those above it. Apart from set-up
 * and loading, what is checked is the colour of two pixels, one in the practice row and one in the
 * event row; the rest is left to the eye.
 */
#include "RowItems.h"
#include "support/SampleServer.h"

#include "common/AppLabel.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/TextGadget.h"
#include "gadgets/rows/ListRowCells.h"
#include "gadgets/score/IconWithTextGadget.h"
#include "gadgets/score/ScheduleResultBox.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "images/AssetManager.h"
#include "platform/PlatformInfo.h"
#include "renderers/ExtendedListModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// A static QML plugin has to be named in the program, or the linker may drop it and the engine
// would not find the module's types.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws every row kind, both selector presentations and a result box with
// sample data on a phone-sized page, saved as rows-screenshot.png in the build
// folder for a look by eye.
class TestRowsScreenshot : public QObject
{
    Q_OBJECT

    static void put(QQuickItem *item, QQuickItem *parent, double y)
    {
        // Two parents with two jobs: the QObject parent deletes the item along with itself, while
        // the parent item makes it part of the drawn scene. With the first alone nothing would
        // appear.
        item->setParent(parent);
        item->setParentItem(parent);
        item->setPosition({0, y});
    }

    // Makes an ExtendedList from QML and returns null, after a warning, when it cannot be created.
    // The options are set before `rows`, so they are in place when the list gets its items.
    // setProperty() raises no error for a name the view does not declare, so a misspelt option has
    // no effect. The caller has to give the view a parent with put().
    QQuickItem *list(QQmlEngine &engine, ExtendedListModel *model, const QVariantMap &options, double height)
    {
        QQmlComponent component(&engine, QUrl("qrc:/Athletics/renderers/ExtendedList.qml"));
        auto *view = qobject_cast<QQuickItem *>(component.create());
        if (!view) {
            qWarning() << component.errorString();
            return nullptr;
        }
        for (auto it = options.begin(); it != options.end(); ++it)
            view->setProperty(it.key().toUtf8(), it.value());
        view->setProperty("rows", QVariant::fromValue(model));
        view->setSize({414, height});
        return view;
    }

private slots:
    void page()
    {
        // The style has to be chosen before any QML that uses Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        QTemporaryDir storage;
        PlatformInfo::setAppStorageDir(storage.path());
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
        QVERIFY(AssetManager::registerFonts(source + "/assets/fonts"));
        // The spy is set up before loading starts, so no signal is missed. The wait asks for a
        // signal and for loading to be over, because with two folders the first signal need not be
        // the last.
        QSignalSpy loaded(&AssetManager::instance(), &AssetManager::loaded);
        AssetManager::instance().loadFolder(source + "/assets/textures/common");
        AssetManager::instance().loadFolder(source + "/assets/textures/uhd");
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && !AssetManager::instance().isLoading(), 20000);

        SampleServer server;
        QVERIFY2(server.isRunning(), qPrintable(server.errorText()));
        QQmlEngine engine;
        ViewFactory::setEngine(&engine);
        AssetManager::registerImageProvider(engine);

        // The scale must be set before the header height, as units() depends on it: units(214) is
        // 71.333 here. Width and height match the window's 414 by 896.
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        Constants::INTERNAL_HEADER_2_HEIGHT = units(214);
        Constants::APP_DATA = {{"school_color", "#2E8BFF"}};
        Constants::SELECTED_SPORT = "Football";
        Constants::SELECTED_SPORT_ID = 1;

        // Sample data: football varsity's schedule, a soccer roster and the staff.
        const QVariantMap sport = RowItems::unwrap(server.getAction("getSport", "sport_id=1&level_id=11").json());
        const QString season = sport.value("season_list").toMap().value("season_id").toString();
        const QVariantList schedule = RowItems::schedule(
            RowItems::unwrap(server.getAction("getEventList", "sport_id=1&level_id=11&season_id=" + season).json()),
            true);
        // Keeps the first item of each sort. The isEmpty() tests stop later ones from replacing
        // it, and the check after the loop ends the test if the sample data lacks one of the four.
        QVariantMap final, upcoming, practice, event;
        for (const QVariant &v : schedule) {
            const QVariantMap item = v.toMap();
            const QString type = item.value("scheduleType").toString();
            if (type == "scheduleTypeGame" && item.contains("finalScore") && final.isEmpty())
                final = item;
            else if (type == "scheduleTypeGame" && !item.contains("finalScore") && upcoming.isEmpty())
                upcoming = item;
            else if (type == "scheduleTypePractice" && practice.isEmpty())
                practice = item;
            else if (type == "scheduleTypeEvent" && event.isEmpty())
                event = item;
        }
        QVERIFY(!final.isEmpty() && !upcoming.isEmpty() && !practice.isEmpty() && !event.isEmpty());
        const QVariantList students =
            RowItems::unwrap(server.getAction("getRoster", "sport_id=3&level_id=31&season_id=" + season).json())
                .value("student_list")
                .toList();
        const QVariantList staff =
            RowItems::unwrap(server.getAction("getStaffList").json()).value("staff_list").toList();
        QVERIFY(students.size() >= 2 && !staff.isEmpty());

        QQuickWindow window;
        window.resize(414, 896);
        window.setColor(QColor::fromRgb(Constants::CONFIG_BG_COLOR));
        QQuickItem *root = window.contentItem();
        double y = 0;

        // Level selector as tabs (three levels) and as a strip (six).
        QList<SportLevelVOPtr> three, six;
        // size() is read before the new level is added, so the ids are 11, 12 and 13, and the 12
        // given to setData() below is JV. The six levels of the strip run from 21 to 26 in the
        // same way.
        for (const char *name : {"VARSITY", "JV", "FRESHMAN"})
            three << std::make_shared<SportLevelVO>(1, 11 + three.size(), name);
        for (const char *name : {"VARSITY", "JV", "FRESHMAN", "SOPH", "8TH GRADE", "7TH GRADE"})
            six << std::make_shared<SportLevelVO>(1, 21 + six.size(), name);
        auto *tabs = new SportsLevelsGadget;
        put(tabs, root, y);
        tabs->setData(three, 12);
        y += SportsLevelsGadget::HEIGHT();
        auto *strip = new SportsLevelsGadget;
        put(strip, root, y);
        strip->setData(six, 21);
        y += SportsLevelsGadget::HEIGHT() + 4;

        ExtendedListModel scheduleModel;
        scheduleModel.setItems({final, upcoming, practice, event});
        // The height is the sum of the four rows, two games at 214 units and a practice and an
        // event at 145, so 718 units or 239.333 stage units, and they fit without scrolling.
        QQuickItem *scheduleList = list(engine, &scheduleModel, {}, 2 * units(214) + 2 * units(145));
        QVERIFY(scheduleList);
        put(scheduleList, root, y);
        y += scheduleList->height() + 4;

        ExtendedListModel rosterModel;
        QVariantMap longPosition = RowItems::student(students.at(1).toMap());
        // 37 characters, past both limits set on the list below: the text is cut to 31 and drawn
        // at the smaller size.
        longPosition.insert("pPosition", "Outside Hitter / Defensive Specialist");
        rosterModel.setItems({RowItems::student(students.at(0).toMap()), longPosition});
        QQuickItem *rosterList =
            list(engine, &rosterModel,
                 {{"positionTruncateCount", 31}, {"positionScaleDownCount", 8}, {"positionScaleDownSize", units(35)}},
                 2 * units(214));
        QVERIFY(rosterList);
        put(rosterList, root, y);
        y += rosterList->height() + 4;

        ExtendedListModel staffModel;
        staffModel.setItems({RowItems::staff(staff.at(0).toMap())});
        QQuickItem *staffList = list(engine, &staffModel, {{"listType", "LIST_TYPE_STAFF_LIST"}}, units(214));
        QVERIFY(staffList);
        put(staffList, root, y);
        y += staffList->height() + 4;

        // The "Last Game" row of the sports home, on its picture.
        ExtendedListModel homeModel;
        QVariantMap home = upcoming;
        home.insert("rendererOwner", "sportsHome");
        homeModel.setItems({home});
        QQuickItem *homeList = list(engine, &homeModel, {{"listBg2Skin", true}}, units(214));
        put(homeList, root, y);
        y += homeList->height() + 4;

        // A result box with its two team blocks.
        // The box's picture is light; the pages write dark texts on it.
        auto label = [](const QString &text, double size) {
            TextGadget *t = TextGadget::create(text, units(400), 0, FontNames::OPEN_SANS_SEMIBOLD, units(size),
                                               0x1F252B, 0, "center", "center", "top");
            t->validate();
            return t;
        };
        // The left block takes its picture by a texture name, the right one from the game's item.
        // That is why the wait after show() watches the right logo.
        auto *left =
            IconWithTextGadget::create("icon_1", nullptr, nullptr, label("HERONS", 40), label("(3-1)", 34), units(284));
        auto *right = IconWithTextGadget::create(final.value("teamLogo"), nullptr, nullptr,
                                                 label(final.value("teamName").toString(), 40), nullptr, units(284));
        auto *box = ScheduleResultBox::create(Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR,
                                              label(final.value("finalScore").toString(), 90), left, right, units(284));
        put(box, root, y);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Pictures come from the sample service.
        QTRY_VERIFY_WITH_TIMEOUT(right->logo()->hasPicture(), 10000);
        // The wait above watches one logo. This second gives the other pictures on the page time
        // to arrive before the grab.
        QTest::qWait(1000);
        const QImage shot = window.grabWindow();
        const QString out = qEnvironmentVariable("APP_BINARY_DIR") + "/rows-screenshot.png";
        QVERIFY(shot.save(out));

        // The practice and event rows are drawn on their own colours.
        const QPointF practiceAt = scheduleList->mapToScene({5, 2 * units(214) + 5});
        const QPointF eventAt = scheduleList->mapToScene({5, 2 * units(214) + units(145) + 5});
        QCOMPARE(QColor(shot.pixel(practiceAt.toPoint())),
                 QColor::fromRgb(Constants::CONFIG_LIST_SCHEDULE_PRACTICE_BG_COLOR));
        QCOMPARE(QColor(shot.pixel(eventAt.toPoint())),
                 QColor::fromRgb(Constants::CONFIG_LIST_SCHEDULE_EVENT_BG_COLOR));
    }
};

// The launcher has to set APP_SOURCE_DIR for fonts and textures and APP_BINARY_DIR for the saved
// picture.
QTEST_MAIN(TestRowsScreenshot)
#include "tst_rows_screenshot.moc"
