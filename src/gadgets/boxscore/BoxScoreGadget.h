#pragma once

#include "gadgets/layout/BuiltOnDisplay.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>

class AppLabel;
class BroltBackground;
class SlicedBuild;

// A game's box score: a stage-wide table of a header row (one title per
// round column, then the totals column) and one row per team. The round
// columns are padded up to the regulation rounds of the game's root sport;
// further rounds are all shown. Built once, on first display; new scores
// need a new gadget.
//
// The record: teamName1/teamName2 (upper/lower row), columnHeaderTitles,
// lastColumnHeaderTitle, team1Scores, team2Scores, finalScore1, finalScore2.
class BoxScoreGadget : public BuiltOnDisplay
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numOfColumns READ numOfColumns NOTIFY built)
    Q_PROPERTY(bool isGameEnd READ isGameEnd CONSTANT)
    // Round columns are still being added.
    Q_PROPERTY(bool building READ isBuilding NOTIFY columnsBuilt)

public:
    // Design units.
    static constexpr double ROW_HEIGHT = 100;
    static constexpr double TABLE_HEIGHT = 300;
    static constexpr double LINE_THICKNESS = 8;
    static constexpr double HEADER_LINE_Y = 96;
    static constexpr double TEAMS_LINE_Y = 196;
    static constexpr double NAME_PADDING = 50;
    static constexpr double ARROW_RIGHT = 5;
    static constexpr double NAME_FONT_SIZE = 40;
    static constexpr double TITLE_FONT_SIZE = 35;
    static constexpr double SCORE_FONT_SIZE = 50;
    static constexpr quint32 LINE_COLOR = 0x51585B;
    // Round columns built with the table; a longer record's further columns
    // follow on the next turns of the event loop.
    static constexpr int BUILT_AT_ONCE = 16;

    // Where the round columns lie, in design units.
    struct Grid
    {
        double firstLine = 0;   // left edge of the round columns
        double lastLine = 0;    // left edge of the totals column
        double columnWidth = 0; // 0 without round columns
    };
    static Grid gridFor(int numOfColumns);

    // Pads the record's columns up to `count`: a title per column only when
    // `addTitles` (the root sport is scored live), an empty cell per team always.
    static void padColumns(QVariantMap &record, int count, bool addTitles);

    // 1 or 2 for the row whose total is strictly greater, 0 for none (equal
    // totals, or a total that is not a number).
    static int winnerRow(const QVariant &total1, const QVariant &total2);

    explicit BoxScoreGadget(QQuickItem *parent = nullptr);
    static BoxScoreGadget *create(const QVariantMap &data, bool isGameEnd);

    QVariantMap record() const { return m_data; }
    bool isGameEnd() const { return m_isGameEnd; }
    // The padding count; -1 until built.
    int totalRound() const { return m_totalRound; }
    int numOfColumns() const { return m_numOfColumns; }
    Grid grid() const { return m_grid; }

    QQuickItem *container() const { return m_container; }
    // Separator lines: the two horizontal ones first, then the vertical ones left to right.
    QList<BroltBackground *> lines() const { return m_lines; }

signals:
    void built();
    // Every round column is in place.
    void columnsBuilt();

protected:
    void build() override;

private:
    bool isBuilding() const;
    QQuickItem *makeRow(const QString &name, double top);
    AppLabel *makeCell(QQuickItem *row, const QString &name, const QVariant &text, const QString &font, double fontSize,
                       quint32 colour, const QString &alignment, double left, double width);
    BroltBackground *makeLine(double x, double y, double w, double h);
    void addColumn(int i);

    QVariantMap m_data;
    bool m_isGameEnd = false;
    int m_totalRound = -1;
    int m_numOfColumns = 0;
    Grid m_grid;
    // All items below are children of this gadget (through the container).
    QPointer<QQuickItem> m_container;
    QPointer<QQuickItem> m_headerRow;
    QPointer<QQuickItem> m_topRow;
    QPointer<QQuickItem> m_bottomRow;
    QList<BroltBackground *> m_lines;
    SlicedBuild *m_rest = nullptr;
};
