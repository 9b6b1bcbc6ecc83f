/*
 * Checks what the analytics, share and device-id wrappers hand to their platform plugins. The
 * services get recording or fake plugins, a call is made, and the recorded name and parameters are
 * compared as JSON text or plain values. Some inputs come from process-wide state, such as the
 * school data in Constants and the installed device plugin, so a test sets these before the call,
 * and the device plugin is removed again afterwards. Two further tests cover services on their
 * default plugins and what reaches the message log.
 */
#include "constants/Constants.h"
#include "platform/AnalyticsPlugins.h"
#include "platform/DeviceUtilsPlugin.h"
#include "platform/SharePlugin.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "services/ShareService.h"
#include "support/AnalyticsRecorders.h"
#include "support/PlatformFakes.h"
#include "core/Json.h"

#include <QTest>

#include <cmath>

class TestAnalytics : public QObject
{
    Q_OBJECT
private slots:
    void screenPathIsLowerCased()
    {
        RecordingGoogleAnalyticsPlugin plugin;
        GoogleAnalyticsService service(&plugin);
        // The codes must be set before the path is put together, because GOOGLE_ANALYTICS_PREFIX
        // is read at that moment. The whole path is lower-cased, prefix included, while its spaces
        // stay as they are.
        GoogleAnalyticsService::changeCodes(QStringLiteral("HeronsHigh"));
        service.trackScreenView(Constants::GOOGLE_ANALYTICS_PREFIX
                                + QStringLiteral("/sports/Boys Soccer/Schedule/Varsity/"));
        QCOMPARE(plugin.screens, QStringList{QStringLiteral("heronshigh/sports/boys soccer/schedule/varsity/")});
    }

    void appEvent_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("value");
        QTest::addColumn<QVariantMap>("extra");
        QTest::addColumn<QString>("params");

