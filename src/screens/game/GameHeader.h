#pragma once

#include "common/AppLabel.h"
#include "common/AssetImage.h"
#include "gadgets/TextGadget.h"
#include "gadgets/boxscore/BoxScoreGadget.h"
#include "gadgets/score/IconWithTextGadget.h"
#include "gadgets/score/ScheduleResultBox.h"
#include "screens/game/GameHeaderData.h"

#include <QPointer>
#include <QQuickItem>

// The game header of the pre-game and post-game pages: the result box with
// the visiting team's box on the left, the home team's on the right and the
// centre between them, and below it the holder of the box score. Built once
// from its data; new data needs a new header. Its height follows its parts.
class GameHeader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Design units.
    static constexpr double RESULT_BOX_HEIGHT = 284;
    static constexpr double NAME_TOP = 13;
    static constexpr double LEFT_NAME_GAP = 20;

    explicit GameHeader(QQuickItem *parent = nullptr);
    static GameHeader *create(GameHeaderData data);

    // Fills the centre (pre-game) and adds the table for sports scored live;
    // the page calls it once, after the rest of its content.
    void updateBoxScore(bool liveScoringSport);

    const GameHeaderData &data() const { return m_data; }
    ScheduleResultBox *resultBox() const { return m_resultBox; }
    IconWithTextGadget *leftTeam() const { return m_leftTeam; }
    IconWithTextGadget *rightTeam() const { return m_rightTeam; }
    TextGadget *leftTeamRightText() const { return m_leftTeamRightText; }
    TextGadget *rightTeamLeftText() const { return m_rightTeamLeftText; }
    QQuickItem *centerTextHolder() const { return m_centerTextHolder; }
    TextGadget *centerText() const { return m_centerText; }
    AssetImage *inningArrow() const { return m_arrow; }
    QQuickItem *boxScoreHolder() const { return m_boxScoreHolder; }
    BoxScoreGadget *boxScore() const { return m_boxScore; }

private:
    IconWithTextGadget *makeTeam(const GameHeaderData::TeamBox &team, bool scoreOnRight);
    // Places the team names when each box is built.
    void onInit();
    void buildCentre();
    void holdCentreText();
    void layout();

    GameHeaderData m_data;
    // All children of this header (the team boxes and the centre through the result box).
    QPointer<ScheduleResultBox> m_resultBox;
    QPointer<IconWithTextGadget> m_leftTeam;
    QPointer<IconWithTextGadget> m_rightTeam;
    QPointer<TextGadget> m_leftTeamRightText;
    QPointer<TextGadget> m_rightTeamLeftText;
    QPointer<QQuickItem> m_centerTextHolder;
    QPointer<TextGadget> m_centerText;
    QPointer<AssetImage> m_arrow;
    QPointer<QQuickItem> m_boxScoreHolder;
    QPointer<BoxScoreGadget> m_boxScore;
};
