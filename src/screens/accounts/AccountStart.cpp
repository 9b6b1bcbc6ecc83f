/*
 * Completes a sign-in or sign-up by fetching the account's notification list before anything is
 * stored. start keeps the account and token in members and sends the request; onList checks the
 * answer, saves settings and keys, emits settled, then replaces the screen and schedules the
 * drawer update. Each way a request can end clears m_running and emits settled with its outcome,
 * so the owner can wait for that one signal.
 */
#include "screens/accounts/AccountStart.h"

#include "constants/Constants.h"
#include "models/NotificationsModel.h"
#include "screens/accounts/AccountForm.h"
#include "services/APIService.h"
#include "services/AmplitudeAnalyticsService.h"
#include "services/PushNotificationService.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/WebTransfer.h"
#include "views/frame/ScreenNavigator.h"

#include <QCoreApplication>
#include <QTimer>

AccountStart::AccountStart(Kind kind, QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_api(new APIService(this))
{
    connect(m_api, &APIService::complete, this, [this](const QVariant &answer) { onList(answer); });
    connect(m_api, &APIService::failed, this, [this] {
        m_running = false;
        emit settled(Outcome::Failed);
    });
}

AccountStart::~AccountStart()
{
    // Qt deletes children only after this body, so the client normally still exists and can be
    // disposed of here; the check covers one deleted earlier.
    if (m_api)
        m_api->dispose();
}

void AccountStart::start(const QVariantMap &account, const QString &sessionToken)
{
    m_account = account;
    m_sessionToken = sessionToken;
    m_running = true;
    // The client gets the token directly, because it reaches the store only in storeAccount, after
    // the list has been accepted.
    m_api->setSessionToken(sessionToken);
    m_api->apiGet(APIService::ACTION_NOTIFICATIONS_SETTINGS_LIST,
                  QueryBuilder{{QStringLiteral("notification_groups"), QStringLiteral("true")},
                               {QStringLiteral("user_id"), account.value(QStringLiteral("user_id"))}});
}

void AccountStart::storeAccount(const QVariantMap &account, const QString &sessionToken)
{
    // A field missing from the account gives an empty value, which is still written, so the
    // previous account's value does not stay under that key.
    const auto field = [&account](const char *name) { return account.value(QLatin1String(name)); };
    Shared_Object::updateOther(QStringLiteral("userId"), field("user_id"));
    AmplitudeAnalyticsService::getInstance().setUserId(field("user_id"));
    Shared_Object::updateOther(QStringLiteral("email"), field("email"));
    Shared_Object::updateOther(QStringLiteral("firstName"), field("first_name"));
    Shared_Object::updateOther(QStringLiteral("lastName"), field("last_name"));
    Shared_Object::updateOther(QStringLiteral("userImage"), field("user_image_url"));
    Shared_Object::updateOther(QStringLiteral("isLogin"), true);
    Shared_Object::updateOther(QStringLiteral("isAdmin"), field("is_admin"));
    // The session of another account must not stay behind this one.
    Shared_Object::updateOther(WebTransfer::SESSION_TOKEN_KEY,
                               sessionToken.isEmpty() ? QVariant() : QVariant(sessionToken));
}

void AccountStart::onList(const QVariant &answer)
{
    // Cleared before settled goes out, so a slot that asks isRunning() already gets false.
    m_running = false;
    if (answer.isNull() || !answer.isValid()) {
        emit settled(Outcome::Unreadable);
        return;
    }
    // Stricter than AccountForm::isAccepted: a status of 2 passes there but is refused here, and
    // no account key has been written by then.
    if (AccountForm::statusOf(answer) != 1) {
        AccountForm::alert(AccountForm::SOMETHING_WRONG);
        emit settled(Outcome::Refused);
        return;
    }
    NotificationsModel::getInstance().setNotificationSettingsList(
        answer.toMap().value(QStringLiteral("notification_list")));
    // The keys are written before settled is emitted, so its receivers and the screen shown next
    // can already read the new account.
    storeAccount(m_account, m_sessionToken);
    const Kind kind = m_kind;
    // The page goes with the replacement: nothing below touches this object.
    emit settled(Outcome::SignedIn);
    if (auto *navigator = qobject_cast<ScreenNavigator *>(Constants::EXTERNAL_NAVIGATOR.data()))
        navigator->replaceScreen(Constants::APP_ENTRY_INTERNAL);
    if (kind == Kind::SignIn)
        PushNotificationService::getInstance().updateDeviceToken();
    updateDrawerLater(false);
}

void AccountStart::updateDrawer(bool afterEdit)
{
    // The panel is updated before the drawer opens, so the drawer comes up with the new name; a
    // shell part that is not there is skipped.
    if (QObject *panel = Constants::signInPanel_ref) {
        if (afterEdit)
            QMetaObject::invokeMethod(panel, "updateLogedInPanelAfterEdit");
        else
            QMetaObject::invokeMethod(panel, "updateLogedInPanel", Q_ARG(bool, true));
    }
    if (Constants::openLeftDrawer_ref)
        Constants::openLeftDrawer_ref(true);
    if (QObject *drawer = Constants::MENU_DRAWER_VIEW)
        QMetaObject::invokeMethod(drawer, "resetList");
}

void AccountStart::updateDrawerLater(bool afterEdit)
{
    // The timer's context is the application and the lambda holds only the flag, so deleting this
    // object or its page does not cancel the update.
    QTimer::singleShot(DRAWER_UPDATE_MS, QCoreApplication::instance(), [afterEdit] { updateDrawer(afterEdit); });
}
