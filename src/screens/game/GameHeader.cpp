/*
 * Lays out the head of a game page: two team boxes around a centre text, with a holder for the box
 * score table beneath. create() builds everything the page data already gives, and
 * updateBoxScore() later swaps the pre-game centre and adds the table. The two holders stay in
 * place throughout, so their contents can change without rebuilding the result box. Both entry
 * points end in layout(), which derives the header's size from its parts.
 */
#include "screens/game/GameHeader.h"

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/ItemRelease.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/TextGadget.h"
#include "gadgets/boxscore/BoxScoreGadget.h"
#include "gadgets/score/IconWithTextGadget.h"
#include "gadgets/score/ScheduleResultBox.h"
#include "tulk/toolbelt/Toolbelt.h"

#include <cmath>
#include <utility>

namespace {

const QString CENTER = QStringLiteral("center");
const QString LEFT = QStringLiteral("left");
const QString MIDDLE = QStringLiteral("middle");
const QString TOP = QStringLiteral("top");

// These widths are design units and go through units() before they reach an item.
constexpr double CENTRE_WIDTH = 400;
constexpr double INNINGS_CENTRE_WIDTH = 200;

TextGadget *text(const QString &value, double w, double h, const QString &font, double size,
                 const QString &align = CENTER, const QVariantMap &secondLine = {})
{
    TextGadget *gadget =
        TextGadget::create(value, units(w), units(h), font, std::round(units(size)), Constants::CONFIG_CONTENT_COLOR, 0,
                           align, align, MIDDLE, 0, 0, 0, 0, secondLine);
    return gadget;
}

TextGadget *scoreText(const QVariant &score)
{
    return text(Toolbelt::textForm(score), 180, 80, FontNames::OPEN_SANS_SEMIBOLD, 100);
}

} // namespace

GameHeader::GameHeader(QQuickItem *parent)
    : QQuickItem(parent)
{}

// The flag picks both the side of the score within the box and the member that remembers it. With
// true, the left slot gets nullptr, the right slot gets the score, and m_leftTeamRightText points
// to it. m_data must be filled before the call, since the box width comes from it.
IconWithTextGadget *GameHeader::makeTeam(const GameHeaderData::TeamBox &team, bool scoreOnRight)
{
    TextGadget *name = text(team.name, 500, 80, FontNames::OPEN_SANS_SEMIBOLD, 40);
    TextGadget *score = scoreText(team.score);
    TextGadget *record = text(team.bottomScore, 125, 20, FontNames::OPEN_SANS_REGULAR, 33);
    (scoreOnRight ? m_leftTeamRightText : m_rightTeamLeftText) = score;
    IconWithTextGadget *box =
        IconWithTextGadget::create(team.logo, scoreOnRight ? nullptr : score, scoreOnRight ? score : nullptr, name,
                                   record, units(RESULT_BOX_HEIGHT), {}, m_data.pageKind().teamBoxWidth);
    connect(box, &IconWithTextGadget::Initialized, this, &GameHeader::onInit);
    return box;
}

GameHeader *GameHeader::create(GameHeaderData data)
{
    auto *header = new GameHeader;
    header->m_data = std::move(data);
    // Refers to the header's own copy; the parameter has been moved from and must not be read any
    // more.
    const GameHeaderData &d = header->m_data;
    // The score faces the centre: on the left team's right, on the right team's left.
    header->m_leftTeam = header->makeTeam(d.leftTeam(), true);
    header->m_rightTeam = header->makeTeam(d.rightTeam(), false);

    header->m_centerTextHolder = new QQuickItem;
    if (d.pageKind().page == GameHeaderData::Page::PostGame) {
        header->m_centerText = text(d.centre().firstLine, CENTRE_WIDTH, 80, FontNames::OPEN_SANS_LIGHT, 55);
    } else {
        header->m_centerText =
            text(GameHeaderData::AT_SIGN, CENTRE_WIDTH, 50, FontNames::OPEN_SANS_LIGHT, 70, CENTER,
                 {{QStringLiteral("text"), QString()}, {QStringLiteral("fontSize"), std::round(units(35))}});
    }
    header->m_centerTextHolder->setWidth(units(CENTRE_WIDTH));
    // Done before the result box is made, so the holder already has its width and height when it
    // is handed over.
    header->holdCentreText();

    header->m_resultBox =
        ScheduleResultBox::create(Constants::CONFIG_INNER_SCHEDULE_BOX_BG_COLOR, header->m_centerTextHolder,
                                  header->m_leftTeam, header->m_rightTeam, units(RESULT_BOX_HEIGHT));
    // The QObject parent governs lifetime and the parent item governs display; Qt keeps the two
    // apart, so both are set.
    header->m_resultBox->setParent(header);
    header->m_resultBox->setParentItem(header);

    header->m_boxScoreHolder = new QQuickItem(header);
    header->m_boxScoreHolder->setParent(header);
    header->m_boxScoreHolder->setY(units(RESULT_BOX_HEIGHT));
    header->layout();
    return header;
}

