#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// What the pre-game and post-game pages show in their game header, worked
// out from the game record ("getEvent") without drawing: the team boxes in
// visiting-team-first order, the centre of the result box and the box-score
// record. The two pages differ only in the values of PageKind.
class GameHeaderData
{
public:
    enum class Page { PreGame, PostGame };

    // The per-page values of the header.
    struct PageKind
    {
        Page page = Page::PreGame;
        double teamBoxWidth = 350; // design units
        int nameLimit = 18;        // characters before "..."
        double rightNameGap = 4;   // design units between the right team's name and its logo
        bool countAllSets = false; // volleyball totals: every row, or finished sets only
        bool keepScoresWithoutRows = false;
        bool gameEnd = false; // the table may show the winner's arrow

        static PageKind of(Page page);
    };

    struct TeamBox
    {
        QString name;
        QVariant score;      // a number, or a text ("" shows nothing)
        QString bottomScore; // the school's record, "" for the opponent
        QVariant logo;
    };

    struct Centre
    {
        enum class Kind { AtSign, Final, Innings, Clock, Sets, Empty };
        Kind kind = Kind::AtSign;
        QString firstLine;
        QString secondLine;
        QString arrowTexture; // innings only
    };

    static constexpr int BOX_SCORE_NAME_LIMIT = 17;
    static inline const QString AT_SIGN = QStringLiteral("@");
    static inline const QString FINAL = QStringLiteral("Final");
    static inline const QString ARROW_UP = QStringLiteral("arrowTopForBaseball_Up");
    static inline const QString ARROW_DOWN = QStringLiteral("arrowTopForBaseball_Down");
    static inline const QString SCHOOL_LOGO_FOR_SCORE_SHEET = QStringLiteral("icon_1");

    GameHeaderData() = default;
    // `game` is the "getEvent" record, `sportHome` the "getSport" record, `rootSport` the game's root sport.
    GameHeaderData(const QVariantMap &game, const QVariantMap &sportHome, int rootSport, PageKind kind);

    // False when `game_vs_at` is neither "Home" nor "Away": no names, logos, records or table.
    const PageKind &pageKind() const { return m_kind; }
    bool hasTeamOrder() const { return m_homeAway != HomeAway::None; }
    const TeamBox &leftTeam() const { return m_left; }
    const TeamBox &rightTeam() const { return m_right; }
    const Centre &centre() const { return m_centre; }
    // The box-score record; none without team order or score rows. Whether the
    // table is added also depends on the sport being scored live: showsTable().
    const std::optional<QVariantMap> &boxScore() const { return m_boxScore; }
    // The table is added for sports scored live only.
    bool showsTable(bool liveScoringSport) const { return liveScoringSport && m_boxScore.has_value(); }
    // A final game without score rows cannot be reopened in the score sheet.
    bool scoreRowsMissing() const { return m_scores.isNull(); }

    // --- pieces, exposed for the tables they follow ---
    static QString teamName(const QVariant &name, const QVariant &nick, int limit);
    // The name of round `round` of `rootSport`, "" where none is listed.
    static QString roundName(int rootSport, int round);
    // The column titles of `rows` (penalty row included) in order.
    static QVariantList columnTitles(int rootSport, const QVariantList &rows);
    // Sets won by the school and the opponent; `finishedOnly` skips rows whose round is still running.
    static std::pair<int, int> setsWon(const QVariantList &rows, bool finishedOnly);
    static bool isVolleyball(int rootSport);

    // The administrator gate: the sport is scored live and the user administers this game.
    static bool adminGateOpen(const QVariantMap &game, const QVariantMap &sportHome);
    // The record the score sheet reads as GAME_MANAGER_SCHOOL_INFO.
    static QVariantMap scoreSheetInfo(const QVariantMap &game);
    // Fills GAME_MANAGER_SCHOOL_INFO from GAME_DATA, pushes the score sheet on the
    // inner navigator and puts its back button in the inner header. Touches
    // nothing of the calling page, which the push disposes.
    static void handOffToScoreSheet();

private:
    enum class HomeAway { None, Home, Away };

    void buildTeams();
    void buildCentre();
    void buildBoxScore();

    QVariantMap m_game;
    QVariantMap m_sportHome;
    int m_rootSport = 0;
    PageKind m_kind;
    HomeAway m_homeAway = HomeAway::None;
    QVariant m_scores; // the list of score rows, or null
    TeamBox m_left;
    TeamBox m_right;
    Centre m_centre;
    std::optional<QVariantMap> m_boxScore;
};
