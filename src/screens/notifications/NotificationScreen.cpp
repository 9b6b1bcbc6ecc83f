/*
 * Builds a column of switch rows from one sport's settings at one level, and carries each flip to
 * the model and to the web service. The flip is written to the model first and then sent; a
 * refusal or a failed transfer writes the opposite flag back and returns the switch. When the
 * model reports an updated list, the page fetches the settings again, empties the column and
 * builds it anew. Setting the level or the settings only stores and signals them, so the column
 * shows them at the next build.
 */
#include "screens/notifications/NotificationScreen.h"

#include "common/AppButton.h"
#include "common/AppButtonFactory.h"
#include "common/AppLabel.h"
#include "common/CommonFunctions.h"
#include "common/Refusal.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltExternalHeader.h"
#include "gadgets/CustomToggleSwitch.h"
#include "gadgets/BannerAdsRotatorManager.h"
#include "models/NotificationsModel.h"
#include "core/QueryBuilder.h"
#include "utils/Shared_Object.h"
#include "utils/Webservice.h"
#include "screens/notifications/ItemTree.h"

namespace {
using ItemTree::adopt;
bool notched()
{
    return Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR;
}
} // namespace

// The column is created here and not in build(), so the item handed out by column() stays the same
// through every rebuild.
NotificationScreen::NotificationScreen(QQuickItem *parent)
    : NavigatorScreen(parent)
    , m_column(new QQuickItem(this))
{
    m_column->setObjectName(QStringLiteral("column"));
}

NotificationScreen::~NotificationScreen()
{
    disconnect(m_modelConnection);
    disconnect(m_adConnection);
}

void NotificationScreen::setCurrentLevel(int level)
{
    if (level == m_currentLevel)
        return;
    m_currentLevel = level;
    emit currentLevelChanged();
}

QVariant NotificationScreen::currentSettings() const
{
    return m_settings ? QVariant::fromValue(m_settings) : QVariant();
}

void NotificationScreen::setCurrentSettings(const QVariant &settings)
{
    m_settings = settings.value<NotificationSportSettingsVOPtr>();
    emit currentSettingsChanged();
}

// Splits the options into two lists and joins them, which keeps the given order within each part:
// schedule A, news B, schedule C, scores D come out as B, D, A, C. Null options and those of other
// levels are left out.
QList<NotificationOptionVOPtr> NotificationScreen::optionsOfLevel(const NotificationSportSettingsVO &settings,
                                                                  int levelId)
{
    QList<NotificationOptionVOPtr> others, schedule;
    for (const NotificationOptionVOPtr &option : settings.notificationOptions()) {
        if (!option || option->levelId() != levelId)
            continue;
        (option->group() == SCHEDULE_GROUP ? schedule : others).append(option);
    }
    return others + schedule;
}

void NotificationScreen::initialize()
{
    NavigatorScreen::initialize();
    pauseBanners();
    // Every later ad refresh would restart the rotation: pause it again while the page lives.
    m_adConnection = connect(&BannerAdsRotatorManager::getInstance(), &BannerAdsRotatorManager::adStateChanged, this,
                             [this] { pauseBanners(); });
    setSize({Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT});
    m_modelConnection = connect(&NotificationsModel::getInstance(), &NotificationsModel::notificationsListUpdated, this,
                                &NotificationScreen::modelUpdated);
    build();
}

void NotificationScreen::pauseBanners()
{
    BannerAdsRotatorManager::getInstance().pause();
}

// Stacks an item below what has been placed so far and moves the running height past it, so calls
// must follow the order on the page and the item needs its height beforehand. Without a header the
// instruction (50 above, 150 high, 150 below) lies at 50 units and brings the height to 350; the
// first row, with 20 above, then lies at 370.
void NotificationScreen::place(QQuickItem *item, double topPadding, double bottomPadding)
{
    const double h = item->height() > 0 ? item->height() : item->implicitHeight();
    item->setY(m_contentHeight + topPadding);
    m_contentHeight += topPadding + h + bottomPadding;
}

