/*
 * Sends one live-scoring request for an owner and reduces its outcome to a flag and an answer.
 * send() leaves the waiting to AwaitedAnswer and judges what comes back, with succeeded() as the
 * last test. A caller that gets false can hand the answer to reportFailure(), which alerts the
 * user unless the answer is invalid.
 */
#include "screens/scoring/ScoringCalls.h"

#include "common/Alert.h"
#include "constants/Constants.h"
#include "utils/AwaitedAnswer.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"

namespace ScoringCalls {

QVariant userId()
{
    return Shared_Object::getFromOther(QStringLiteral("userId"));
}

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
        // Compared as text, so the number 0 and the string "0" both fail. A map with no status or
        // a null one passes, as does an answer that is not a map, such as a list.
        if (status != map.cend() && !status->isNull() && status->toString() == QLatin1String("0"))
            return false;
    }
    return true;
}

QString refusalText(const QVariant &answer, const QString &fallback)
{
    return Webservice::refusalText(answer, fallback);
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

bool reportFailure(const QVariant &answer, const QString &fallback)
{
    if (!answer.isValid())
        return false;
    alert(refusalText(answer, fallback));
    // A null but valid answer is alerted too, yet gives false, since it holds no words of the
    // service.
    return !answer.isNull();
}

void stop(QObject *owner)
{
    AwaitedAnswer::stop(owner);
}

bool isWaiting(const QObject *owner)
{
    return AwaitedAnswer::isWaiting(owner);
}

void send(QObject *owner, const QString &action, const QueryBuilder &params, Done done)
{
    AwaitedAnswer::send(owner, action, params, true,
                        [done](bool delivered, const QVariant &answer, const QVariantMap &detail) {
                            // The client has told the user about an unreadable answer, as about a lost one.
                            const QVariant read = Webservice::isUnreadable(detail) ? QVariant() : answer;
                            // All three tests must pass. An unreadable answer was made invalid
                            // above, so succeeded() turns it down.
                            done(delivered && !Webservice::isRefusal(detail) && succeeded(answer), read);
                        });
}

} // namespace ScoringCalls
