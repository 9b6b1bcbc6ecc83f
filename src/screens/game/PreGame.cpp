/*
 * Builds the page of a game that is not final yet: header, date, description, follow and scoring
 * buttons, location, directions and media. The follow state lives in a FollowGame object; a tap
 * goes to it, and its changed signal comes back to refresh the button. The push service may be set
 * before or after the page is built, and reaches that object either way. Disposal cancels the
 * follow object before the base class takes the page down.
 */
#include "screens/game/PreGame.h"

#include "common/AppButton.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/TextGadget.h"
#include "screens/scheduledetail/DescriptionField.h"
#include "tulk/toolbelt/Toolbelt.h"

namespace {

QString field(const QVariantMap &game, const char *name)
{
    return Toolbelt::textForm(game.value(QLatin1String(name)));
}

// A text centred in a stage-wide line `height` design units high.
QQuickItem *centredLine(const QString &text, const QString &font, double fontSize, double height)
{
    TextGadget *line = TextGadget::create(text, Constants::STAGE_WIDTH, units(height), font, qRound(units(fontSize)),
                                          Constants::CONFIG_CONTENT_COLOR, 0, QStringLiteral("center"),
                                          QStringLiteral("center"), QStringLiteral("middle"));
    // The holder keeps a fixed height, so a text that grows or shrinks moves inside its line and
    // does not shift the rest of the page.
    auto *holder = new QQuickItem;
    holder->setSize({Constants::STAGE_WIDTH, units(height)});
    line->setParent(holder);
    line->setParentItem(holder);
    // A text 60 high in a holder 126 high gets y = 33. A text taller than the holder gets a
    // negative y and sticks out equally above and below.
    const auto centre = [holder, line] { line->setY((holder->height() - line->height()) / 2); };
    QObject::connect(line, &QQuickItem::heightChanged, holder, centre);
    return holder;
}

} // namespace

PreGame::PreGame(const QVariantMap &data, QQuickItem *parent)
    : ScheduleItemPage(PAGE_ID, data, parent)
{}

void PreGame::reportScreenView()
{
    trackScreenView(gameData().value(QStringLiteral("game_date")));
}

void PreGame::setPushService(PushNotificationService *service)
{
    // Kept in a member because the follow object may not exist yet; addButtonRow passes the stored
    // service on when it creates one.
    m_push = service;
    if (m_follow)
        m_follow->setPushService(service);
}

void PreGame::build()
{
    if (!Toolbelt::hasValue(Constants::GAME_DATA, true) || !Toolbelt::hasValue(Constants::SPORT_HOME_DATA, true))
        return;
    const QVariantMap game = gameData();
    m_header =
        GameHeader::create(GameHeaderData(game, Constants::SPORT_HOME_DATA.toMap(), Constants::CURRENT_ROOT_SPORT,
                                          GameHeaderData::PageKind::of(GameHeaderData::Page::PreGame)));
    addItem(m_header);
    addGap(10);
    addItem(centredLine(QStringLiteral("<b>") + field(game, "game_date") + QStringLiteral(" - </b>")
                            + field(game, "game_time"),
                        FontNames::OPEN_SANS_REGULAR, 60, 126));
    addGap(20);
    const QVariantMap record = DescriptionField::recordFrom(game);
    // An empty record adds no field at all, and m_description stays null.
    if (!record.isEmpty()) {
        m_description = DescriptionField::create(scrollContainer(), record);
        m_description->setObjectName(QStringLiteral("descriptionField"));
        if (Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR)
            m_description->setBackgroundColor(QColor::fromRgb(*Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR));
        m_description->setWidth(Constants::STAGE_WIDTH);
        m_description->validate();
        // The height can change after the field was added, and the items below it have to be
        // placed again when it does.
        connect(m_description, &QQuickItem::heightChanged, scrollContainer(), &ProfileScroller::layout);
        addItem(m_description);
    }
    addButtonRow();
    addGap(50);
    addItem(centredLine(field(game, "location_name"), FontNames::OPEN_SANS_SEMIBOLD, 56, 80));
    addItem(centredLine(field(game, "location_address"), FontNames::OPEN_SANS_LIGHT, 56, 80));
    addGap(15);
    addDirections(game.value(QStringLiteral("location_address")), game.value(QStringLiteral("location_image")), true);
    addMedia(game.value(QStringLiteral("game_photos")), game.value(QStringLiteral("game_news")),
             game.value(QStringLiteral("game_video")));
    m_header->updateBoxScore(Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT);
}

