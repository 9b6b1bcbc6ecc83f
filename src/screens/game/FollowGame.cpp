/*
 * Flips the follow state on a tap, sends it to the web service and flips it back unless the answer
 * confirms it. tap() sends at once when the token is known there, otherwise requestToken() sets up
 * two waits; each path ends in send(). m_answering stays false from the tap to the answer, so a
 * second tap cannot start a competing request.
 */
#include "screens/game/FollowGame.h"

#include "constants/Constants.h"
#include "platform/PushNotificationPlugin.h"
#include "services/PushNotificationService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "utils/AwaitedAnswer.h"
#include "utils/Webservice.h"
#include "utils/Shared_Object.h"

FollowGame::FollowGame(bool following, QObject *parent)
    : QObject(parent)
    , m_following(following)
{}

FollowGame::~FollowGame()
{
    cancel();
}

PushNotificationService &FollowGame::push() const
{
    return m_push ? *m_push : PushNotificationService::getInstance();
}

void FollowGame::tap()
{
    if (!m_answering)
        return;
    m_following = !m_following;
    m_answering = false;
    // The notice belongs to following alone; the stored key keeps it from coming back on later
    // follows.
    if (m_following && !Toolbelt::hasValue(Shared_Object::getFromOther(FIRST_FOLLOW_KEY))) {
        if (QObject *frame = Constants::APP_ENTRY_EXTERNAL_INSTANCE.data())
            QMetaObject::invokeMethod(frame, "showErrorMesg", Q_ARG(QString, QString()),
                                      Q_ARG(QString, FIRST_FOLLOW_MESSAGE), Q_ARG(QString, QStringLiteral("OK")));
        Shared_Object::updateOther(FIRST_FOLLOW_KEY, true);
    }
    emit changed();
    if (push().backendHasToken())
        send(push().token());
    else
        requestToken();
}

void FollowGame::requestToken()
{
    PushNotificationService &service = push();
    // Heard before asking: the check may end inside the call.
    m_waits << connect(&service, &PushNotificationService::change, this, [this] { send(push().token()); });
    m_waits << connect(&service, &PushNotificationService::pushPermissionPromptComplete, this, [this] {
        // Authorised: the token is on its way. Anything else brings none.
        if (push().plugin().isSupported()
            && push().plugin().authorisationStatus() == PushNotificationPlugin::AUTHORISED)
            return;
        send(push().token());
    });
    service.updateDeviceToken();
    // If a signal fired inside the call above, send() has already emptied the waits, and this test
    // prevents a second request.
    if (waitingForToken() && !service.token().isEmpty())
        send(service.token());
}

void FollowGame::dropWaits()
{
    for (const QMetaObject::Connection &wait : std::as_const(m_waits))
        disconnect(wait);
    m_waits.clear();
}

void FollowGame::send(const QString &token)
{
    // Comes first, so that a token change arriving later cannot send the same tap again.
    dropWaits();
    const QueryBuilder params{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                              {QStringLiteral("game_id"), Constants::SELECTED_GAME_ID},
                              {QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                              {QStringLiteral("follow"), m_following ? 1 : 0},
                              {QStringLiteral("device_token"), token},
                              {QStringLiteral("is_ios"), Constants::DEVICE}};
    AwaitedAnswer::send(
        this, ACTION, params, false, [this](bool delivered, const QVariant &answer, const QVariantMap &detail) {
            const QVariant status = answer.toMap().value(QStringLiteral("status"));
            // An answer without a status still counts as stored, while a status of 0 does not.
            // After a tap from not following to following, a status of 0 turns m_following from
            // true back to false.
            const bool stored = delivered && !Webservice::isRefusal(detail) && Toolbelt::hasValue(answer, true)
                                && !(status.isValid() && Toolbelt::looseEqualsNumber(status, 0));
            // The label shows what the web service holds.
            if (!stored)
                m_following = !m_following;
            m_answering = true;
            emit changed();
        });
}

// Covers both stages, the wait for a token and the wait for an answer. The destructor calls it
// because the callbacks use this object.
void FollowGame::cancel()
{
    dropWaits();
    AwaitedAnswer::stop(this);
}
