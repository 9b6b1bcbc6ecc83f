#pragma once

#include "common/ViewFactory.h"
#include "core/FrameClock.h"
#include "managers/AssetManager.h"
#include "utils/CacheableTexture.h"
#include "views/AppEntry.h"

#include <QColor>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The shown 414x896 window of the page screenshot tests, with the app's
// fonts, packaged textures, views and logo cache; the frame clock runs.
struct PhoneShotWindow
{
    std::unique_ptr<CacheableTexture> logos;
    std::unique_ptr<QQuickWindow> window;

    bool start(QQmlEngine &engine)
    {
        FrameClock::instance().setManual(false);
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
        if (!AssetManager::registerFonts(source + "/assets/fonts"))
            return false;
        QSignalSpy loaded(&AssetManager::instance(), &AssetManager::loaded);
        AssetManager::instance().loadFolder(source + "/assets/textures/common");
        AssetManager::instance().loadFolder(source + "/assets/textures/uhd");
        if (!QTest::qWaitFor([&] { return loaded.count() > 0 && !AssetManager::instance().isLoading(); }, 20000))
            return false;
        ViewFactory::setEngine(&engine);
        AssetManager::registerImageProvider(engine);
        logos = std::make_unique<CacheableTexture>(&AssetManager::instance());
        AppEntry::setServices({nullptr, nullptr, logos.get(), nullptr, nullptr});
        window = std::make_unique<QQuickWindow>();
        window->resize(414, 896);
        window->setColor(QColor(0x1F252B));
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
};
