#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QVariantMap>

class GameManager;

// One round's row on the score sheet: team A's score, the clock and team B's
// score, and the Update/Edit button that sends the round with "updateScore".
// RoundBar takes the running score as typed and keeps the points of the
// round alone (its increments); the inning and set rows below take a round's
// own points. At most one row of a sheet is open for typing
// (Constants::prevEditField).
class RoundBar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Stage units per design unit.
    Q_PROPERTY(double unit READ unit CONSTANT)
    Q_PROPERTY(QString numberText READ numberText NOTIFY labelChanged)
    Q_PROPERTY(QString suffixText READ suffixText NOTIFY labelChanged)
    Q_PROPERTY(QString input1 READ input1 NOTIFY inputsChanged)
    Q_PROPERTY(QString input2 READ input2 NOTIFY inputsChanged)
    Q_PROPERTY(QString input3 READ input3 NOTIFY inputsChanged)
    Q_PROPERTY(bool timeIsVisible READ timeIsVisible NOTIFY layoutChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(bool isBarActive READ isBarActive NOTIFY stateChanged)
    Q_PROPERTY(QString buttonState READ buttonState NOTIFY stateChanged)
    Q_PROPERTY(QString buttonTexture READ buttonTexture NOTIFY stateChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY stateChanged)
    Q_PROPERTY(bool sending READ isSending NOTIFY stateChanged)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QString arrowDirection READ arrowDirection NOTIFY inputsChanged)
    Q_PROPERTY(bool arrowsVisible READ arrowsVisible NOTIFY stateChanged)
    // The field being typed into (0 to 2), -1 for none; only it is held to its length.
    Q_PROPERTY(int focusedField READ focusedField NOTIFY focusChanged)

public:
    static double unit();
    static inline const QString TYPE = QStringLiteral("SCORE BAR");
    static inline const QString REFUSAL = QStringLiteral("value is less than the previous entry in the list");
    static inline const QString SEND_FAILED = QStringLiteral("The score could not be saved. Try again.");
    static inline const QString DEFAULT_TIME = QStringLiteral("00:00");

    explicit RoundBar(QQuickItem *parent = nullptr);
    // no: the number the label shows; useNumberAsOT: an extra row shows it as a regulation row does.
    void setup(int no, bool isOt, bool useNumberAsOT);

    virtual QString kind() const { return QStringLiteral("score"); }

    // The sheet's operations.
    Q_INVOKABLE void active(bool flag);
    void changeToUpdate();
    void viewEditButton();
    void updateVisibleButton(bool flag);
    void updatePrevEditField();
    void setRoundId(int value) { m_roundId = value; }
    int getRoundId() const { return m_roundId; }
    bool isOt() const { return m_isOt; }
    int getTeamAScore() const { return m_teamAScoreLastUpdate; }
    int getTeamBScore() const { return m_teamBScoreLastUpdate; }
    void setIncrements(int a, int b)
    {
        m_teamAScoreLastUpdate = a;
        m_teamBScoreLastUpdate = b;
    }
    virtual QString getTime();
    virtual void setDefaultValue(const QString &team, const QVariant &value);
    virtual void showValueInTextField(int isGameEnd);
    virtual void showValueInTextFieldAfterRefresh(int isGameEnd);
    // Validates and sends the row; run by its own button.
    void updateScore();
    virtual void updateScoreVars();
    virtual void updateScoreVarsAfterGameEnd();
    // Puts the cache record's texts into the fields.
    virtual void setCacheData(const QVariantMap &record);
    void updateTextFieldCache();
    bool canUpdate() const { return m_canUpdate; }
    bool isBarActive() const { return m_isBarActive; }
    virtual void hideArrowBtnForever() {}

    // What the sheet's Submit may have to put back when its send fails.
    struct Snapshot
    {
        int a = 0, b = 0;
        QString time;
    };
    Snapshot snapshot() const { return {m_teamAScoreLastUpdate, m_teamBScoreLastUpdate, m_time}; }
    void restore(const Snapshot &s);

    QString input1() const { return m_inputs[0]; }
    QString input2() const { return m_inputs[1]; }
    QString input3() const { return m_inputs[2]; }
    // Writes a field as the sheet does (no cache write).
    void setInput(int field, const QString &text);
    void setTimeIsVisible(bool visible);
    bool timeIsVisible() const { return m_timeVisible; }
    QString numberText() const { return m_numberText; }
    QString suffixText() const { return m_suffixText; }
    bool isOpen() const { return m_open; }
    QString buttonState() const { return m_buttonState; }
    QString buttonTexture() const
    {
        return m_buttonState == QLatin1String("edit") ? QStringLiteral("editBtn") : QStringLiteral("updateBtn");
    }
    QString caption() const { return m_caption; }
    bool isSending() const { return m_sending; }
    virtual QString arrowDirection() const { return {}; }
    virtual bool arrowsVisible() const { return false; }
    QString time() const { return m_time; }
    int focusedField() const { return m_focused; }

    // The view's hand-offs.
    Q_INVOKABLE void fieldFocused(int field);
    Q_INVOKABLE void fieldLeft(int field);
    Q_INVOKABLE void fieldEdited(int field, const QString &text);
    Q_INVOKABLE void buttonPressed();
    Q_INVOKABLE virtual void arrowPressed(bool top) { Q_UNUSED(top); }

    // "5" -> "00:05", "123" -> "1:23", "1234" -> "12:34"; other lengths stay.
    static QString formatTime(const QString &digits);
    static int typedNumber(const QString &text) { return text.toInt(); }

