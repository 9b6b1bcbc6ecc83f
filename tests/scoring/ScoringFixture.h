#pragma once

#include "screens_sponsors/PageFixture.h"

#include "constants/Constants.h"
#include "core/Stage.h"
#include "screens/scoring/GameManager.h"
#include "screens/scoring/PenaltyKickBar.h"
#include "screens/scoring/ScoringCalls.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"
#include "support/PointerHarness.h"
#include "utils/Webservice.h"

#include <QJsonObject>
#include <QMetaEnum>
#include <QStringList>

// The sample service, a signed-in user and the game the game pages would
// hand to the score sheet; every request the client sends is kept as
// "action?params" exactly as it left.
struct ScoringFixture : PageFixture
{
    QStringList sent;
    QObject listener;

    bool startAll()
    {
        if (!start())
            return false;
        Stage::instance().addEventListener(
            Webservice::RESPONSE_EVENT, &listener,
            [this](const StageEvent &e) {
                sent << e.detail.value("action").toString() + "?" + e.detail.value("params").toString();
            },
            100);
        Stage::instance().addEventListener(
            Webservice::FAILURE_EVENT, &listener,
            [this](const StageEvent &e) {
                sent << "FAILED " + e.detail.value("action").toString() + "?" + e.detail.value("params").toString();
            },
            100);
        return true;
    }

    // Signs in through the service and keeps what the client keeps.
    void signIn(const QString &email, const QString &password, const QString &userId)
    {
        const SampleServer::Reply reply =
            server.getAction("signIn", "email=" + QUrl::toPercentEncoding(email) + "&paswd=" + password);
        Shared_Object::updateOther(QStringLiteral("userId"), userId);
        Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY, QString::fromLatin1(reply.sessionToken));
    }
    void signInCoach() { signIn("coach@harborpoint.example", "herons-coach", "9001"); }

    // A fresh run of the app on the game, as "SCORE GAME" leaves it.
    void pickGame(int sportId, int levelId, int gameId, const QString &sportName)
    {
        reset();
        sent.clear();
        Constants::SCHOOL_ID = QStringLiteral("1");
        Constants::SELECTED_SPORT_ID = sportId;
        Constants::SELECTED_SPORT = sportName;
        Constants::SELECTED_GAME_ID = gameId;
        Constants::gmTextFieldCache.clear();
        Constants::gmIsHighlightBoxActive.clear();
        signInCoach();
        const QVariantMap game =
            server
                .getAction("getEvent", QStringLiteral("sport_id=%1&level_id=%2&season_id=12&game_id=%3&user_id=9001")
                                           .arg(sportId)
                                           .arg(levelId)
                                           .arg(gameId))
                .json()
                .toObject()
                .toVariantMap();
        Constants::GAME_DATA = game;
        Constants::GAME_MANAGER_SCHOOL_INFO = QVariantMap{{"school_name", game.value("school_name")},
                                                          {"opp_name", game.value("opp_name")},
                                                          {"school_logo", "icon_1"},
                                                          {"opp_logo", game.value("opp_logo")},
                                                          {"game_date", "Tuesday, March 8"},
                                                          {"formal_date", game.value("formal_date")}};
        server.reset();
        signInCoach();
    }

    // The requests of one action, in order, without the frame's own.
    QStringList sentOf(const QString &action) const
    {
        QStringList out;
        for (const QString &s : sent)
            if (s.startsWith(action + "?"))
                out << s.mid(action.size() + 1);
        return out;
    }
};

// Where the sheet says the game stands.
inline GameManager::State sheetState(const GameManager &gm)
{
    const QByteArray key = gm.property("state").toString().toLatin1();
    return GameManager::State(QMetaEnum::fromType<GameManager::State>().keyToValue(key.constData()));
}

// The sheet's penalty row, while it has one.
inline PenaltyKickBar *penaltyRow(GameManager &gm)
{
    return PointerHarness::itemIn<PenaltyKickBar>(&gm, "penaltyKickBar");
}
