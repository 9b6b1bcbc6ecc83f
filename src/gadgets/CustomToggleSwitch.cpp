/*
 * Keeps an on/off state, cross-fades two tracks to match and reports flips to one handler. All
 * changes pass through setChecked, which starts the fade and calls the handler only once
 * setBtnState has switched listening on.
 */
#include "gadgets/CustomToggleSwitch.h"

#include "core/UncaughtErrors.h"

#include "common/ViewFactory.h"

CustomToggleSwitch::CustomToggleSwitch(QQuickItem *parent)
    : QQuickItem(parent)
{}

CustomToggleSwitch::~CustomToggleSwitch()
{
    FrameClock::instance().cancel(m_fade);
}

CustomToggleSwitch *CustomToggleSwitch::create(const QString &getId, Handler getHandlerRef, QQuickItem *parent)
{
    auto *toggle =
        ViewFactory::create<CustomToggleSwitch>(QStringLiteral("gadgets/CustomToggleSwitchView.qml"), parent);
    toggle->m_name = getId;
    toggle->m_handler = std::move(getHandlerRef);
    return toggle;
}

int CustomToggleSwitch::idFromName(const QString &name)
{
    // Takes the text between the first two underscores: "id_12" and "id_12_x" both give 12, while
    // "id" and "id_x" give 0.
    const qsizetype first = name.indexOf(QLatin1Char('_'));
    if (first < 0)
        return 0;
    const qsizetype next = name.indexOf(QLatin1Char('_'), first + 1);
    const QString part = name.mid(first + 1, next < 0 ? -1 : next - first - 1);
    bool ok = false;
    const int id = part.toInt(&ok);
    return ok ? id : 0;
}

void CustomToggleSwitch::setTracks(double on)
{
    m_onOpacity = on;
    m_offOpacity = 1 - on;
    emit tracksChanged();
}

void CustomToggleSwitch::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged();
    if (!m_listening)
        return;
    FrameClock::instance().cancel(m_fade);
    // Fading from the present opacity avoids a jump when the switch is flipped in mid-fade.
    const double from = m_onOpacity;
    const double to = checked ? 1 : 0;
    m_fade = FrameClock::instance().tween(TRACK_FADE_SECONDS, this,
                                          [this, from, to](double p) { setTracks(from + (to - from) * p); });
    // Called last, so a handler can call putBack and have its state stand.
    if (m_handler)
        m_handler(idFromName(m_name), checked ? 1 : 0);
}

void CustomToggleSwitch::setBtnState(bool flag)
{
    setChecked(flag);
    // Drops the fade setChecked may just have started, so the tracks jump to their end.
    FrameClock::instance().cancel(m_fade);
    setTracks(flag ? 1 : 0);
    m_listening = true;
}

void CustomToggleSwitch::putBack(bool flag)
{
    // setBtnState always turns listening on, so the earlier value is restored afterwards.
    const bool listening = m_listening;
    m_listening = false;
    setBtnState(flag);
    m_listening = listening;
}

void CustomToggleSwitch::toggle()
{
    UncaughtErrors::guard(QStringLiteral("CustomToggleSwitch::toggle"), [&] { setChecked(!m_checked); });
}
