/*
 * Fills the base page with a title and one button that sends "menuBtn"; it shows no properties.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen NotificationsCenter: Notification centre.
class NotificationsCenter : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NotificationsCenter(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Notification centre"), parent)
    {
        addMenuButton();
    }
};
