#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QVariantList>

class AppButton;

// The row of toggle tabs inside a BroltTabBar: it owns the selection and lays
// its tabs out side by side at equal widths.
class TabBarControl : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)

public:
    explicit TabBarControl(QQuickItem *parent = nullptr);

    int selectedIndex() const { return m_selectedIndex; }
    // Out-of-range indexes select none (-1); the same index reports nothing.
    void setSelectedIndex(int index);
    int count() const { return int(m_items.size()); }
    QVariantList items() const { return m_items; }
    QVariant selectedItem() const;
    const QList<QPointer<AppButton>> &tabs() const { return m_tabs; }

    void setItems(const QVariantList &items, const QList<AppButton *> &tabs);
    void setGap(double gap) { m_gap = gap; }
    void setPaddings(double left, double right, double top, double bottom);
    void layoutTabs();

signals:
    void selectedIndexChanged();
    void itemsChanged();

private:
    QVariantList m_items;
    QList<QPointer<AppButton>> m_tabs;
    int m_selectedIndex = -1;
    double m_gap = 0;
    QMarginsF m_padding;
};
