/*
 * Lays out a score table from a record map: names on the left, round columns in the middle, totals
 * on the right. build() pads the record, derives the column grid from the resulting title count,
 * then creates rows, cells, separator lines and winner arrows. The first round columns are added
 * directly and the remainder through m_rest, both by addColumn(), which relies on the padded
 * record, the grid and the rows being ready. Most measures are design units that pass through
 * units() before they reach an item.
 */
#include "gadgets/boxscore/BoxScoreGadget.h"

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/SlicedBuild.h"
#include "common/Units.h"
#include "constants/Constants.h"
#include "constants/FontNames.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/layout/LayoutPlacement.h"
#include "models/scoring/RootSportRoundModel.h"
#include "models/scoring/ScoreValue.h"

#include <cmath>

namespace {
const QString TITLES = QStringLiteral("columnHeaderTitles");
const QString SCORES1 = QStringLiteral("team1Scores");
const QString SCORES2 = QStringLiteral("team2Scores");
// Names of the cells in their rows.
const QString TITLE_CELL = QStringLiteral("title");
const QString SCORE_CELL = QStringLiteral("score");

QString cellText(const QVariant &value)
{
    // A missing value shows as an empty cell.
    return value.isNull() ? QString() : value.toString();
}

// The title after `last`: its whole-number value plus one, else 1.
int nextTitle(const QVariantList &titles)
{
    if (titles.isEmpty())
        return 1;
    const std::optional<double> n = ScoreValue::number(titles.constLast());
    // The bound keeps the conversion to int and the added one within range. A last title of 9
    // gives 10, while 2.5 or a title that is not a number gives 1.
    return n && *n == std::trunc(*n) && std::abs(*n) < 1e9 ? int(*n) + 1 : 1;
}
} // namespace

BoxScoreGadget::BoxScoreGadget(QQuickItem *parent)
    : BuiltOnDisplay(parent)
    , m_rest(new SlicedBuild(this))
{
    // columnsBuilt is the notify signal of the building property, so bindings update when the
    // remaining columns are done.
    connect(m_rest, &SlicedBuild::finished, this, &BoxScoreGadget::columnsBuilt);
}

bool BoxScoreGadget::isBuilding() const
{
    return m_rest->isRunning();
}

BoxScoreGadget *BoxScoreGadget::create(const QVariantMap &data, bool isGameEnd)
{
    auto *gadget = new BoxScoreGadget;
    gadget->m_data = data;
    gadget->m_isGameEnd = isGameEnd;
    return gadget;
}

BoxScoreGadget::Grid BoxScoreGadget::gridFor(int numOfColumns)
{
    Grid grid;
    // Eight or more columns start further left to gain room. Four columns span 445 to 1090 at
    // 161.25 each, two span 445 to 980 at 267.5, and nine span 395 to 1100 at about 78.3.
    grid.firstLine = numOfColumns < 8 ? 445 : 395;
    grid.lastLine = numOfColumns == 2 ? 980 : (numOfColumns < 8 ? 1090 : 1100);
    if (numOfColumns > 0)
        grid.columnWidth = (grid.lastLine - grid.firstLine) / numOfColumns;
    return grid;
}

// With a count of 9 and titles 1 to 7, two blanks go to each score list, and titles 8 and 9 are
// added if addTitles is set. A record with enough titles gets no padding. The blanks are counted
// from the titles, not from the length of each score list.
void BoxScoreGadget::padColumns(QVariantMap &record, int count, bool addTitles)
{
    QVariantList titles = record.value(TITLES).toList();
    QVariantList scores1 = record.value(SCORES1).toList();
    QVariantList scores2 = record.value(SCORES2).toList();
    // Counted once: without titles being added the title list never grows.
    const qsizetype missing = qMax<qsizetype>(0, count - titles.size());
    for (qsizetype i = 0; i < missing; ++i) {
        if (addTitles)
            titles.append(nextTitle(titles));
        scores1.append(QString());
        scores2.append(QString());
    }
    // The lists above are copies, so they have to be put back into the record.
    record.insert(TITLES, titles);
    record.insert(SCORES1, scores1);
    record.insert(SCORES2, scores2);
}

