#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen Signup: Sign up.
class Signup : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Signup(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Sign up"), parent)
    {
        addBackButton(QStringLiteral("backBtnExt"));
    }
};
