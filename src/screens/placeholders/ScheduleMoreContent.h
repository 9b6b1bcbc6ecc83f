#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen ScheduleMoreContent: Game album.
class ScheduleMoreContent : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScheduleMoreContent(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Game album"), parent)
    {
    }
};