void NotificationScreen::build()
{
    const CommonFunctions common;
    // Each rebuild starts from the top again; without this the new items would be placed below the
    // space of the old ones.
    m_contentHeight = 0;
    if (Constants::NotificationOpenFrom == QLatin1String("external")) {
        AppButton *back =
            AppButtonFactory::getInstance().generateMainMenuBackButton({}, BUTTON_NAME_NOTIFICATIONS_BACK, true);
        AppLabel *title = common.GenerateLabel(QStringLiteral("Notifications"), FontNames::OPEN_SANS_REGULAR, units(78),
                                               Constants::CONFIG_MAIN_HEADING_COLOR, QStringLiteral("center"));
        title->setObjectName(QStringLiteral("title"));
        title->setSize({units(700), units(80)});
        title->setImplicitWidth(units(700));
        title->setImplicitHeight(units(80));
        m_header =
            BroltExternalHeader::create(m_column, Constants::STAGE_WIDTH, units(150), 0x151A1E, false, {}, back, title,
                                        nullptr, units(150), units(notched() ? 150 : 98), units(56), 0, units(56));
        m_header->setItemGroupLayoutData({{QStringLiteral("top"), units(notched() ? 150 : 98)},
                                          {QStringLiteral("bottom"), units(notched() ? 32 : 0)}});
        adopt(m_column, m_header);
        place(m_header, 0, 0);
    }

    AppLabel *instruction = common.GenerateLabel(INSTRUCTION, FontNames::OPEN_SANS_LIGHT, units(60),
                                                 Constants::CONFIG_NOTIFICATION_TEXT_COLOR, QStringLiteral("center"));
    instruction->setObjectName(QStringLiteral("instruction"));
    TextRenderer format = instruction->renderer();
    format.leading = units(-4);
    // The changed format is a local copy, so the new leading has no effect until it is handed
    // back.
    instruction->setRenderer(format);
    instruction->setWordWrap(true);
    instruction->setWidth(Constants::STAGE_WIDTH);
    // Aligned to the bottom of its 150-unit box.
    const double textHeight = instruction->measure().height();
    instruction->setPadding({0, qMax(0.0, units(150) - textHeight), 0, 0});
    instruction->setFixedHeight(units(150));
    instruction->setHeight(units(150));
    adopt(m_column, instruction);
    place(instruction, units(50), units(150));

    // Without settings the list is empty and the page ends after the instruction.
    m_shown = m_settings ? optionsOfLevel(*m_settings, m_currentLevel) : QList<NotificationOptionVOPtr>();
    for (int i = 0; i < m_shown.size(); ++i)
        addRow(m_shown.at(i), i == m_shown.size() - 1);
    m_column->setSize({Constants::STAGE_WIDTH, m_contentHeight});
    // Sent once all items are placed, so a listener reads the final height and not one from the
    // middle of the build.
    emit contentHeightChanged();
}

// Adds the option's line and, unless it is the last, a separator as an item of its own in the
// column. Title and switch are children of the line, so both are positioned relative to it.
void NotificationScreen::addRow(const NotificationOptionVOPtr &option, bool last)
{
    const CommonFunctions common;
    auto *line = new QQuickItem;
    line->setObjectName(QStringLiteral("optionRow"));
    const double titleWidth = Constants::STAGE_WIDTH - units(260);
    AppLabel *title = common.GenerateLabel(option->title(), FontNames::OPEN_SANS_REGULAR, units(60),
                                           Constants::CONFIG_NOTIFICATION_TEXT_COLOR);
    title->setObjectName(QStringLiteral("optionTitle"));
    title->setFixedHeight(units(80));
    title->setSize({titleWidth, units(80)});
    adopt(line, title);
    // Vertically centred in the 80-unit box.
    const double textHeight = title->measure().height();
    // A text 60 units high gets 10 units above it; a text higher than the box gets no negative
    // padding.
    title->setPadding({units(70), qMax(0.0, (units(80) - textHeight) / 2), 0, 0});

    // The handler gets the whole uid: uids need not be plain numbers.
    const QString uid = option->uid();
    // The name built from the uid is also the key by which switchFlipped() finds this switch
    // again, so both places must form it alike.
    CustomToggleSwitch *toggle = CustomToggleSwitch::create(
        QStringLiteral("id_") + uid, [this, uid](int, int on) { switchFlipped(uid, on); }, line);
    toggle->setObjectName(QStringLiteral("optionSwitch"));
    toggle->setBtnState(option->flag() == 1);
    if (notched())
        toggle->setScale(0.8);
    // Scaling leaves an item's own height unchanged, so the drawn height is worked out here: 100
    // at scale 0.8 takes up 80.
    const double toggleHeight = (toggle->height() > 0 ? toggle->height() : toggle->implicitHeight()) * toggle->scale();
    // The line is as tall as the taller of the title box and the switch.
    const double rowHeight = qMax(units(5) + units(80), toggleHeight);
    // When the switch is no higher than 85 units the row is 85 high and the title box lies 5 units
    // down, ending at the row's lower edge. A higher switch enlarges the row, and the box stays
    // half of those 5 units below the middle.
    title->setY((rowHeight - units(80)) / 2 + units(5) / 2);
    toggle->setPosition({titleWidth, (rowHeight - toggleHeight) / 2});
    m_switches.append(toggle);

    line->setSize({Constants::STAGE_WIDTH, rowHeight});
    adopt(m_column, line);
    place(line, units(20), units(5));

    if (!last) {
        auto *separator = new QQuickItem;
        separator->setObjectName(QStringLiteral("separatorRow"));
        separator->setSize({Constants::STAGE_WIDTH, units(2)});
        BroltBackground *bar = BroltBackground::plain(Constants::STAGE_WIDTH - units(70), units(2), QColor(0x4C5155));
        adopt(separator, bar);
        // The indent equals the title's left padding, so the bar starts in line with the text and
        // runs to the right edge.
        bar->setX(units(70));
        adopt(m_column, separator);
        place(separator, 0, 0);
    }
}

