/*
 * Lists the athletes of the chosen level and opens a profile when one is tapped. Each roster
 * answer is stored per level in two parallel lists in Constants, and the rows are then drawn from
 * that store. A tap locks the list, registers stage listeners and requests the athlete; the
 * matching answer is kept in Constants::STUDENT_DATA before a button event asks for the profile
 * page. A failure or an answer without a record unlocks the list again. The listeners call back
 * into the page, so they are removed on every way out, including disposal and destruction.
 */
#include "screens/roster/RosterHomeContentView.h"

#include "common/AppButtonFactory.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/NavigationNames.h"
#include "core/Stage.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/SportsLevelsGadget.h"
#include "gadgets/selectors/SpinnerGadget.h"
#include "models/SportsLevelsModel.h"
#include "renderers/ExtendedListModel.h"
#include "renderers/ExtendedListRenderer.h"
#include "screens/roster/StudentData.h"
#include "services/AmplitudeAnalyticsService.h"
#include "tulk/toolbelt/Toolbelt.h"
#include "core/Logger.h"
#include "core/QueryBuilder.h"
#include "utils/Webservice.h"

namespace {
const Logger &log()
{
    static const Logger logger("RosterHomeContentView");
    return logger;
}

} // namespace

RosterHomeContentView::RosterHomeContentView(QQuickItem *parent)
    : ContentScreen({.id = QStringLiteral("roster-home"),
                     .action = QStringLiteral("getRoster"),
                     .ownFields = {QStringLiteral("student_list")},
                     .keepsScrollPosition = true,
                     .levelSelector = true},
                    parent)
    , m_rows(new ExtendedListModel(this))
{
    connect(m_rows, &ExtendedListModel::selectionChanged, this, &RosterHomeContentView::onRowSelected);
}

RosterHomeContentView::~RosterHomeContentView()
{
    // The listeners' callbacks hold this page, so they must be gone before it is, even if
    // dispose() was not called.
    stopStudentRequest();
}

QVariantMap RosterHomeContentView::rowItem(const QVariantMap &student)
{
    // Number, position and level go through shown(), which turns null into empty text; photo,
    // name, id and screen are passed on as they came.
    return {{QStringLiteral("type"), ExtendedListRenderer::LIST_TYPE_ROSTER_LIST},
            {QStringLiteral("serial"), StudentData::shown(student.value(QStringLiteral("student_number")))},
            {QStringLiteral("tn"), student.value(QStringLiteral("student_photo"))},
            {QStringLiteral("pName"), student.value(QStringLiteral("student_name"))},
            {QStringLiteral("pDetail"), detailLine(student.value(QStringLiteral("student_height")),
                                                   student.value(QStringLiteral("student_weight")))},
            {QStringLiteral("pPosition"), StudentData::shown(student.value(QStringLiteral("student_position")))},
            {QStringLiteral("pLevel"), StudentData::shown(student.value(QStringLiteral("pLevel")))},
            {QStringLiteral("id"), student.value(QStringLiteral("student_id"))},
            {QStringLiteral("screen"), student.value(QStringLiteral("screen"))}};
}

QString RosterHomeContentView::detailLine(const QVariant &height, const QVariant &weight)
{
    // A height of 6-1 with a weight of 180 gives "6-1 180 lbs"; with a weight of 0 it gives "6-1",
    // without a trailing space or unit.
    if (StudentData::weightMissing(weight))
        return StudentData::shown(height);
    return StudentData::shown(height) + QLatin1Char(' ') + StudentData::shown(weight) + QStringLiteral(" lbs");
}

double RosterHomeContentView::positionScaleDownSize() const
{
    // Must stay the same value that configureRow() hands to a row, since both describe one limit.
    return units(POSITION_SCALE_DOWN_SIZE);
}

void RosterHomeContentView::configureRow(ExtendedListRenderer *row)
{
    row->scaleDownPlayerPositionOnCharacterCount(POSITION_SCALE_DOWN_COUNT, units(POSITION_SCALE_DOWN_SIZE));
    row->truncatePlayerPositionOnCharacterCount(POSITION_TRUNCATE_COUNT);
}

QueryBuilder RosterHomeContentView::requestParams() const
{
    return QueryBuilder{{QStringLiteral("sport_id"), Constants::SELECTED_SPORT_ID},
                        {QStringLiteral("level_id"), SportsLevelsModel::getInstance().lastSelectedLevelID()},
                        {QStringLiteral("season_id"), Constants::SEASON_ID}};
}

