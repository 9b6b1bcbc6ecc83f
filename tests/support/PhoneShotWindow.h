#pragma once

#include "ScreenshotStage.h"
#include "utils/CacheableTexture.h"
#include "views/AppEntry.h"

#include <memory>

// The screenshot stage plus the logo cache that pages with school logos read.
struct PhoneShotWindow
{
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<QQuickWindow> window;

    bool start(QQmlEngine &engine)
    {
        FrameClock::instance().setManual(false);
        if (!loadAppLook(engine))
            return false;
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
        return showPhoneWindow(window);
    }
};
