/*
 * Takes the permission prompt, the settings list and the notification centre through their normal,
 * refused and interrupted paths. Results come back over three routes: screen events from a page,
 * events on the shared Stage collected by hear(), and the sample server's request counts. A page
 * is configured first, then initialized, then given time until its waiting or listening flag
 * drops, and finally disposed. The Stage outlives the cases, so init() removes the handlers that
 * hear() added. Rules that need no page, such as grouping, ordering and text cutting, are checked
 * directly on static functions.
 */
#include "support/PlatformFakes.h"
#include "support/RecordingFrame.h"
#include "DemoUser.h"
#include "common/AppButton.h"
#include "common/AppLabel.h"
#include "common/Units.h"
#include "core/Stage.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/CustomToggleSwitch.h"
#include "screens/accounts/AccountSession.h"
#include "screens/notifications/NotificationCenterHeaderItemRenderer.h"
#include "screens/notifications/NotificationCenterItemRenderer.h"
#include "screens/notifications/NotificationPromptScreen.h"
#include "screens/notifications/NotificationScreen.h"
#include "screens/notifications/NotificationsCenter.h"
#include "services/PushNotificationService.h"
#include "support/PointerHarness.h"
#include "utils/WebTransfer.h"

#include <QElapsedTimer>
#include <QSignalSpy>

// The push-permission prompt, the notification settings and the notification
// centre against the sample web service, without drawing.
class TestNotificationPages : public QObject
{
    Q_OBJECT
    PageFixture fx;
    // The owner under which hear() registers its handlers. init() removes them by event type and
    // this object.
    QObject listener;

    // Both lists grow together, so the same index in data and detail belongs to the same event.
    struct Heard
    {
        QVariantList data;
        QList<QVariantMap> detail;
    };
    // The handler holds its own share of the record, so an event arriving after the test function
    // has returned still writes to valid memory. A test that listens for a new event type needs a
    // matching removal in init(), or the handler stays registered for later cases.
    std::shared_ptr<Heard> hear(const QString &type)
    {
        auto heard = std::make_shared<Heard>();
        Stage::instance().addEventListener(type, &listener, [heard](const StageEvent &e) {
            heard->data << e.data;
            heard->detail << e.detail;
        });
        return heard;
    }

    // Builds an option of sport 5 that is switched on unless a flag is given. Level, uid and group
    // are what the ordering test varies.
    static NotificationOptionVOPtr option(int level, const QString &uid, const QString &group, int flag = 1)
    {
        return std::make_shared<NotificationOptionVO>(5, level, QString(), 1, uid, QStringLiteral("Title ") + uid, flag,
                                                      group);
    }

