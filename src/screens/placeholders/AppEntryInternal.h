#pragma once

#include "common/AppButton.h"
#include "constants/Constants.h"
#include "screens/placeholders/PlaceholderScreen.h"
#include "views/frame/OuterFrame.h"

#include <QPointer>

// Stand-in for the sport section, the outer screen "appEntryInternal". Like
// the real one it makes its own overlay beside the open drawer, hidden, and
// refers to it in `overlay`.
class AppEntryInternal : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The overlay of the newest section; none once that section is gone.
    static inline QPointer<QQuickItem> overlay;

    explicit AppEntryInternal(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Sport section: ") + Constants::SELECTED_SPORT, parent)
    {
        addMenuButton();
    }

    void initialize() override
    {
        const double w = width() > 0 ? width() : Constants::STAGE_WIDTH;
        const double h = height() > 0 ? height() : Constants::STAGE_HEIGHT;
        // The section's child, at its left edge: while the section is slid aside it covers the strip.
        AppButton *made = OuterFrame::makeOverlay(w - Constants::MENU_DRAWER_WIDTH * w, h);
        made->setParent(this);
        made->setParentItem(this);
        made->setZ(1000);
        overlay = made;
        PlaceholderScreen::initialize();
    }

    // A section sliding out has no overlay any more: the routers flip only the newest one.
    void dispose() override
    {
        if (overlay && overlay->parentItem() == this) {
            overlay->deleteLater();
            overlay = nullptr;
        }
        PlaceholderScreen::dispose();
    }
};
