/*
 * Registers itself as Constants::HOME_PAGE from initialize() until dispose(), and offers buttons
 * for favourites, settings, two games and a news card. The game buttons go through openGame(),
 * which leaves the schedule selection in Constants for later readers.
 */
#pragma once

#include "constants/Constants.h"
#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the sports home, the root of every sport section, handed
// `maintainLastLevelSelection`. It is Constants::HOME_PAGE while shown.
class SportsHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool maintainLastLevelSelection MEMBER m_maintainLastLevelSelection NOTIFY contentChanged)

public:
    explicit SportsHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Sports home"), parent)
    {
        showProperties({QStringLiteral("maintainLastLevelSelection")});
        addSend(QStringLiteral("Favourite"), QStringLiteral("addFavBtn"));
        addSend(QStringLiteral("Notification settings"), QStringLiteral("settingBtn"));
        addAction(QStringLiteral("Last game"), [] { openGame(QStringLiteral("postGame")); });
        addAction(QStringLiteral("Next game"), [] { openGame(QStringLiteral("preGame")); });
        addNewsCard(QStringLiteral("Latest news"));
    }

    void initialize() override
    {
        // Set before the base class initializes, so anything that runs from there already finds
        // this page.
        Constants::HOME_PAGE = this;
        PlaceholderScreen::initialize();
    }
    void dispose() override
    {
        // Another home may have registered itself in the meantime; the comparison keeps this
        // page's disposal from wiping out that newer pointer.
        if (Constants::HOME_PAGE == this)
            Constants::HOME_PAGE = nullptr;
        PlaceholderScreen::dispose();
    }

    // Toggles the favourite state of the level shown.
    Q_INVOKABLE void favButtonHandler() { Constants::ADD_FAV_BTN_STATE = !Constants::ADD_FAV_BTN_STATE; }
    Q_INVOKABLE void scrollTop() {}

private:
    static void openGame(const QString &btnName)
    {
        // Both globals are written before send(), so they hold the new selection by the time the
        // event goes out.
        Constants::SCHEDULE_VIEW_FROM = QStringLiteral("HOME");
        Constants::SELECTED_SCHEDULE_TYPE = Constants::SCHEDULE_TYPE_GAME;
        send(btnName, {{QStringLiteral("supressTabEvent"), true}});
    }

    bool m_maintainLastLevelSelection = false;
};
