#include "roster/RosterFixture.h"

#include "common/ViewFactory.h"
#include "managers/ScheduleDataProcessor.h"
#include "screens/scheduledetail/ScheduleDetail.h"
#include "support/PhoneShotWindow.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the schedule detail of a practice and of an event with their views at
// phone size from the sample web service's answers, and saves them as
// <name>-screenshot.png in the build folder, for a look by eye.
class TestScheduleDetailScreenshot : public QObject
{
    Q_OBJECT
    RosterFixture fx;
    PhoneShotWindow phone;

    QImage shoot(int id, const QString &type, const QString &name, double scrollTo = 0)
    {
        Constants::SELECTED_GAME_ID = id;
        Constants::SELECTED_SCHEDULE_TYPE = type;
        auto *detail = ViewFactory::create<ScheduleDetail>(QStringLiteral("screens/scheduledetail/ScheduleDetailView.qml"));
        detail->setParentItem(phone.window->contentItem());
        detail->initialize();
        if (!QTest::qWaitFor([&] { return detail->childPage() && !Webservice::isCallFromCache; }, 10000))
            qWarning("no page for %s", qPrintable(name));
        QTest::qWait(1500); // pictures
        if (scrollTo > 0 && detail->childPage()) {
            for (QQuickItem *child : detail->childPage()->scrollContainer()->childItems()) {
                if (child->inherits("QQuickFlickable"))
                    child->setProperty("contentY", scrollTo);
            }
            QTest::qWait(300);
        }
        const QImage shot = phone.window->grabWindow();
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + "/" + name + "-screenshot.png");
        detail->dispose();
        delete detail;
        return shot;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.start(), qPrintable(fx.page.server.errorText()));
        QVERIFY(phone.start(fx.page.engine));
    }
    void init()
    {
        fx.reset();
        ScheduleDataProcessor::getInstance().clear();
        Constants::SCHEDULE_FILTERS = nullptr;
        Constants::APP_DATA = {{"school_color", "#2E7D32"}};
    }

    void practice()
    {
        const QImage shot = shoot(2001, Constants::SCHEDULE_TYPE_PRACTICE, "schedule-practice");
        // The title area under the date selector.
        QCOMPARE(QColor(shot.pixel(5, 100)), QColor::fromRgb(Constants::CONFIG_SCHEDULE_EVENT_PRACTICE_TOP_COLOR));
    }

    void practiceScrolled() { shoot(2001, Constants::SCHEDULE_TYPE_PRACTICE, "schedule-practice-media", 700); }

    void event() { shoot(3001, Constants::SCHEDULE_TYPE_EVENT, "schedule-event"); }
};

QTEST_MAIN(TestScheduleDetailScreenshot)
#include "tst_scheduledetail_screenshot.moc"
