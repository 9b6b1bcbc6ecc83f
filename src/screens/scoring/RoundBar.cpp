/*
 * Turns the text in a row's three inputs (0 team A, 1 time, 2 team B) into the round's own scores
 * and sends them with updateScore. In a running game the base row shows and reads running totals,
 * summed over the sheet's scoreRows, while the stored scores are what the round itself added.
 * Baseball and volleyball rows store the typed numbers as they are, and baseball keeps the half,
 * top or bottom, where the base row keeps a clock. Focusing, editing and leaving a field also
 * write the game's text cache, from which setCacheData can refill a row.
 */
#include "screens/scoring/RoundBar.h"

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "models/scoring/RootSportRoundModel.h"
#include "models/scoring/ScoreValue.h"
#include "screens/scoring/GameManager.h"
#include "screens/scoring/ScoringCalls.h"

namespace {

// The 128 limit is needed because isDigit also accepts digits of other scripts; "1a2b34" with
// maxLength 3 gives "123".
QString digitsOnly(const QString &text, int maxLength)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit() && c.unicode() < 128 && out.size() < maxLength)
            out += c;
    return out;
}

} // namespace

RoundBar::RoundBar(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_inputs[1] = DEFAULT_TIME;
}

RoundBarBaseball::RoundBarBaseball(QQuickItem *parent)
    : RoundBar(parent)
{
    // The time slot carries the inning's half in this row, so no clock is shown.
    m_timeVisible = false;
}

RoundBarVolleyball::RoundBarVolleyball(QQuickItem *parent)
    : RoundBar(parent)
{
    m_timeVisible = false;
}

void RoundBar::setup(int no, bool isOt, bool useNumberAsOT)
{
    m_no = no;
    m_isOt = isOt;
    makeLabel(no, isOt, useNumberAsOT);
    emit labelChanged();
    if (GameManager *gm = sheet(); gm && gm->isEndGame() == 1)
        hideArrowBtnForever();
}

GameManager *RoundBar::sheet() const
{
    return qobject_cast<GameManager *>(Constants::GAME_MANAGER_REF.data());
}

void RoundBar::setNumberLabel(int no)
{
    m_numberText = QString::number(no);
    m_suffixText = RootSportRoundModel::ordinalSuffix(no);
}

// Overtime 1 reads "OT" and overtime 2 "2OT"; with useNumberAsOT the number is shown with its
// ordinal suffix instead. A regular round gets no new label when IS_GAME_MANAGER_ACTIVE_IN_SPORT
// is false, so the texts stay as they were.
void RoundBar::makeLabel(int no, bool isOt, bool useNumberAsOT)
{
    if (isOt && !useNumberAsOT) {
        m_numberText = no == 1 ? QStringLiteral("OT") : QString::number(no) + QStringLiteral("OT");
        m_suffixText.clear();
    } else if (Constants::IS_GAME_MANAGER_ACTIVE_IN_SPORT || isOt) {
        setNumberLabel(no);
    }
}

void RoundBarBaseball::makeLabel(int no, bool, bool)
{
    setNumberLabel(no);
}
void RoundBarVolleyball::makeLabel(int no, bool, bool)
{
    setNumberLabel(no);
}

void RoundBar::setTimeIsVisible(bool visible)
{
    if (kind() != QLatin1String("score") || m_timeVisible == visible)
        return;
    m_timeVisible = visible;
    emit layoutChanged();
}

void RoundBar::setInput(int field, const QString &text)
{
    if (field < 0 || field > 2 || m_inputs[field] == text)
        return;
    m_inputs[field] = text;
    emit inputsChanged();
}

void RoundBar::setButton(const QString &state, const QString &caption)
{
    m_buttonState = state;
    m_caption = caption;
    emit stateChanged();
}

void RoundBar::active(bool flag)
{
    // A row closed while a field has focus must run fieldLeft, or an emptied field would stay
    // empty and a typed clock unformatted.
    if (!flag && m_focused >= 0)
        fieldLeft(m_focused);
    m_open = flag;
    emit stateChanged();
}

void RoundBar::changeToUpdate()
{
    setButton(QStringLiteral("update"), QStringLiteral("update"));
}

void RoundBar::viewEditButton()
{
    active(false);
    setButton(QStringLiteral("edit"), QStringLiteral("Edit"));
}

void RoundBar::updateVisibleButton(bool flag)
{
    m_isBarActive = flag;
    emit stateChanged();
}

// Opening this row for editing sets the previously edited one back to Edit and closes it, without
// sending what was typed there.
void RoundBar::updatePrevEditField()
{
    auto *prev = qobject_cast<RoundBar *>(Constants::prevEditField.data());
    if (prev && prev != this && prev->getRoundId() != m_roundId) {
        prev->setButton(QStringLiteral("edit"), QStringLiteral("Edit"));
        prev->active(false);
    }
    Constants::prevEditField = this;
}

