#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the welcome screen: "GET STARTED" leads on to the push prompt.
class WelcomeMain : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit WelcomeMain(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Welcome"), parent)
    {
        addAction(QStringLiteral("GET STARTED"),
                  [this] { dispatchScreenEvent(QStringLiteral("notificationsPrompt")); });
    }
};
