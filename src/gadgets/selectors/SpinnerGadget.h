#pragma once

#include "common/TextRenderer.h"
#include "core/FrameClock.h"

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include <limits>

#include "gadgets/BroltBackground.h"
#include "gadgets/BroltListBgWithLineSupported.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/selectors/CustomSpinnerList.h"

// The one-line selector of the sport section: with 5 or more items a snapping
// strip, with 4 or fewer a tab bar across the stage; both hold the same items
// and, after every selection by code, the same index. A user's pick is
// SPINNER_GADGET_PICK {id, item}; selections by code are silent. Nothing is
// built until the gadget is first displayed (or initialize() is called).
class SpinnerGadget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool isScrollable READ isScrollable NOTIFY presentationChanged)
    Q_PROPERTY(QVariantList dataProvider READ dataProvider)

public:
    static inline const QString SPINNER_TYPE_JUSTIFIED_EDGES = QStringLiteral("justifiedEdgeSelectionSpinnerType");
    static inline const QString SPINNER_TYPE_CENTERED_EDGES = QStringLiteral("centerEdgeSelectionSpinnerType");
    static constexpr int STRIP_MIN_ITEMS = 5;
    static constexpr double BUILD_HIGHLIGHT_DELAY = 0.5;
    static constexpr double SELECT_HIGHLIGHT_DELAY = 0.1;
    static constexpr double SELECT_SCROLL_DURATION = 0.01;
    static constexpr quint32 LINE_COLOR = 0x5E5E5E;

    explicit SpinnerGadget(QQuickItem *parent = nullptr);
    ~SpinnerGadget() override;

    // Item height and width are truncated to whole stage units; the gap is not scaled.
    static SpinnerGadget *create(quint32 backgroundColor, const QVariantList &items, double itemHeight,
                                 double itemWidth, double gap, const TextRenderer &inactiveFormat,
                                 const TextRenderer &activeFormat,
                                 const QVariant &selectedId = std::numeric_limits<double>::quiet_NaN());

    // The edge mode; it counts only when set before the gadget is built.
    void setSpinnerType(const QString &type);
    QString spinnerType() const { return m_spinnerType; }

    void initialize();
    bool isBuilt() const { return m_built; }

    // The selection's index in the presentation shown; 0 before the gadget is built.
    int selectedIndex() const;
    // Selects silently in both presentations; the strip scrolls to it within 0.01 s.
    void setSelectedIndex(int index);
    int getIndexFromID(const QVariant &id) const;
    Q_INVOKABLE void updateListNormal(const QVariantList &items, bool supressEvent = false);
    Q_INVOKABLE void updateSelectedIndex(const QVariant &id, bool supressEvent = false);

    SpinnerList *listNormal() const { return m_list; }
    // The tab bar, brought up to date with the items first.
    BroltTabBar *tabBar() const;
    bool isScrollable() const { return m_isScrollable; }
    bool eventsAreSupressed() const { return m_eventsAreSupressed; }

signals:
    // Bubbles: enclosing gadgets pass it on.
    void SPINNER_GADGET_PICK(const QVariantMap &data);
    void selectionChanged();
    void presentationChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;

private:
    QVariantList dataProvider() const { return m_items; }
    void makeList();
    void showPresentation(bool strip);
    void onUpdate();
    void onTabUpdate(const QVariantMap &data);
    void _highlightCurrent();
    void scheduleHighlight(double seconds);
    void layoutLine();
    // The hidden tab bar's tabs are built when it is shown or asked for; till
    // then its selection is followed here as the bar itself would keep it.
    void deferTabUpdate(const QVariantList &items);
    void deferTabSelect(int index);
    void flushTabBar();

    quint32 m_backgroundColor = 0;
    QVariantList m_items;
    double m_itemHeight = 0;
    double m_itemWidth = 0;
    double m_gap = 0;
    TextRenderer m_inactiveFormat;
    TextRenderer m_activeFormat;
    QVariant m_selectedId;
    QString m_spinnerType = SPINNER_TYPE_JUSTIFIED_EDGES;

    bool m_built = false;
    bool m_isScrollable = false;
    bool m_eventsAreSupressed = false;
    // Children of the gadget.
    QPointer<SpinnerList> m_list;
    QPointer<BroltTabBar> m_tabBar;
    QPointer<BroltListBgWithLineSupported> m_lineBottom;
    QPointer<BroltBackground> m_background;
    FrameClock::Id m_highlightCall = 0;
    bool m_tabBarStale = false;
    int m_tabPendingCount = 0;
    int m_tabPendingIndex = -1;
};