QString RoundBar::getTime()
{
    // Reading has a side effect: an empty time field is filled with DEFAULT_TIME, both in the view
    // and in m_time.
    if (m_inputs[1].isEmpty())
        setInput(1, DEFAULT_TIME);
    m_time = m_inputs[1];
    m_hasTime = true;
    return m_time;
}

void RoundBar::setDefaultValue(const QString &team, const QVariant &value)
{
    if (team == QLatin1String("A"))
        m_teamAScoreLastUpdate = int(ScoreValue::roundScore(value));
    else if (team == QLatin1String("B"))
        m_teamBScoreLastUpdate = int(ScoreValue::roundScore(value));
    else if (team == QLatin1String("TIME")) {
        const QString text = value.isNull() ? QString() : value.toString();
        m_time = text.isEmpty() ? DEFAULT_TIME : text;
        m_hasTime = true;
    }
}

void RoundBarBaseball::setDefaultValue(const QString &team, const QVariant &value)
{
    // A missing half stays empty here instead of becoming DEFAULT_TIME, because
    // showValueInTextFieldAfterRefresh takes an empty m_time to mean that no half is stored yet.
    if (team == QLatin1String("TIME")) {
        m_time = value.isNull() ? QString() : value.toString();
        m_hasTime = true;
        return;
    }
    RoundBar::setDefaultValue(team, value);
}

// The rows are added in sheet order and the sum stops after this row unless includeAll is set.
// With rows 7-3, 0-7 and 3-0, the second row gives 7-10, and with includeAll 10-10. Without a
// sheet the row's own scores are returned.
QPair<int, int> RoundBar::runningTotal(bool includeAll) const
{
    int a = 0, b = 0;
    GameManager *gm = sheet();
    if (!gm)
        return {m_teamAScoreLastUpdate, m_teamBScoreLastUpdate};
    for (RoundBar *row : gm->scoreRows()) {
        a += row->getTeamAScore();
        b += row->getTeamBScore();
        if (!includeAll && row->getRoundId() == m_roundId)
            break;
    }
    return {a, b};
}

void RoundBar::showValueInTextField(int isGameEnd)
{
    const auto [a, b] = isGameEnd == 0 ? runningTotal(true) : qMakePair(m_teamAScoreLastUpdate, m_teamBScoreLastUpdate);
    setInput(0, QString::number(a));
    setInput(2, QString::number(b));
    setInput(1, m_time);
}

// Differs from showValueInTextField in that the running total ends at this row, and an empty time
// becomes DEFAULT_TIME.
void RoundBar::showValueInTextFieldAfterRefresh(int isGameEnd)
{
    const auto [a, b] =
        isGameEnd == 0 ? runningTotal(false) : qMakePair(m_teamAScoreLastUpdate, m_teamBScoreLastUpdate);
    setInput(0, QString::number(a));
    setInput(2, QString::number(b));
    if (!m_hasTime || m_time.isEmpty()) {
        m_time = DEFAULT_TIME;
        m_hasTime = true;
    }
    setInput(1, m_time);
}

void RoundBarBaseball::showValueInTextField(int isGameEnd)
{
    RoundBar::showValueInTextField(isGameEnd);
    if (!m_time.isEmpty())
        setHalf(m_time);
}

void RoundBarBaseball::showValueInTextFieldAfterRefresh(int)
{
    // With no half stored yet the score fields are blanked instead of showing 0, and m_time takes
    // the arrow's current half.
    if (m_time.isEmpty()) {
        m_time = m_arrowDirection;
        setInput(0, QString());
        setInput(2, QString());
        return;
    }
    setInput(0, QString::number(m_teamAScoreLastUpdate));
    setInput(2, QString::number(m_teamBScoreLastUpdate));
}

void RoundBarVolleyball::showValueInTextField(int)
{
    setInput(0, QString::number(m_teamAScoreLastUpdate));
    setInput(2, QString::number(m_teamBScoreLastUpdate));
    setInput(1, m_time.isEmpty() ? DEFAULT_TIME : m_time);
}

void RoundBarVolleyball::showValueInTextFieldAfterRefresh(int)
{
    setInput(0, QString::number(m_teamAScoreLastUpdate));
    setInput(2, QString::number(m_teamBScoreLastUpdate));
}