        // NaN marks an event without a value. As the rows show, it is left out of the parameters
        // just like a value of 0.
        const double none = std::nan("");
        QTest::newRow("label and value") << "p/1/Ad" << 3.0 << QVariantMap{}
                                         << R"({"category":"banner_ads","label":"p/1/Ad","value":3})";
        QTest::newRow("value 0 and empty label left out")
            << "" << 0.0 << QVariantMap{} << R"({"category":"banner_ads"})";
        QTest::newRow("no value") << "x" << none << QVariantMap{} << R"({"category":"banner_ads","label":"x"})";
        // Extras are merged over the standard fields: the given category "banner_ads" gives way to
        // "other", while the label, which no extra names, stays "x".
        QTest::newRow("extras override")
            << "x" << none << QVariantMap{{"category", "other"}, {"url", "https://a.example"}, {"nonInteraction", true}}
            << R"({"category":"other","label":"x","nonInteraction":true,"url":"https://a.example"})";
    }
    void appEvent()
    {
        QFETCH(QString, label);
        QFETCH(double, value);
        QFETCH(QVariantMap, extra);
        QFETCH(QString, params);

        RecordingGoogleAnalyticsPlugin plugin;
        GoogleAnalyticsService service(&plugin);
        service.trackAppEvent(QStringLiteral("banner_ads"), QStringLiteral("Impression"), label, value, extra);
        QCOMPARE(plugin.events.size(), 1);
        QCOMPARE(plugin.events.first().name, QStringLiteral("Impression"));
        // A QVariantMap keeps its keys sorted, so the expected texts list them alphabetically and
        // the comparison does not depend on insertion order.
        QCOMPARE(QString::fromUtf8(Json::stringify(plugin.events.first().params)), params);
    }

    void timings()
    {
        RecordingGoogleAnalyticsPlugin plugin;
        GoogleAnalyticsService service(&plugin);
        // Without a label and extras the parameters hold just category and time_took; there is no
        // empty event_label. The third argument becomes the name of the event.
        service.trackAppTimings(QStringLiteral("User_Engagement"), 12, QStringLiteral("time_in_the_app"));
        service.trackAppTimings(QStringLiteral("banner_ads"), 3000, QStringLiteral("Banner_Duration"),
                                QStringLiteral("p/1/Ad"),
                                {{QStringLiteral("url"), QStringLiteral("https://a.example")}});
        QCOMPARE(plugin.events.size(), 2);
        QCOMPARE(plugin.events[0].name, QStringLiteral("time_in_the_app"));
        const QString app = R"({"category":"User_Engagement","time_took":12})";
        const QString banner =
            R"({"category":"banner_ads","event_label":"p/1/Ad","time_took":3000,"url":"https://a.example"})";
        QCOMPARE(QString::fromUtf8(Json::stringify(plugin.events[0].params)), app);
        QCOMPARE(QString::fromUtf8(Json::stringify(plugin.events[1].params)), banner);
    }

    void amplitudeEvents()
    {
        // The slug is the source of the "school" value in the user properties and in the screen
        // view, so it is set before the service is used.
        Constants::APP_DATA = {{QStringLiteral("slug"), QStringLiteral("herons")}};
        RecordingAmplitudePlugin plugin;
        AmplitudeAnalyticsService service(&plugin);
        QVERIFY(!service.isInitialized());
        service.initialize(QStringLiteral("amp-key"));
        QVERIFY(service.isInitialized());
        QCOMPARE(plugin.key, QStringLiteral("amp-key"));

        // The id may be a number but reaches the plugin as text, "77". A null QVariant clears it
        // to an empty string.
        service.setUserId(77);
        QCOMPARE(plugin.userId, QStringLiteral("77"));
        QCOMPARE(plugin.userProperties, (QVariantMap{{QStringLiteral("school"), QStringLiteral("herons")}}));
        service.setUserId(QVariant());
        QCOMPARE(plugin.userId, QString());

        const BannerAdVO ad(5, QStringLiteral("Pizza"), 3000, 1, QStringLiteral("Pizza Place"),
                            QStringLiteral("https://pizza.example"));
        service.logScreenView(QStringLiteral("Herons Soccer"));
        // Durations travel as text, and a duration of 0 is still sent as "0", unlike the zero
        // value that the Google events drop. The banner name is the ad's title "Pizza", not "Pizza
        // Place", and only the click carries the link.
        service.logBannerView(ad, 2999);
        service.logBannerClick(ad, 0);
        QCOMPARE(plugin.events.size(), 3);
        const QStringList expected{
            R"(screen_view {"school":"herons","screen":"Herons Soccer"})",
            R"(banner_view {"banner":"Pizza","duration":"2999"})",
            R"(banner_click {"banner":"Pizza","duration":"0","href":"https://pizza.example"})",
        };
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(plugin.events[i].name + QStringLiteral(" ")
                         + QString::fromUtf8(Json::stringify(plugin.events[i].params)),
                     expected[i]);
    }

    // Built without a plugin argument, the services fall back to their default ones. Nothing is
    // asserted for the Google calls beyond their returning normally.
    void desktopReportsNothingButInitialises()
    {
        AmplitudeAnalyticsService amplitude;
        amplitude.initialize(QStringLiteral("k"));
        QVERIFY(amplitude.isInitialized());
        GoogleAnalyticsService google;
        google.trackScreenView(QStringLiteral("/x/"));
        google.trackAppEvent(QStringLiteral("c"), QStringLiteral("a"));
    }

    // The log travels with diagnostics: the user id and the device
    // identifier never reach it, on any path that handles them.
    void idsStayOutOfTheLog_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("user id to the product analytics") << "amplitude";
        QTest::newRow("user id cleared") << "amplitude cleared";
        QTest::newRow("device identifier") << "device";
    }
    void idsStayOutOfTheLog()
    {
        QFETCH(QString, path);
        // A message handler is a plain function pointer, so the lambda cannot capture anything and
        // the list has to be static. It outlives a data row and is therefore cleared at the start
        // of each.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &text) { messages << text; });
        // The same digits serve as user id and as the tail of the device identifier, so one search
        // covers every path.
        const QString secret = QStringLiteral("8675309");
        if (path.startsWith("amplitude")) {
            AmplitudeAnalyticsService service; // the desktop plugin: it logs what it would send
            service.setUserId(secret);
            if (path.endsWith("cleared"))
                service.setUserId(QVariant());
        } else {
            FakeDeviceUtilsPlugin device;
            device.idfv = QStringLiteral("IDFV-") + secret;
            setDeviceUtilsPlugin(&device);
            QCOMPARE(getDeviceIdfv(), device.idfv);
            // The fake lives on this stack frame, so the global pointer to it must be cleared
            // before the block ends.
            setDeviceUtilsPlugin(nullptr);
        }
        // The previous handler is put back before the messages are checked, so that failure output
        // goes to the test log and not into the list.
        qInstallMessageHandler(previous);
        // An empty log would let the search below pass without testing anything, so the amplitude
        // paths must have logged something. The device path may stay silent.
        QVERIFY(!messages.isEmpty() || path == "device");
        for (const QString &message : std::as_const(messages))
            QVERIFY2(!message.contains(secret), qPrintable(message));
    }

    void shareAndDeviceId()
    {
        FakeSharePlugin sharePlugin;
        ShareService share(&sharePlugin);
        QImage picture(4, 4, QImage::Format_RGB32);
        share.sendGenericMessageWithImage(picture);
        QCOMPARE(sharePlugin.shares.size(), 1);
        QCOMPARE(sharePlugin.shares.first().message, QString());
        sharePlugin.finish(QStringLiteral("cancelled")); // only logged

        // A plugin that reports no support must not be asked to share at all.
        FakeSharePlugin unsupported;
        unsupported.supported = false;
        ShareService none(&unsupported);
        none.sendGenericMessageWithImage(picture);
        QVERIFY(unsupported.shares.isEmpty());

        // With no plugin installed the identifier is a null string, not merely an empty one. This
        // also relies on earlier tests having removed their fake.
        QVERIFY(getDeviceIdfv().isNull());
        FakeDeviceUtilsPlugin device;
        device.idfv = QStringLiteral("ABCD-1234");
        setDeviceUtilsPlugin(&device);
        QCOMPARE(getDeviceIdfv(), QStringLiteral("ABCD-1234"));
        setDeviceUtilsPlugin(nullptr);
        QVERIFY(getDeviceIdfv().isNull());
    }
};

// No window is opened here and QImage works without a GUI application, so a core application is
// enough.
QTEST_GUILESS_MAIN(TestAnalytics)
#include "tst_analytics.moc"
