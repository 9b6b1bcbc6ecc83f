#pragma once

#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "screens/scheduledetail/ScheduleDetail.h"
#include "utils/Webservice.h"

#include <QQuickWindow>
#include <QTest>

#include <functional>

// Opens the schedule detail of item `id` of kind `type` with its view in
// `window`, waits for its fresh page and pictures, scrolls the page `scrollTo`
// pixels down, saves the window as <name>-screenshot.png in the build folder,
// hands the page to `check` and disposes the detail.
inline QImage shootScheduleDetail(QQuickWindow *window, int id, const QString &type, const QString &name,
                                  double scrollTo = 0, const std::function<void(ScheduleItemPage *)> &check = {})
{
    Constants::SELECTED_GAME_ID = id;
    Constants::SELECTED_SCHEDULE_TYPE = type;
    auto *detail =
        ViewFactory::create<ScheduleDetail>(QStringLiteral("screens/scheduledetail/ScheduleDetailView.qml"), nullptr);
    detail->setParentItem(window->contentItem());
    detail->initialize();
    if (!QTest::qWaitFor([&] { return detail->childPage() && !Webservice::isCallFromCache; }, 10000))
        qWarning("no page for %s", qPrintable(name));
    QTest::qWait(1500); // pictures
    if (scrollTo > 0 && detail->childPage()) {
        for (QQuickItem *child : detail->childPage()->scrollContainer()->childItems()) {
            if (child->inherits("QQuickFlickable"))
                child->setProperty("contentY", scrollTo);
        }
        QTest::qWait(300);
    }
    const QImage shot = window->grabWindow();
    shot.save(qEnvironmentVariable("APP_BINARY_DIR") + QLatin1Char('/') + name + QStringLiteral("-screenshot.png"));
    if (check)
        check(detail->childPage());
    detail->dispose();
    delete detail;
    return shot;
}
