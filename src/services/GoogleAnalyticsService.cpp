/*
 * Builds event names and parameter maps for screens, app events and timings and gives them to an
 * analytics plug-in. plugin() chooses between the handed-in plug-in and the desktop one on each
 * call, so setPlugin() acts from the next event on. The prefix set by changeCodes() lives in
 * Constants, shared by the whole program, and is not added to the path here.
 */
#include "services/GoogleAnalyticsService.h"

#include "constants/Constants.h"
#include "core/Json.h"
#include "core/Logger.h"

#include <cmath>

namespace {
const Logger logger("GoogleAnalyticsService");

// insert() replaces an existing entry, and both callers add the extras last, so an extra named
// "category" overrides the category argument.
void addExtras(QVariantMap &params, const QVariantMap &extraParams)
{
    for (auto it = extraParams.cbegin(); it != extraParams.cend(); ++it)
        params.insert(it.key(), it.value());
}
} // namespace

GoogleAnalyticsService &GoogleAnalyticsService::getInstance()
{
    static GoogleAnalyticsService instance;
    return instance;
}

GoogleAnalyticsService::GoogleAnalyticsService(GoogleAnalyticsPlugin *plugin)
    : m_desktop(std::make_unique<DesktopGoogleAnalyticsPlugin>())
{
    m_plugin = plugin;
    announce();
}

void GoogleAnalyticsService::setPlugin(GoogleAnalyticsPlugin *plugin)
{
    m_plugin = plugin;
    announce();
}

void GoogleAnalyticsService::announce()
{
    if (plugin().isSupported())
        logger.info(QStringLiteral("Analytics service is ready"));
    else
        logger.warn(QStringLiteral("Analytics service is not supported on this platform"));
}

GoogleAnalyticsPlugin &GoogleAnalyticsService::plugin() const
{
    return m_plugin ? *m_plugin : *m_desktop;
}

void GoogleAnalyticsService::changeCodes(const QString &gaprefix)
{
    Constants::GOOGLE_ANALYTICS_PREFIX = gaprefix;
}

void GoogleAnalyticsService::trackScreenView(const QString &screenName)
{
    // Lower case makes spellings of one screen count as one path: "Home/News" and "home/news" both
    // become "home/news".
    const QString path = screenName.toLower();
    logger.info(QStringLiteral("trackScreenView: {0}"), path);
    plugin().setCurrentScreen(path);
}

void GoogleAnalyticsService::trackAppEvent(const QString &category, const QString &action, const QString &label,
                                           double value, const QVariantMap &extraParams)
{
    QVariantMap params{{QStringLiteral("category"), category}};
    // NaN is the default and means no value was given. Zero is left out as well, so 0 yields no
    // "value" entry while 2.5 or -1 does.
    if (!std::isnan(value) && value != 0)
        params.insert(QStringLiteral("value"), value);
    if (!label.isEmpty())
        params.insert(QStringLiteral("label"), label);
    addExtras(params, extraParams);
    logger.info(QStringLiteral("trackAppEvent: {0} {1}"), action, QString::fromUtf8(Json::stringify(params)));
    plugin().logEvent(action, params);
}

void GoogleAnalyticsService::trackAppTimings(const QString &category, qint64 timeTook, const QString &nameOfEvent,
                                             const QString &labelForTimedEvent, const QVariantMap &extraParams)
{
    // Unlike the value of an app event, a time of 0 is still sent. The label goes under
    // "event_label" here, not "label".
    QVariantMap params{{QStringLiteral("category"), category}, {QStringLiteral("time_took"), timeTook}};
    if (!labelForTimedEvent.isEmpty())
        params.insert(QStringLiteral("event_label"), labelForTimedEvent);
    addExtras(params, extraParams);
    plugin().logEvent(nameOfEvent, params);
}