int BoxScoreGadget::winnerRow(const QVariant &total1, const QVariant &total2)
{
    const std::optional<double> a = ScoreValue::number(total1);
    const std::optional<double> b = ScoreValue::number(total2);
    // Totals are compared as numbers, so 10 beats 9.
    if (!a || !b || *a == *b)
        return 0;
    return *a > *b ? 1 : 2;
}

QQuickItem *BoxScoreGadget::makeRow(const QString &name, double top)
{
    auto *row = new QQuickItem(m_container);
    row->setObjectName(name);
    // `top` comes in design units, while STAGE_WIDTH is used as it is, without units().
    row->setPosition({0, units(top)});
    row->setSize({Constants::STAGE_WIDTH, units(ROW_HEIGHT)});
    return row;
}

// Mixed measures: fontSize is in design units and converted here, but left and width must already
// be converted by the caller.
AppLabel *BoxScoreGadget::makeCell(QQuickItem *row, const QString &name, const QVariant &text, const QString &font,
                                   double fontSize, quint32 colour, const QString &alignment, double left, double width)
{
    AppLabel *label = CommonFunctions().GenerateLabel(cellText(text), font, units(fontSize), colour, alignment);
    label->setObjectName(name);
    adopt(label, row);
    label->setWidth(width);
    label->setX(left);
    centreVertically(label, row);
    return label;
}

// All four measures must already be converted with units().
BroltBackground *BoxScoreGadget::makeLine(double x, double y, double w, double h)
{
    BroltBackground *line = BroltBackground::plain(w, h, QColor::fromRgb(LINE_COLOR));
    adopt(line, m_container);
    line->setPosition({x, y});
    return line;
}

// Round column i with the line on its left; the lines keep their order
// (horizontal ones, then left to right) however late a column comes.
void BoxScoreGadget::addColumn(int i)
{
    // The left edge follows from the index alone, so a late column lands in its place: with four
    // columns, i = 2 starts at 445 + 2 * 161.25 = 767.5 design units. Columns must still come in
    // ascending order, because the insert into m_lines at 2 + i needs the earlier ones there.
    const double left = units(m_grid.firstLine) + i * units(m_grid.columnWidth);
    const double column = units(m_grid.columnWidth);
    const quint32 content = Constants::CONFIG_CONTENT_COLOR;
    const QString centre = QStringLiteral("center");
    // `i` must be below the title count, as at() requires. The scores use value(), so a team with
    // a shorter list gets an empty cell instead.
    makeCell(m_headerRow, TITLE_CELL, m_data.value(TITLES).toList().at(i), FontNames::OPEN_SANS_SEMIBOLD,
             TITLE_FONT_SIZE, Constants::CONFIG_HEADING_COLOR, centre, left, column);
    makeCell(m_topRow, SCORE_CELL, m_data.value(SCORES1).toList().value(i), FontNames::OPEN_SANS_REGULAR,
             SCORE_FONT_SIZE, content, centre, left, column);
    makeCell(m_bottomRow, SCORE_CELL, m_data.value(SCORES2).toList().value(i), FontNames::OPEN_SANS_REGULAR,
             SCORE_FONT_SIZE, content, centre, left, column);
    // After the two horizontal lines come the first line and one separator per further column.
    m_lines.insert(2 + i, makeLine(left, 0, units(LINE_THICKNESS), height()));
}