// With check set, typed numbers are totals: what the earlier rows hold is taken off, so 17 typed
// after rows of 7 and 3 stores 7. A total below the earlier sum, a row not in the sheet or no
// sheet gives false and leaves the stored scores alone. Without check the numbers are stored as
// typed.
bool RoundBar::takeTypedValues(bool check)
{
    const int typedA = typedNumber(m_inputs[0]);
    const int typedB = typedNumber(m_inputs[2]);
    if (!check) {
        setIncrements(typedA, typedB);
        return true;
    }
    GameManager *gm = sheet();
    if (!gm)
        return false;
    int prevA = 0, prevB = 0;
    bool found = false;
    for (RoundBar *row : gm->scoreRows()) {
        if (row->getRoundId() == m_roundId) {
            found = true;
            break;
        }
        prevA += row->getTeamAScore();
        prevB += row->getTeamBScore();
    }
    if (!found || typedA < prevA || typedB < prevB)
        return false;
    setIncrements(typedA - prevA, typedB - prevB);
    return true;
}

bool RoundBarBaseball::takeTypedValues(bool)
{
    setIncrements(typedNumber(m_inputs[0]), typedNumber(m_inputs[2]));
    return true;
}

bool RoundBarVolleyball::takeTypedValues(bool)
{
    // A set's points stand alone, with no earlier sets taken off, so updateScore has no total to
    // refuse here.
    setIncrements(typedNumber(m_inputs[0]), typedNumber(m_inputs[2]));
    return true;
}

void RoundBar::updateScoreVars()
{
    m_canUpdate = takeTypedValues(true);
}

void RoundBarBaseball::updateScoreVars()
{
    takeTypedValues(false);
    m_time = m_arrowDirection;
    m_canUpdate = true;
}

void RoundBarVolleyball::updateScoreVars()
{
    takeTypedValues(false);
    m_canUpdate = true;
}

// After the end the fields show the round's own scores, so no earlier rows are taken off and no
// total is refused.
void RoundBar::updateScoreVarsAfterGameEnd()
{
    takeTypedValues(false);
}

QString RoundBar::sendTime()
{
    m_time = m_inputs[1].isEmpty() ? DEFAULT_TIME : m_inputs[1];
    m_hasTime = true;
    return m_time;
}

QString RoundBarBaseball::sendTime()
{
    m_time = m_arrowDirection;
    m_hasTime = true;
    return m_time;
}

// Takes back the stored scores and time but not the inputs, so the typed text stays in the fields.
void RoundBar::restore(const Snapshot &s)
{
    m_teamAScoreLastUpdate = s.a;
    m_teamBScoreLastUpdate = s.b;
    m_time = s.time;
}

void RoundBar::updateScore()
{
    GameManager *gm = sheet();
    m_canUpdate = false;
    // The snapshot must precede takeTypedValues, which overwrites the stored scores;
    // restore(before) needs the old ones.
    const Snapshot before = snapshot();
    const bool running = gm && gm->isEndGame() == 0;
    if (!takeTypedValues(running)) {
        ScoringCalls::alert(REFUSAL);
        return;
    }
    const QString time = sendTime();
    m_canUpdate = true;
    QueryBuilder params = ScoringCalls::userSportGame();
    params.add(QStringLiteral("team_a_score"), m_teamAScoreLastUpdate)
        .add(QStringLiteral("time"), time)
        .add(QStringLiteral("team_b_score"), m_teamBScoreLastUpdate)
        .add(QStringLiteral("round"), m_roundId)
        .add(QStringLiteral("isHomeGame"), gm && gm->isHomeGame() ? QStringLiteral("true") : QStringLiteral("false"));
    m_sending = true;
    emit stateChanged();
    // The row can be deleted while the request is under way, so the callback checks a guarded
    // pointer first.
    QPointer<RoundBar> self(this);
    ScoringCalls::send(this, QStringLiteral("updateScore"), params, [self, before](bool ok, const QVariant &answer) {
        if (!self)
            return;
        self->m_sending = false;
        emit self->stateChanged();
        if (!ok) {
            // Nothing was stored: the row goes back to what the service holds,
            // and after a refusal the whole sheet does.
            self->restore(before);
            if (ScoringCalls::reportFailure(answer, SEND_FAILED))
                if (GameManager *sheet = self->sheet())
                    sheet->reload();
            return;
        }
        if (GameManager *sheet = self->sheet())
            sheet->refreshScoreboard();
    });
}

void RoundBar::buttonPressed()
{
    UncaughtErrors::guard(QStringLiteral("RoundBar::buttonPressed"), [&] {
        if (m_sending || !m_isBarActive)
            return;
        // The update state sends and leaves the row as it is; edit opens it without sending;
        // editUpdate sends and closes it.
        if (m_buttonState == QLatin1String("update")) {
            updateScore();
        } else if (m_buttonState == QLatin1String("edit")) {
            setButton(QStringLiteral("editUpdate"), QStringLiteral("Update"));
            updatePrevEditField();
            active(true);
        } else {
            setButton(QStringLiteral("edit"), QStringLiteral("Edit"));
            updateScore();
            active(false);
        }
    });
}

