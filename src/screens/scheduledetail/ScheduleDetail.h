#pragma once

#include "core/FrameClock.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "screens/scheduledetail/ScheduleItemPage.h"
#include "core/QueryBuilder.h"
#include "views/frame/NavigatorScreen.h"
#include "vo/ScheduleFiltersVO.h"

#include <QPointer>
#include <QVariantList>
#include <QVariantMap>

struct StageEvent;

// The sport section's "scheduleDetail": one game, practice or event at a
// time (SELECTED_GAME_ID of the kind SELECTED_SCHEDULE_TYPE) under a date
// selector of the level's schedule, filtered by the schedule type filters.
// Opening fetches the level's schedule first when it is not held, then the
// item with "getEvent"; each answer builds the item's page (cached, then
// fresh). A date pick loads another item in place; a pull on the page
// reloads the item past the cache and rebuilds the page 300 ms after the
// answer. The page's screen view is reported once per item shown.
class ScheduleDetail : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SpinnerGadget *spinnerGadget READ spinnerGadget NOTIFY spinnerGadgetChanged)
    Q_PROPERTY(ScheduleItemPage *childPage READ childPage NOTIFY childPageChanged)
    // A pull's answer is in; the page is rebuilt after the delay.
    Q_PROPERTY(bool rebuildPending READ rebuildPending)

public:
    static inline const QString ACTION = QStringLiteral("getEvent");
    static constexpr double REBUILD_DELAY_SECONDS = 0.3;
    // Design units of the date selector.
    static constexpr double SPINNER_ITEM_HEIGHT = 190;
    static constexpr double SPINNER_FONT_SIZE = 55;

    explicit ScheduleDetail(QQuickItem *parent = nullptr);
    ~ScheduleDetail() override;

    SpinnerGadget *spinnerGadget() const { return m_spinner; }
    ScheduleItemPage *childPage() const { return m_child; }

    void initialize() override;
    void dispose() override;

    // The page's pull started: ask for the item again, past the cache.
    Q_INVOKABLE void pullToRefreshLoadServiceUrl();
    // The date selector's SPINNER_GADGET_PICK {id, item}.
    void spinnerGadgetHandler(const QVariantMap &event);

    // The "getEvent" parameters of the item in view.
    static QueryBuilder eventParams();
    // The selector's entries {game_id, display_date, schedule_Type} of a
    // merged schedule, for the kinds switched on in the filters.
    static QVariantList dateEntries(const QVariantList &schedule, const ScheduleFiltersVOPtr &filters);
    // "<b>SUN</b><br>JUN 25" for "Jun 25 2017"; a text that is no date keeps
    // its place with the text itself as the second line.
    static QString dateLabel(const QString &dateText);

signals:
    void spinnerGadgetChanged();
    void childPageChanged();

private:
    bool rebuildPending() const;
    // What the screen's one awaited answer is for.
    enum class Wait { None, Schedule, Open, Pick, Refresh };

    void requestSchedule();
    void requestItem(Wait wait);
    void stopWaiting();
    void onResponse(const StageEvent &event);
    // An answer with a status other than 2xx: the service's reason, not the item.
    void onRefused(const QVariant &answer);
    void onFailure(const StageEvent &event);
    void onSchedule(const QVariant &answer);
    void onItem(const QVariant &answer, bool fromCache, bool unchanged);
    void onRefresh(const QVariant &answer);
    static void takeRootSport(const QVariantMap &data);
    void buildSelector();
    void buildChild(const QVariantMap &data);
    void removeChild();
    void cancelRebuild();

    Wait m_wait = Wait::None;
    QueryBuilder m_waitParams;
    bool m_reported = false;
    // The page shown was built from the cached answer of the item awaited.
    bool m_builtFromCache = false;
    FrameClock::Id m_rebuild = 0;
    // Children of the screen.
    QPointer<SpinnerGadget> m_spinner;
    QPointer<ScheduleItemPage> m_child;
};