// Takes the user's flip as done at once and undoes it only when the answer says otherwise. After
// disposal, or without settings, nothing is written or sent.
void NotificationScreen::switchFlipped(const QString &uid, int flag)
{
    if (isDisposed() || !m_settings)
        return;
    // Kept by value for the answer, because m_settings may have been replaced by then and the flag
    // must go back to the sport it came from.
    const qint32 sportId = m_settings->sportId();
    NotificationsModel::getInstance().setOptionFlag(sportId, uid, flag);
    m_waiting = true;
    const auto done = [this, sportId, uid, flag](const StageEvent &event, bool failed) {
        const QVariant action = event.detail.value(QStringLiteral("action"));
        // The events are not tied to one request, so an answer naming another action is ignored
        // and the wait goes on. An answer naming no action is accepted.
        if (action.isValid() && action.toString() != ACTION)
            return;
        m_waiting = false;
        // Whichever of the two events comes first ends the wait for both.
        unlisten(Webservice::RESPONSE_EVENT);
        unlisten(Webservice::FAILURE_EVENT);
        // Not taken: the option and its switch go back (a failed transfer was told by the client).
        const bool refused = !failed && Refusal::isRefusal(event.data, event.detail);
        // On success there is nothing left to do, as the model and the switch already show the new
        // state.
        if (!failed && !refused)
            return;
        if (refused)
            Refusal::show(event.data, event.detail);
        // The opposite of the flag that was sent: a flip to 1 is written back as 0, a flip to 0 as
        // 1.
        NotificationsModel::getInstance().setOptionFlag(sportId, uid, flag ? 0 : 1);
        // The switch is looked up by name and not captured, since a rebuild in the meantime may
        // have replaced it. If the uid is no longer on the page, only the model is corrected.
        for (const auto &toggle : std::as_const(m_switches))
            if (toggle && toggle->name() == QStringLiteral("id_") + uid)
                toggle->putBack(flag == 0);
    };
    // Both listeners are in place before the call goes out, so no answer to it can come unheard.
    listen(Webservice::RESPONSE_EVENT, [done](const StageEvent &event) { done(event, false); });
    listen(Webservice::FAILURE_EVENT, [done](const StageEvent &event) { done(event, true); });
    const QueryBuilder params{{QStringLiteral("user_id"), Shared_Object::getFromOther(QStringLiteral("userId"))},
                              {QStringLiteral("sport_id"), m_settings->sportId()},
                              {QStringLiteral("uid"), uid},
                              {QStringLiteral("flag"), flag},
                              {QStringLiteral("level_id"), m_currentLevel}};
    Webservice::CallWebService(ACTION, params);
}

void NotificationScreen::modelUpdated()
{
    if (isDisposed())
        return;
    // The sport id has to be read before m_settings is overwritten by the lookup. If the lookup
    // finds nothing, build() makes a page without option rows.
    const qint32 sportId = m_settings ? m_settings->sportId() : ToolbeltConstants::INTEGER_INVALID_VALUE;
    m_settings = NotificationsModel::getInstance().getSettingsForSport(sportId);
    emit currentSettingsChanged();
    clear();
    build();
}

void NotificationScreen::clear()
{
    // This is a copy of the child list; taking a child out of the column in the loop would
    // otherwise change the list being walked.
    const auto children = m_column->childItems();
    for (QQuickItem *child : children) {
        if (auto *header = qobject_cast<BannerHeader *>(child))
            header->dispose();
        // Detaching takes the child off the page at once, while deleteLater() lets it live until
        // control is back in the event loop, so an item whose handler is still running is not
        // destroyed under it.
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    m_header = nullptr;
    m_shown.clear();
    m_switches.clear();
}

void NotificationScreen::dispose()
{
    if (isDisposed())
        return;
    // The model is disconnected before the column is emptied, so an update cannot fill it again.
    disconnect(m_modelConnection);
    disconnect(m_adConnection);
    m_waiting = false;
    NavigatorScreen::dispose();
    clear();
}
