#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen SocialHome: Social pages.
class SocialHome : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SocialHome(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Social pages"), parent)
    {
    }
};
