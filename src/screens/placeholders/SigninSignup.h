#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen SigninSignup: Sign in or sign up.
class SigninSignup : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SigninSignup(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Sign in or sign up"), parent)
    {
        addMenuButton();
        addSend(QStringLiteral("SIGN UP"), QStringLiteral("emailSignup"));
        addSend(QStringLiteral("SIGN IN"), QStringLiteral("loginButton"));
    }
};
