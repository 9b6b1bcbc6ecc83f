/*
 * Holds event names as inline static strings, so any number of sources can include the header
 * while the program keeps one object for each name.
 */
#pragma once

#include <QString>

// Names of the app's own events; matched exactly, case included.
struct CustomEvents
{
    // Upper case in the text as well, unlike the values below.
    static inline const QString SPINNER_GADGET_PICK = QStringLiteral("SPINNER_GADGET_PICK");
    static inline const QString NEWS_REFRESH_REQUESTED = QStringLiteral("newsRefreshRequested");
    static inline const QString NOTIFICATIONS_LIST_UPDATED = QStringLiteral("notificationsListUpdated");
    static inline const QString PUSH_PAYLOAD_AVAILABLE = QStringLiteral("pushPayloadAvailable");
    static inline const QString PUSH_PERMISSION_PROMPT_COMPLETE = QStringLiteral("pushPermissionPromptComplete");
};
