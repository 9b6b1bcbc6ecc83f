#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the push-permission prompt; "NEXT" goes on to the favourites as a prompt.
class NotificationPromptScreen : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NotificationPromptScreen(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Notifications prompt"), parent)
    {
        addAction(QStringLiteral("NEXT"), [this] {
            dispatchScreenEvent(QStringLiteral("favoriteSports"), {{QStringLiteral("isPrompt"), true}});
        });
    }
};