void RoundBar::fieldFocused(int field)
{
    UncaughtErrors::guard(QStringLiteral("RoundBar::fieldFocused"), [&] {
        if (field < 0 || field > 2 || !m_open)
            return;
        m_focused = field;
        emit focusChanged();
        // The old text is saved before the field is cleared, so fieldLeft can put it back when
        // nothing was typed.
        m_prevText[field] = m_inputs[field];
        setInput(field, QString());
        updateTextFieldCache();
        if (GameManager *gm = sheet())
            gm->hideFooter(false);
    });
}

void RoundBar::fieldLeft(int field)
{
    UncaughtErrors::guard(QStringLiteral("RoundBar::fieldLeft"), [&] {
        // Leaving a field twice does nothing the second time, since m_focused is already -1.
        if (field < 0 || field > 2 || m_focused != field)
            return;
        // The typing limit goes first: a formatted clock is longer than what was typed.
        m_focused = -1;
        emit focusChanged();
        if (m_inputs[field].isEmpty())
            setInput(field, m_prevText[field]);
        else if (field == 1)
            setInput(1, formatTime(m_inputs[1]));
        updateTextFieldCache();
        if (GameManager *gm = sheet())
            gm->hideFooter(true);
    });
}

void RoundBar::fieldEdited(int field, const QString &text)
{
    UncaughtErrors::guard(QStringLiteral("RoundBar::fieldEdited"), [&] {
        if (field < 0 || field > 2 || !m_open)
            return;
        setInput(field, digitsOnly(text, field == 1 ? 4 : 3));
        if (m_focused == field)
            updateTextFieldCache();
    });
}

// Expects bare digits, the last two going after the colon: "5" gives "00:05", "45" gives "00:45",
// "930" gives "9:30" and "1230" gives "12:30". Empty or longer text comes back unchanged.
QString RoundBar::formatTime(const QString &t)
{
    switch (t.size()) {
    case 1:
        return QStringLiteral("00:0") + t;
    case 2:
        return QStringLiteral("00:") + t;
    case 3:
        return t.left(1) + QLatin1Char(':') + t.mid(1);
    case 4:
        return t.left(2) + QLatin1Char(':') + t.mid(2);
    default:
        return t;
    }
}

void RoundBar::updateTextFieldCache()
{
    const QVariantMap record{
        {QStringLiteral("gameId"), Constants::SELECTED_GAME_ID},
        {QStringLiteral("roundId"), m_roundId},
        {QStringLiteral("input1"), m_inputs[0]},
        {QStringLiteral("input2"), kind() == QLatin1String("inning") ? arrowDirection() : m_inputs[1]},
        {QStringLiteral("input3"), m_inputs[2]}};
    // The reference matters, as the loop and the append change the shared list itself. The game's
    // record is replaced in place, so the row written last takes over from an earlier row.
    QVariantList &cache = Constants::gmTextFieldCache;
    for (QVariant &entry : cache) {
        if (entry.toMap().value(QStringLiteral("gameId")) == Constants::SELECTED_GAME_ID) {
            entry = record;
            return;
        }
    }
    cache.append(record);
}

void RoundBar::setCacheData(const QVariantMap &record)
{
    setInput(0, record.value(QStringLiteral("input1")).toString());
    setInput(1, record.value(QStringLiteral("input2")).toString());
    setInput(2, record.value(QStringLiteral("input3")).toString());
}

void RoundBarBaseball::setCacheData(const QVariantMap &record)
{
    setInput(0, record.value(QStringLiteral("input1")).toString());
    setInput(2, record.value(QStringLiteral("input3")).toString());
    // For an inning row input2 holds the half; other text, such as a clock, leaves the arrow as it
    // is.
    const QString half = record.value(QStringLiteral("input2")).toString();
    if (half == QLatin1String("top") || half == QLatin1String("bottom"))
        setHalf(half);
}

void RoundBarBaseball::setHalf(const QString &half)
{
    if (half == QLatin1String("top") || half == QLatin1String("bottom")) {
        m_arrowDirection = half;
        emit inputsChanged();
    }
}

void RoundBarBaseball::arrowPressed(bool top)
{
    UncaughtErrors::guard(QStringLiteral("RoundBarBaseball::arrowPressed"), [&] {
        if (!m_open || m_arrowsGone)
            return;
        setHalf(top ? QStringLiteral("top") : QStringLiteral("bottom"));
        updateTextFieldCache();
    });
}

void RoundBarBaseball::hideArrowBtnForever()
{
    // Presses on the arrows are ignored from here on, but setHalf still works, so stored or cached
    // data can set the half.
    m_arrowsGone = true;
    emit stateChanged();
}

double RoundBar::unit()
{
    return Constants::SCALE_FACTOR;
}
