#pragma once

#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the menu drawer: one button per row, each sending what the
// real row sends. It is Constants::MENU_DRAWER_VIEW.
class MenuDrawerView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MenuDrawerView(QQuickItem *parent = nullptr);

    void initialize() override;
    Q_INVOKABLE void ResetScrollPositionToTop() {}
    // Builds the rows again from the app data and the settings.
    Q_INVOKABLE void resetList();
};
