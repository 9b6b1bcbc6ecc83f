#pragma once

#include "vo/ScheduleFilterVO.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>

class AppButton;
class BroltBackground;

// The row of type filters above the schedule: one icon toggle per filter
// (games, practices, events), drawn in the school colour while on. The bar
// shares the filter objects it is given, so its switches are the shared
// filter state. Buttons do not switch themselves: a tap on a filter that is
// off turns it on, a tap on one that is on turns it off unless it is the
// only one on; each switch sends change().
class ScheduleFilterSelectionBar : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the schedule list")

public:
    // Design units.
    static constexpr double HEIGHT_UNITS = 140;
    static constexpr double MIDDLE_SHARE = 0.46;
    static constexpr double SIDE_SHARE = 0.27;
    static constexpr double NOTCHED_SCALE = 0.75;

    explicit ScheduleFilterSelectionBar(const QList<ScheduleFilterVOPtr> &filters, QQuickItem *parent = nullptr);

    QList<ScheduleFilterVOPtr> filters() const { return m_filters; }
    QList<AppButton *> buttons() const;
    // Every button's state from its filter.
    void updateFilters();
    // A tap on the button at `index` (the buttons' own taps come here).
    Q_INVOKABLE void tapButton(int index);

    // A button's share of the stage width.
    static double widthShare(int index, int count);

signals:
    // The filter at `index` was just switched (its isSelected is the new state).
    void change(int index);

private:
    void build();
    void layout();
    void showState(int index);

    QList<ScheduleFilterVOPtr> m_filters;
    // The background and the buttons are the bar's children.
    QPointer<BroltBackground> m_background;
    QList<QPointer<AppButton>> m_buttons;
};
