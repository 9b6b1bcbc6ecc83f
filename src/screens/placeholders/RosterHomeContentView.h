/*
 * Leads on to two kinds of profile by sending "proRoster" or "rosterBasic"; there is no extra
 * data, so the name alone tells them apart.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen RosterHomeContentView: Roster.
class RosterHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit RosterHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Roster"), parent)
    {
        addSend(QStringLiteral("Pro athlete"), QStringLiteral("proRoster"));
        addSend(QStringLiteral("Athlete"), QStringLiteral("rosterBasic"));
    }
};
