/*
 * Checks the timing of ViewsRotator and the tap handling of BannerAd without waiting for real
 * time. The rotator tests build plain items with makeRotator(), step the manual FrameClock through
 * advance(), and read the outcome from shown() and from the maps carried by the update signal. A
 * rotation alternates between a period, in which one view stands, and a fade to the next view, and
 * the two are timed separately. The tap test instead uses a real window, recording analytics
 * plugins and a replaced URL opener, all of which it hands back at its end.
 */
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "gadgets/BannerAd.h"
#include "gadgets/ViewsRotator.h"
#include "platform/AnalyticsPlugins.h"
#include "platform/PlatformInfo.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/AnalyticsRecorders.h"
#include "images/ImageLoader.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Lengths and fades are fractions of two, so the clock's sums are exact.
class TestBannerViews : public QObject
{
    Q_OBJECT

    std::unique_ptr<ViewsRotator> m_rotator;
    // Plain pointers to children of m_rotator, which deletes them with itself. They are valid only
    // as long as that rotator lives; makeRotator() empties the list before filling it again.
    QList<QQuickItem *> m_views;

    // Lengths are in milliseconds and the fade is in seconds: a length of 125 is used up by
    // advance(0.125).
    void makeRotator(const QList<int> &lengths, double fade)
    {
        m_rotator = std::make_unique<ViewsRotator>();
        m_rotator->setTransitionTime(fade);
        m_views.clear();
        for (int length : lengths) {
            auto *view = new QQuickItem(m_rotator.get());
            view->setSize(QSizeF(100, 20));
            m_views.append(view);
            m_rotator->addToRotation(view, length);
        }
    }
    // Frame by frame, 64 frames a second.
    static void advance(double seconds)
    {
        // Steps of 1/64 s are exact in binary, so the remainder reaches exactly 0 and no stray
        // extra frame is run. For example, advance(0.0625) gives four frames. The min() shortens
        // the last step when the time is not a whole number of frames.
        for (double left = seconds; left > 0; left -= FRAME)
            FrameClock::instance().advance(std::min(FRAME, left));
    }
    static constexpr double FRAME = 1.0 / 64;
    // Which views show, as opacity per view ("-" for invisible).
    QString shown() const
    {
        QStringList out;
        for (const QQuickItem *view : m_views)
            out.append(view->isVisible() ? QString::number(view->opacity()) : QStringLiteral("-"));
        return out.join(QLatin1Char(' '));
    }

private slots:
    // From here on time passes only through advance(), so a slow machine can't change the results.
    void initTestCase() { FrameClock::instance().setManual(true); }
    void cleanup() { m_rotator.reset(); }

    void periodsAndFades()
    {
        makeRotator({125, 250, 500}, 0.125);
        QSignalSpy periods(m_rotator.get(), &ViewsRotator::update);
        QCOMPARE(shown(), QStringLiteral("- - -"));
        m_rotator->resume();
        QCOMPARE(shown(), QStringLiteral("1 - -"));
        advance(0.0625);
        // 62.5 ms have passed. The spent time is cut to 62, and the remaining time is 125 - 62 =
        // 63, so the two still add up to the whole length.
        QCOMPARE(m_rotator->timeSpent(), 62);
        QCOMPARE(m_rotator->timeRemaining(), 63);
        advance(0.0625);
        QCOMPARE(periods.size(), 1);
        // The signal describes the period that has just ended, view 0 with its 125 ms, although
        // currentIndex() has already moved on to 1.
        QCOMPARE(periods.at(0).at(0).toMap().value("currentIndex").toInt(), 0);
        QCOMPARE(periods.at(0).at(0).toMap().value("delayLength").toInt(), 125);
        // The next view fades in on top of the shown one.
        QCOMPARE(m_rotator->currentIndex(), 1);
        QCOMPARE(m_rotator->timeSpent(), 0);
        QCOMPARE(m_rotator->timeRemaining(), 250);
        // The last child is painted on top of its siblings with equal z, so the incoming view has
        // to be moved there for its fade to be seen.
        QVERIFY(m_rotator->childItems().last() == m_views.at(1));
        // Half of the 0.125 s fade gives an opacity of 0.5. The old view stays fully opaque below,
        // so the background doesn't shine through.
        advance(0.0625);
        QCOMPARE(shown(), QStringLiteral("1 0.5 -"));
        advance(0.0625);
        QCOMPARE(shown(), QStringLiteral("1 1 -"));
        QCOMPARE(m_rotator->timeSpent(), 0); // each period counts from the end of its fade
        advance(0.25);
        QCOMPARE(periods.size(), 2);
        QCOMPARE(shown(), QStringLiteral("- 1 0")); // the view before the last is put away
        // The fade to view 2 takes 0.125 s and its period 0.5 s. After that the rotation wraps
        // round to index 0.
        advance(0.125 + 0.5);
        QCOMPARE(periods.size(), 3);
        QCOMPARE(m_rotator->currentIndex(), 0);
    }

    void pauseFreezesThePeriodAndTheFade()
    {
        makeRotator({250, 250}, 0.25);
        QSignalSpy periods(m_rotator.get(), &ViewsRotator::update);
        m_rotator->resume();
        // If the second call added another clock connection, time would run twice as fast and
        // timeSpent() below would be 250 instead of 125.
        m_rotator->resume(); // one clock, not two
        advance(0.125);
        m_rotator->pause();
        advance(10);
        QCOMPARE(periods.size(), 0);
        QCOMPARE(m_rotator->timeSpent(), 125);
        m_rotator->resume();
        // The 125 ms from before the pause still count, so another 125 ms complete the period of
        // 250.
        advance(0.125);
        QCOMPARE(periods.size(), 1);

        advance(0.125); // half the fade
        m_rotator->pause();
        advance(10);
        QCOMPARE(shown(), QStringLiteral("1 0.5"));
        m_rotator->resume();
        advance(0.125);
        QCOMPARE(shown(), QStringLiteral("1 1"));
        advance(0.25);
        QCOMPARE(periods.size(), 2);
    }

