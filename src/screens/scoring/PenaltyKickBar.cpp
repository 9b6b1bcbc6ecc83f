/*
 * Keeps one record of both teams' kicks, lets the view flip single kicks by index and sends the
 * whole record with updateScore. Toggles change just the local record; it goes to the service when
 * the button is pressed in its update or editUpdate state, or through initCall. The button goes
 * from edit to editUpdate without sending, and back to edit with a send. m_sending blocks a second
 * press until the answer arrives, and a reported refusal makes the sheet reload.
 */
#include "screens/scoring/PenaltyKickBar.h"

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "screens/scoring/GameManager.h"
#include "screens/scoring/RoundBar.h"
#include "screens/scoring/ScoringCalls.h"

#include <QPointer>

PenaltyKickBar::PenaltyKickBar(QQuickItem *parent)
    : QQuickItem(parent)
{}

void PenaltyKickBar::setup(const QString &title, const QVariant &data)
{
    m_title = title;
    // The record is replaced as a whole, so toggles not yet sent are lost when setup runs again.
    m_record = PenaltyKickRecord::fromBoxScoreKicks(data);
    const QVariantMap info = Constants::GAME_MANAGER_SCHOOL_INFO.toMap();
    const CommonFunctions cf;
    m_opponentName = cf.checkNameLength(info.value(QStringLiteral("opp_name")), 3, true);
    m_schoolName = cf.checkNameLength(info.value(QStringLiteral("school_name")), 3, true);
    emit labelsChanged();
    emit flagsChanged();
}

GameManager *PenaltyKickBar::sheet() const
{
    return qobject_cast<GameManager *>(Constants::GAME_MANAGER_REF.data());
}

QVariantList PenaltyKickBar::flags() const
{
    QVariantList out;
    // The order here is the one togglePressed takes apart: opponent at 2 * i, school at 2 * i + 1.
    for (int i = 0; i < PenaltyKickRecord::ROUNDS; ++i)
        out << m_record.round(i).opponent << m_record.round(i).school;
    return out;
}

QVariantList PenaltyKickBar::columns() const
{
    QVariantList out;
    // The bar's own pointer goes into the column's map so that the view can call back; the
    // const_cast is needed because this method is const.
    for (int i = 0; i < PenaltyKickRecord::ROUNDS; ++i)
        out << QVariantMap{{QStringLiteral("upper"), m_record.round(i).opponent},
                           {QStringLiteral("lower"), m_record.round(i).school},
                           {QStringLiteral("round"), i},
                           {QStringLiteral("unit"), unit()},
                           {QStringLiteral("bar"), QVariant::fromValue(const_cast<PenaltyKickBar *>(this))}};
    return out;
}

void PenaltyKickBar::togglePressed(int index)
{
    UncaughtErrors::guard(QStringLiteral("PenaltyKickBar::togglePressed"), [&] {
        if (index < 0 || index >= 2 * PenaltyKickRecord::ROUNDS)
            return;
        // Index 5 gives round 2 (the third, counted from 0) and an odd remainder, so it flips the
        // school's third kick.
        const int round = index / 2;
        if (index % 2 == 0)
            m_record.setOpponent(round, !m_record.round(round).opponent);
        else
            m_record.setSchool(round, !m_record.round(round).school);
        emit flagsChanged();
    });
}

void PenaltyKickBar::setButton(const QString &state, const QString &caption)
{
    m_buttonState = state;
    m_caption = caption;
    emit stateChanged();
}

void PenaltyKickBar::viewEditButton()
{
    setButton(QStringLiteral("edit"), QStringLiteral("Edit"));
}

void PenaltyKickBar::updateVisibleButton(bool flag)
{
    m_buttonVisible = flag;
    emit stateChanged();
}

void PenaltyKickBar::buttonPressed()
{
    UncaughtErrors::guard(QStringLiteral("PenaltyKickBar::buttonPressed"), [&] {
        if (m_sending || !m_buttonVisible)
            return;
        if (m_buttonState == QLatin1String("update")) {
            send();
        } else if (m_buttonState == QLatin1String("edit")) {
            setButton(QStringLiteral("editUpdate"), QStringLiteral("Update"));
        } else {
            setButton(QStringLiteral("edit"), QStringLiteral("Edit"));
            send();
        }
    });
}

QueryBuilder PenaltyKickBar::recordParams(const PenaltyKickRecord &record, bool isHomeGame)
{
    // The kicks travel as JSON text in one parameter; the scores and the time go out as 0, and no
    // round is added here, unlike in a score row's updateScore.
    QueryBuilder params = ScoringCalls::userSportGame();
    params.add(QStringLiteral("team_a_score"), 0)
        .add(QStringLiteral("time"), 0)
        .add(QStringLiteral("team_b_score"), 0)
        .add(QStringLiteral("panelty_kick"), QString::fromUtf8(record.toJson()))
        .add(QStringLiteral("isHomeGame"), isHomeGame ? QStringLiteral("true") : QStringLiteral("false"));
    return params;
}

void PenaltyKickBar::send()
{
    GameManager *gm = sheet();
    m_sending = true;
    emit stateChanged();
    // The bar may be destroyed before the answer comes, so the callback holds a guarded pointer
    // and leaves when it is null.
    QPointer<PenaltyKickBar> self(this);
    ScoringCalls::send(this, QStringLiteral("updateScore"), recordParams(m_record, gm && gm->isHomeGame()),
                       [self](bool ok, const QVariant &answer) {
                           if (!self)
                               return;
                           self->m_sending = false;
                           emit self->stateChanged();
                           // A refusal: the sheet shows again what the service holds.
                           if (!ok && ScoringCalls::reportFailure(answer, RoundBar::SEND_FAILED))
                               if (GameManager *sheet = self->sheet())
                                   sheet->reload();
                       });
}

double PenaltyKickBar::unit()
{
    return Constants::SCALE_FACTOR;
}