void RosterHomeContentView::setupPage()
{
    // One of the two is made, and layout() takes whichever exists as the item above the list.
    if (showsLevelSelector()) {
        m_selector = new SportsLevelsGadget(this);
        m_selector->setObjectName(QStringLiteral("levelSelector"));
        m_selector->setParent(this);
        m_selector->setData(SportsLevelsModel::getInstance().data(),
                            SportsLevelsModel::getInstance().lastSelectedLevelID());
        connect(m_selector, &SportsLevelsGadget::SPINNER_GADGET_PICK, this, &RosterHomeContentView::onLevelPick);
    } else {
        m_line = BroltBackground::plain(Constants::STAGE_WIDTH, 1, QColor::fromRgb(LINE_COLOR));
        m_line->setObjectName(QStringLiteral("topLine"));
        m_line->setParent(this);
        m_line->setParentItem(this);
    }
    // loaderRoom() is part of the list's top, so the list is placed again when the loader changes
    // state.
    if (PullToRefreshLayout *loader = pullToRefreshLoader())
        connect(loader, &PullToRefreshLayout::stateChanged, this, &RosterHomeContentView::layout);
    layout();
}

void RosterHomeContentView::layout()
{
    QQuickItem *top = m_selector ? static_cast<QQuickItem *>(m_selector) : m_line.data();
    m_listTop = stackTop(top, nullptr) + loaderRoom();
    // Held at 0 or more, so a short stage cannot give the list a negative height.
    m_listHeight = qMax(0.0, getCalculatedSportsContentHeight(m_selector != nullptr));
    emit layoutChanged();
}

void RosterHomeContentView::handleAnswer(const QVariant &answer, const Delivery &)
{
    // A null answer leaves the rows already drawn in place.
    if (!answer.isValid() || answer.isNull())
        return;
    const QVariant list = answer.toMap().value(QStringLiteral("student_list"));
    const qint32 level = SportsLevelsModel::getInstance().lastSelectedLevelID();
    // The position of a level id in ROSTER_LIST_DATA_INDEX is the slot of its students in
    // ROSTER_LIST_DATA. With ids 12 and 15 stored, level 15 uses slot 1, and a new level 20 is
    // appended and uses slot 2. The two lists must keep the same order.
    qsizetype slot = Constants::ROSTER_LIST_DATA_INDEX.indexOf(QVariant(level));
    if (slot < 0) {
        Constants::ROSTER_LIST_DATA_INDEX.append(level);
        slot = Constants::ROSTER_LIST_DATA_INDEX.size() - 1;
    }
    // The data list can be shorter than the id list. With one entry and slot 2, two empty entries
    // are added so that the assignment below stays in range.
    while (Constants::ROSTER_LIST_DATA.size() <= slot)
        Constants::ROSTER_LIST_DATA.append(QVariant());
    Constants::ROSTER_LIST_DATA[slot] = list;
    drawRows();
}

void RosterHomeContentView::drawRows()
{
    const QString level = StudentData::levelName();
    trackScreen(Constants::GOOGLE_ANALYTICS_PREFIX + QStringLiteral("/sports/") + Constants::SELECTED_SPORT
                + QStringLiteral("/roster/") + level + QLatin1Char('/'));
    StudentData::showBanner(Constants::SELECTED_SPORT + QLatin1Char('/') + Constants::currentScreenName
                            + QLatin1Char('/') + level + QLatin1Char('/'));
    const qint32 levelId = SportsLevelsModel::getInstance().lastSelectedLevelID();
    if (m_selector && m_selector->spinnerGadget())
        m_selector->spinnerGadget()->updateSelectedIndex(levelId, true);

    // An unknown level gives slot -1, for which value() returns an empty variant, so the list is
    // simply drawn without rows.
    const qsizetype slot = Constants::ROSTER_LIST_DATA_INDEX.indexOf(QVariant(levelId));
    QVariantList items;
    for (const QVariant &student : Constants::ROSTER_LIST_DATA.value(slot).toList()) {
        // Entries that are not objects are left out, so a row's index can differ from its place in
        // student_list.
        if (Toolbelt::isObject(student))
            items.append(rowItem(student.toMap()));
    }
    m_rows->setItems(items);
    // The rows and the list's height are set before the scroll position is restored, so that it
    // applies to the new content.
    layout();
    restoreScrollPosition();
}

void RosterHomeContentView::onListScroll(double scrollY)
{
    if (m_tapsEnabled)
        ContentScreen::onListScroll(scrollY);
}