void PreGame::addButtonRow()
{
    const QVariantMap game = gameData();
    const QVariant follow = game.value(QStringLiteral("follow"));
    QList<AppButton *> buttons;
    // Only a missing or null "follow" drops the button. A value of 0 still shows it, for a game
    // the user does not follow.
    if (follow.isValid() && !follow.isNull()) {
        m_follow = new FollowGame(Toolbelt::looseEqualsNumber(follow, 1), this);
        m_follow->setPushService(m_push);
        m_followBtn = actionButton(m_follow->label(), QStringLiteral("getDirButton"), true);
        m_followBtn->setObjectName(QStringLiteral("followBtn"));
        connect(m_followBtn, &AppButton::triggered, this, &PreGame::followBtnHandler);
        connect(m_follow, &FollowGame::changed, this, &PreGame::showFollowState);
        buttons << m_followBtn;
    }
    if (GameHeaderData::adminGateOpen(game, Constants::SPORT_HOME_DATA.toMap())) {
        m_scoreGameBtn = actionButton(QStringLiteral("SCORE GAME"), QStringLiteral("gameScoreBtn"), true);
        m_scoreGameBtn->setObjectName(QStringLiteral("scoreGameBtn"));
        // This only dims the button, which can still be tapped; scoreGameBtnHandler checks the
        // same flag again and ignores the tap.
        if (Toolbelt::looseEqualsNumber(game.value(QStringLiteral("isScoreGameActive")), 0))
            m_scoreGameBtn->setOpacity(0.3);
        connect(m_scoreGameBtn, &AppButton::triggered, this, &PreGame::scoreGameBtnHandler);
        buttons << m_scoreGameBtn;
    }
    m_buttonRow = new QQuickItem;
    // Runs again on later width changes, so it captures the row pointer and a copy of the button
    // list instead of references to locals that are gone by then.
    const auto place = [row = m_buttonRow.data(), buttons] {
        // Adds up the widths as shown, after scaling, plus the gaps between them. Without buttons
        // the sum is one negative gap, which does no harm: it is not stacked, the loops do nothing
        // and the row keeps its normal height.
        double total = units(BUTTON_GAP) * double(buttons.size() - 1);
        for (AppButton *b : buttons)
            total += b->width() * b->scale();
        // Too wide for the stage: one above the other.
        const bool stacked = total > Constants::STAGE_WIDTH;
        row->setSize({Constants::STAGE_WIDTH, units(stacked ? STACKED_ROW_HEIGHT : BUTTON_ROW_HEIGHT)});
        // Centres the group as a whole. On a stage 640 wide, two buttons shown 300 wide with a gap
        // of 20 total 620, so they start at 10 and 330.
        double x = (Constants::STAGE_WIDTH - total) / 2;
        double y = units(BUTTON_GAP);
        for (AppButton *b : buttons) {
            const QSizeF shown(b->width() * b->scale(), b->height() * b->scale());
            if (stacked) {
                b->setPosition({(Constants::STAGE_WIDTH - shown.width()) / 2, y});
                y += shown.height() + units(BUTTON_GAP);
            } else {
                b->setPosition({x, units(BUTTON_GAP)});
                x += shown.width() + units(BUTTON_GAP);
            }
        }
    };
    for (AppButton *b : buttons) {
        // The positions are worked out from the scaled sizes measured from the top left corner.
        // With Qt's default centre origin, a scaled button would be drawn away from its computed
        // place.
        b->setTransformOrigin(QQuickItem::TopLeft);
        b->setParent(m_buttonRow);
        b->setParentItem(m_buttonRow);
        connect(b, &QQuickItem::widthChanged, m_buttonRow, place);
    }
    // The first placement runs before the row is added, so the page receives it with its real
    // size.
    place();
    connect(m_buttonRow, &QQuickItem::heightChanged, scrollContainer(), &ProfileScroller::layout);
    addItem(m_buttonRow);
}

void PreGame::showFollowState()
{
    if (!m_followBtn || !m_follow)
        return;
    m_followBtn->setLabel(m_follow->label());
    // While no answer can be given the button is both dimmed and disabled, so further taps do not
    // reach the follow object.
    m_followBtn->setOpacity(m_follow->answering() ? 1 : 0.5);
    m_followBtn->setEnabled(m_follow->answering());
}

void PreGame::followBtnHandler()
{
    if (m_follow)
        m_follow->tap();
}

void PreGame::scoreGameBtnHandler()
{
    // The flag is read from the game data at the moment of the tap, not remembered from when the
    // button was built.
    if (Toolbelt::looseEqualsNumber(gameData().value(QStringLiteral("isScoreGameActive")), 0))
        return;
    GameHeaderData::handOffToScoreSheet();
}

void PreGame::dispose()
{
    // Makes a second call harmless, so the follow object is not cancelled again and the base class
    // is not run twice.
    if (isDisposed())
        return;
    if (m_follow)
        m_follow->cancel();
    ScheduleItemPage::dispose();
}
