/*
 * Renders the sports home and the schedule once per data row and asserts just the image size; how
 * the pages look is left to the eye. Each test fills the shared selection, school colour and
 * footer height before creating its page, and then shoot() grabs it.
 */
#include "HomeFixture.h"

#include "common/AppButton.h"
#include "common/ViewFactory.h"
#include "gadgets/TextGadget.h"
#include "gadgets/gallery/GalleryGadget.h"
#include "gadgets/media/MediaComponentGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "screens/schedule/ScheduleFilterSelectionBar.h"
#include "images/CacheableImageLoader.h"
#include "images/AssetManager.h"
#include "screens/home/SportsHomeContentView.h"
#include "screens/schedule/ScheduleHomeContentView.h"
#include "images/CacheableTexture.h"
#include "utils/Shared_Object.h"
#include "views/AppEntry.h"

#include "support/PhoneShotWindow.h"
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

// A statically linked QML plugin is not registered unless it is imported by its class name.
Q_IMPORT_QML_PLUGIN(AthleticsPlugin)

// Draws the sports home and the schedule with their views at phone size from
// the sample web service's answers, above where the sport section's footer
// lies, and saves <name>-screenshot.png in the build folder for a look by eye.
class TstHomeScreenshot : public QObject
{
    Q_OBJECT
    HomeFixture fx;
    // Declared after fx so that it is destroyed first, while the engine it was started with still
    // exists.
    PhoneShotWindow phone;

    // The footer height must be set beforehand. With a scale factor of 0.5 it is 95, which leaves
    // the page 801 of the 896 units.
    QImage shoot(ContentScreen *page, const QString &name)
    {
        return phone.shoot(page, name, 896 - Constants::INTERNAL_FOOTER_HEIGHT);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(fx.startAll(), qPrintable(fx.server.errorText()));
        QVERIFY(phone.start(fx.engine));
    }
    // Qt Test runs this before every data row, so a value changed by one row doesn't reach the
    // next.
    void init() { Shared_Object::updateOther("isFirstTime", false); }

    void sportsHome_data()
    {
        QTest::addColumn<int>("sportId");
        QTest::addColumn<QString>("sport");
        QTest::newRow("football") << 1 << "Football";
        QTest::newRow("golf") << 4 << "Girls Golf";
    }
    void sportsHome()
    {
        QFETCH(int, sportId);
        QFETCH(QString, sport);
        // Only pick() is used, since the sports home is itself the page that supplies what
        // enterSport() would fill in.
        fx.pick(sportId, sport);
        Constants::APP_DATA = {{"school_color", "#1E88E5"}};
        Constants::INTERNAL_FOOTER_HEIGHT = 190 * Constants::SCALE_FACTOR;
        const QImage shot =
            shoot(ViewFactory::create<SportsHomeContentView>("screens/home/SportsHomeContentViewView.qml", nullptr),
                  "sports-home-" + QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(shot.size(), QSize(414, 896));
    }

    // The three digits switch games, practices and events in that order, so "0_1_0" shows
    // practices alone.
    void schedule_data()
    {
        QTest::addColumn<QString>("filters");
        QTest::newRow("games") << "1_0_0";
        QTest::newRow("practices") << "0_1_0";
        QTest::newRow("events") << "0_0_1";
        QTest::newRow("all") << "1_1_1";
    }
    void schedule()
    {
        QFETCH(QString, filters);
        fx.enterSport(1, "Football", 11);
        Constants::APP_DATA = {{"school_color", "#1E88E5"}};
        Constants::INTERNAL_FOOTER_HEIGHT = 190 * Constants::SCALE_FACTOR;
        // Stored before the page is created, so that it opens with this row's filters.
        Shared_Object::updateOther(ScheduleHomeContentView::filtersKey(), filters);
        const QImage shot = shoot(
            ViewFactory::create<ScheduleHomeContentView>("screens/schedule/ScheduleHomeContentViewView.qml", nullptr),
            "schedule-" + QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(shot.size(), QSize(414, 896));
    }
};

QTEST_MAIN(TstHomeScreenshot)
#include "tst_home_screenshot.moc"