    // The rows' switches, top to bottom.
    static QList<CustomToggleSwitch *> switches(NotificationScreen &page)
    {
        // The cast drops items that carry the name but are not switches. After a redraw the list
        // has to be fetched again, since it holds plain pointers to the page's items.
        QList<CustomToggleSwitch *> shown;
        for (QQuickItem *item : PointerHarness::itemsIn(&page, "optionSwitch")) {
            if (auto *toggle = qobject_cast<CustomToggleSwitch *>(item))
                shown << toggle;
        }
        return shown;
    }
    // The level, the settings and the place it was opened from are set before initialize(),
    // because they decide which rows the page builds and whether it gets a header.
    std::unique_ptr<NotificationScreen> settingsPage(qint32 sportId, int level, const QString &openFrom)
    {
        Constants::NotificationOpenFrom = openFrom;
        auto page = std::make_unique<NotificationScreen>();
        page->setCurrentLevel(level);
        page->setCurrentSettings(QVariant::fromValue(NotificationsModel::getInstance().getSettingsForSport(sportId)));
        page->initialize();
        return page;
    }

private slots:
    void initTestCase() { QVERIFY2(fx.start(), qPrintable(fx.server.errorText())); }
    // Runs before each test function and each data row. The removals cover the three event types
    // the tests listen for.
    void init()
    {
        fx.reset();
        Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &listener);
        Stage::instance().removeEventListener(QStringLiteral("buttonClicked"), &listener);
        Stage::instance().removeEventListener(NotificationCenterItemRenderer::SELECTED_EVENT, &listener);
    }

    // ---- permission prompt

    void promptOnTheDesktopGoesOnAtOnceWithoutAsking()
    {
        // The device type decides the path taken on "Next": on the desktop the page moves on
        // within the tap, on a phone it waits for the permission.
        Constants::DEVICE_TYPE = QStringLiteral("DESKTOP");
        FakePushNotificationPlugin plugin;
        PushNotificationService push(&plugin);
        // Plugin, service and page are declared in this order so that they are destroyed in the
        // reverse one, and neither the page nor the service outlives what it points to.
        NotificationPromptScreen page;
        page.setPushService(&push);
        page.initialize();
        QSignalSpy events(&page, &NavigatorScreen::screenEvent);
        auto clicks = hear(QStringLiteral("buttonClicked"));
        PointerHarness::itemIn<AppButton>(&page, "nextButton")->tap();
        // The second tap checks that the page moves on only once, although the bus reports both
        // taps.
        PointerHarness::itemIn<AppButton>(&page, "nextButton")->tap();
        QCOMPARE(events.count(), 1);
        QCOMPARE(events.at(0).at(0).toString(), QStringLiteral("favoriteSports"));
        QCOMPARE(events.at(0).at(1).toMap().value("isPrompt").toBool(), true);
        QCOMPARE(plugin.requestCount, 0);
        // The bus hears every tap as "Next"; no router acts on it.
        QCOMPARE(clicks->data.size(), 2);
        QCOMPARE(clicks->data.at(0).toMap().value("btnName").toString(), QStringLiteral("Next"));
        QCOMPARE(page.title()->text(), QStringLiteral("Notifications"));
        QVERIFY(PointerHarness::itemIn<AppLabel>(&page, "description")
                    ->text()
                    .startsWith("Follow your favorite sports so you<br>can stay"));
        QCOMPARE(PointerHarness::itemIn<AppButton>(&page, "nextButton")->label(), QStringLiteral("NEXT"));
        page.dispose();
    }

    void promptOnAPhoneWaitsForThePermissionThenHalfASecond_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("registered");
        // The numbers are permission requests and then registrations. A request is made only while
        // the status is undetermined, and a registration only when the outcome is authorised, so
        // "asked, granted" gives 1 and 1 and "asked, refused" gives 1 and 0. A status the page
        // does not know leads to neither, and it still moves on.
        QTest::newRow("granted before") << PushNotificationPlugin::AUTHORISED << QString() << 0 << 1;
        QTest::newRow("refused before") << PushNotificationPlugin::DENIED << QString() << 0 << 0;
        QTest::newRow("asked, granted") << PushNotificationPlugin::NOT_DETERMINED << PushNotificationPlugin::AUTHORISED
                                        << 1 << 1;
        QTest::newRow("asked, refused") << PushNotificationPlugin::NOT_DETERMINED << PushNotificationPlugin::DENIED << 1
                                        << 0;
        QTest::newRow("unknown status") << QStringLiteral("restricted") << QString() << 0 << 0;
    }
    void promptOnAPhoneWaitsForThePermissionThenHalfASecond()
    {
        QFETCH(QString, status);
        QFETCH(QString, answer);
        QFETCH(int, asked);
        QFETCH(int, registered);
        Constants::DEVICE_TYPE = QStringLiteral("ANDROID");
        FakePushNotificationPlugin plugin;
        plugin.status = status;
        plugin.promptAnswer = answer;
        plugin.tokenToIssue = QStringLiteral("token-1");
        PushNotificationService push(&plugin);
        NotificationPromptScreen page;
        page.setPushService(&push);
        page.initialize();
        QSignalSpy events(&page, &NavigatorScreen::screenEvent);
        QElapsedTimer clock;
        clock.start();
        page.onNext();
        // A second press while the first is pending must not start a second wait.
        page.onNext();
        QCOMPARE(events.count(), 0);
        QVERIFY(page.isWaiting());
        QTRY_COMPARE(events.count(), 1);
        // The limit is 50 ms short of the half second, which leaves room for a timer that fires
        // slightly early.
        QVERIFY(clock.elapsed() >= 450);
        QCOMPARE(events.at(0).at(1).toMap().value("isPrompt").toBool(), true);
        QCOMPARE(plugin.requestCount, asked);
        QCOMPARE(plugin.registerCount, registered);
        // Longer than the half-second delay, so an extra event caused by the second press would
        // have shown up by now.
        QTest::qWait(600);
        QCOMPARE(events.count(), 1);
        page.dispose();
    }

    void promptLeftWhileWaitingSendsNothing()
    {
        Constants::DEVICE_TYPE = QStringLiteral("IOS");
        FakePushNotificationPlugin plugin; // undetermined, no answer yet: the dialog stays open
        PushNotificationService push(&plugin);
        auto page = std::make_unique<NotificationPromptScreen>();
        page->setPushService(&push);
        page->initialize();
        QSignalSpy events(page.get(), &NavigatorScreen::screenEvent);
        page->onNext();
        // The page is disposed while the permission question is still unanswered, so the answer
        // that follows must not start the half-second delay.
        page->dispose();
        plugin.status = PushNotificationPlugin::AUTHORISED;
        emit plugin.authorisationChanged(plugin.status); // the user answers after the page went
        // Waits longer than the delay, so a page that still reacted to the late answer would have
        // raised its event by the time of the check.
        QTest::qWait(700);
        QCOMPARE(events.count(), 0);
        page.reset();
        // Answers once more after the page is destroyed. The service is still alive here, so this
        // would reach a connection left pointing at the deleted page.
        emit plugin.authorisationChanged(plugin.status);
    }

    // ---- notification settings

    void settingsListTheLevelsOptionsWithSwitches_data()
    {
        QTest::addColumn<QString>("openFrom");
        QTest::addColumn<bool>("hasHeader");
        // The header belongs to the page opened from outside the sport section; inside the section
        // the page is built without one.
        QTest::newRow("from a favourite") << QStringLiteral("external") << true;
        QTest::newRow("in the sport section") << QStringLiteral("internal") << false;
    }
    void settingsListTheLevelsOptionsWithSwitches()
    {
        QFETCH(QString, openFrom);
        QFETCH(bool, hasHeader);
        DemoUser::load(fx);
        auto page = settingsPage(1, 12, openFrom);
        QCOMPARE(page->header() != nullptr, hasHeader);
        if (hasHeader) {
            auto *back = qobject_cast<AppButton *>(page->header()->leftItem());
            QCOMPARE(back->name(), QStringLiteral("notificationsBackButton"));
            QCOMPARE(qobject_cast<AppLabel *>(page->header()->centerItem())->text(), QStringLiteral("Notifications"));
            QCOMPARE(page->header()->property("bannerAdShowAttempted").toBool(), false); // no banner here
        }
        // The rows in order, each with its level's switch.
        QStringList titles, names;
        for (QQuickItem *title : PointerHarness::itemsIn(page.get(), "optionTitle"))
            titles << title->property("text").toString();
        // A switch is named "id_" followed by the uid of its option, so 12_final_score gives
        // id_12_final_score. All of them start switched on for this user.
        for (CustomToggleSwitch *s : switches(*page)) {
            names << s->name();
            QVERIFY(s->isChecked());
        }
        QCOMPARE(titles, (QStringList{"Game Start", "Final Scores", "News Articles", "Schedule Changes"}));
        QCOMPARE(names, (QStringList{"id_12_game_start", "id_12_final_score", "id_12_news", "id_12_schedule_change"}));
        // Four rows are parted by three separators.
        QCOMPARE(PointerHarness::itemsIn(page.get(), "separatorRow").size(), 3); // none under the last row
        page->dispose();
    }

    void settingsSwitchIsWrittenThenSentAndAFreshListRedraws()
    {
        // The load returns the id of the user it set up, which is needed below to spell out the
        // expected request.
        const QString user = DemoUser::load(fx);
        auto page = settingsPage(1, 12, QStringLiteral("external"));
        auto answers = hear(Webservice::RESPONSE_EVENT);
        // Position 1 is "Final Scores", as the order checked in the list test shows.
        CustomToggleSwitch *finals = switches(*page).at(1);
        finals->toggle();
        // The model holds the new state before the request goes.
        for (const auto &o : NotificationsModel::getInstance().getSettingsForSport(1)->notificationOptions())
            QCOMPARE(o->flag(), o->uid() == QStringLiteral("12_final_score") ? 0 : 1);
        QVERIFY(page->isWaiting());
        QTRY_VERIFY(!page->isWaiting());
        // The whole parameter string is compared, which fixes the order of the fields as well as
        // their values. The flag is the new state, 0 after the first toggle and 1 after the
        // second.
        QCOMPARE(answers->detail.last().value("params").toString(),
                 "user_id=" + user + "&sport_id=1&uid=12_final_score&flag=0&level_id=12");
        switches(*page).at(1)->toggle();
        QTRY_VERIFY(!page->isWaiting());
        QCOMPARE(answers->detail.last().value("params").toString(),
                 "user_id=" + user + "&sport_id=1&uid=12_final_score&flag=1&level_id=12");
        switches(*page).at(2)->toggle(); // news off, on the server too

        QTRY_VERIFY(!page->isWaiting());
        // Loading the same user again brings the server's own state back into the model, and the
        // page has to redraw from it.
        DemoUser::load(fx, user.toLongLong()); // a "getList" answer while the page is shown
        QTRY_COMPARE(switches(*page).size(), 4);
        QList<bool> states;
        for (CustomToggleSwitch *s : switches(*page))
            states << s->isChecked();
        // Final scores went off and on again, while news was only switched off, so the third value
        // alone is false.
        QCOMPARE(states, (QList<bool>{true, true, false, true}));
        QVERIFY(page->header()); // rebuilt with the page
        page->dispose();
    }

    // A switch whose change the service refuses goes back, in the model too,
    // and the user is told; a switch that only failed to travel goes back too.
    void settingsSwitchRefusedGoesBack_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("told");
        QTest::newRow("another user's session") << "403"
                                                << "This is another user's account";
        QTest::newRow("server error") << "http500"
                                      << "Internal error";
    }
    void settingsSwitchRefusedGoesBack()
    {
        QFETCH(QString, fault);
        QFETCH(QString, told);
        DemoUser::load(fx, 9002);
        // For the 403 row the app gets the session of user 9003 while it acts for 9002. The other
        // row makes the server fail the next "notification" call.
        if (fault == QLatin1String("403"))
            Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY,
                                       QString::fromLatin1(fx.server.demoSession(9003)));
        else
            QVERIFY(fx.server.failNext("notification", fault));
        RecordingFrame frame;
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        auto page = settingsPage(1, 12, QStringLiteral("external"));
        // This pointer is used again after the answer, which works because a refusal puts the same
        // switch back instead of rebuilding the rows.
        CustomToggleSwitch *finals = switches(*page).at(1);
        QVERIFY(finals->isChecked());
        finals->toggle();
        QTRY_VERIFY(!page->isWaiting());
        QCOMPARE(fx.requestCount("notification"), 1);
        QVERIFY(finals->isChecked());
        // Looks up the option by uid, because the model must return to 1 together with the switch.
        // If only the switch went back, the two would disagree from then on.
        for (const auto &o : NotificationsModel::getInstance().getSettingsForSport(1)->notificationOptions())
            if (o->uid() == QStringLiteral("12_final_score"))
                QCOMPARE(o->flag(), 1);
        QCOMPARE(frame.errorMesgs.size(), 1);
        QCOMPARE(frame.errorMesgs.first().mesg, told);
        // Putting the switch back changes its state like a tap does. The short wait gives a
        // request triggered by that change time to reach the server before the count is read
        // again.
        QTest::qWait(50);
        QCOMPARE(fx.requestCount("notification"), 1); // putting it back sends nothing
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = nullptr;
        page->dispose();
    }

    void settingsOrderScheduleLastAndKeepToTheLevel()
    {
        // Level 1 owns sched, 9_score and news, while "other" belongs to level 2 and drops out.
        // The schedule group moves behind the rest, which keep the order they were given in, so
        // the result is 9_score, news, sched. The uid 9_score stays in the list because the level
        // is read from the option and not from the start of its uid.
        NotificationSportSettingsVO sport(5, {},
                                          {option(1, "sched", "schedule"), option(2, "other", "scores"),
                                           option(1, "9_score", "scores"), option(1, "news", "content")});
        QStringList uids;
        for (const auto &o : NotificationScreen::optionsOfLevel(sport, 1))
            uids << o->uid();
        QCOMPARE(uids, (QStringList{"9_score", "news", "sched"}));
    }

    void settingsWithoutOptionsShowOnlyTheInstruction()
    {
        DemoUser::load(fx);
        auto page = settingsPage(77, 1, QStringLiteral("internal")); // a sport the model does not hold
        QVERIFY(PointerHarness::itemsIn(page.get(), "optionRow").isEmpty());
        // Opened from inside the section there is no header, so the instruction is the only child.
        // The page below is opened from outside and has two children, the header and the
        // instruction.
        QCOMPARE(page->column()->childItems().size(), 1);
        QCOMPARE(page->column()->childItems().at(0)->objectName(), QStringLiteral("instruction"));
        page->dispose();

        NotificationScreen bare; // no settings handed over at all
        Constants::NotificationOpenFrom = QStringLiteral("external");
        bare.initialize();
        QCOMPARE(bare.column()->childItems().size(), 2);
        bare.dispose();
    }

    // ---- notification centre

    void centreDrawsTheStoredAnswerAtOnceAndTheFreshOneAgain()
    {
        DemoUser::load(fx);
        auto page = std::make_unique<NotificationsCenter>();
        // Created before initialize(), so that a redraw happening inside that call is counted as
        // well.
        QSignalSpy drawn(page.get(), &NotificationsCenter::rowsChanged);
        page->initialize();
        QCOMPARE(Constants::currentScreenName, QStringLiteral("notifications-center"));
        // Nothing is stored yet on the first visit, so the list stays empty until the answer
        // arrives.
        QVERIFY(page->rows().isEmpty());
        QTRY_VERIFY(!page->property("listening").toBool());
        QCOMPARE(drawn.count(), 1);
        const QList<NotificationsCenter::Group> groups = page->groups();
        QVERIFY(groups.size() >= 5);
        int entries = 0;
        for (const auto &g : groups)
            entries += g.entries.size();
        QCOMPARE(entries, 14);
        // Headings are rows too, one for each group, so the row count is the 14 entries plus the
        // number of groups.
        QCOMPARE(page->rows().size(), entries + groups.size());
        const NotificationCenterItemVO first = groups.at(0).entries.at(0);
        QCOMPARE(first.timeLabel(), QStringLiteral("8:15 AM"));
        QCOMPARE(first.sportLabel(), QStringLiteral("Football (Varsity)"));
        QCOMPARE(first.route()->screenName(), QStringLiteral("scheduleDetail"));
        QCOMPARE(first.route()->sportId(), 1);
        QCOMPARE(first.route()->levelId(), 11);
        QCOMPARE(first.route()->schoolId(), QStringLiteral("1"));
        // Route values without a field of their own, such as eventId, travel in the route's data
        // map.
        QCOMPARE(first.route()->data().toMap().value("eventId").toInt(), 1006);
        QCOMPARE(page->header()->property("lastAttemptedAdScreenName").toString(),
                 QStringLiteral("notifications-center"));
        page->dispose();

        NotificationsCenter again;
        QSignalSpy redrawn(&again, &NotificationsCenter::rowsChanged);
        again.initialize();
        QCOMPARE(redrawn.count(), 1); // from the cache, inside the call
        QCOMPARE(again.rows().size(), entries + groups.size());
        // The second draw comes from the fresh answer. The page shows the stored list first and
        // still asks the service.
        QTRY_COMPARE(redrawn.count(), 2);
        again.dispose();
    }

    void centreEntriesSendTheirRoutes()
    {
        DemoUser::load(fx);
        NotificationsCenter page;
        page.initialize();
        QTRY_VERIFY(!page.property("listening").toBool());
        auto selected = hear(NotificationCenterItemRenderer::SELECTED_EVENT);
        // Fetches the same messages directly from the service, so the page's entries can be
        // compared with the raw answer. Group g and entry e must match by position, which also
        // checks that the page keeps the order.
        const QJsonArray raw =
            fx.server.getAction("getUserMessages", "user_id=" + Shared_Object::getFromOther("userId").toString())
                .json()
                .toArray();
        // One renderer takes all the records in turn, so anything left over from the previous
        // entry would show up in the checks.
        NotificationCenterItemRenderer row;
        row.setWidth(400);
        int withRoute = 0, sent = 0;
        for (int g = 0; g < raw.size(); ++g) {
            const QJsonArray entries = raw.at(g)[QStringLiteral("notifications")].toArray();
            for (int e = 0; e < entries.size(); ++e) {
                const QJsonValue route = entries.at(e)[QStringLiteral("route")];
                row.setRecord(QVariant::fromValue(page.groups().at(g).entries.at(e)));
                QCOMPARE(PointerHarness::itemIn<AppLabel>(&row, "view")->isVisible(), route.isObject());
                // Tapped before the route is tested, so the entry without a route is tapped as
                // well. An event sent for it would put the next size comparison out by one.
                row.tap();
                if (!route.isObject())
                    continue;
                ++withRoute;
                // The event must have arrived by the time tap() returns, one for each entry with a
                // route.
                QCOMPARE(selected->data.size(), ++sent);
                const NotificationCenterItemVO item = selected->data.last().value<NotificationCenterItemVO>();
                QCOMPARE(item.message(), entries.at(e)[QStringLiteral("message")].toString());
                const RouteVO vo = *item.route();
                QCOMPARE(vo.screenName(), route[QStringLiteral("screenName")].toString());
                QCOMPARE(vo.sportId(), route[QStringLiteral("sportId")].toInt());
                QCOMPARE(vo.schoolId(), route[QStringLiteral("schoolId")].toString());
                // Every other key of the route travels in its data.
                QStringList others = route.toObject().keys();
                for (const char *top : {"screenName", "sportId", "levelId", "schoolId"})
                    others.removeAll(QLatin1String(top));
                // Both sides list their keys in sorted order, so they can be compared directly.
                // Removing a name the route does not have changes nothing, so routes without a
                // level pass too.
                QCOMPARE(vo.data().toMap().keys(), others);
            }
        }
        // Of the 14 entries, one has no route.
        QCOMPARE(withRoute, 13);
        QCOMPARE(sent, 13); // the entry without a route ignores its tap
        // An entry pointing into another school names it.
        QVERIFY(std::any_of(selected->data.cbegin(), selected->data.cend(), [](const QVariant &d) {
            return d.value<NotificationCenterItemVO>().route()->schoolId() == QStringLiteral("4");
        }));
        page.dispose();
    }

    void centreRouteKeepsOnlyWholeNumberIds()
    {
        // Built by hand to reach values the sample data does not offer. The sportId "1&level_id=2"
        // is no whole number and becomes the invalid value, and the newsId "8 OR 1" is left out of
        // the data. The schoolId "4" is one and is kept as text.
        const QVariant answer = QVariantList{
            QVariantMap{{"date", "Monday"},
                        {"notifications", QVariantList{QVariantMap{{"time", "1 PM"},
                                                                   {"message", "x"},
                                                                   {"route", QVariantMap{{"screenName", "newsDetail"},
                                                                                         {"sportId", "1&level_id=2"},
                                                                                         {"newsId", "8 OR 1"},
                                                                                         {"schoolId", "4"}}}},
                                                       QVariantMap{{"time", "2 PM"}, {"route", QVariantMap{}}}}}}};
        const auto groups = NotificationsCenter::groupsFrom(answer);
        const RouteVO route = *groups.at(0).entries.at(0).route();
        QCOMPARE(route.sportId(), ToolbeltConstants::INTEGER_INVALID_VALUE);
        QVERIFY(!route.data().toMap().contains("newsId"));
        QCOMPARE(route.schoolId(), QStringLiteral("4"));
        // A route naming no screen still makes the entry tappable; a missing message is empty.
        QVERIFY(groups.at(0).entries.at(1).route().has_value());
        QCOMPARE(groups.at(0).entries.at(1).message(), QString());
    }

    void centreAnswerThatIsNoListShowsAnEmptyList_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("null") << QStringLiteral("null");
        QTest::newRow("not json") << QStringLiteral("html");
    }
    void centreAnswerThatIsNoListShowsAnEmptyList()
    {
        QFETCH(QString, fault);
        DemoUser::load(fx);
        // Set after the load and before the page starts, so that the page's own request is the one
        // that meets the fault.
        fx.server.failNext("getUserMessages", fault);
        NotificationsCenter page;
        page.initialize();
        QTRY_VERIFY(!page.property("listening").toBool());
        // The listening flag must drop even though the answer cannot be used; otherwise the page
        // would keep waiting.
        QVERIFY(page.rows().isEmpty());
        QVERIFY(page.header());
        page.dispose();
        // A map where a list is expected gives no groups, even if it has the keys of a group.
        QCOMPARE(NotificationsCenter::groupsFrom(QVariantMap{{"date", "x"}}).size(), 0);
    }

    // When the service has dropped the session, the centre keeps the list
    // it drew from the stored answer and the user is asked to sign in again.
    void centreKeepsItsListWhenTheSessionEnded()
    {
        DemoUser::load(fx, 9002);
        Shared_Object::updateOther(QStringLiteral("isLogin"), true);
        {
            // The first page is here only to get an answer stored. It is gone at the end of the
            // block, before the session is replaced.
            NotificationsCenter first;
            first.initialize();
            QTRY_VERIFY(!first.property("listening").toBool());
            QVERIFY(!first.rows().isEmpty());
            first.dispose();
        }
        const QByteArray dropped =
            fx.server.demoSession(9002, QStringLiteral("test-device")); // replaces the app's session
        QVERIFY(!dropped.isEmpty());
        RecordingFrame frame;
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        // Has to be listening before the page sends its request, because the refusal is what tells
        // it that the session ended.
        AccountSession::listenForSessionEnd();
        NotificationsCenter page;
        page.initialize();
        // Read straight after initialize(), before the refusal can be delivered, so these rows
        // come from the stored answer. The same number must still be there afterwards.
        const int drawn = int(page.rows().size());
        QVERIFY(drawn > 0);
        QTRY_VERIFY(!page.property("listening").toBool());
        QCOMPARE(page.rows().size(), drawn);
        QCOMPARE(frame.errorMesgs.size(), 1);
        QCOMPARE(frame.errorMesgs.first().mesg, AccountSession::SIGN_IN_AGAIN);
        // Undoes the two global hooks of this test. The frame is a local object, so the constant
        // must not keep its address.
        AccountSession::stopListening();
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = nullptr;
        page.dispose();
    }

    void centrePullReloadsPastTheCache()
    {
        DemoUser::load(fx);
        NotificationsCenter page;
        page.initialize();
        QTRY_VERIFY(!page.property("listening").toBool());
        // Taken after the first load has finished, so that the pull can be checked as exactly one
        // further request.
        const int before = fx.requestCount("getUserMessages");
        // A negative position means the list is pulled down beyond its top, here by 60.
        page.onListScroll(-60);
        QVERIFY(page.isLoadingAdded());
        page.onListScroll(-80); // ignored while the reload runs
        QTRY_VERIFY(!page.isLoadingAdded());
        QCOMPARE(fx.requestCount("getUserMessages"), before + 1);
        QVERIFY(!page.rows().isEmpty());
        QCOMPARE(Constants::lastScrollPosition, 0.0); // the centre keeps no position
        page.dispose();
    }

    void centreMessageText_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // Exactly as long as the longest text shown whole. One more visible character and the text
        // is cut after the 74th, with three dots added.
        const QString s74(74, QLatin1Char('a'));
        QTest::newRow("74 whole") << QString() << s74 << s74;
        QTest::newRow("75 cut") << QString() << s74 + "b" << s74 + "...";
        QTest::newRow("with category") << "Final"
                                       << "Win!"
                                       << "<i>Final</i>: Win!";
        QTest::newRow("tags cost nothing") << QString() << "<b>" + s74 + "</b>"
                                           << "<b>" + s74 + "</b>";
        // The cut falls before the opening tag, so no unclosed bold is left in the shown text. The
        // letters c and d would be characters 75 and 76.
        QTest::newRow("cut before a tag") << QString() << s74 + "<b>cd</b>" << s74 + "...";
        // An entity counts as the one character it shows: 73 letters and the ampersand make 74, so
        // the b is cut off and the entity itself is not split.
        QTest::newRow("entity is one") << QString() << QString(73, 'a') + "&amp;b" << QString(73, 'a') + "&amp;...";
        // An ampersand that starts no entity counts as one ordinary character, which again makes
        // 74; the space and the b after it go.
        QTest::newRow("lone ampersand") << QString() << QString(73, 'a') + "& b" << QString(73, 'a') + "&...";
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void centreMessageText()
    {
        QFETCH(QString, category);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        NotificationCenterItemVO vo;
        vo.setCategory(category);
        vo.setMessage(message);
        QCOMPARE(NotificationCenterItemRenderer::messageText(vo), shown);
    }

    void centreRowsDrawnWithoutEntryAndHeadingPadding()
    {
        NotificationCenterItemRenderer row;
        row.setWidth(400);
        NotificationCenterItemVO vo;
        vo.setTimeLabel("1 PM");
        vo.setMessage("Hello");
        // A default route, naming no screen, is enough to make the "view" label appear.
        vo.setRoute(RouteVO());
        row.setRecord(QVariant::fromValue(vo));
        QVERIFY(row.viewShown());
        QVERIFY(row.implicitHeight() > 0);
        // An empty record must wipe the previous entry: the texts become a single space and the
        // "view" label is hidden again.
        row.setRecord(QVariant()); // reused without an entry
        QCOMPARE(row.timeLabel()->text(), QStringLiteral(" "));
        QCOMPARE(row.sportLabel()->text(), QStringLiteral(" "));
        QCOMPARE(PointerHarness::itemIn<AppLabel>(&row, "message")->text(), QStringLiteral(" "));
        QVERIFY(!PointerHarness::itemIn<AppLabel>(&row, "view")->isVisible());

        NotificationCenterHeaderItemRenderer heading;
        heading.setWidth(400);
        heading.setRecord(QVariant::fromValue(NotificationDateGroupVO("Monday, May 5, 2025")));
        QCOMPARE(heading.dateLabel()->y(), 0.0);
        // A heading further down the list gets space above its date, and the first group gets
        // none. The offset has to be set in both directions, because the same heading may be
        // reused for the first group later.
        heading.setGroupIndex(2);
        QCOMPARE(heading.dateLabel()->y(), units(50));
        heading.setGroupIndex(0); // reused for the first group again
        QCOMPARE(heading.dateLabel()->y(), 0.0);
        QCOMPARE(heading.dateLabel()->text(), QStringLiteral("<b>Monday, May 5, 2025</b>"));
    }

    void benchmarkCentreBuiltFromACachedAnswer()
    {
        DemoUser::load(fx);
        const QVariantList one =
            fx.server.getAction("getUserMessages", "user_id=" + Shared_Object::getFromOther("userId").toString())
                .json()
                .toArray()
                .toVariantList();
        QVariantList answer;
        // Forty copies of the 14 sample entries make 560, plus their headings. They are joined
        // before the measured block, so only the grouping and the building of rows are timed.
        for (int i = 0; i < 40; ++i)
            answer += one;
        QVariantList rows;
        QBENCHMARK
        {
            rows = NotificationsCenter::rowsFrom(NotificationsCenter::groupsFrom(answer));
        }
        // Uses the result of the measured block and confirms that it worked on a list of the
        // intended size.
        QVERIFY(rows.size() > 500);
    }
};

QTEST_MAIN(TestNotificationPages)
#include "tst_notificationpages.moc"
