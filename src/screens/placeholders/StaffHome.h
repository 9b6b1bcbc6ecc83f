/*
 * Offers a staff entry that sends "staffDetail", and reacts to clicks by button name.
 */
#pragma once

#include "common/CommonFunctions.h"
#include "screens/placeholders/PlaceholderScreen.h"
#include "views/AppEntry.h"

// Stand-in for the staff directory. It handles "staffList" and "staffDetail"
// itself, hiding the frame's overlay.
class StaffHome : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit StaffHome(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Staff"), parent)
    {
        addMenuButton();
        addSend(QStringLiteral("Staff member"), QStringLiteral("staffDetail"));
    }

    void initialize() override
    {
        // Registered before the base class initializes; the handler captures nothing and works
        // through the static AppEntry::overlay.
        listen(CommonFunctions::BUTTON_CLICKED, [](const StageEvent &event) {
            const QString name = event.data.toMap().value(QStringLiteral("btnName")).toString();
            // Event data without a btnName gives an empty string, which matches neither name. The
            // overlay is tested before use because it may be null.
            if ((name == QStringLiteral("staffList") || name == QStringLiteral("staffDetail")) && AppEntry::overlay)
                AppEntry::overlay->setVisible(false);
        });
        PlaceholderScreen::initialize();
    }
};
