#pragma once

#include <QString>

// The device-utilities plug-in: the identifier for vendor.
class DeviceUtilsPlugin
{
public:
    virtual ~DeviceUtilsPlugin() = default;
    virtual bool isSupported() const = 0;
    virtual QString identifierForVendor() const = 0;
};

// No identifier for vendor on the desktop: start-up uses its fallback id.
class DesktopDeviceUtilsPlugin : public DeviceUtilsPlugin
{
public:
    bool isSupported() const override { return false; }
    QString identifierForVendor() const override { return {}; }
};

// The plug-in in use; nullptr restores the desktop one.
DeviceUtilsPlugin &deviceUtilsPlugin();
void setDeviceUtilsPlugin(DeviceUtilsPlugin *plugin);

// The device's identifier for vendor, or a null text where there is none.
QString getDeviceIdfv();
