/*
 * Adds an album button and a news card on construction, but publishes itself in Constants on
 * initialize().
 */
#pragma once

#include "constants/Constants.h"
#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for a game, practice or event page; Constants::scheduleDetail_ref while shown.
class ScheduleDetail : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScheduleDetail(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Schedule detail"), parent)
    {
        addSend(QStringLiteral("Game album"), QStringLiteral("albumNameBtnFromPreAndPostGame"),
                {{QStringLiteral("btnId"), 1}});
        addNewsCard(QStringLiteral("Game news"));
    }

    void initialize() override
    {
        // Set before the base class builds the face, so code run while the face is created already
        // finds this page.
        Constants::scheduleDetail_ref = this;
        PlaceholderScreen::initialize();
    }
};
