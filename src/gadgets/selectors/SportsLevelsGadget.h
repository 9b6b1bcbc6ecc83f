#pragma once

#include "common/Units.h"
#include "vo/SportLevelVO.h"

#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

class SpinnerGadget;

// The strip at the top of a sport's pages from which the user picks the
// level: the spinner with justified edges, 2 to 4 levels as tabs and 5 or
// more as a strip of quarter-stage items. setData fills it without a pick;
// the user's pick reaches the page as SPINNER_GADGET_PICK of this gadget.
class SportsLevelsGadget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The gadget's height (and its items'), which content heights subtract
    // when a screen shows the selector.
    static constexpr double HEIGHT_UNITS = 143;
    static double HEIGHT() { return units(HEIGHT_UNITS); }
    static constexpr quint32 BACKGROUND_COLOR = 0x1D242A;

    explicit SportsLevelsGadget(QQuickItem *parent = nullptr);

    void initialize();
    bool isBuilt() const { return !m_spinner.isNull(); }
    SpinnerGadget *spinnerGadget() const;

    // Items of the levels that have a name and an id; selects selectedId's
    // level (the first when none matches) without announcing it.
    void setData(const QList<SportLevelVOPtr> &levels, qint32 selectedId = -1);
    QVariantList data() const { return m_data; }

    // The items of levels, `isSelected` marking selectedId's.
    static QVariantList itemsFor(const QList<SportLevelVOPtr> &levels, qint32 selectedId);

signals:
    void SPINNER_GADGET_PICK(const QVariantMap &data);

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QVariantList m_data;
    QPointer<SpinnerGadget> m_spinner; // child of the gadget
};
