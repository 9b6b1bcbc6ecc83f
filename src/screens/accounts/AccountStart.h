#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "services/APIService.h"

// What follows an accepted sign-in or sign-up: the account's favourites and
// notification settings are loaded ("getList"), and only when the service
// knows the account are the account keys stored, the sport section shown and,
// 300 ms later, the drawer updated. Owned by the signing page; the drawer
// update touches only the shell, so it runs after the page has gone too.
class AccountStart : public QObject
{
    Q_OBJECT
public:
    enum class Kind { SignIn, SignUp };
    enum class Outcome {
        SignedIn,   // keys stored, sport section shown
        Refused,    // the service did not know the account: alert shown
        Unreadable, // no answer: the client has told the user
        Failed,     // the transfer failed for good
    };
    static constexpr int DRAWER_UPDATE_MS = 300;

    explicit AccountStart(Kind kind, QObject *parent = nullptr);
    ~AccountStart() override;

    // account: an accepted account answer; sessionToken: from its header.
    void start(const QVariantMap &account, const QString &sessionToken);
    bool isRunning() const { return m_running; }
    APIService *apiService() const { return m_api; }

    // Writes the account keys (and the session, when one came) in order.
    static void storeAccount(const QVariantMap &account, const QString &sessionToken);
    // The drawer after an account change: the name in the sign-in panel
    // (re-read from the store after an edit), the drawer opened, its rows rebuilt.
    static void updateDrawer(bool afterEdit);
    // The drawer update on a plain timer that outlives the page.
    static void updateDrawerLater(bool afterEdit);

signals:
    // The loading screen may come down.
    void settled(AccountStart::Outcome outcome);

private:
    void onList(const QVariant &answer);

    Kind m_kind;
    bool m_running = false;
    QVariantMap m_account;
    QString m_sessionToken;
    // The client is this object's child.
    QPointer<APIService> m_api;
};
