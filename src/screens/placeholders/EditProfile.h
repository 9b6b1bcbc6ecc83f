#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen EditProfile: Edit profile.
class EditProfile : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit EditProfile(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Edit profile"), parent)
    {
        addBackButton(QStringLiteral("backBtnExt"));
    }
};
