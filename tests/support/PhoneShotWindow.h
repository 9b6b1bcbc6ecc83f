#pragma once

#include "ScreenshotStage.h"
#include "screens/content/ContentScreen.h"
#include "images/CacheableTexture.h"
#include "views/AppEntry.h"

#include <functional>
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

    // Shows `page` `height` high, waits for its answer (and `ready`), saves the
    // window as <name>-screenshot.png in the build folder, then disposes and
    // deletes the page. A page not ready in time gives a null picture.
    QImage shoot(ContentScreen *page, const QString &name, double height = 896, const std::function<bool()> &ready = {})
    {
        page->setParentItem(window->contentItem());
        page->setSize({414, height});
        page->initialize();
        QImage shot;
        if (QTest::qWaitFor([&] { return !page->property("listening").toBool() && (!ready || ready()); }, 20000)) {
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
