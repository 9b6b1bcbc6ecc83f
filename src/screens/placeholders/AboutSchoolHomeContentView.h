#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the screen AboutSchoolHomeContentView: About the school.
class AboutSchoolHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AboutSchoolHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("About the school"), parent)
    {
        addMenuButton();
    }
};
