/*
 * Turns user changes, screen views and banner views and clicks into calls on an analytics plug-in.
 * Everything goes through plugin(), which picks the handed-in plug-in or the built-in desktop one
 * at the moment of the call. setPlugin() therefore takes effect at once, but it does not repeat
 * initialize() or setUserId() on the new plug-in.
 */
#include "services/AmplitudeAnalyticsService.h"

#include "constants/Constants.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"

namespace {
const Logger logger("AmplitudeAnalyticsService");
}

AmplitudeAnalyticsService &AmplitudeAnalyticsService::getInstance()
{
    static AmplitudeAnalyticsService instance;
    return instance;
}

AmplitudeAnalyticsService::AmplitudeAnalyticsService(AmplitudePlugin *plugin)
    : m_plugin(plugin)
    , m_desktop(std::make_unique<DesktopAmplitudePlugin>())
{
    // Runs in the body because plugin() may need m_desktop, which must be constructed by then.
    announce();
}

void AmplitudeAnalyticsService::setPlugin(AmplitudePlugin *plugin)
{
    m_plugin = plugin;
    announce();
}

void AmplitudeAnalyticsService::announce()
{
    if (plugin().isSupported())
        logger.info(QStringLiteral("Amplitude Anaylitics service is ready"));
    else
        logger.warn(QStringLiteral("Amplitude analytics is not supported on this platform"));
}

AmplitudePlugin &AmplitudeAnalyticsService::plugin() const
{
    return m_plugin ? *m_plugin : *m_desktop;
}

QString AmplitudeAnalyticsService::school()
{
    // Read from APP_DATA on every use rather than stored, so a changed slug shows in the next
    // event.
    return Toolbelt::textForm(Constants::APP_DATA.value(QStringLiteral("slug")));
}

void AmplitudeAnalyticsService::initialize(const QString &key)
{
    plugin().initialize(key);
    m_initialized = true;
}

void AmplitudeAnalyticsService::setUserId(const QVariant &id)
{
    // An id without a value becomes an empty QString, which is how sign-out reaches the plug-in.
    const QString userId = Toolbelt::hasValue(id, true) ? Toolbelt::textForm(id) : QString();
    plugin().setUserId(userId);
    // The school is a property of the user here, so it is set again with every change of id.
    plugin().setUserProperties({{QStringLiteral("school"), school()}});
}

void AmplitudeAnalyticsService::logScreenView(const QString &screen)
{
    logger.info(QStringLiteral("logScreenView: {0}"), screen);
    plugin().logEvent(QStringLiteral("screen_view"),
                      {{QStringLiteral("screen"), screen}, {QStringLiteral("school"), school()}});
}

void AmplitudeAnalyticsService::logBannerView(const BannerAdVO &vo, qint64 duration)
{
    // The duration travels as text: 1500 is sent as "1500". Banner events carry no school of their
    // own, unlike screen views.
    plugin().logEvent(QStringLiteral("banner_view"), {{QStringLiteral("banner"), vo.banner()},
                                                      {QStringLiteral("duration"), QString::number(duration)}});
}

void AmplitudeAnalyticsService::logBannerClick(const BannerAdVO &vo, qint64 duration)
{
    plugin().logEvent(QStringLiteral("banner_click"), {{QStringLiteral("banner"), vo.banner()},
                                                       {QStringLiteral("duration"), QString::number(duration)},
                                                       {QStringLiteral("href"), vo.link()}});
}
