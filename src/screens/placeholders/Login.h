#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen Login: Sign in.
class Login : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Login(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Sign in"), parent)
    {
        addBackButton(QStringLiteral("backBtnExt"));
    }
};
