/*
 * Renders schedule pages in a phone-sized window and saves what the window shows. Most shots go
 * through shootScheduleDetail(), which opens a whole detail; the last one builds a bare page from
 * a record written in the test. The fixture must start before the window, which needs its QML
 * engine. Only the practice shot checks a pixel, the others just have to run through.
 */
#include "roster/RosterFixture.h"

#include "common/ViewFactory.h"
#include "managers/ScheduleDataProcessor.h"
#include "screens/scheduledetail/ScheduleDetail.h"
#include "scheduledetail/DetailShot.h"
#include "support/PhoneShotWindow.h"

#include <QtQml/qqmlextensionplugin.h>

// Qt needs this line to register a statically linked QML plugin; it must stand outside any
// namespace or function.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the schedule detail of a practice and of an event with their views at
// phone size from the sample web service's answers, and saves them as
// <name>-screenshot.png in the build folder, for a look by eye.
class TestScheduleDetailScreenshot : public QObject
{
    Q_OBJECT
    RosterFixture fx;
    // Declared after the fixture, so it is destroyed first, while the fixture's engine still
    // exists.
    PhoneShotWindow phone;

    QImage shoot(int id, const QString &type, const QString &name, double scrollTo = 0)
    {
        return shootScheduleDetail(phone.window.get(), id, type, name, scrollTo);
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
        // The sampled point lies 5 pixels from the left edge, at a height of 100.
        const QImage shot = shoot(2001, Constants::SCHEDULE_TYPE_PRACTICE, "schedule-practice");
        // The title area under the date selector.
        QCOMPARE(QColor(shot.pixel(5, 100)), QColor::fromRgb(Constants::CONFIG_SCHEDULE_EVENT_PRACTICE_TOP_COLOR));
    }

    void practiceScrolled() { shoot(2001, Constants::SCHEDULE_TYPE_PRACTICE, "schedule-practice-media", 700); }

    void event() { shoot(3001, Constants::SCHEDULE_TYPE_EVENT, "schedule-event"); }

    // A practice page alone, with both times and a long description cut.
    void descriptionWithTimes()
    {
        // No detail takes part here, so a reference from an earlier shot is cleared before the
        // page is created.
        Constants::scheduleDetail_ref = nullptr;
        Constants::SELECTED_SCHEDULE_TYPE = Constants::SCHEDULE_TYPE_PRACTICE;
        const QString text = QStringLiteral("Bring water, cleats and <b>both</b> jerseys. The bus leaves from the "
                                            "north lot; parents picking up should wait by the gym doors &amp; sign "
                                            "the sheet. Stretching starts on the field at the whistle.");
        // The content item is the parent for drawing, while the unique_ptr deletes the page.
        std::unique_ptr<ScheduleItemPage> page(
            ScheduleItemPage::create(Constants::SCHEDULE_TYPE_PRACTICE,
                                     {{"title", "Varsity Practice"},
                                      {"date", "Friday, March 2nd 2018"},
                                      {"time", "4:15-6:15 PM"},
                                      {"location_name", "Heron Practice Field"},
                                      {"location_address", "100 Harbor Way, Bayview, CA"},
                                      {"description", text},
                                      {"dismissal", "2:15pm"},
                                      {"departure", "2:45pm"}},
                                     phone.window->contentItem()));
        page->initialize();
        QTest::qWait(300);
        phone.window->grabWindow().save(qEnvironmentVariable("APP_BINARY_DIR")
                                        + "/schedule-description-screenshot.png");
        page->dispose();
    }
};

QTEST_MAIN(TestScheduleDetailScreenshot)
#include "tst_scheduledetail_screenshot.moc"
