#pragma once

#include "models/scoring/PenaltyKickRecord.h"
#include "core/QueryBuilder.h"

#include <QQuickItem>
#include <QString>
#include <QVariantList>

class GameManager;

// The penalty round of soccer and field hockey: five kicks (or shots) a team
// as ten toggles, the opponent's above and the school's below whichever side
// is home, sent all at once as the penalty-kick record.
class PenaltyKickBar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Stage units per design unit.
    Q_PROPERTY(double unit READ unit CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY labelsChanged)
    Q_PROPERTY(QString opponentName READ opponentName NOTIFY labelsChanged)
    Q_PROPERTY(QString schoolName READ schoolName NOTIFY labelsChanged)
    // Ten flags: round 1 upper, round 1 lower, round 2 upper, ...
    Q_PROPERTY(QVariantList flags READ flags NOTIFY flagsChanged)
    // The five round columns for the view: {upper, lower, round, unit, bar}.
    Q_PROPERTY(QVariantList columns READ columns NOTIFY flagsChanged)
    Q_PROPERTY(QString buttonState READ buttonState NOTIFY stateChanged)
    Q_PROPERTY(QString buttonTexture READ buttonTexture NOTIFY stateChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY stateChanged)
    Q_PROPERTY(bool sending READ isSending NOTIFY stateChanged)
    Q_PROPERTY(bool buttonVisible READ buttonVisible NOTIFY stateChanged)

public:
    static double unit();
    static inline const QString TYPE = QStringLiteral("PK BAR");

    explicit PenaltyKickBar(QQuickItem *parent = nullptr);
    // data: the "boxScore" form of the five rounds, or nothing for a new round.
    void setup(const QString &title, const QVariant &data);

    void initCall() { send(); }
    PenaltyKickRecord generateObj() const { return m_record; }
    void viewEditButton();
    void updateVisibleButton(bool flag);
    void setRoundId(int value) { m_roundId = value; }
    int getRoundId() const { return m_roundId; }
    bool isOt() const { return true; }

    // The updateScore parameters carrying a record, shared with the sheet's Submit.
    static QueryBuilder recordParams(const PenaltyKickRecord &record, bool isHomeGame);

    QString title() const { return m_title; }
    QString opponentName() const { return m_opponentName; }
    QString schoolName() const { return m_schoolName; }
    QVariantList flags() const;
    QVariantList columns() const;
    QString buttonState() const { return m_buttonState; }
    QString buttonTexture() const
    {
        return m_buttonState == QLatin1String("edit") ? QStringLiteral("editBtn") : QStringLiteral("updateBtn");
    }
    QString caption() const { return m_caption; }
    bool isSending() const { return m_sending; }
    bool buttonVisible() const { return m_buttonVisible; }

    // The view's hand-offs: toggle `index` of flags(); the button.
    Q_INVOKABLE void togglePressed(int index);
    Q_INVOKABLE void buttonPressed();

signals:
    void labelsChanged();
    void flagsChanged();
    void stateChanged();

private:
    GameManager *sheet() const;
    void send();
    void setButton(const QString &state, const QString &caption);

    PenaltyKickRecord m_record;
    int m_roundId = 1;
    QString m_title;
    QString m_opponentName;
    QString m_schoolName;
    QString m_buttonState = QStringLiteral("update");
    QString m_caption = QStringLiteral("Update");
    bool m_sending = false;
    bool m_buttonVisible = true;
};
