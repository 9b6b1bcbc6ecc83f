#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the news list (footer tab 2).
class NewsHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit NewsHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("News"), parent)
    {
        addNewsCard(QStringLiteral("First article"));
    }
};
