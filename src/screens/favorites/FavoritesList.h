#pragma once

#include "tulk/toolbelt/Toolbelt.h"
#include "vo/NotificationSportSettingsVO.h"

#include <QList>
#include <QString>

class AppButton;

// One row of the favourites list: a favourite level (Favorite group) or a
// sport whose drawer lists its levels (All Sports group).
struct FavoriteEntry
{
    qint32 sportId = ToolbeltConstants::INTEGER_INVALID_VALUE;
    bool isInFavorites = false;
    QString text;
    NotificationSportSettingsVOPtr settings;
    // Favourite rows only.
    qint32 levelId = ToolbeltConstants::INTEGER_INVALID_VALUE;
    QString levelName;
    // Sport rows only: the drawer the user toggled last on this page.
    bool isExpanded = false;
};

struct FavoriteGroup
{
    QString header;
    QList<FavoriteEntry> entries;
    // All Sports only, where the system's bottom bar needs room.
    bool hasFooter = false;
};

namespace FavoritesList {

inline const QString FAVORITE_HEADER = QStringLiteral("Favorite");
inline const QString ALL_SPORTS_HEADER = QStringLiteral("All Sports");

// The groups for the model's sports in order: the favourite levels, then
// every sport; an empty group is left out, except All Sports when both are.
QList<FavoriteGroup> build(const QList<NotificationSportSettingsVOPtr> &sports, qint32 lastExpandedSportId);

// The sport's name from the app data; a sport it does not know (or no sport
// list at all) is "unknown sport, ID:" and the id, and is logged.
QString sportName(qint32 sportId);

// A label-only button that acts on its page alone: nothing on the command bus.
AppButton *plainButton(const QString &label, const QString &font, double size, quint32 colour);

} // namespace FavoritesList