signals:
    void labelChanged();
    void inputsChanged();
    void layoutChanged();
    void stateChanged();
    void focusChanged();

protected:
    GameManager *sheet() const;
    // The number of the label without, and the suffix, by row kind.
    virtual void makeLabel(int no, bool isOt, bool useNumberAsOT);
    // Sets the increments (and for some kinds the time) from the typed values;
    // false refuses them.
    virtual bool takeTypedValues(bool check);
    // The "time" the row's own send carries.
    virtual QString sendTime();
    void setNumberLabel(int no);
    void setButton(const QString &state, const QString &caption);
    // The running totals up to and including this row.
    QPair<int, int> runningTotal(bool includeAll) const;

    int m_roundId = 1;
    bool m_isOt = false;
    int m_no = 0;
    QString m_inputs[3];
    int m_teamAScoreLastUpdate = 0;
    int m_teamBScoreLastUpdate = 0;
    QString m_time;
    bool m_hasTime = false;
    bool m_canUpdate = false;
    bool m_isBarActive = true;
    bool m_open = true;
    bool m_timeVisible = true;
    bool m_sending = false;
    QString m_buttonState = QStringLiteral("update");
    QString m_caption = QStringLiteral("Update");
    QString m_numberText;
    QString m_suffixText;
    int m_focused = -1;
    QString m_prevText[3];
};

// An inning: the runs of the inning itself, and the half (top or bottom)
// chosen with two arrows where the clock would be.
class RoundBarBaseball : public RoundBar
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RoundBarBaseball(QQuickItem *parent = nullptr);
    QString kind() const override { return QStringLiteral("inning"); }
    QString getTime() override { return m_time; }
    void setDefaultValue(const QString &team, const QVariant &value) override;
    void showValueInTextField(int isGameEnd) override;
    void showValueInTextFieldAfterRefresh(int isGameEnd) override;
    void updateScoreVars() override;
    void updateScoreVarsAfterGameEnd() override { updateScoreVars(); }
    void setCacheData(const QVariantMap &record) override;
    void hideArrowBtnForever() override;
    QString arrowDirection() const override { return m_arrowDirection; }
    bool arrowsVisible() const override { return isBarActive() && !m_arrowsGone; }
    void arrowPressed(bool top) override;

protected:
    void makeLabel(int no, bool isOt, bool useNumberAsOT) override;
    bool takeTypedValues(bool check) override;
    // The half the arrows show, also for a row that has none stored yet.
    QString sendTime() override;

private:
    void setHalf(const QString &half);
    QString m_arrowDirection = QStringLiteral("top");
    bool m_arrowsGone = false;
};

// A set: the points of the set itself; no clock is shown or typed.
class RoundBarVolleyball : public RoundBar
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit RoundBarVolleyball(QQuickItem *parent = nullptr);
    QString kind() const override { return QStringLiteral("set"); }
    void showValueInTextField(int isGameEnd) override;
    void showValueInTextFieldAfterRefresh(int isGameEnd) override;
    void updateScoreVars() override;
    void updateScoreVarsAfterGameEnd() override { updateScoreVars(); }

protected:
    void makeLabel(int no, bool isOt, bool useNumberAsOT) override;
    bool takeTypedValues(bool check) override;
    QString sendTime() override { return QStringLiteral("0"); }
};
