/*
 * Shows the schedule of the chosen level, narrowed by type filters that are remembered per school,
 * sport and level. An answer goes through ScheduleDataProcessor, and the rows are then made from
 * the processor's list for the level and the shared filters. A filter change saves the flags and
 * refills the rows from that same list without a new request, whereas a level change loads that
 * level's flags and requests again. The filter objects live in Constants and are shared with the
 * bar, so they are changed in place and not replaced.
 */
#include "screens/schedule/ScheduleHomeContentView.h"

#include "common/CommonFunctions.h"
#include "common/AppButtonFactory.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "core/Stage.h"
#include "core/UncaughtErrors.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltInternalHeader.h"
#include "gadgets/BroltListBgWithLineSupported.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "gadgets/selectors/SportsLevelsGadget.h"
#include "managers/ScheduleDataProcessor.h"
#include "models/SportsLevelsModel.h"
#include "screens/schedule/ScheduleFilterSelectionBar.h"
#include "screens/schedule/ScheduleRowItems.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"

namespace {
const Logger logger("ScheduleHomeContentView");

constexpr quint32 DIVIDER_COLOUR = 0x5E5E5E;

void adopt(QQuickItem *item, QQuickItem *parent)
{
    // The QObject parent owns the item and deletes it; the parent item makes it appear in the
    // scene. Both are needed.
    item->setParent(parent);
    item->setParentItem(parent);
}

QString levelName()
{
    const SportLevelVOPtr level = SportsLevelsModel::getInstance().lastSelectedLevel();
    return level ? level->levelName() : QString();
}

ScheduleFiltersVOPtr sharedFilters()
{
    // Made on first use and then kept, so the bar, the saved flags and the row filter all work on
    // the same objects.
    if (!Constants::SCHEDULE_FILTERS)
        Constants::SCHEDULE_FILTERS = std::make_shared<ScheduleFiltersVO>();
    return Constants::SCHEDULE_FILTERS;
}
} // namespace

ScheduleHomeContentView::ScheduleHomeContentView(QQuickItem *parent)
    : ContentScreen({PAGE_ID,
                     ACTION,
                     {QStringLiteral("game_list"), QStringLiteral("event_list"), QStringLiteral("practice_list")},
                     Answers::CachedThenFresh,
                     true,
                     true},
                    parent)
{
    connect(&m_rows, &ExtendedListModel::selectionChanged, this, &ScheduleHomeContentView::onRowSelected);
}

QueryBuilder ScheduleHomeContentView::eventListParams()
{
    QVariant season = Constants::SEASON_ID;
    // A missing season does not stop the request: it is logged and an explicit null is sent, so
    // the parameter itself is still there.
    if (!Toolbelt::hasValue(Constants::SEASON_ID)) {
        logger.error(QStringLiteral("No season id for the schedule; sending null. Season ID: {0}"),
                     Constants::SEASON_ID);
        season = QVariant::fromValue(nullptr);
    }
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()},
                        {QStringLiteral("season_id"), season}};
}

QueryBuilder ScheduleHomeContentView::requestParams() const
{
    return eventListParams();
}

QString ScheduleHomeContentView::filtersKey()
{
    // School "s1", sport 4 and level 7 give "filters_s1_4_7". The key follows the level in view,
    // so the level must be set before the flags are loaded or saved.
    return QStringLiteral("filters_") + Constants::SCHOOL_ID + QLatin1Char('_')
           + Toolbelt::textForm(Constants::SELECTED_SPORT_ID) + QLatin1Char('_')
           + QString::number(SportsLevelsModel::getInstance().lastSelectedLevelID());
}

