#pragma once

#include "core/FrameClock.h"

#include <QQuickItem>

#include <functional>

// The on/off switch of the notification settings. Silent until setBtnState;
// from then on every change is reported to the handler as (id, 1 or 0), the
// id read from the switch's name "id_<number>".
class CustomToggleSwitch : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool checked READ isChecked NOTIFY checkedChanged)
    Q_PROPERTY(double onTrackOpacity READ onTrackOpacity NOTIFY tracksChanged)
    Q_PROPERTY(double offTrackOpacity READ offTrackOpacity NOTIFY tracksChanged)
    Q_PROPERTY(double switchWidth READ switchWidth CONSTANT)

public:
    using Handler = std::function<void(int id, int on)>;
    static constexpr double TRACK_FADE_SECONDS = 0.2;

    explicit CustomToggleSwitch(QQuickItem *parent = nullptr);
    ~CustomToggleSwitch() override;
    // `parent` owns it as object and as item.
    static CustomToggleSwitch *create(const QString &getId, Handler getHandlerRef, QQuickItem *parent);

    QString name() const { return m_name; }
    bool isChecked() const { return m_checked; }
    double onTrackOpacity() const { return m_onOpacity; }
    double offTrackOpacity() const { return m_offOpacity; }
    double switchWidth() const { return 61; }

    void setBtnState(bool flag);
    // Back to a state without reporting it (a change that was not taken).
    void putBack(bool flag);
    // A user's flip of the switch (the view calls it).
    Q_INVOKABLE void toggle();

    static int idFromName(const QString &name);

signals:
    void checkedChanged();
    void tracksChanged();

private:
    void setChecked(bool checked);
    void setTracks(double on);

    QString m_name;
    Handler m_handler;
    bool m_checked = false;
    bool m_listening = false;
    double m_onOpacity = 0;
    double m_offOpacity = 1;
    FrameClock::Id m_fade = 0;
};