    // A rotator placed at an entry with a one-period length of 0 shows that
    // entry for one frame; the next time round it has its own length.
    void onePeriodLength()
    {
        makeRotator({250, 500}, 0);
        QSignalSpy periods(m_rotator.get(), &ViewsRotator::update);
        // The index and the override are set before resume(), so the first period already uses
        // them.
        m_rotator->setCurrentIndex(1);
        m_rotator->setTemporaryLengthOverride(1, 0);
        m_rotator->resume();
        QCOMPARE(shown(), QStringLiteral("- 1"));
        advance(FRAME);
        QCOMPARE(periods.size(), 1);
        const QVariantMap first = periods.at(0).at(0).toMap();
        QCOMPARE(first.value("currentIndex").toInt(), 1);
        QCOMPARE(first.value("hasTemporaryOverrideLength").toBool(), true);
        QCOMPARE(first.value("temporaryOverrideLengthValue").toInt(), 0);
        advance(FRAME); // a fade of 0 s ends at the next frame
        QCOMPARE(shown(), QStringLiteral("1 1"));
        // View 0 has no override and runs its full 250 ms.
        advance(0.25);
        QCOMPARE(periods.size(), 2);
        advance(FRAME); // the fade back
        // Only 250 of the 500 ms have passed, so no third signal may come yet. The override of 0
        // was used up by the first period, and the entry's own length is back in force.
        advance(0.25);
        QCOMPARE(periods.size(), 2);
        advance(0.25);
        QCOMPARE(periods.size(), 3);
        QCOMPARE(periods.at(2).at(0).toMap().value("hasTemporaryOverrideLength").toBool(), false);
    }

    void disposeTakesTheViewsAlong()
    {
        makeRotator({250, 250}, 0.25);
        QPointer<QQuickItem> view = m_views.first();
        m_rotator->resume();
        // The unique_ptr gives up the rotator first, because dispose() ends its life and cleanup()
        // would otherwise delete it a second time. The QPointer turns null once the view is gone,
        // and the check waits in case deletion is left to the event loop.
        m_rotator.release()->dispose();
        QTRY_VERIFY(!view);
    }

    void bannerTapTracksAndOpensWebLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("tappable");
        QTest::newRow("web address") << "https://sponsor.example/page" << true;
        QTest::newRow("no link") << "" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("mail") << "mailto:a@b.example" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
    }
    void bannerTapTracksAndOpensWebLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, tappable);
        RecordingGoogleAnalyticsPlugin google;
        RecordingAmplitudePlugin amplitude;
        GoogleAnalyticsService::getInstance().setPlugin(&google);
        AmplitudeAnalyticsService::getInstance().setPlugin(&amplitude);
        QList<QUrl> opened;
        // Collects the addresses instead of starting a browser, and reports success to the caller.
        PlatformInfo::setUrlOpener([&](const QUrl &url) {
            opened.append(url);
            return true;
        });
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("/harbor-point");
        Constants::STAGE_WIDTH = 200;
        Constants::SCALE_FACTOR = 0.25;

        QQuickWindow window;
        window.resize(200, 100);
        BannerAd banner(BannerAdVO(61, "bayview-bank", 5000, 1, "Bayview Bank", link, ""));
        banner.setParentItem(window.contentItem());
        banner.setCurrentScreenName(QStringLiteral("Football/schedule"));
        QCOMPARE(banner.size(), QSizeF(200, 50));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Waits until the banner is really painted, so that the click meets a finished scene.
        QTRY_COMPARE(window.grabWindow().pixelColor(10, 10), QColor::fromRgb(BannerAd::BACKGROUND_COLOR));
        // The banner covers 200 by 50 pixels from the window's corner, so this is its centre.
        QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(100, 25));

        QCOMPARE(banner.isTappable(), tappable);
        QCOMPARE(opened.size(), tappable ? 1 : 0);
        QCOMPARE(google.events.size(), tappable ? 1 : 0);
        QCOMPARE(amplitude.events.size(), tappable ? 1 : 0);
        if (tappable) {
            QCOMPARE(opened.first(), QUrl(link));
            QCOMPARE(google.events.first().name, QStringLiteral("click"));
            const QVariantMap params = google.events.first().params;
            QCOMPARE(params.value("category").toString(), QStringLiteral("banner_ads"));
            // The label joins the prefix, the ad's id, its title and the current screen name with
            // slashes. The screen name brings a slash of its own.
            QCOMPARE(params.value("label").toString(),
                     QStringLiteral("/harbor-point/61/Bayview Bank/Football/schedule"));
            QCOMPARE(params.value("value").toInt(), 1);
            QCOMPARE(params.value("url").toString(), link);
            QCOMPARE(amplitude.events.first().name, QStringLiteral("banner_click"));
        }
        // Both plugins and the list captured by the opener are locals, so the singletons have to
        // let go of them before this function returns.
        GoogleAnalyticsService::getInstance().setPlugin(nullptr);
        AmplitudeAnalyticsService::getInstance().setPlugin(nullptr);
        PlatformInfo::setUrlOpener({});
    }
};

QTEST_MAIN(TestBannerViews)
#include "tst_bannerviews.moc"
