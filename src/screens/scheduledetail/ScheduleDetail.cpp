/*
 * Shows one schedule item at a time beneath a date selector, fetching its data from the web
 * service and replacing the page below as answers come in. At most one answer is awaited: m_wait
 * says what it is for and m_waitParams what was asked, and both handlers drop deliveries that do
 * not match. Opening goes through the level's schedule when it is not held yet, while a pick or a
 * pull asks for the item directly. The selected id and kind live in Constants and must be set
 * before a request starts or a page is made. After a pull the new page is made by a delayed call,
 * which is cancelled before any other page takes its place.
 */
#include "screens/scheduledetail/ScheduleDetail.h"

#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "core/Stage.h"
#include "gadgets/selectors/CustomSpinnerList.h"
#include "managers/ScheduleDataProcessor.h"
#include "models/SportsLevelsModel.h"
#include "screens/content/ContentScreen.h"
#include "screens/schedule/ScheduleHomeContentView.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"

#include <QDate>
#include <QLocale>

#include <cmath>
#include <utility>

namespace {
const Logger logger("ScheduleDetail");

// Monday comes first because QDate::dayOfWeek() runs from 1 for Monday to 7 for Sunday. Both
// tables are fixed English text, whatever the device's language.
const QStringList WEEKDAYS{QStringLiteral("MON"), QStringLiteral("TUE"), QStringLiteral("WED"), QStringLiteral("THU"),
                           QStringLiteral("FRI"), QStringLiteral("SAT"), QStringLiteral("SUN")};
const QStringList MONTHS{QStringLiteral("JAN"), QStringLiteral("FEB"), QStringLiteral("MAR"), QStringLiteral("APR"),
                         QStringLiteral("MAY"), QStringLiteral("JUN"), QStringLiteral("JUL"), QStringLiteral("AUG"),
                         QStringLiteral("SEP"), QStringLiteral("OCT"), QStringLiteral("NOV"), QStringLiteral("DEC")};

bool isItemKind(const QString &type)
{
    return type == Constants::SCHEDULE_TYPE_GAME || type == Constants::SCHEDULE_TYPE_PRACTICE
           || type == Constants::SCHEDULE_TYPE_EVENT;
}

// Without filters even an entry of an unknown kind passes; once there are filters, the last return
// leaves such an entry out.
bool kindIsOn(const QString &type, const ScheduleFiltersVOPtr &filters)
{
    if (!filters)
        return true; // all on until the schedule list loads a stored choice
    if (type == Constants::SCHEDULE_TYPE_GAME)
        return filters->filterGames()->isSelected();
    if (type == Constants::SCHEDULE_TYPE_PRACTICE)
        return filters->filterPractices()->isSelected();
    if (type == Constants::SCHEDULE_TYPE_EVENT)
        return filters->filterEvents()->isSelected();
    return false;
}
} // namespace

ScheduleDetail::ScheduleDetail(QQuickItem *parent)
    : NavigatorScreen(parent)
{}

// The delayed call captures this, so it is withdrawn here even if dispose() was not called.
ScheduleDetail::~ScheduleDetail()
{
    cancelRebuild();
}

bool ScheduleDetail::rebuildPending() const
{
    return m_rebuild && FrameClock::instance().isPending(m_rebuild);
}

