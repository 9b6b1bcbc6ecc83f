#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen AboutCompanyScreen: About the app's maker.
class AboutCompanyScreen : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AboutCompanyScreen(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("About the app's maker"), parent)
    {
        addMenuButton();
    }
};
