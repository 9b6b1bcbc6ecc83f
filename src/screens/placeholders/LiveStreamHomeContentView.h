/*
 * Puts up a titled page whose single button sends "menuBtn" through the base class when tapped.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen LiveStreamHomeContentView: Live stream.
class LiveStreamHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit LiveStreamHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Live stream"), parent)
    {
        addMenuButton();
    }
};