void RosterHomeContentView::onLevelPick()
{
    if (isDisposed() || !m_selector || !m_selector->spinnerGadget())
        return;
    // The old level's offset must not carry over to the new list, and its athletes must not stay
    // in view while the new ones load.
    Constants::lastScrollPosition = 0;
    m_rows->setItems({});
    onLevelPicked(m_selector->spinnerGadget()->selectedIndex());
}

void RosterHomeContentView::onRowSelected()
{
    const QVariantMap row = m_rows->selectedItem();
    // An empty row means that nothing is selected, as after clearSelection().
    if (isDisposed() || !m_tapsEnabled || row.isEmpty())
        return;
    // One profile per tap: taps, pulls and scroll memory wait for the athlete.
    setTapsEnabled(false);
    m_studentPending = true;
    // Kept as a member because both delivery handlers compare incoming events with these
    // parameters.
    m_studentParams = StudentData::requestParams(Toolbelt::textForm(row.value(QStringLiteral("id"))));
    Stage &stage = Stage::instance();
    // Registered before the call, so an answer delivered during the call itself would still be
    // heard.
    stage.addEventListener(Webservice::RESPONSE_EVENT, &m_studentListener,
                           [this](const StageEvent &event) { onStudentDelivery(event); });
    stage.addEventListener(Webservice::FAILURE_EVENT, &m_studentListener,
                           [this](const StageEvent &event) { onStudentFailure(event); });
    Webservice::CallWebService(StudentData::ACTION, m_studentParams);
    AmplitudeAnalyticsService::getInstance().logScreenView(Toolbelt::textForm(row.value(QStringLiteral("screen"))));
}

void RosterHomeContentView::onStudentDelivery(const StageEvent &event)
{
    // Stage events reach this page for other requests too. One that does not match leaves the
    // listeners in place and the wait goes on.
    if (!ContentScreen::deliveryNames(event, StudentData::ACTION, m_studentParams))
        return;
    // Without an action name, only an answer with a student list is the athlete's.
    if (!event.detail.contains(QStringLiteral("action")) && !event.data.toMap().contains(QStringLiteral("0")))
        return;
    // The match is settled, so listening ends before the answer is used; a repeated delivery
    // cannot open a second profile.
    stopStudentRequest();
    const QVariantMap student = StudentData::record(event.data);
    if (student.isEmpty()) {
        log().warn(QStringLiteral("The athlete's answer holds no student record; no profile opens"));
        setTapsEnabled(true);
        return;
    }
    // Stored before the event goes out, because the profile page reads it while it opens. Taps
    // stay off on this path.
    Constants::STUDENT_DATA = event.data;
    const bool pro = Toolbelt::looseEqualsNumber(student.value(QStringLiteral("pro_flag")), 1);
    Stage::instance().dispatchEvent(
        CommonFunctions::BUTTON_CLICKED,
        QVariantMap{{QStringLiteral("btnName"), pro ? Commands::PRO_ROSTER : Commands::ROSTER_BASIC}});
}

void RosterHomeContentView::onStudentFailure(const StageEvent &event)
{
    if (!ContentScreen::deliveryNames(event, StudentData::ACTION, m_studentParams))
        return;
    stopStudentRequest();
    setTapsEnabled(true);
}

// Removes by owner: m_studentListener stands for this request alone, so stage listeners registered
// under another owner are untouched. It also runs when no request is pending, for instance in the
// destructor after dispose().
void RosterHomeContentView::stopStudentRequest()
{
    m_studentPending = false;
    Stage::instance().removeEventListener(Webservice::RESPONSE_EVENT, &m_studentListener);
    Stage::instance().removeEventListener(Webservice::FAILURE_EVENT, &m_studentListener);
}

void RosterHomeContentView::setTapsEnabled(bool enabled)
{
    if (!enabled == !m_tapsEnabled)
        return;
    m_tapsEnabled = enabled;
    // Without this the tapped row would stay selected, and tapping it again would not be a new
    // selection. If the clearing reports a change, onRowSelected() stops at its empty-row check.
    if (enabled)
        m_rows->clearSelection();
    emit tapsEnabledChanged();
}

void RosterHomeContentView::dispose()
{
    if (isDisposed())
        return;
    // The athlete request is this class's own addition, so it is ended here and not left to the
    // base class.
    stopStudentRequest();
    ContentScreen::dispose();
    m_rows->setItems({});
}
