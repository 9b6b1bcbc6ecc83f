# The push-permission prompt, the notification settings and the notification centre.
list(APPEND APP_SOURCES
    screens/notifications/ItemTree.h
    screens/notifications/NotificationCenterHeaderItemRenderer.h screens/notifications/NotificationCenterHeaderItemRenderer.cpp
    screens/notifications/NotificationCenterItemRenderer.h screens/notifications/NotificationCenterItemRenderer.cpp
    screens/notifications/NotificationPromptScreen.h screens/notifications/NotificationPromptScreen.cpp
    screens/notifications/NotificationScreen.h screens/notifications/NotificationScreen.cpp
    screens/notifications/NotificationsCenter.h screens/notifications/NotificationsCenter.cpp
)
list(APPEND APP_QML_FILES
    screens/notifications/NotificationCenterHeaderItemRendererView.qml
    screens/notifications/NotificationCenterItemRendererView.qml
    screens/notifications/NotificationPromptScreenView.qml
    screens/notifications/NotificationScreenView.qml
    screens/notifications/NotificationsCenterView.qml
    screens/notifications/NotificationsCenterSlot.qml
)
