#pragma once

#include "screens/accounts/AccountForm.h"
#include "screens/accounts/AccountStart.h"

#include <QPointer>

// A page that signs an account in (sign-in, sign-up): its main button stops
// reacting while the request runs, and an accepted account answer goes on
// to the account start.
class SigningForm : public AccountForm
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    bool isButtonListening() const { return m_buttonListening; }
    // The accepted answer, kept for the account start.
    QVariantMap responseData() const { return m_responseData; }

    void dispose() override;

protected:
    SigningForm(AccountStart::Kind kind, double headerDesignHeight, QQuickItem *parent);
    void setupForm() override;

    // Sends `action` through send() with the loading screen up and the button still.
    void sign(const QString &action, const std::function<void()> &send);

private:
    void onAccountAnswer(const QVariant &answer, const QVariantMap &detail);
    void giveButtonBack();

    AccountStart::Kind m_kind;
    bool m_buttonListening = true;
    QVariantMap m_responseData;
    // The account start is the page's child.
    QPointer<AccountStart> m_start;
};
