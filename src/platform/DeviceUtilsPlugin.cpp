/*
 * Keeps one process-wide pointer to the plug-in in use, which starts at a built-in desktop object.
 */
#include "platform/DeviceUtilsPlugin.h"

#include "core/Logger.h"

namespace {
const Logger logger("getDeviceIdfv");
DesktopDeviceUtilsPlugin desktopPlugin;
DeviceUtilsPlugin *currentPlugin = &desktopPlugin;
} // namespace

DeviceUtilsPlugin &deviceUtilsPlugin()
{
    return *currentPlugin;
}

void setDeviceUtilsPlugin(DeviceUtilsPlugin *plugin)
{
    // Never null after this, so readers need no check. The plug-in is not owned and must outlive
    // its use here.
    currentPlugin = plugin ? plugin : &desktopPlugin;
}

QString getDeviceIdfv()
{
    if (!currentPlugin->isSupported()) {
        logger.warn(QStringLiteral("could not get device IDFV. Device Utils not supported"));
        return {};
    }
    // The identifier itself stays out of the log.
    return currentPlugin->identifierForVendor();
}
