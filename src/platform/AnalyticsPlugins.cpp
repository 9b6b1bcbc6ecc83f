/*
 * Formats analytics calls as info lines in the log; event parameters and user properties pass
 * through asText() first, which makes them one JSON text per line.
 */
#include "platform/AnalyticsPlugins.h"

#include "core/Json.h"
#include "core/Logger.h"

namespace {
// Both plug-ins write through this logger, so their event lines look the same.
const Logger logger("DesktopAnalytics");

QString asText(const QVariantMap &values)
{
    // The JSON is decoded as UTF-8, which keeps accented names readable.
    return QString::fromUtf8(Json::stringify(values));
}
} // namespace

void DesktopGoogleAnalyticsPlugin::setCurrentScreen(const QString &path)
{
    logger.info(QStringLiteral("screen {0}"), path);
}

void DesktopGoogleAnalyticsPlugin::logEvent(const QString &name, const QVariantMap &params)
{
    logger.info(QStringLiteral("event {0} {1}"), name, asText(params));
}

// The id itself stays out of the log, which travels with diagnostics.
void DesktopAmplitudePlugin::setUserId(const QString &userId)
{
    logger.info(userId.isEmpty() ? QStringLiteral("user id cleared") : QStringLiteral("user id set"));
}

void DesktopAmplitudePlugin::setUserProperties(const QVariantMap &properties)
{
    logger.info(QStringLiteral("user properties {0}"), asText(properties));
}

void DesktopAmplitudePlugin::logEvent(const QString &name, const QVariantMap &properties)
{
    logger.info(QStringLiteral("event {0} {1}"), name, asText(properties));
}
