/*
 * Builds an app entry on top of real services and recording analytics. Call setUp() once, then
 * resetStage(), makeEntry() and dropEntry() around each case. The app's shared objects receive the
 * addresses of members here, so the fixture must outlive their use.
 */
#pragma once

// A frame's app entry at phone size with the services the frame reads,
// analytics and opened viewers recorded.

#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "gadgets/BroltTabBar.h"
#include "images/AssetManager.h"
#include "models/SportsLevelsModel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/FrameFakes.h"
#include "utils/EmailableTraceTarget.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "views/AppEntry.h"
#include "screens/frame/OuterFrame.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

struct FrameFixture
{
    QTemporaryDir dir;
    // Release it through dropEntry(): members are destroyed in reverse order, so the services
    // declared below would otherwise go first.
    std::unique_ptr<AppEntry> entry;
    QPointer<OuterFrame> frame;
    LoadingScreen loading;
    std::unique_ptr<TextFileManager> files;
    AssetManager assets;
    CommonFunctions functions;
    ScreenViewRecorder analytics;
    QList<RecordingViewers::Opened> opened;

    // Runs pending deleteLater() calls at once, for all objects, without waiting for an event
    // loop.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Once per test executable.
    void setUp()
    {
        EmailableTraceTarget::install();
        FrameClock::instance().setManual(true);
        Shared_Object::setStorageDir(dir.path());
        files = std::make_unique<TextFileManager>(dir.path());
        // The null slot is the logo cache; cases run without one.
        AppEntry::setServices({&assets, &functions, nullptr, &loading, files.get()});
        BroltTabBar::loadingScreen = &loading;
        AmplitudeAnalyticsService::getInstance().setPlugin(&analytics);
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
    }

    // Before each case: defaults on a phone-sized stage of school 1.
    static void resetStage()
    {
        Constants::resetToDefaults();
        Constants::SCHOOL_ID = "1";
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
    }

    // A new app entry, the recorders emptied.
    void makeEntry()
    {
        entry = std::make_unique<AppEntry>();
        // The same size as resetStage() stores in Constants; change both together.
        entry->setSize({414, 896});
        // Cleared after construction, so whatever building the entry reported does not count
        // towards the case.
        analytics.amplitudeScreens.clear();
        analytics.paths.clear();
        opened.clear();
        EmailableTraceTarget::clearLogOutput();
    }

    // The order matters: the loader is removed while the entry still exists, deferred deletes run
    // once it is gone, and the shared model is reset last, when the entry's objects no longer need
    // it.
    void dropEntry()
    {
        if (loading.isLoadingScreenActive())
            loading.RemoveLoader(nullptr);
        entry.reset();
        flushDeletes();
        SportsLevelsModel::resetInstance();
    }
};
