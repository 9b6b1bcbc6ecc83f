#pragma once

#include "constants/Constants.h"
#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the notification settings of one level, handed `currentLevel`
// and `currentSettings`. Opened from the favourites it has its own back button.
class NotificationScreen : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentLevel MEMBER m_currentLevel NOTIFY contentChanged)
    Q_PROPERTY(QVariant currentSettings MEMBER m_currentSettings NOTIFY contentChanged)

public:
    explicit NotificationScreen(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Notifications"), parent)
    {
        showProperties({QStringLiteral("currentLevel")});
    }

    void initialize() override
    {
        if (Constants::NotificationOpenFrom == QStringLiteral("external"))
            addBackButton(QStringLiteral("notificationsBackButton"));
        PlaceholderScreen::initialize();
    }

private:
    int m_currentLevel = 0;
    QVariant m_currentSettings;
};
