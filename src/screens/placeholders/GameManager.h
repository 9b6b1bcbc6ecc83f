/*
 * Publishes the score sheet through Constants when it is initialized, empties the school info when
 * it is disposed of, and switches two parts of the footer on request.
 */
#pragma once

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the live-scoring sheet; Constants::GAME_MANAGER_REF while shown.
class GameManager : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GameManager(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Score sheet"), parent)
    {
    }

    void initialize() override
    {
        Constants::GAME_MANAGER_REF = this;
        PlaceholderScreen::initialize();
    }
    void dispose() override
    {
        Constants::GAME_MANAGER_SCHOOL_INFO = QVariant();
        PlaceholderScreen::dispose();
    }

    // Shows or hides the footer's bar and its shadow together.
    Q_INVOKABLE void hideFooter(bool flag)
    {
        // The flag is the visibility itself: true shows both parts, false hides both. Without a
        // footer nothing happens, and a part whose property holds no item is skipped while the
        // other is still set.
        UncaughtErrors::guard(QStringLiteral("GameManager::hideFooter"), [flag] {
            QQuickItem *footer = Constants::INTERNAL_FOOTER;
            if (!footer)
                return;
            for (const char *part : {"layoutGroup", "shadowRef"}) {
                if (auto *item = footer->property(part).value<QQuickItem *>())
                    item->setVisible(flag);
            }
        });
    }
};
