/*
 * Builds the page of a finished game from top to bottom: header, optional edit button, date and
 * place box, then media. All of it happens in one build pass that needs both the game and the
 * sport record in Constants. The header works out its data when it is created, and the edit
 * button's condition reads that data back, so the header has to come first. The box score is added
 * to it at the very end.
 */
#include "screens/game/PostGame.h"

#include "common/AppButton.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/TextGadget.h"
#include "tulk/toolbelt/Toolbelt.h"

namespace {
constexpr double BOX_HEIGHT = 216;
constexpr double BOX_TEXT_TOP = 45;

TextGadget *boxLine(const QString &text, const QString &font)
{
    return TextGadget::create(text, Constants::STAGE_WIDTH, 0, font, qRound(units(50)), Constants::CONFIG_CONTENT_COLOR,
                              0, QStringLiteral("center"), QStringLiteral("center"), QStringLiteral("top"));
}
} // namespace

PostGame::PostGame(const QVariantMap &data, QQuickItem *parent)
    : ScheduleItemPage(PAGE_ID, data, parent)
{}

void PostGame::reportScreenView()
{
    trackScreenView(gameData().value(QStringLiteral("game_date")));
}

void PostGame::build()
{
    // With either record missing the page stays empty and m_header stays null, so users of
    // header() must expect null.
    if (!Toolbelt::hasValue(Constants::GAME_DATA, true) || !Toolbelt::hasValue(Constants::SPORT_HOME_DATA, true))
        return;
    const QVariantMap game = gameData();
    m_header =
        GameHeader::create(GameHeaderData(game, Constants::SPORT_HOME_DATA.toMap(), Constants::CURRENT_ROOT_SPORT,
                                          GameHeaderData::PageKind::of(GameHeaderData::Page::PostGame)));
    addItem(m_header);
    // The space above the button stays when the button does not.
    addGap(50);
    // Without score rows a final game cannot be reopened in the score sheet.
    if (GameHeaderData::adminGateOpen(game, Constants::SPORT_HOME_DATA.toMap())
        && !m_header->data().scoreRowsMissing()) {
        m_editGame = actionButton(QStringLiteral("EDIT GAME"), QStringLiteral("gameScoreBtn"), false);
        // Every notched phone, the larger one included, gets the smaller button with the larger label.
        if (Constants::IS_LIKE_IPHONEX || Constants::IS_IPHONEXR || Constants::IS_IPHONEXS_MAX) {
            // The renderer is changed in a local variable, so the new size reaches the button only
            // through setLabelRenderer.
            TextRenderer label = m_editGame->labelRenderer();
            label.fontSize = qRound(units(73));
            m_editGame->setLabelRenderer(label);
            m_editGame->setScale(0.75);
        }
        m_editGame->setObjectName(QStringLiteral("editGame"));
        connect(m_editGame, &AppButton::triggered, this, &PostGame::editGameHandler);
        addItem(m_editGame);
    }

    BroltBackground *box =
        BroltBackground::plain(Constants::STAGE_WIDTH, units(BOX_HEIGHT),
                               QColor::fromRgb(Constants::CONFIG_INNER_NEXT_OF_SCHEDULE_BOX_BG_COLOR));
    TextGadget *date = boxLine(Toolbelt::textForm(game.value(QStringLiteral("game_date"))) + QStringLiteral(", ")
                                   + Toolbelt::textForm(game.value(QStringLiteral("game_time"))),
                               FontNames::OPEN_SANS_SEMIBOLD);
    TextGadget *place =
        boxLine(Toolbelt::textForm(game.value(QStringLiteral("location_name"))), FontNames::OPEN_SANS_LIGHT);
    // setParent gives the box ownership of the texts, while setParentItem makes them draw and move
    // inside it; both are needed.
    for (TextGadget *text : {date, place}) {
        text->setParent(box);
        text->setParentItem(box);
    }
    date->setY(units(BOX_TEXT_TOP));
    // The place line sits directly under the date, so it must move whenever the date's height
    // changes. With place as the context object, the connection ends when place is destroyed.
    connect(date, &QQuickItem::heightChanged, place, [date, place] { place->setY(date->y() + date->height()); });
    // The signal reports later changes only, so the first position is set by hand.
    place->setY(date->y() + date->height());
    addItem(box);

    addMedia(game.value(QStringLiteral("game_photos")), game.value(QStringLiteral("game_news")),
             game.value(QStringLiteral("game_video")));
    m_header->updateBoxScore(Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT);
}

void PostGame::editGameHandler()
{
    GameHeaderData::handOffToScoreSheet();
}
