/*
 * Shows a title and one button sending "menuBtn"; it offers no schools to pick from.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen SchoolListContentView: Switch schools.
class SchoolListContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SchoolListContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Switch schools"), parent)
    {
        addMenuButton();
    }
};
