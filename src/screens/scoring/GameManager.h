#pragma once

#include "gadgets/TextGadget.h"
#include "gadgets/score/IconWithTextGadget.h"
#include "gadgets/score/ScheduleResultBox.h"
#include "models/scoring/RootSportRoundModel.h"
#include "screens/scoring/PenaltyKickBar.h"
#include "screens/scoring/RoundBar.h"
#include "screens/scoring/RoundGroup.h"
#include "views/frame/NavigatorScreen.h"

#include <QPointer>
#include <QTimer>

#include <optional>

// The score sheet "gameManager": a game's administrator starts the game,
// closes rounds with a highlight, adds and deletes extra and penalty rounds,
// ends the game and edits it afterwards. Every decision is here; the header
// is the kit's result box with its two team blocks, and the view draws the
// column of round groups under it.
class GameManager : public NavigatorScreen
{
    Q_OBJECT
    QML_ELEMENT
    // Stage units per design unit.
    Q_PROPERTY(double unit READ unit CONSTANT)
    // The result box's height in stage units; the column starts below it.
    Q_PROPERTY(double resultBoxHeight READ resultBoxHeight CONSTANT)
    Q_PROPERTY(QString columnHeading READ columnHeading NOTIFY columnChanged)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QQuickItem *groupHolder READ groupHolder WRITE setGroupHolder NOTIFY columnChanged)
    // Where the game stands, as the sheet shows it.
    Q_PROPERTY(int roundCount READ roundCount)
    Q_PROPERTY(int roundBarIndex READ roundBarIndex)
    Q_PROPERTY(int teamAScore READ teamAScore)
    Q_PROPERTY(int teamBScore READ teamBScore)
    Q_PROPERTY(QString teamAScoreTxt READ teamAScoreTxt)
    Q_PROPERTY(QString teamBScoreTxt READ teamBScoreTxt)
    Q_PROPERTY(QString rightName READ rightName)
    Q_PROPERTY(QString dateDay READ dateDay)
    Q_PROPERTY(QString dateMonthDay READ dateMonthDay)
    // A tapped round is still to open.
    Q_PROPERTY(bool activationPending READ isActivationPending)

public:
    static double unit();
    static inline const QString START_FAILED = QStringLiteral("The game could not be started. Try again.");
    static inline const QString END_ROUND_FAILED = QStringLiteral("The round could not be closed. Try again.");
    static inline const QString DELETE_FAILED = QStringLiteral("The round could not be deleted. Try again.");
    static inline const QString LOAD_FAILED = QStringLiteral("The game could not be loaded.");
    static constexpr int ACTIVATION_DELAY_MS = 100;

    enum class State {
        Loading,
        NotStarted,
        RoundInPlay,
        PenaltyInPlay,
        Closing,
        Sending,
        Ended,
        AddedAfterEnd,
        ClosingAfterEnd,
        SendingAfterEnd
    };
    Q_ENUM(State)

    explicit GameManager(QQuickItem *parent = nullptr);
    ~GameManager() override;

    void initialize() override;
    void dispose() override;

    // What the rows ask of the sheet.
    int isEndGame() const { return m_isEndGame; }
    bool isHomeGame() const { return m_isHomeGame; }
    Q_INVOKABLE void hideFooter(bool flag);
    void refreshScoreboard();
    // Rebuilds the column from a fresh "boxScore", after the service refused
    // a request and so holds something else than the sheet shows.
    void reload();
    // The score rows in sheet order (the penalty row left out).
    QList<RoundBar *> scoreRows() const;

    // For tests and the view.
    QString state() const;
    RoundGroup *group(int index) const { return m_rounds.value(index).group; }
    RoundBar *row(int index) const;
    RoundGroup *currentGroup() const { return group(m_r); }
    const RootSportRoundEntry &model() const { return *m_model; }

    QString leftLogo() const { return m_left.logo; }
    QString rightLogo() const { return m_right.logo; }
    int scoreFontUnits() const { return m_bigTotals ? 70 : 100; }
    QString columnHeading() const { return m_columnHeading; }
    static double resultBoxHeight();
    IconWithTextGadget *leftTeam() const { return m_leftTeam; }
    IconWithTextGadget *rightTeam() const { return m_rightTeam; }
    TextGadget *dateText() const { return m_dateText; }

    QQuickItem *groupHolder() const { return m_groupHolder; }
    void setGroupHolder(QQuickItem *holder);

    // The sheet's handlers (the view and the tests call them).
    Q_INVOKABLE void startBtnHandler();
    void endQuarterBtnHandler(const QString &name);
    void oTBtnHandler();
    void pkBtnHandler();
    void submitBtnHandler();
    void roundDeleteTriggered(int groupIndex, int round);

