#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

#include <functional>

class AppButton;
class SlicedBuild;

// The row of toggle tabs inside a BroltTabBar: it owns the selection and lays
// its tabs out side by side at equal widths.
class TabBarControl : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(bool building READ isBuilding)

public:
    explicit TabBarControl(QQuickItem *parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    // Out-of-range indexes select none (-1); the same index reports nothing.
    void setSelectedIndex(int index);
    int count() const { return int(m_items.size()); }
    QVariantList items() const { return m_items; }
    QVariant selectedItem() const;
    // The tabs built so far: all of them, but for a bar of more than
    // BUILT_AT_ONCE, whose further tabs follow on the next turns of the event loop.
    const QList<QPointer<AppButton>> &tabs() const { return m_tabs; }
    static constexpr int BUILT_AT_ONCE = 8;

    using TabMaker = std::function<AppButton *(const QVariantMap &item)>;
    void setItems(const QVariantList &items, const TabMaker &make);
    void setGap(double gap) { m_gap = gap; }
    void setPaddings(double left, double right, double top, double bottom);
    void layoutTabs();

signals:
    void selectedIndexChanged();
    void itemsChanged();
    // Every tab of the items is built.
    void tabsBuilt();

private:
    bool isBuilding() const;
    void addTab(AppButton *tab);
    void placeTab(int i, double width, double height);
    // Tabs share the width by the item count, built or not.
    double tabWidth() const;
    double tabHeight() const;

    QVariantList m_items;
    QList<QPointer<AppButton>> m_tabs;
    int m_selectedIndex = -1;
    double m_gap = 0;
    QMarginsF m_padding;
    SlicedBuild *m_rest = nullptr;
};
