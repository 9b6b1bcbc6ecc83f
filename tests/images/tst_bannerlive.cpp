/*
 * Runs a header's banner slot from end to end: ads are fetched from the SampleServer, reach
 * BannerAdsRotatorManager and appear as a ViewsRotator inside BroltInternalHeader. The test
 * functions share singletons that initTestCase() sets up once, so their order counts: the first
 * one fills the manager, and the second disposes of it before starting over. Network answers are
 * awaited with the QTRY macros, while the rotation moves only when the test advances FrameClock by
 * hand.
 */
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "gadgets/BannerAd.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/ViewsRotator.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "gadgets/BannerAdsSource.h"
#include "platform/AnalyticsPlugins.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/AnalyticsRecorders.h"
#include "support/SampleServer.h"
#include "images/ImageLoader.h"
#include "utils/Shared_Object.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The headers' banner slot on the real banner manager, fed by the sample
// web service's ads.
class TestBannerLive : public QObject
{
    Q_OBJECT

    SampleServer m_sample;
    QTemporaryDir m_dir;
    RecordingAmplitudePlugin m_amplitude;

    // Each child of the rotator has to be a BannerAd, because the result of the cast is used
    // without a check.
    static QStringList titles(const ViewsRotator *rotator)
    {
        QStringList out;
        for (int i = 0; i < rotator->count(); ++i)
            out.append(qobject_cast<BannerAd *>(rotator->childAt(i))->vo().title());
        return out;
    }
    // An empty rotator gives true as well, so the test compares the titles first to prove that ads
    // are there.
    static bool picturesShown(const ViewsRotator *rotator)
    {
        for (int i = 0; i < rotator->count(); ++i)
            if (!qobject_cast<BannerAd *>(rotator->childAt(i))->imageLoader()->hasPicture())
                return false;
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_sample.isRunning(), qPrintable(m_sample.errorText()));
        Shared_Object::setStorageDir(m_dir.path());
        Constants::BASE_URL = m_sample.baseUrl() + QStringLiteral("?school_id=1&api_key=demo-app-key&action=");
        AmplitudeAnalyticsService::getInstance().setPlugin(&m_amplitude);
        FrameClock::instance().setManual(true);
        BannerAdsSource::install();
    }

    void headerTakesTheRotationWhenAdsArrive()
    {
        BroltInternalHeader header;
        header.showBanner(QStringLiteral("Football/sports-home"));
        QVERIFY(!header.adView()); // no ads yet: the request waits

        BannerAdsRotatorManager &manager = BannerAdsRotatorManager::getInstance();
        manager.init();
        QTRY_VERIFY(header.adView());
        auto *rotator = qobject_cast<ViewsRotator *>(header.adView());
        QVERIFY(rotator);
        // The header holds the manager's own rotator, not a second one built from the same ads.
        QCOMPARE(rotator, manager.property("viewInstance").value<QQuickItem *>());
        QVERIFY(header.bannerSlotShown());
        QCOMPARE(titles(rotator), (QStringList{"Harbor Pizza", "Bayview Community Bank", "Tide Sporting Goods"}));
        QCOMPARE(rotator->childAt(0)->property("currentScreenName").toString(), QStringLiteral("Football/sports-home"));
        QVERIFY(!qobject_cast<BannerAd *>(rotator->childAt(0))->isTappable()); // no link
        QVERIFY(qobject_cast<BannerAd *>(rotator->childAt(1))->isTappable());
        QTRY_VERIFY(picturesShown(rotator));

        // A second header continues the rotation with the pictures at hand.
        m_amplitude.events.clear();
        FrameClock::instance().advance(4.0);
        FrameClock::instance().advance(0.0);
        QCOMPARE(m_amplitude.events.size(), 1);
        QCOMPARE(m_amplitude.events.first().name, QStringLiteral("banner_view"));
        // The first header is still alive here. The new one gets a rotator of its own that takes
        // over at the same index, and the old rotator stops, so the two don't run side by side.
        // The checks don't wait, so the view and its pictures must be there when showBanner()
        // returns.
        BroltInternalHeader next;
        next.showBanner(QStringLiteral("Football/news-home"));
        auto *continued = qobject_cast<ViewsRotator *>(next.adView());
        QVERIFY(continued && continued != rotator);
        QVERIFY(picturesShown(continued));
        QVERIFY(!rotator->isRunning());
        QVERIFY(continued->isRunning());
        QCOMPARE(continued->currentIndex(), rotator->currentIndex());
    }

    // After a school change a new manager's answers still reach the headers.
    void answersOfANewManagerReachTheHeaders()
    {
        // A manager that already has ads fills a header at once, as the second header above shows.
        // Disposing of it first makes this header wait for an answer again.
        BannerAdsRotatorManager::dispose();
        BroltInternalHeader header;
        header.showBanner(QStringLiteral("sponsor-detail"));
        QVERIFY(!header.adView());
        BannerAdsRotatorManager::getInstance().init();
        QTRY_VERIFY(header.adView());
    }
};

QTEST_MAIN(TestBannerLive)
#include "tst_bannerlive.moc"
