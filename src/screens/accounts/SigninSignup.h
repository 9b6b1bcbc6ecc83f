#pragma once

#include "screens/accounts/AccountForm.h"

#include <QPointer>

// The door to the account pages for a signed-out user: "SIGN UP" sends
// "emailSignup", "SIGN IN" sends "loginButton"; the shell pushes the page.
class SigninSignup : public AccountForm
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppButton *signUpButton READ signUpButton NOTIFY formBuilt)
    Q_PROPERTY(AppButton *signInButton READ signInButton NOTIFY formBuilt)

public:
    explicit SigninSignup(QQuickItem *parent = nullptr);

    AppButton *signUpButton() const { return m_signUp; }
    AppButton *signInButton() const { return m_signIn; }

protected:
    void setupForm() override;

private:
    // The buttons are the page's children.
    QPointer<AppButton> m_signUp;
    QPointer<AppButton> m_signIn;
};
