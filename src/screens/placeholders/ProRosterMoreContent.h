#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for a pro athlete's photos, news and videos.
class ProRosterMoreContent : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ProRosterMoreContent(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Pro athlete: more"), parent)
    {
        addNewsCard(QStringLiteral("Athlete news"), true);
    }
};
