#pragma once

#include "common/TextRenderer.h"
#include "gadgets/layout/BuiltOnDisplay.h"

#include <QPointer>
#include <QQuickItem>

class AppLabel;
class AssetImage;

// The date badge of news and video cards: the month over the day on the
// "leftPanel" picture, which gives the badge its size. Built on first display.
class DateBox : public BuiltOnDisplay
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Design units.
    static constexpr double NOTCHED_SCALE = 0.74;
    static constexpr double GROUP_HEIGHT = 120;
    static constexpr double ROW_WIDTH = 165;
    static constexpr double MONTH_ROW_HEIGHT = 40;
    static constexpr double DAY_ROW_HEIGHT = 50;
    static constexpr double DAY_ROW_OVERLAP = 12;

    explicit DateBox(QQuickItem *parent = nullptr);
    // The `date` and `month` texts of CommonFunctions::dateFormated.
    static DateBox *create(const QString &day, const QString &month);

    QString day() const { return m_day; }
    QString month() const { return m_month; }
    AssetImage *panel() const { return m_panel; }
    QQuickItem *group() const { return m_group; }
    QQuickItem *monthRow() const { return m_monthRow; }

    // Notched phones draw the badge smaller and its texts a step different.
    static bool isNotched();

protected:
    void build() override;

private:
    QString m_day;
    QString m_month;
    // Children of this badge.
    QPointer<AssetImage> m_panel;
    QPointer<QQuickItem> m_group;
    QPointer<QQuickItem> m_monthRow;
    QPointer<QQuickItem> m_dayRow;
};
