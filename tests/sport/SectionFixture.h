#pragma once

// A frame on an app entry at phone size whose first screen is the sport
// section, with the services the section reads and analytics recorded.

#include "common/CommonFunctions.h"
#include "common/LoadingScreen.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/Stage.h"
#include "gadgets/BroltTabBar.h"
#include "images/AssetManager.h"
#include "managers/RouteManager.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/FrameFakes.h"
#include "support/FrameFixture.h"
#include "utils/EmailableTraceTarget.h"
#include "utils/Shared_Object.h"
#include "utils/TextFileManager.h"
#include "views/AppEntry.h"
#include "views/frame/DrawersContainer.h"
#include "screens/frame/OuterFrame.h"
#include "views/frame/ScreenNavigator.h"
#include "screens/sport/AppEntryInternal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

struct SectionFixture : FrameFixture
{
    // Before each case: a phone-sized stage and the sport "Football" selected.
    void reset()
    {
        resetStage();
        Constants::SCALE_FACTOR = 414.0 / 1242;
        Constants::INTERNAL_FOOTER_HEIGHT = 190 * Constants::SCALE_FACTOR;
        Constants::SELECTED_SPORT = "Football";
        Constants::SELECTED_SPORT_ID = 1;
        Shared_Object::updateOther("isFirstTime", false);
        RouteManager::resetInstance();
        makeEntry();
    }

    void tearDown()
    {
        dropEntry();
        RouteManager::resetInstance();
        NotificationsModel::resetInstance();
    }

    // Builds the frame, whose first screen is a sport section.
    AppEntryInternal *build()
    {
        frame = new OuterFrame(entry.get());
        frame->setViewerFactory(std::make_unique<RecordingViewers>(&opened));
        frame->SetupScreen();
        return section();
    }

    AppEntryInternal *section() const
    {
        return frame ? qobject_cast<AppEntryInternal *>(frame->navigator()->activeScreen()) : nullptr;
    }

    static void click(const QString &name, QVariantMap data = {})
    {
        data.insert("btnName", name);
        Stage::instance().dispatchEvent("buttonClicked", data);
    }
};
