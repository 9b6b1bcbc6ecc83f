/*
 * Checks that the command table, the routers' case tables and the code that sends commands agree
 * on their names. casesOf reduces a router's table to its set of keys, which the data-driven cases
 * compare with Commands::all() in both directions. sentDuring listens on the Stage bus while a
 * sender is tapped or called, and verifyRouted looks the expected name up in the table and in its
 * router. Each row runs on a frame freshly built by SectionFixture, so a page opened by one row is
 * gone before the next.
 */
#include "SectionFixture.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "constants/NavigationNames.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/logos/LiveStreamCenterPanel.h"
#include "renderers/ExtendedListRenderer.h"
#include "screens/livestream/LiveStreamHomeContentView.h"
#include "screens/schedule/ScheduleRowItems.h"
#include "screens/staff/StaffHome.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>

// The table of names against the routers and the senders: every command has
// a case in its one router and every case is a command of the table; every
// route name opens a page; the buttons and calls that routers depend on send
// the table's names.
class TestCommandNames : public QObject
{
    Q_OBJECT
    SectionFixture f;

    static QSet<QString> casesOf(CommandRouter router)
    {
        // A generic lambda fits each router's table whatever its value type, since only the keys
        // are read.
        const auto keys = [](const auto &table) {
            QSet<QString> out;
            for (auto it = table.cbegin(); it != table.cend(); ++it)
                out.insert(it.key());
            return out;
        };
        switch (router) {
        case CommandRouter::Outer:
            return keys(OuterFrame::commands());
        case CommandRouter::Section:
            return keys(AppEntryInternal::commands());
        case CommandRouter::Staff:
            return keys(StaffHome::commands());
        case CommandRouter::LiveStream:
            return keys(LiveStreamHomeContentView::commands());
        }
        // Reached only when an int cast to CommandRouter matches none of the cases above; contains
        // then fails for every name.
        return {};
    }

    static const QList<CommandRouter> &routers()
    {
        // A router added to CommandRouter has to be added here and in casesOf too, or the check
        // that no other router takes a command passes it by.
        static const QList<CommandRouter> all{CommandRouter::Outer, CommandRouter::Section, CommandRouter::Staff,
                                              CommandRouter::LiveStream};
        return all;
    }

    // A name that is a command of the table with a case in its router.
    static void verifyRouted(const QString &name)
    {
        const auto &table = Commands::all();
        const auto it =
            std::find_if(table.cbegin(), table.cend(), [&](const auto &entry) { return entry.first == name; });
        // QVERIFY2 returns from this function on failure, so the next line reads it->second only
        // after the name was found.
        QVERIFY2(it != table.cend(), qPrintable(QStringLiteral("\"%1\" is no command of the table").arg(name)));
        QVERIFY2(casesOf(it->second).contains(name), qPrintable(QStringLiteral("no router case for \"%1\"").arg(name)));
    }

    // The names the bus carries while `act` runs.
    static QStringList sentDuring(const std::function<void()> &act)
    {
        // owner is the key under which the listener is added and removed. The listener writes to
        // names by reference, so it has to be gone before this function returns.
        QObject owner;
        QStringList names;
        Stage::instance().addEventListener(Commands::BUTTON_CLICKED, &owner, [&](const StageEvent &event) {
            names << event.data.toMap().value("btnName").toString();
        });
        act();
        Stage::instance().removeEventListener(Commands::BUTTON_CLICKED, &owner);
        return names;
    }

    // Null when the current header is unset or of another type; the senders that use it rely on
    // the section init has built.
    static BroltInternalHeader *sectionHeader()
    {
        return qobject_cast<BroltInternalHeader *>(Constants::INTERNAL_HEADER.data());
    }

private slots:
    void initTestCase() { f.setUp(); }
    void init()
    {
        f.reset();
        // build returns null unless the frame's first screen is an AppEntryInternal, so after this
        // check the cases can use f.section() directly.
        QVERIFY(f.build());
    }
    void cleanup() { f.tearDown(); }

