#include "utils/AwaitedAnswer.h"

#include "core/Stage.h"
#include "utils/Webservice.h"

namespace AwaitedAnswer {

void stop(QObject *owner)
{
    Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, owner);
    Stage::instance().removeEventListener(Webservice::FAILURE_EVENT, owner);
}

bool isWaiting(const QObject *owner)
{
    return Stage::instance().hasEventListener(Webservice::RESPONSE_EVENT, owner);
}

void send(QObject *owner, const QString &action, const QueryBuilder &params, bool skipCache, Done done)
{
    stop(owner);
    const QString sentParams = params.toString();
    auto mine = [action, sentParams](const StageEvent &e) {
        return e.detail.value(QStringLiteral("action")).toString() == action
               && e.detail.value(QStringLiteral("params")).toString() == sentParams;
    };
    // The handler is dropped (or replaced by the next send) while it runs,
    // so it works on copies of what it captured. It runs inside a stage
    // dispatch, which stops what it throws.
    auto finish = [owner, done](bool delivered, const QVariant &answer, const QVariantMap &detail) {
        const Done call = done;
        stop(owner);
        call(delivered, answer, detail);
    };
    Stage::instance().addEventListener(Webservice::RESPONSE_EVENT, owner, [mine, finish](const StageEvent &e) {
        if (!mine(e))
            return;
        const auto run = finish;
        const QVariant answer = e.data;
        const QVariantMap detail = e.detail;
        run(true, answer, detail);
    });
    Stage::instance().addEventListener(Webservice::FAILURE_EVENT, owner, [mine, finish](const StageEvent &e) {
        if (!mine(e))
            return;
        const auto run = finish;
        run(false, QVariant(), {});
    });
    Webservice::CallWebService(action, params, skipCache);
}

} // namespace AwaitedAnswer