signals:
    void columnChanged();
    void stateChanged();
    // position < 0: the end of the column.
    void scrollRequested(double position);

private:
    struct Entry
    {
        RoundGroup *group = nullptr;
        QQuickItem *bar = nullptr;
    };
    struct Team
    {
        QString name, record, logo;
    };

    int roundCount() const { return int(m_rounds.size()); }
    int roundBarIndex() const { return m_r; }
    int teamAScore() const { return m_teamAScore; }
    int teamBScore() const { return m_teamBScore; }
    QString teamAScoreTxt() const { return m_teamAScoreTxt; }
    QString teamBScoreTxt() const { return m_teamBScoreTxt; }
    QString rightName() const { return m_right.name; }
    QString dateDay() const { return m_dateDay; }
    QString dateMonthDay() const { return m_dateMonthDay; }
    bool isActivationPending() const { return m_activation.isActive(); }

    void setState(State s);
    void buildHeader();
    IconWithTextGadget *makeTeam(const Team &team, TextGadget *score, bool scoreOnRight);
    void showStart();
    void hideStart();
    void onBoxScore(bool ok, const QVariant &answer);
    void loadRounds(const QVariantList &scores);
    void restoreFromCaches();

    RoundGroup *newGroup(QQuickItem *bar);
    RoundBar *addRound(bool isDisable = true, bool isOt = false);
    void addPKBar(const QVariant &data = {});
    void openClose(const QString &btnState);
    void removeClose();
    void openRound(bool freshFill);
    void giveButtonsByPosition(bool afterEnd);
    void deleteRoundInViewAndRefresh(int index);
    void refreshRoundButtonStates();
    void sendEndRound();
    void onSubmitAnswered();
    void onEndRoundAnswered();
    void submitFailed(const QVariant &answer, const QString &fallback);
    void onGroupButton(RoundGroup *group, const QString &name, int round);
    void checkForScroll();
    void scrollToBottom(double position = -1);

    // Button makers.
    RoundGroup::Button endGameButton(bool small) const;
    RoundGroup::Button addExtraButton(bool active, bool small) const;
    RoundGroup::Button addPenaltyButton(bool active, bool small) const;
    RoundGroup::Button deleteButton(int round, bool isPk) const;
    RoundGroup::Button roundEndButton() const;
    RoundGroup::Button saveButton(bool small) const;

    // The caches of the game in view.
    void highlightBoxActiveCache(bool flag, const QString &btnState);
    void writeHighlightText(const QString &text);
    void clearGMTextFieldCache();
    static int findRecord(const QVariantList &list);

    bool isPenaltySport() const { return m_model->hasPenaltyRound(); }
    bool isSets() const { return m_model->headerTotal == RootSportRoundEntry::HeaderTotal::SetsWon; }
    int scoreRowCount() const { return m_addRoundCount - 1; }
    QString homeText() const { return m_isHomeGame ? QStringLiteral("true") : QStringLiteral("false"); }

    State m_state = State::Loading;
    const RootSportRoundEntry *m_model;
    int m_rootSport = 0;
    int m_isEndGame = 0;
    bool m_isHomeGame = false;
    QList<Entry> m_rounds;
    int m_r = 0;
    int m_addRoundCount = 1;
    int m_OTCount = 0;
    bool m_OTFlag = false;
    bool m_isEndBtnClicked = false;
    bool m_isPKAlreadyAdded = false;
    QPointer<PenaltyKickBar> m_penaltyKickBar;
    std::optional<int> m_lastRoundBarIndex;
    int m_teamAScore = 0, m_teamBScore = 0;
    QString m_teamAScoreTxt, m_teamBScoreTxt;
    bool m_bigTotals = false;
    Team m_left, m_right;
    QString m_dateDay, m_dateMonthDay;
    // The result box is this sheet's child and owns the team blocks, the texts and the date.
    QPointer<IconWithTextGadget> m_leftTeam, m_rightTeam;
    QPointer<TextGadget> m_leftScore, m_rightScore, m_dateText;
    QString m_columnHeading;
    QPointer<QQuickItem> m_groupHolder;
    // Shown on the pop-up layer; the layer (or the router taking it down) disposes it.
    QPointer<QQuickItem> m_startOverlay;
    QTimer m_activation;
    QTimer m_scroll;
    double m_scrollTarget = -1;
    QPointer<RoundBar> m_toOpen;
    // What the current row held before the Submit's send.
    RoundBar::Snapshot m_beforeSubmit;
};
