/*
 * Turns a tap on a row into a stored schedule type followed by a sent button name. The two game
 * rows share one type and differ by name, "preGame" or "postGame".
 */
#pragma once

#include "constants/Constants.h"
#include "screens/placeholders/PlaceholderScreen.h"

// Stand-in for the schedule list (footer tab 0): each row kind sends its name.
class ScheduleHomeContentView : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScheduleHomeContentView(QQuickItem *parent = nullptr)
        : PlaceholderScreen(QStringLiteral("Schedule"), parent)
    {
        row(QStringLiteral("Upcoming game"), QStringLiteral("preGame"), Constants::SCHEDULE_TYPE_GAME);
        row(QStringLiteral("Played game"), QStringLiteral("postGame"), Constants::SCHEDULE_TYPE_GAME);
        row(QStringLiteral("Event"), QStringLiteral("event"), Constants::SCHEDULE_TYPE_EVENT);
        row(QStringLiteral("Practice"), QStringLiteral("practice"), Constants::SCHEDULE_TYPE_PRACTICE);
    }

private:
    void row(const QString &label, const QString &btnName, const QString &type)
    {
        addAction(label, [btnName, type] {
            // The event data does not carry the type, so it has to be stored before send() for a
            // receiver to read the right one.
            Constants::SELECTED_SCHEDULE_TYPE = type;
            send(btnName);
        });
    }
};
