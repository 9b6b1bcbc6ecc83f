#pragma once

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "core/FrameClock.h"
#include "core/Stage.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "platform/PlatformInfo.h"
#include "support/SampleServer.h"
#include "utils/Shared_Object.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QUrl>

// The sample web service's answers as the drawer, the welcome screen and the
// pickers read them, a scratch key-value store, a hand-driven frame clock,
// and recorders of the stage events and the addresses opened outside.
struct DrawerFixture
{
    SampleServer server;
    QTemporaryDir storage;
    QObject owner;
    QList<QVariantMap> clicks;
    QList<QVariantMap> schoolPicks;
    QList<QUrl> opened;

    bool start()
    {
        if (!server.isRunning() || !storage.isValid())
            return false;
        PlatformInfo::setAppStorageDir(storage.path());
        Shared_Object::setStorageDir(storage.path());
        FrameClock::instance().setManual(true);
        PlatformInfo::setUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
        Stage::instance().addEventListener(CommonFunctions::BUTTON_CLICKED, &owner,
                                           [this](const StageEvent &e) { clicks << e.data.toMap(); });
        Stage::instance().addEventListener(QStringLiteral("SchoolIDSelected"), &owner,
                                           [this](const StageEvent &e) { schoolPicks << e.data.toMap(); });
        return true;
    }

    // Launch state at phone size, signed out, no favourites.
    void reset()
    {
        Constants::resetToDefaults();
        Constants::STAGE_WIDTH = 414;
        Constants::STAGE_HEIGHT = 896;
        Constants::SCALE_FACTOR = 414.0 / 1242;
        Constants::INTERNAL_HEADER_2_HEIGHT = 140 * Constants::SCALE_FACTOR;
        Constants::BASE_URL_FOR_POST = server.baseUrl();
        for (const char *key : {"isLogin", "firstName", "lastName"})
            Shared_Object::updateOther(QLatin1String(key), QVariant());
        NotificationsModel::resetInstance();
        SportsLevelsModel::resetInstance();
        clicks.clear();
        schoolPicks.clear();
        opened.clear();
    }

    QVariant answer(const QString &action, const QString &params = {})
    {
        return server.getAction(action, params).json().toVariant();
    }
    // The demo school's app data, as the frame keeps it.
    QVariantMap appData()
    {
        return answer(QStringLiteral("getAppData")).toMap().value(QStringLiteral("appData")).toMap();
    }
    // The favourites of the demo account with two (football and volleyball varsity).
    bool loadFavourites()
    {
        server.bearer = server.demoSession(9002);
        const QVariant list =
            answer(QStringLiteral("getList"), QStringLiteral("notification_groups=true&user_id=9002"));
        server.bearer.clear();
        return NotificationsModel::getInstance().setNotificationSettingsList(
            list.toMap().value(QStringLiteral("notification_list")));
    }
    void loadSchools()
    {
        Constants::SCHOOL_LIST_DATA = CommonFunctions().processSchoolListData(answer(QStringLiteral("getSchools")));
    }
};
