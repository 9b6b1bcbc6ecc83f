#include "screens/scoring/ScoringCalls.h"

#include "common/Alert.h"
#include "constants/Constants.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"

namespace ScoringCalls {

QVariant userId() { return Shared_Object::getFromOther(QStringLiteral("userId")); }

QueryBuilder userSportGame()
{
    return QueryBuilder{{QStringLiteral("user_id"), userId()},
                        {QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("game_id"), Constants::SELECTED_GAME_ID}};
}

bool succeeded(const QVariant &answer)
{
    if (answer.isNull() || !answer.isValid())
        return false;
    if (answer.typeId() == QMetaType::QVariantMap) {
        const QVariantMap map = answer.toMap();
        const auto status = map.constFind(QStringLiteral("status"));
        if (status != map.cend() && !status->isNull() && status->toString() == QLatin1String("0"))
            return false;
    }
    return true;
}

QString refusalText(const QVariant &answer, const QString &fallback)
{
    const QVariantMap errors = answer.toMap().value(QStringLiteral("errors")).toMap();
    for (const QVariant &text : errors)
        if (!text.toString().isEmpty())
            return text.toString();
    return fallback;
}

void alert(const QString &message)
{
    if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE) {
        QMetaObject::invokeMethod(frame, "showErrorMesg", Q_ARG(QString, QString()), Q_ARG(QString, message),
                                  Q_ARG(QString, QStringLiteral("OK")));
        return;
    }
    showAlert(QString(), message);
}

void stop(QObject *owner)
{
    Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, owner);
    Stage::instance().removeEventListener(Webservice::FAILURE_EVENT, owner);
}

bool isWaiting(const QObject *owner)
{
    return Stage::instance().hasEventListener(Webservice::RESPONSE_EVENT, owner);
}

void send(QObject *owner, const QString &action, const QueryBuilder &params, Done done)
{
    stop(owner);
    const QString sentParams = params.toString();
    // The event names the action and its parameters, so an answer to some
    // other request that happens to land first is never taken for ours.
    auto mine = [action, sentParams](const StageEvent &e) {
        return e.detail.value(QStringLiteral("action")).toString() == action
               && e.detail.value(QStringLiteral("params")).toString() == sentParams;
    };
    // The handler is dropped (or replaced by the next send) while it runs,
    // so it works on copies of what it captured.
    auto finish = [owner, done](bool ok, const QVariant &answer) {
        const Done call = done;
        stop(owner);
        UncaughtErrors::guard(QStringLiteral("ScoringCalls::answer"), [&] { call(ok, answer); });
    };
    Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, owner, [mine, finish](const StageEvent &e) {
        if (!mine(e))
            return;
        const auto run = finish;
        const QVariant answer = e.data;
        run(succeeded(answer), answer);
    });
    Stage::instance().addEventListener(Webservice::FAILURE_EVENT, owner, [mine, finish](const StageEvent &e) {
        if (!mine(e))
            return;
        const auto run = finish;
        run(false, QVariant());
    });
    Webservice::CallWebService(action, params, true);
}

} // namespace ScoringCalls