void ScheduleHomeContentView::loadSavedFilters()
{
    const ScheduleFiltersVOPtr filters = sharedFilters();
    const QString key = filtersKey();
    const QVariant stored = Shared_Object::getFromOther(key);
    bool games = true;
    bool practices = false;
    bool events = false;
    // The flags stand in the order games, practices, events. "1_0_1" turns on games and events; a
    // shorter "1" turns on games alone, because a missing part counts as off.
    if (Toolbelt::hasValue(stored, true)) {
        const QStringList parts = Toolbelt::toText(stored).split(QLatin1Char('_'));
        auto on = [&parts](int i) { return i < parts.size() && Toolbelt::looseEqualsNumber(parts.at(i), 1); };
        games = on(0);
        practices = on(1);
        events = on(2);
    } else {
        // Nothing is stored yet for this level, so the default is written. This visit uses the
        // three values set above, which therefore have to agree with DEFAULT_FILTERS.
        Shared_Object::updateOther(key, DEFAULT_FILTERS);
    }
    // Changes the existing objects, because the filter bar holds pointers to them. No change
    // signal is sent, so a bar already on screen needs updateFilters() afterwards.
    filters->filterGames()->setIsSelected(games);
    filters->filterPractices()->setIsSelected(practices);
    filters->filterEvents()->setIsSelected(events);
}

void ScheduleHomeContentView::saveFilters()
{
    const ScheduleFiltersVOPtr filters = sharedFilters();
    QStringList flags;
    // filters() has to list games, practices and events in that order, since loadSavedFilters()
    // reads the flags by position.
    for (const ScheduleFilterVOPtr &filter : filters->filters())
        flags << (filter->isSelected() ? QStringLiteral("1") : QStringLiteral("0"));
    Shared_Object::updateOther(filtersKey(), flags.join(QLatin1Char('_')));
}

void ScheduleHomeContentView::setupPage()
{
    SportsLevelsModel &model = SportsLevelsModel::getInstance();
    if (showsLevelSelector()) {
        m_levels = new SportsLevelsGadget;
        m_levels->setObjectName(QStringLiteral("levels"));
        adopt(m_levels, this);
        connect(m_levels, &SportsLevelsGadget::SPINNER_GADGET_PICK, this, &ScheduleHomeContentView::onLevelPick);
        m_levels->setData(model.data(), model.lastSelectedLevelID());
    } else {
        // One stage unit, not scaled.
        m_topDivider = BroltBackground::plain(Constants::STAGE_WIDTH, 1, QColor::fromRgb(DIVIDER_COLOUR));
        m_topDivider->setObjectName(QStringLiteral("topDivider"));
        adopt(m_topDivider, this);
    }
    // Loaded before the bar is made, because the bar draws the filters' states in its constructor.
    loadSavedFilters();
    m_filterBar = new ScheduleFilterSelectionBar(sharedFilters()->filters());
    m_filterBar->setObjectName(QStringLiteral("filterBar"));
    adopt(m_filterBar, this);
    connect(m_filterBar, &ScheduleFilterSelectionBar::change, this, &ScheduleHomeContentView::onFilterChanged);
    m_divider = BroltListBgWithLineSupported::create(this, 0, 0, 0x262D32, Constants::STAGE_WIDTH, 0.5, DIVIDER_COLOUR);
    m_divider->setObjectName(QStringLiteral("divider"));
    layout();
}

void ScheduleHomeContentView::layout()
{
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    double y = 0;
    // Stacks the items from the top down and centres each. Of the selector and the top divider one
    // was not made, and it is skipped without leaving a gap.
    for (QQuickItem *item : {static_cast<QQuickItem *>(m_levels), static_cast<QQuickItem *>(m_topDivider),
                             static_cast<QQuickItem *>(m_filterBar), static_cast<QQuickItem *>(m_divider)}) {
        if (!item)
            continue;
        item->setPosition({(Constants::STAGE_WIDTH - item->width()) / 2, y});
        // The selector counts with its fixed HEIGHT(), whatever height its item reports at the
        // moment.
        y += item == m_levels ? SportsLevelsGadget::HEIGHT() : item->height();
    }
    // The loader is placed at the list's top edge and adds nothing to y, so the list's top does
    // not depend on it.
    if (PullToRefreshLayout *loader = pullToRefreshLoader()) {
        loader->setPosition({0, y});
        loader->setWidth(Constants::STAGE_WIDTH);
    }
    m_listTop = y;
    // The filter area is taken off separately and the result is held at 0 or more: 900 less an
    // area of 150 leaves 750, while 100 less 150 gives 0.
    m_listHeight = qMax(0.0, getCalculatedSportsContentHeight(SportsLevelsModel::getInstance().hasMoreThanOneLevel())
                                 - units(FILTER_AREA_UNITS));
    emit layoutChanged();
}

void ScheduleHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    // An answer that is not an object is ignored and the rows in view stay.
    if (!Toolbelt::isObject(answer))
        return;
    Constants::SCHEDULE_VIEW_FROM = QString();
    QVariant data = answer;
    QString error;
    // A list that cannot be merged is reported; the page is not rebuilt from it.
    if (!ScheduleDataProcessor::getInstance().process(data, &error)) {
        UncaughtErrors::report(error, QStringLiteral("ScheduleHomeContentView answer"));
        return;
    }
    const QString level = levelName();
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QStringLiteral("/Schedule/") + level + QLatin1Char('/'));
    if (auto *header = qobject_cast<BroltInternalHeader *>(Constants::INTERNAL_HEADER.data()))
        header->showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + Constants::currentScreenName
                           + QLatin1Char('/') + level + QLatin1Char('/'));
    if (m_levels && m_levels->spinnerGadget())
        m_levels->spinnerGadget()->updateSelectedIndex(SportsLevelsModel::getInstance().lastSelectedLevelID(), true);
    fillList();
}

void ScheduleHomeContentView::fillList()
{
    // No list for the level and an empty list both end in an empty page. The filters are read here
    // at each call, which is why a filter change needs nothing more than another call.
    const std::optional<QVariantList> schedule =
        ScheduleDataProcessor::getInstance().listFor(SportsLevelsModel::getInstance().lastSelectedLevelID());
    m_rows.setItems(schedule ? ScheduleRowItems::rowRecords(
                        *schedule, sharedFilters()->filters(),
                        ScheduleRowItems::isScoringAllowed(Constants::SPORT_HOME_DATA), Constants::SELECTED_SPORT)
                             : QVariantList());
    // Runs after the rows are set and before the scroll position is restored, so that the position
    // meets the final content and height.
    layout();
    restoreScrollPosition();
}

void ScheduleHomeContentView::onRowSelected()
{
    // A negative index means the selection was cleared, which opens nothing.
    if (isDisposed() || m_rows.selectedIndex() < 0)
        return;
    const QVariantMap record = m_rows.selectedItem();
    const QString command = ScheduleRowItems::commandFor(record);
    // A record without a command has no page to open, and the stored game id and type are left as
    // they were.
    if (command.isEmpty())
        return;
    // Both values are stored before the event goes out, so that whoever handles it finds the
    // chosen game.
    Constants::SELECTED_GAME_ID = record.value(QStringLiteral("gameId"));
    Constants::SELECTED_SCHEDULE_TYPE = record.value(QStringLiteral("scheduleType")).toString();
    Stage::instance().dispatchEvent(CommonFunctions::BUTTON_CLICKED, QVariantMap{{QStringLiteral("btnName"), command}});
}

void ScheduleHomeContentView::onFilterChanged()
{
    if (isDisposed())
        return;
    // The bar has already switched the shared filter when this runs, so the saved flags include
    // the change.
    saveFilters();
    fillList();
}

void ScheduleHomeContentView::onLevelPick()
{
    if (isDisposed() || !m_levels || !m_levels->spinnerGadget())
        return;
    Constants::lastScrollPosition = 0;
    // The level comes first, because the filter key, the request parameters and the list lookup
    // all read it from the model. Set later, the old level's flags would be loaded and its
    // schedule requested.
    SportsLevelsModel::getInstance().setLastSelectedIndex(m_levels->spinnerGadget()->selectedIndex());
    m_rows.setItems({});
    loadSavedFilters();
    // The flags were just replaced behind the bar's back, so its buttons are redrawn from them.
    if (m_filterBar)
        m_filterBar->updateFilters();
    // Comes last, when level and filters agree, so an answer drawn at once already uses the new
    // level's filters.
    load();
}

void ScheduleHomeContentView::dispose()
{
    if (isDisposed())
        return;
    // The check above lets a second call return early. The rows are emptied after the base class
    // has finished, and the handlers test isDisposed() before they act.
    ContentScreen::dispose();
    m_rows.setItems({});
}