    void everyCommandHasACaseInItsRouter_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("router");
        QSet<QString> seen;
        for (const auto &[name, router] : Commands::all()) {
            // A repeated name fails here, before its second row is made: the bus event carries
            // just the text, so two commands with one name could not be told apart.
            QVERIFY2(!seen.contains(name), qPrintable(name)); // one text, one command
            seen.insert(name);
            // The router travels as an int, which QTest can store and print as it is, and is cast
            // back in the test.
            QTest::newRow(qPrintable(name)) << name << int(router);
        }
    }
    void everyCommandHasACaseInItsRouter()
    {
        QFETCH(QString, name);
        QFETCH(int, router);
        QVERIFY(casesOf(CommandRouter(router)).contains(name));
        // No other router acts on it: one command, one owner.
        for (CommandRouter other : routers()) {
            if (int(other) != router)
                QVERIFY2(!casesOf(other).contains(name), qPrintable(QString::number(int(other))));
        }
    }

    // A case whose name the table does not hold can never be sent.
    void everyRouterCaseIsACommand_data()
    {
        QTest::addColumn<int>("router");
        QTest::newRow("outer") << int(CommandRouter::Outer);
        QTest::newRow("section") << int(CommandRouter::Section);
        QTest::newRow("staff") << int(CommandRouter::Staff);
        QTest::newRow("live stream") << int(CommandRouter::LiveStream);
    }
    void everyRouterCaseIsACommand()
    {
        QFETCH(int, router);
        // Comparing whole sets catches a difference either way: a case without a command as well
        // as a command without a case.
        QSet<QString> table;
        for (const auto &[name, owner] : Commands::all()) {
            if (int(owner) == router)
                table.insert(name);
        }
        QCOMPARE(casesOf(CommandRouter(router)), table);
    }

    void everyRouteNameOpensAPage_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : routeNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyRouteNameOpensAPage()
    {
        QFETCH(QString, name);
        // Only the name is judged. A route built from a name alone has no ids, so routeProblem may
        // report something else, and that is accepted here.
        QVERIFY(!AppEntryInternal::routeProblem(RouteVO(name)).startsWith("no page is named"));
        // The sports home takes its own route before the section could.
        QCOMPARE(AppEntryInternal::routes().contains(name), name != Constants::SPORTS_HOME);

        // The trace log is global, so it is emptied first; a message left by an earlier row would
        // otherwise fail this one.
        EmailableTraceTarget::clearLogOutput();
        f.section()->route(RouteVO(name));
        // The sports home is let through because it is not in routes(), as the comparison above
        // shows, so the section may log it as unknown.
        QVERIFY2(!EmailableTraceTarget::getLogOutput().contains("value was unknown") || name == Constants::SPORTS_HOME,
                 qPrintable(EmailableTraceTarget::getLogOutput()));
    }

    void everyRouteCaseIsARouteName()
    {
        const QHash<QString, AppEntryInternal::Route> &cases = AppEntryInternal::routes();
        for (auto it = cases.cbegin(); it != cases.cend(); ++it)
            QVERIFY2(routeNames().contains(it.key()), qPrintable(it.key()));

        // A name outside the table opens nothing and says so.
        QVERIFY(AppEntryInternal::routeProblem(RouteVO(Constants::SOCIAL_HOME)).startsWith("no page is named"));
        // Without the clearing, a message left by an earlier row could satisfy the check below.
        EmailableTraceTarget::clearLogOutput();
        f.section()->route(RouteVO(Constants::SOCIAL_HOME));
        QVERIFY(EmailableTraceTarget::getLogOutput().contains("value was unknown"));
    }

    // What the senders put on the bus, whatever their icons are called.
    void sendersSendRoutedNames_data()
    {
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("expected");
        QTest::newRow("main menu button") << "menu" << Commands::MENU;
        QTest::newRow("plain back arrow") << "back" << Commands::BACK;
        QTest::newRow("named back arrow") << "namedBack" << Commands::BACK_FROM_ALBUM;
        QTest::newRow("white back arrow") << "whiteBack" << Commands::BACK_EXTERNAL;
        QTest::newRow("section menu button") << "sectionMenu" << Commands::MENU;
        QTest::newRow("section title") << "sectionTitle" << Commands::SPORTS_HOME_TITLE;
        QTest::newRow("drawer overlay") << "overlay" << Commands::MENU;
        QTest::newRow("live stream play") << "play" << Commands::LIVE_STREAM_PLAY;
        QTest::newRow("article") << "news" << Commands::NEWS_DETAIL;
        QTest::newRow("player's article") << "playerNews" << Commands::NEWS_DETAIL_FROM_ROSTER;
        QTest::newRow("game row") << "gameRow" << Commands::PRE_GAME;
        QTest::newRow("result row") << "resultRow" << Commands::POST_GAME;
        QTest::newRow("practice row") << "practiceRow" << Commands::PRACTICE;
        QTest::newRow("event row") << "eventRow" << Commands::EVENT;
    }
    void sendersSendRoutedNames()
    {
        QFETCH(QString, sender);
        QFETCH(QString, expected);
        // A button from the factory belongs to the caller here, so it goes into a unique_ptr and
        // is freed once the names sent by its tap are gathered.
        const auto made = [](AppButton *button) {
            const std::unique_ptr<AppButton> owned(button);
            return sentDuring([&] { button->tap(); });
        };
        // These buttons belong to the header or the panel and are not deleted. An item that is no
        // AppButton gives an empty list, which fails the final comparison instead of crashing.
        const auto tapped = [](QQuickItem *item) {
            auto *button = qobject_cast<AppButton *>(item);
            return button ? sentDuring([&] { button->tap(); }) : QStringList();
        };
        // Rows are not tapped; commandFor is asked directly which name it gives. A game with an
        // empty list type gives PRE_GAME, the same game in the list with score results gives
        // POST_GAME.
        const auto row = [](const QString &type, const QString &list = {}) {
            return QStringList{ScheduleRowItems::commandFor({{"scheduleType", type}, {"type", list}})};
        };
        AppButtonFactory &factory = AppButtonFactory::getInstance();

        QStringList sent;
        if (sender == "menu")
            sent = made(factory.generateMainMenuButton());
        else if (sender == "back")
            sent = made(factory.generateMainMenuBackButton());
        else if (sender == "namedBack")
            sent = made(factory.generateMainMenuBackButton({}, Commands::BACK_FROM_ALBUM));
        else if (sender == "whiteBack")
            sent = made(factory.generateMainMenuBackButton({}, Commands::BACK_EXTERNAL, true));
        else if (sender == "sectionMenu")
            sent = tapped(sectionHeader()->leftItem());
        else if (sender == "sectionTitle")
            sent = tapped(sectionHeader()->centerItem());
        else if (sender == "overlay")
            sent = made(OuterFrame::makeOverlay(100, 100));
        else if (sender == "play") {
            // The panel lives until the end of this branch, so its button still exists while it is
            // tapped.
            LiveStreamCenterPanel panel;
            sent = tapped(panel.findChild<AppButton *>());
        } else if (sender == "news")
            sent = sentDuring([&] { f.frame->displayNewsDetail(7); });
        else if (sender == "playerNews")
            sent = sentDuring([&] { f.frame->displayNewsDetailFromRoster(7); });
        else if (sender == "gameRow")
            sent = row(Constants::SCHEDULE_TYPE_GAME);
        else if (sender == "resultRow")
            sent = row(Constants::SCHEDULE_TYPE_GAME, ExtendedListRenderer::LIST_TYPE_SCHEDULE_LIST_WITH_SCORE_RESULT);
        else if (sender == "practiceRow")
            sent = row(Constants::SCHEDULE_TYPE_PRACTICE);
        else if (sender == "eventRow")
            sent = row(Constants::SCHEDULE_TYPE_EVENT);

        // An unnamed button (the overlay's own) sends an empty name, which no router takes.
        sent.removeAll(QString());
        // Exactly one name may remain: a tap that sent "" and then MENU passes as MENU, while one
        // that sent MENU twice fails.
        QCOMPARE(sent, QStringList{expected});
        // Matching the constant is not enough; the name must also stand in the table and have a
        // case in its router.
        verifyRouted(expected);
    }
};

QTEST_MAIN(TestCommandNames)
#include "tst_commandnames.moc"
