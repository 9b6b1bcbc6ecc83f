// The child page of each kind of schedule item.
#include "screens/scheduledetail/ScheduleItemPage.h"

#include "constants/Constants.h"
#include "screens/game/PostGame.h"
#include "screens/game/PreGame.h"
#include "screens/scheduledetail/PracticeEvent.h"
#include "tulk/toolbelt/Toolbelt.h"

ScheduleItemPage *ScheduleItemPage::create(const QString &scheduleType, const QVariantMap &data, QQuickItem *parent)
{
    // Practices and events share one page class; a type matching none of the tests gets a null
    // page, so the caller has to check.
    if (scheduleType == Constants::SCHEDULE_TYPE_PRACTICE || scheduleType == Constants::SCHEDULE_TYPE_EVENT)
        return new PracticeEvent(data, parent);
    if (scheduleType == Constants::SCHEDULE_TYPE_GAME) {
        // Read once, when the page is made: a PreGame page does not turn into a PostGame one if
        // the flag changes later.
        if (isFinalGame(data))
            return new PostGame(data, parent);
        return new PreGame(data, parent);
    }
    return nullptr;
}

bool ScheduleItemPage::isFinalGame(const QVariantMap &data)
{
    return Toolbelt::looseEqualsNumber(data.value(QStringLiteral("gameFlag")), 2);
}