// Finds out through sender() which box has reported, so it has an effect only when run by a
// signal. The left box is recognised by comparing with m_leftTeam; any other box gets the
// right-hand gap.
void GameHeader::onInit()
{
    // The right team's name sits closer to its logo on the pre-game page.
    if (auto *box = qobject_cast<IconWithTextGadget *>(sender())) {
        box->setTopTextLayout(TOP, units(NAME_TOP));
        box->setTopTextLayout(QStringLiteral("bottom"),
                              units(box == m_leftTeam ? LEFT_NAME_GAP : m_data.pageKind().rightNameGap));
    }
}

// Acts on the pre-game page alone, and there only if the centre is more than the at sign.
// Otherwise the text made by create() stays.
void GameHeader::buildCentre()
{
    using Kind = GameHeaderData::Centre::Kind;
    const GameHeaderData::Centre &centre = m_data.centre();
    if (m_data.pageKind().page != GameHeaderData::Page::PreGame || centre.kind == Kind::AtSign)
        return;
    releaseLater(std::exchange(m_centerText, nullptr));
    m_centerText = nullptr;
    double width = CENTRE_WIDTH;
    switch (centre.kind) {
    case Kind::Innings: {
        width = INNINGS_CENTRE_WIDTH;
        m_arrow = CommonFunctions().GetIconAsImage(centre.arrowTexture);
        m_arrow->setParent(m_centerTextHolder);
        m_arrow->setParentItem(m_centerTextHolder);
        // Enlarged before its width is read below, because the text's width and position both
        // depend on the final size.
        m_arrow->setSize(m_arrow->size() * 1.2);
        m_arrow->setY(units(40));
        // The arrow's width is in pixels, while text() expects design units, hence the division.
        // With a scale factor of 0.5, an arrow 30 pixels wide takes 60 units and leaves 200 - 60 =
        // 140 for the text.
        const double besideArrow = width - m_arrow->width() / Constants::SCALE_FACTOR;
        m_centerText = text(centre.firstLine, besideArrow, 50, FontNames::OPEN_SANS_LIGHT, 50, LEFT);
        m_centerText->setTextPadding(QStringLiteral("paddingTop"), units(10));
        m_centerText->setTextPadding(QStringLiteral("paddingLeft"), units(20));
        m_centerText->setX(m_arrow->width());
        break;
    }
    case Kind::Clock:
        m_centerText =
            text(centre.firstLine, width, 50, FontNames::OPEN_SANS_LIGHT, 50, CENTER,
                 {{QStringLiteral("text"), centre.secondLine}, {QStringLiteral("fontSize"), std::round(units(35))}});
        break;
    case Kind::Sets:
        // Only the round line, lowered into the place of the missing clock.
        m_centerText = text(centre.secondLine, width, 50, FontNames::OPEN_SANS_LIGHT, 35);
        m_centerText->setTextPadding(QStringLiteral("paddingTop"), units(25));
        break;
    default:
        // An empty text rather than none, because holdCentreText() uses m_centerText without a
        // null check.
        m_centerText = text(QString(), width, 50, FontNames::OPEN_SANS_LIGHT, 50);
        break;
    }
    m_centerTextHolder->setWidth(units(width));
    holdCentreText();
}

void GameHeader::holdCentreText()
{
    m_centerText->setParent(m_centerTextHolder);
    m_centerText->setParentItem(m_centerTextHolder);
    // The holder is as high as what it shows, so the result box centres it.
    const auto fit = [this] {
        // Reads the members at the time of the call, so a late height change of a replaced text
        // still measures the current one. The lower edge of the taller part counts: a text 50 high
        // beside an arrow at y 40 and 48 high gives 88.
        double h = m_centerText ? m_centerText->height() : 0;
        if (m_arrow)
            h = qMax(h, m_arrow->y() + m_arrow->height());
        m_centerTextHolder->setHeight(h);
    };
    // With the holder as context object, the connection ends when either the text or the holder is
    // destroyed.
    connect(m_centerText, &QQuickItem::heightChanged, m_centerTextHolder, fit);
    fit();
}

void GameHeader::updateBoxScore(bool liveScoringSport)
{
    buildCentre();
    // The table is made at most once; later calls leave it and just refresh the centre and the
    // layout. boxScore() is dereferenced only after showsTable() has agreed.
    if (m_data.showsTable(liveScoringSport) && !m_boxScore) {
        m_boxScore = BoxScoreGadget::create(*m_data.boxScore(), m_data.pageKind().gameEnd);
        m_boxScore->setParent(m_boxScoreHolder);
        m_boxScore->setParentItem(m_boxScoreHolder);
        // Comes before layout(), which takes the table's height.
        m_boxScore->validate();
    }
    layout();
}

// Without a table its height counts as 0 and the header is as high as the result box. With a box
// of 200 pixels and a table of 150, the header becomes 350 high.
void GameHeader::layout()
{
    const double table = m_boxScore ? m_boxScore->height() : 0;
    m_boxScoreHolder->setSize({Constants::STAGE_WIDTH, table});
    setSize({Constants::STAGE_WIDTH, units(RESULT_BOX_HEIGHT) + table});
}
