#pragma once

#include "platform/SharePlugin.h"

#include <QImage>
#include <QPointer>

#include <memory>

// Opens the system share sheet with a picture, where there is one.
class ShareService
{
public:
    static ShareService &getInstance();
    // plugin: not owned; nullptr uses the desktop one.
    explicit ShareService(SharePlugin *plugin = nullptr);

    // The outcome is not reported back.
    void sendGenericMessageWithImage(const QImage &bmpData);

private:
    SharePlugin &plugin() const;

    QPointer<SharePlugin> m_plugin;
    std::unique_ptr<DesktopSharePlugin> m_desktop;
};
