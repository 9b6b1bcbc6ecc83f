#pragma once

#include "common/ViewFactory.h"
#include "screens/content/ContentScreen.h"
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

#include <functional>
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

    // Shows `page` `height` high, waits for its answer (and `ready`), saves the
    // window as <name>-screenshot.png in the build folder, then disposes and
    // deletes the page. A page not ready in time gives a null picture.
    QImage shoot(ContentScreen *page, const QString &name, double height = 896,
                 const std::function<bool()> &ready = {})
    {
        page->setParentItem(window->contentItem());
        page->setSize({414, height});
        page->initialize();
        QImage shot;
        if (QTest::qWaitFor([&] { return !page->isListening() && (!ready || ready()); }, 20000)) {
            QTest::qWait(1500); // pictures
            shot = window->grabWindow();
        } else {
            qWarning("%s: not ready in time", qPrintable(name));
        }
        shot.save(qEnvironmentVariable("APP_BINARY_DIR") + QLatin1Char('/') + name + QStringLiteral("-screenshot.png"));
        page->dispose();
        delete page;
        return shot;
    }
};