QueryBuilder ScheduleDetail::eventParams()
{
    // The values are read at the moment of the call, so the result is a snapshot of the selection.
    // The event_id carries SELECTED_GAME_ID for practices and events as well as for games.
    return QueryBuilder{{QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                        {QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()},
                        {QStringLiteral("season_id"), Constants::SEASON_ID},
                        {QStringLiteral("event_id"), Constants::SELECTED_GAME_ID}};
}

QString ScheduleDetail::dateLabel(const QString &dateText)
{
    // simplified() folds repeated spaces, so "Jun  5 2017" still parses, and the C locale expects
    // English month names. "Jun 25 2017" gives day 7 and month 6, hence WEEKDAYS[6] "SUN" and
    // MONTHS[5] "JUN".
    const QDate date = QLocale::c().toDate(dateText.simplified(), QStringLiteral("MMM d yyyy"));
    // The label is markup, so a text that is no date is escaped; a "<" in it would otherwise be
    // read as a tag.
    if (!date.isValid())
        return QStringLiteral("<b></b><br>") + dateText.toHtmlEscaped();
    return QStringLiteral("<b>") + WEEKDAYS.at(date.dayOfWeek() - 1) + QStringLiteral("</b><br>")
           + MONTHS.at(date.month() - 1) + QLatin1Char(' ') + QString::number(date.day());
}

QVariantList ScheduleDetail::dateEntries(const QVariantList &schedule, const ScheduleFiltersVOPtr &filters)
{
    QVariantList entries;
    for (const QVariant &value : schedule) {
        const QVariantMap item = value.toMap();
        const QString type = item.value(QStringLiteral("scheduleType")).toString();
        if (!kindIsOn(type, filters))
            continue;
        // Games keep their id and date under game_id and game_date, the other kinds under id and
        // date. The entries bring both forms to the same keys.
        const bool game = type == Constants::SCHEDULE_TYPE_GAME;
        const QVariant date = item.value(game ? QStringLiteral("game_date") : QStringLiteral("date"));
        const QString dateText = ScheduleItemPage::shown(date);
        entries.append(QVariantMap{
            {QStringLiteral("game_id"), item.value(game ? QStringLiteral("game_id") : QStringLiteral("id"))},
            {QStringLiteral("display_date"), dateLabel(dateText)},
            {QStringLiteral("schedule_Type"), type}});
    }
    return entries;
}

void ScheduleDetail::initialize()
{
    // The child page finds the selector's height and the refresh method through this reference, so
    // it must be set before a page is made.
    Constants::scheduleDetail_ref = this;
    // Null means that no selector has been built for this opening; onItem() tests for it, and
    // buildSelector() puts a list here, if only an empty one.
    Constants::GAME_DATA_DATE = QVariant::fromValue(nullptr);
    setSize({Constants::STAGE_WIDTH,
             Constants::STAGE_HEIGHT - Constants::INTERNAL_FOOTER_HEIGHT - Constants::INTERNAL_HEADER_HEIGHT});
    if (!isItemKind(Constants::SELECTED_SCHEDULE_TYPE)) {
        logger.warn(QStringLiteral("No page for the schedule type {0}; nothing requested"),
                    Constants::SELECTED_SCHEDULE_TYPE);
        return;
    }
    if (ScheduleDataProcessor::getInstance().listFor(SportsLevelsModel::getInstance().lastSelectedLevelID()))
        requestItem(Wait::Open);
    else
        requestSchedule();
}

void ScheduleDetail::requestSchedule()
{
    // The wait and its parameters are set before the call, because the handlers compare an answer
    // that arrives inside it with them.
    m_wait = Wait::Schedule;
    m_waitParams = ScheduleHomeContentView::eventListParams();
    // Listen first: a cached answer arrives inside the call.
    listen(Webservice::RESPONSE_EVENT, [this](const StageEvent &event) { onResponse(event); });
    listen(Webservice::FAILURE_EVENT, [this](const StageEvent &event) { onFailure(event); });
    Webservice::CallWebService(ScheduleHomeContentView::ACTION, m_waitParams);
}

void ScheduleDetail::requestItem(Wait wait)
{
    // The mark belongs to the previous request; left set, it could make the first fresh answer to
    // this one look already shown.
    m_builtFromCache = false;
    m_wait = wait;
    // Kept so that a late answer to an item picked earlier, which names other parameters, can be
    // told apart and dropped.
    m_waitParams = eventParams();
    listen(Webservice::RESPONSE_EVENT, [this](const StageEvent &event) { onResponse(event); });
    listen(Webservice::FAILURE_EVENT, [this](const StageEvent &event) { onFailure(event); });
    Webservice::CallWebService(ACTION, m_waitParams, wait == Wait::Refresh);
}

void ScheduleDetail::stopWaiting()
{
    m_wait = Wait::None;
    unlisten(Webservice::RESPONSE_EVENT);
    unlisten(Webservice::FAILURE_EVENT);
}

void ScheduleDetail::onResponse(const StageEvent &event)
{
    if (isDisposed() || m_wait == Wait::None)
        return;
    const QString action = m_wait == Wait::Schedule ? ScheduleHomeContentView::ACTION : ACTION;
    // Only answers named for the awaited request are the screen's own.
    if (!event.detail.contains(QStringLiteral("action")) || !ContentScreen::deliveryNames(event, action, m_waitParams))
        return;
    const bool fromCache = event.detail.value(QStringLiteral("isCallFromCache")).toBool();
    if (Webservice::isRefusal(event.detail)) {
        onRefused(event.data);
        return;
    }
    switch (m_wait) {
    case Wait::Schedule:
        // Stopping comes first because onSchedule() starts the item request; a stop after it would
        // wipe out the new wait and its listeners.
        stopWaiting();
        onSchedule(event.data);
        break;
    case Wait::Open:
    case Wait::Pick:
        // A cached answer may be followed by the fresh one, so the screen goes on listening until
        // an answer that is not from the cache arrives.
        if (!fromCache)
            stopWaiting();
        onItem(event.data, fromCache, event.detail.value(Webservice::UNCHANGED_DETAIL).toBool());
        break;
    case Wait::Refresh:
        stopWaiting();
        onRefresh(event.data);
        break;
    case Wait::None:
        break;
    }
}

void ScheduleDetail::onFailure(const StageEvent &event)
{
    if (isDisposed() || m_wait == Wait::None)
        return;
    const QString action = m_wait == Wait::Schedule ? ScheduleHomeContentView::ACTION : ACTION;
    if (!ContentScreen::deliveryNames(event, action, m_waitParams))
        return;
    // Read before stopWaiting(), which resets m_wait to None.
    const bool refresh = m_wait == Wait::Refresh;
    stopWaiting();
    // The client has told the user; a pull must not stay up for good.
    if (refresh && m_child)
        m_child->removeLoadingIcon();
}

void ScheduleDetail::onRefused(const QVariant &answer)
{
    // Copied for the branches below, since stopWaiting() clears the member.
    const Wait wait = m_wait;
    stopWaiting();
    Webservice::alertRefusal(answer);
    // What is shown stays; without the schedule the item can still be shown.
    if (wait == Wait::Refresh && m_child)
        m_child->removeLoadingIcon();
    else if (wait == Wait::Schedule)
        requestItem(Wait::Open);
}

void ScheduleDetail::onSchedule(const QVariant &answer)
{
    if (!Toolbelt::hasValue(answer, true) || !Toolbelt::isObject(answer))
        return;
    QVariant data = answer;
    QString error;
    // The level's list stays as it was; the item can still be shown.
    if (!ScheduleDataProcessor::getInstance().process(data, &error))
        logger.error(QStringLiteral("The schedule could not be merged: {0}"), error);
    requestItem(Wait::Open);
}

// Both item handlers call this before a page is built, so the page is made with the root sport of
// its own item in place.
void ScheduleDetail::takeRootSport(const QVariantMap &data)
{
    Constants::CURRENT_ROOT_SPORT = Toolbelt::toInt(data.value(QStringLiteral("root_sport")));
    CommonFunctions().setActiveSport();
}

// The mark is cleared as it is read, so it counts for one answer only. A cached answer builds the
// page and sets it; a fresh answer flagged unchanged then returns at once, while a changed one
// goes on and rebuilds the page.
void ScheduleDetail::onItem(const QVariant &answer, bool fromCache, bool unchanged)
{
    // The page built from the cached answer already shows this fresh one.
    if (std::exchange(m_builtFromCache, false) && !fromCache && unchanged && m_child)
        return;
    if (!Toolbelt::hasValue(answer, true) || !Toolbelt::isObject(answer))
        return;
    const QVariantMap data = answer.toMap();
    takeRootSport(data);
    // The selector is made with the first usable item answer and then kept, so the fresh answer
    // after a cached one does not build a second. It comes before buildChild(), which places the
    // page below the selector's height.
    if (m_wait != Wait::Pick && Constants::GAME_DATA_DATE.isNull() && !m_spinner)
        buildSelector();
    // A rebuild still waiting holds the data of an earlier answer and would later replace the page
    // made here.
    cancelRebuild();
    buildChild(data);
    // Set only if a page was really made; otherwise an unchanged fresh answer would be skipped
    // with nothing on the screen.
    m_builtFromCache = fromCache && m_child;
    // A cached and a fresh answer both come through here, but the view counts once. The flag is
    // cleared by a pick and not by a pull, so reloading an item does not report it again.
    if (!m_reported && m_child) {
        m_reported = true;
        m_child->reportScreenView();
    }
}

// The loading mark goes before the answer is checked, so an unusable answer also ends the pull and
// leaves the current page up.
void ScheduleDetail::onRefresh(const QVariant &answer)
{
    if (m_child)
        m_child->removeLoadingIcon();
    if (!Toolbelt::hasValue(answer, true) || !Toolbelt::isObject(answer))
        return;
    const QVariantMap data = answer.toMap();
    takeRootSport(data);
    cancelRebuild();
    // The data is captured by value because the answer does not outlive this handler, while the
    // call runs 0.3 seconds later.
    m_rebuild = FrameClock::instance().delayedCall(REBUILD_DELAY_SECONDS, this, [this, data] {
        m_rebuild = 0;
        if (!isDisposed())
            buildChild(data);
    });
}

void ScheduleDetail::buildSelector()
{
    const CommonFunctions cf;
    const std::optional<QVariantList> schedule =
        ScheduleDataProcessor::getInstance().listFor(SportsLevelsModel::getInstance().lastSelectedLevelID());
    // Without a held schedule the selector is still built, only with no entries.
    const QVariantList entries = schedule ? dateEntries(*schedule, Constants::SCHEDULE_FILTERS) : QVariantList();
    Constants::GAME_DATA_DATE = entries;

    TextRenderer inactive = cf.GenerateTextFieldTextRenderer(FontNames::OPEN_SANS_REGULAR, units(SPINNER_FONT_SIZE),
                                                             Constants::CONFIG_SPINNER_COLOR, QStringLiteral("center"));
    inactive.leading = units(-10);
    // Copied after the leading is set, so the two renderers differ in colour alone.
    TextRenderer active = inactive;
    active.color = QColor::fromRgb(cf.ParseColorValue(Constants::APP_DATA.value(QStringLiteral("school_color"))));
    m_spinner = SpinnerGadget::create(Constants::CONFIG_BG_COLOR, {}, units(SPINNER_ITEM_HEIGHT),
                                      Constants::STAGE_WIDTH / 3, 5, inactive, active, Constants::SELECTED_GAME_ID);
    m_spinner->setObjectName(QStringLiteral("dateSelector"));
    m_spinner->setSpinnerType(SpinnerGadget::SPINNER_TYPE_CENTERED_EDGES);
    m_spinner->setParent(this);
    m_spinner->setParentItem(this);
    m_spinner->setZ(1);
    m_spinner->initialize();
    connect(m_spinner, &SpinnerGadget::SPINNER_GADGET_PICK, this,
            [this](const QVariantMap &event) { spinnerGadgetHandler(event); });

    // The spinner takes id and label where the entries have game_id and display_date. The
    // scheduleType goes along because spinnerGadgetHandler() reads the picked item's kind from it.
    QVariantList items;
    for (const QVariant &value : entries) {
        const QVariantMap entry = value.toMap();
        items.append(QVariantMap{{QStringLiteral("id"), entry.value(QStringLiteral("game_id"))},
                                 {QStringLiteral("label"), entry.value(QStringLiteral("display_date"))},
                                 {QStringLiteral("scheduleType"), entry.value(QStringLiteral("schedule_Type"))}});
    }
    m_spinner->updateListNormal(items, true);
    m_spinner->setPosition({0, 0});
    // The page's top and its height are both worked out from this height, so it is cut to a whole
    // number.
    m_spinner->setSize({Constants::STAGE_WIDTH, std::floor(units(SPINNER_ITEM_HEIGHT))});
    m_spinner->updateSelectedIndex(Constants::SELECTED_GAME_ID, true);
    emit spinnerGadgetChanged();
}

void ScheduleDetail::buildChild(const QVariantMap &data)
{
    // The old page goes first because its dispose() removes the texture repository named by its
    // page id. Two practice pages share the id "practice", so disposing the old one later would
    // hit the new one's repository.
    removeChild();
    // No page may come back for the kind; m_child is then null, and childPageChanged is still
    // emitted because the old page is gone.
    m_child = ScheduleItemPage::create(Constants::SELECTED_SCHEDULE_TYPE, data, this);
    if (m_child) {
        m_child->setObjectName(QStringLiteral("childPage"));
        m_child->setPosition({0, m_spinner ? m_spinner->height() : 0});
        // Beneath the date selector.
        m_child->setZ(0);
        m_child->initialize();
    }
    emit childPageChanged();
}

void ScheduleDetail::removeChild()
{
    if (!m_child)
        return;
    ScheduleItemPage *old = m_child;
    // Cleared before dispose(), so code that runs during it finds no current page. Detaching the
    // old page hides it at once, while deleteLater() lets any of its handlers still on the stack
    // finish.
    m_child = nullptr;
    old->dispose();
    old->setParentItem(nullptr);
    old->deleteLater();
}

void ScheduleDetail::cancelRebuild()
{
    if (m_rebuild)
        FrameClock::instance().cancel(m_rebuild);
    m_rebuild = 0;
}

// The page calls this by its name through Qt's meta-object system, so a rename compiles but breaks
// the pull at run time.
void ScheduleDetail::pullToRefreshLoadServiceUrl()
{
    if (isDisposed())
        return;
    requestItem(Wait::Refresh);
}

void ScheduleDetail::spinnerGadgetHandler(const QVariantMap &event)
{
    if (isDisposed())
        return;
    const QVariant id = event.value(QStringLiteral("id"));
    // Picking the item already in view does nothing; it would otherwise be loaded and reported
    // again.
    if (SpinnerItems::sameId(id, Constants::SELECTED_GAME_ID))
        return;
    // Id and kind change together before the request: eventParams() reads the id and buildChild()
    // the kind. A pick may cross kinds, for example from a game to a practice.
    Constants::SELECTED_GAME_ID = id;
    Constants::SELECTED_SCHEDULE_TYPE =
        event.value(QStringLiteral("item")).toMap().value(QStringLiteral("scheduleType")).toString();
    // A rebuild of the item left behind must not replace the picked one.
    cancelRebuild();
    m_reported = false;
    requestItem(Wait::Pick);
}

void ScheduleDetail::dispose()
{
    if (isDisposed())
        return;
    cancelRebuild();
    // With the wait at None, an answer or failure that still arrives is ignored.
    m_wait = Wait::None;
    NavigatorScreen::dispose();
    if (m_spinner)
        disconnect(m_spinner, nullptr, this, nullptr);
    removeChild();
}
