/*
 * Prepares the process-wide state that athlete pages read, then records what they do. start()
 * brings up the page fixture and hooks in the recorders once; reset() then gives each case a fresh
 * header, sport and levels and empties the records. Global Constants point into this object, so it
 * must outlive the pages that use them.
 */
#pragma once

#include "screens_sponsors/PageFixture.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "gadgets/BroltInternalHeader.h"
#include "models/SportsLevelsModel.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/GoogleAnalyticsService.h"
#include "support/FrameFakes.h"
#include "support/RecordingFrame.h"
#include "utils/Webservice.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>

#include <memory>

// The athlete pages against the sample web service: a sport and its levels
// in view, the sport section's header, a recording frame and analytics, and
// the "buttonClicked" names the pages send.
struct RosterFixture
{
    PageFixture page;
    RecordingFrame frame;
    ScreenViewRecorder analytics;
    std::unique_ptr<BroltInternalHeader> header;
    // Holds no data; it is the receiver under which the "buttonClicked" listener is registered.
    QObject listener;
    QStringList clicked;

    bool start()
    {
        if (!page.start())
            return false;
        GoogleAnalyticsService::getInstance().setPlugin(&analytics);
        AmplitudeAnalyticsService::getInstance().setPlugin(&analytics);
        Stage::instance().addEventListener(QStringLiteral("buttonClicked"), &listener, [this](const StageEvent &e) {
            // An event without a "btnName" still adds an entry, an empty string, so the length of
            // the list is the number of clicks.
            clicked << e.data.toMap().value(QStringLiteral("btnName")).toString();
        });
        return true;
    }

    // Football (three levels), or another sport of the demo school.
    void reset(int sportId = 1, const QString &sport = QStringLiteral("Football"),
               const QVariantList &levels = {QVariantMap{{"level_id", 11}, {"level_name", "Varsity"}},
                                             QVariantMap{{"level_id", 12}, {"level_name", "JV"}},
                                             QVariantMap{{"level_id", 13}, {"level_name", "Freshman"}}})
    {
        page.reset();
        SportsLevelsModel::resetInstance();
        // With an empty list the fresh model gets no raw data at all, which gives a case a sport
        // without levels.
        if (!levels.isEmpty())
            SportsLevelsModel::getInstance().setRawData(levels);
        Constants::SELECTED_SPORT_ID = sportId;
        Constants::SELECTED_SPORT = sport;
        Constants::SEASON_ID = QStringLiteral("12");
        Constants::GOOGLE_ANALYTICS_PREFIX = QStringLiteral("/harbor");
        Constants::APP_ENTRY_EXTERNAL_INSTANCE = &frame;
        // Created without a parent, so the unique_ptr is its only owner. The old header is deleted
        // here, and INTERNAL_HEADER, a plain pointer, must be moved to the new one straight away.
        header.reset(BroltInternalHeader::create(nullptr));
        Constants::INTERNAL_HEADER = header.get();
        frame.mediaPopups.clear();
        frame.mediaLists.clear();
        frame.newsDetails.clear();
        analytics.paths.clear();
        analytics.amplitudeScreens.clear();
        clicked.clear();
    }

    // Needs an earlier reset(), because the header is null until then.
    QString banner() const { return header->property("lastAttemptedAdScreenName").toString(); }

    // The parameters of the action's requests the server received, oldest first.
    QList<QJsonObject> params(const QString &action)
    {
        QList<QJsonObject> out;
        for (const QJsonValue &request : page.server.requests(action))
            out << request.toObject().value(QStringLiteral("params")).toObject();
        return out;
    }

    // A "getStudent" answer of the sample service, kept in STUDENT_DATA.
    bool loadStudent(int studentId)
    {
        QObject owner;
        bool done = false;
        Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, &owner, [&](const StageEvent &e) {
            // Cached answers are skipped, so the wait ends on one from the server. The action is
            // not checked, so no other request should be in flight, or its answer would be stored
            // as the student.
            if (!e.detail.value(QStringLiteral("isCallFromCache")).toBool()) {
                Constants::STUDENT_DATA = e.data;
                done = true;
            }
        });
        Webservice::CallWebService(QStringLiteral("getStudent"),
                                   {{"sport_id", Constants::SELECTED_SPORT_ID.toInt()},
                                    {"level_id", SportsLevelsModel::getInstance().lastSelectedLevelID()},
                                    {"season_id", 12},
                                    {"student_id", studentId}});
        // Waits up to ten seconds while events are processed; the listener was added before the
        // call so that no answer is missed.
        const bool ok = QTest::qWaitFor([&] { return done; }, 10000);
        // Removed on timeout as well, because the listener refers to local variables that end with
        // this method.
        Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &owner);
        return ok && Constants::STUDENT_DATA.isValid();
    }

    // Hands a page a stage delivery as the web-service client would.
    static void deliver(const QString &action, const QString &params, const QVariant &answer)
    {
        Stage::instance().dispatchEvent(Webservice::RESPONSE_EVENT, answer,
                                        {{QStringLiteral("action"), action},
                                         {QStringLiteral("params"), params},
                                         {QStringLiteral("method"), QStringLiteral("GET")},
                                         {QStringLiteral("isCallFromCache"), false}});
    }
};
