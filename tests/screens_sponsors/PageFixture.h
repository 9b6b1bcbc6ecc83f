#pragma once

#include "common/Alert.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/PopUpManager.h"
#include "platform/PlatformInfo.h"
#include "support/AlertRecorder.h"
#include "support/SampleServer.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "utils/Webservice.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The sample web service with the shared client pointed at it, a response
// cache in a scratch folder, recorded alerts and a hand-driven frame clock.
struct PageFixture
{
    SampleServer server;
    QTemporaryDir storage;
    QQmlEngine engine;
    QQuickItem layer;
    RecordingAlertPresenter alerts;
    std::unique_ptr<TextFileManager> cache;

    bool start()
    {
        if (!server.isRunning() || !storage.isValid())
            return false;
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir(storage.path());
        Constants::BASE_URL_FOR_POST = server.baseUrl();
        layer.setSize({414, 896});
        PopUpManager::instance().setLayer(&layer, &engine);
        setAlertPresenter(&alerts);
        cache = std::make_unique<TextFileManager>(storage.path());
        Webservice::Init(cache.get());
        FrameClock::instance().setManual(true);
        return true;
    }

    // Each case starts from launch state with an empty response cache.
    void reset()
    {
        Constants::resetToDefaults();
        Constants::BASE_URL_FOR_POST = server.baseUrl();
        Constants::BASE_URL = server.baseUrl() + "?school_id=1&api_key=demo-app-key&action=";
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        server.reset();
        cache->eraseSavedDataFiles();
        alerts.alerts.clear();
    }

    int requestCount(const QString &action) { return int(server.requests(action).size()); }
};
