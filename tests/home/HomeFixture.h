#pragma once

#include "support/AnalyticsRecorders.h"
#include "screens_sponsors/PageFixture.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "managers/ScheduleDataProcessor.h"
#include "models/NotificationsModel.h"
#include "models/SportsLevelsModel.h"
#include "platform/AnalyticsPlugins.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantList>

// The sample service and a sport picked in the shared selection, as the
// sport section leaves it before its pages load.
struct HomeFixture : PageFixture
{
    RecordingGoogleAnalyticsPlugin analytics;
    RecordingAmplitudePlugin amplitude;
    // Every "buttonClicked" sent.
    QVariantList commands;
    QObject listener;

    bool startAll()
    {
        if (!start())
            return false;
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
        AmplitudeAnalyticsService::getInstance().setPlugin(&amplitude);
        Stage::instance().addEventListener(QStringLiteral("buttonClicked"), &listener,
                                           [this](const StageEvent &e) { commands.append(e.data); });
        return true;
    }

    // Launch state with a sport picked; the level model empty.
    void pick(int sportId, const QString &sportName)
    {
        reset();
        SportsLevelsModel::resetInstance();
        NotificationsModel::resetInstance();
        ScheduleDataProcessor::getInstance().clear();
        Constants::SCHOOL_ID = QStringLiteral("1");
        Constants::SCHEDULE_FILTERS = std::make_shared<ScheduleFiltersVO>();
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("/harbor");
        Constants::SELECTED_SPORT_ID = sportId;
        Constants::SELECTED_SPORT = sportName;
        analytics.clear();
        amplitude.events.clear();
        commands.clear();
    }

    // The sport's answer, fetched past the app, as the sports home left it.
    QVariantMap sportAnswer(int sportId, int levelId = 0)
    {
        QString params = QStringLiteral("sport_id=%1").arg(sportId);
        if (levelId)
            params += QStringLiteral("&level_id=%1").arg(levelId);
        return server.getAction(QStringLiteral("getSport"), params).json().toObject().toVariantMap();
    }
    // What the sports home leaves for the other pages of the sport.
    void enterSport(int sportId, const QString &sportName, int levelId = 0)
    {
        pick(sportId, sportName);
        const QVariantMap sport = sportAnswer(sportId, levelId);
        Constants::SPORT_HOME_DATA = sport;
        Constants::SEASON_ID =
            sport.value(QStringLiteral("season_list")).toMap().value(QStringLiteral("season_id")).toString();
        SportsLevelsModel::getInstance().setRawData(sport.value(QStringLiteral("sport_levels")));
        if (levelId)
            SportsLevelsModel::getInstance().setLastSelectedLevelID(levelId);
        server.reset();
    }

    // The action's own parameters of its last request, as the service read them.
    QVariantMap lastParams(const QString &action)
    {
        const QJsonArray seen = server.requests(action);
        QVariantMap params =
            seen.isEmpty() ? QVariantMap() : seen.last()[QStringLiteral("params")].toObject().toVariantMap();
        for (const char *frame : {"action", "api_key", "school_id"})
            params.remove(QLatin1String(frame));
        return params;
    }

    QStringList commandNames() const
    {
        QStringList out;
        for (const QVariant &c : commands)
            out << c.toMap().value(QStringLiteral("btnName")).toString();
        return out;
    }
};
