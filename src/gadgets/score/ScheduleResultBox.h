#pragma once

#include "common/AssetImage.h"
#include "gadgets/BroltBackground.h"

#include <QPointer>
#include <QQuickItem>

#include <optional>

// The stage-wide result box across the top of the game pages and the score
// sheet: a thin line on top, the packaged picture "resultBoxBack" stretched
// over the box (tinted when a colour is given), the page's centre item in the
// middle and a team block hanging from the top 20 units in from each side.
// The box owns the three items and disposes them with itself.
class ScheduleResultBox : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr quint32 LINE_COLOR = 0x9A9A9A;

    explicit ScheduleResultBox(QQuickItem *parent = nullptr);

    // The height in stage units.
    static ScheduleResultBox *create(const std::optional<quint32> &bgColor, QQuickItem *centerText,
                                     QQuickItem *leftTeam, QQuickItem *rightTeam, double resultBoxHeight);

    void initialize();
    bool isBuilt() const { return m_built; }

    BroltBackground *line() const { return m_line; }
    AssetImage *background() const { return m_background; }
    QQuickItem *centerText() const { return m_center; }
    QQuickItem *leftTeam() const { return m_left; }
    QQuickItem *rightTeam() const { return m_right; }

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void layout();

    std::optional<quint32> m_bgColor;
    double m_height = 0;
    bool m_built = false;
    // Children of the box.
    QPointer<QQuickItem> m_center;
    QPointer<QQuickItem> m_left;
    QPointer<QQuickItem> m_right;
    QPointer<BroltBackground> m_line;
    QPointer<AssetImage> m_background;
};