void BoxScoreGadget::build()
{
    // Comes first, because the container and the vertical lines take their height from the gadget.
    setSize({Constants::STAGE_WIDTH, units(TABLE_HEIGHT)});

    m_totalRound = RootSportRoundModel::lookup(Constants::CURRENT_ROOT_SPORT).totalRound;
    padColumns(m_data, m_totalRound, Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT);
    // Counted after padding. Titles alone decide the number of columns, so when none are added,
    // the extra blank scores produce no column.
    m_numOfColumns = int(m_data.value(TITLES).toList().size());
    m_grid = gridFor(m_numOfColumns);

    m_container = new QQuickItem(this);
    m_container->setSize(size());
    m_headerRow = makeRow(QStringLiteral("headerRow"), 0);
    m_topRow = makeRow(QStringLiteral("topRow"), ROW_HEIGHT);
    m_bottomRow = makeRow(QStringLiteral("bottomRow"), 2 * ROW_HEIGHT);

    const double first = units(m_grid.firstLine);
    const double last = units(m_grid.lastLine);
    const double stage = Constants::STAGE_WIDTH;
    const quint32 content = Constants::CONFIG_CONTENT_COLOR;
    const QString centre = QStringLiteral("center");

    // The name starts at the padding and ends at the first line: 50 to 445 leaves 395 design
    // units.
    const double nameWidth = first - units(NAME_PADDING);
    const QString name = QStringLiteral("teamName");
    makeCell(m_topRow, name, m_data.value(QStringLiteral("teamName1")), FontNames::OPEN_SANS_LIGHT, NAME_FONT_SIZE,
             content, QStringLiteral("left"), units(NAME_PADDING), nameWidth);
    makeCell(m_bottomRow, name, m_data.value(QStringLiteral("teamName2")), FontNames::OPEN_SANS_LIGHT, NAME_FONT_SIZE,
             content, QStringLiteral("left"), units(NAME_PADDING), nameWidth);

    // The totals column takes everything from the last line to the right edge of the stage.
    makeCell(m_headerRow, TITLE_CELL, m_data.value(QStringLiteral("lastColumnHeaderTitle")),
             FontNames::OPEN_SANS_SEMIBOLD, TITLE_FONT_SIZE, Constants::CONFIG_HEADING_COLOR, centre, last,
             stage - last);
    makeCell(m_topRow, SCORE_CELL, m_data.value(QStringLiteral("finalScore1")), FontNames::OPEN_SANS_REGULAR,
             SCORE_FONT_SIZE, content, centre, last, stage - last);
    makeCell(m_bottomRow, SCORE_CELL, m_data.value(QStringLiteral("finalScore2")), FontNames::OPEN_SANS_REGULAR,
             SCORE_FONT_SIZE, content, centre, last, stage - last);

    const double thickness = units(LINE_THICKNESS);
    m_lines.append(makeLine(0, units(HEADER_LINE_Y), stage, thickness));
    m_lines.append(makeLine(0, units(TEAMS_LINE_Y), stage, thickness));
    // Added before the round columns, whose lines are inserted ahead of it, so it stays last. With
    // three columns they take indexes 2 to 4 and this one ends at 5.
    m_lines.append(makeLine(last, 0, thickness, height()));
    // Without round columns the first line still closes the names' area.
    if (m_numOfColumns == 0)
        m_lines.insert(2, makeLine(first, 0, thickness, height()));
    // For 20 columns, 16 are built here and m_rest is started for indexes 16 to 19.
    const int now = qMin(m_numOfColumns, BUILT_AT_ONCE);
    for (int i = 0; i < now; ++i)
        addColumn(i);
    m_rest->start(now, m_numOfColumns, [this](int i) { addColumn(i); });

    CommonFunctions cf;
    const auto arrow = [&](QQuickItem *row) {
        AssetImage *image = cf.GetIconAsImage(QStringLiteral("winnerArrow"));
        image->setObjectName(QStringLiteral("winnerArrow"));
        adopt(image, row);
        // The arrow's right edge sits ARROW_RIGHT design units in from the stage edge, centred on
        // the row's height.
        image->setPosition({stage - units(ARROW_RIGHT) - image->width(), (row->height() - image->height()) / 2});
        image->setVisible(false);
        return image;
    };
    AssetImage *upper = arrow(m_topRow);
    AssetImage *lower = arrow(m_bottomRow);
    // Both arrows exist in any case but stay hidden until the game has ended; a tie or a total
    // that is not a number shows neither.
    if (m_isGameEnd) {
        const int winner =
            winnerRow(m_data.value(QStringLiteral("finalScore1")), m_data.value(QStringLiteral("finalScore2")));
        upper->setVisible(winner == 1);
        lower->setVisible(winner == 2);
    }
    // Sent once the table stands, though later round columns may still be pending; columnsBuilt
    // reports those.
    emit built();
}
