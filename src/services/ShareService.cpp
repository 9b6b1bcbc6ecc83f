/*
 * Passes a picture to the share plugin in effect: the one given to the constructor while that
 * object lives, otherwise the service's own desktop one. Support is asked again at every send, so
 * without it the picture is silently dropped.
 */
#include "services/ShareService.h"

#include "core/Logger.h"

namespace {
const Logger logger("ShareService");
}

ShareService &ShareService::getInstance()
{
    static ShareService instance;
    return instance;
}

ShareService::ShareService(SharePlugin *plugin)
    : m_plugin(plugin)
    , m_desktop(std::make_unique<DesktopSharePlugin>())
{
    if (this->plugin().isSupported())
        QObject::connect(&this->plugin(), &SharePlugin::outcome,
                         [](const QString &what) { logger.debug(QStringLiteral("Share {0}"), what); });
    else
        logger.warn(QStringLiteral("Sharing not active. Sharing only works on iOS or Android."));
}

SharePlugin &ShareService::plugin() const
{
    return m_plugin ? *m_plugin : *m_desktop;
}

void ShareService::sendGenericMessageWithImage(const QImage &bmpData)
{
    if (plugin().isSupported())
        plugin().share(QString(), bmpData);
}
