#pragma once

#include "gadgets/BroltBackground.h"
#include "gadgets/BroltListBgWithLineSupported.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "screens/schedule/ScheduleFilterSelectionBar.h"

#include "renderers/ExtendedListModel.h"
#include "screens/content/ContentScreen.h"

#include <QPointer>
#include <QVariantList>

// The Schedule tab: the level's games, practices and events in date order,
// one row each, under the level selector (several levels only) and the three
// type filters. The filters are stored per school, sport and level; a filter
// switch refills the list from the held merged schedule without a request.
// A tapped row sets the selected item and sends its command.
class ScheduleHomeContentView : public ContentScreen
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ExtendedListModel *rows READ rows CONSTANT)
    Q_PROPERTY(double listTop READ listTop NOTIFY layoutChanged)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY layoutChanged)

public:
    static inline const QString PAGE_ID = QStringLiteral("schedule-home");
    static inline const QString ACTION = QStringLiteral("getEventList");
    static inline const QString DEFAULT_FILTERS = QStringLiteral("1_0_0");
    // Units the filter bar and its divider take from the list.
    static constexpr double FILTER_AREA_UNITS = 143;

    explicit ScheduleHomeContentView(QQuickItem *parent = nullptr);

    ExtendedListModel *rows() { return &m_rows; }
    double listTop() const { return m_listTop; }
    double listHeight() const { return m_listHeight; }
    bool levelsAreActive() const { return m_levels; }

    // The "getEventList" parameters of the sport, level and season in view;
    // a season without value is sent as "null" (and logged).
    static QueryBuilder eventListParams();
    // The store key of the filters of the school, sport and level in view.
    static QString filtersKey();
    // Reads the stored filters into SCHEDULE_FILTERS (writing the default
    // when none is stored).
    static void loadSavedFilters();
    static void saveFilters();

    void dispose() override;

signals:
    void layoutChanged();

protected:
    QueryBuilder requestParams() const override;
    void setupPage() override;
    void handleAnswer(const QVariant &answer, const Delivery &delivery) override;

private:
    void fillList();
    void layout();
    void onRowSelected();
    void onFilterChanged();
    void onLevelPick();

    ExtendedListModel m_rows;
    // Children of the page.
    QPointer<SportsLevelsGadget> m_levels;
    QPointer<BroltBackground> m_topDivider;
    QPointer<ScheduleFilterSelectionBar> m_filterBar;
    QPointer<BroltListBgWithLineSupported> m_divider;
    double m_listTop = 0;
    double m_listHeight = 0;
};
