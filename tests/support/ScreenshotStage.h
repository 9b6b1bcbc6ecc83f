#pragma once

#include "common/ViewFactory.h"
#include "core/FrameClock.h"
#include "images/AssetManager.h"

#include <QColor>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The app's look for drawing tests: fonts and packaged textures loaded,
// views built on the engine and its pictures served. False when something
// is missing.
inline bool loadAppLook(QQmlEngine &engine)
{
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    const QString source = qEnvironmentVariable("APP_SOURCE_DIR");
    if (!AssetManager::registerFonts(source + QStringLiteral("/assets/fonts")))
        return false;
    QSignalSpy loaded(&AssetManager::instance(), &AssetManager::loaded);
    AssetManager::instance().loadFolder(source + QStringLiteral("/assets/textures/common"));
    AssetManager::instance().loadFolder(source + QStringLiteral("/assets/textures/uhd"));
    if (!QTest::qWaitFor([&] { return loaded.count() > 0 && !AssetManager::instance().isLoading(); }, 20000))
        return false;
    ViewFactory::setEngine(&engine);
    AssetManager::registerImageProvider(engine);
    return true;
}

// A shown phone-sized window (414x896) on the app's background colour.
inline bool showPhoneWindow(std::unique_ptr<QQuickWindow> &window)
{
    window = std::make_unique<QQuickWindow>();
    window->resize(414, 896);
    window->setColor(QColor(0x1F252B));
    window->show();
    return QTest::qWaitForWindowExposed(window.get());
}

// The app's look and a phone window, with the frame clock running by
// itself. Call from initTestCase(); false when something is missing.
inline bool prepareScreenshotStage(QQmlEngine &engine, std::unique_ptr<QQuickWindow> &window)
{
    FrameClock::instance().setManual(false);
    return loadAppLook(engine) && showPhoneWindow(window);
}
