#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen RosterBasicScreen: Athlete profile.
class RosterBasicScreen : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RosterBasicScreen(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Athlete profile"), parent)
    {
    }
};
