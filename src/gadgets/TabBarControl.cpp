#include "gadgets/TabBarControl.h"

#include "common/AppButton.h"

TabBarControl::TabBarControl(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::widthChanged, this, &TabBarControl::layoutTabs);
    connect(this, &QQuickItem::heightChanged, this, &TabBarControl::layoutTabs);
}

QVariant TabBarControl::selectedItem() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_items.size())
        return {};
    return m_items.at(m_selectedIndex);
}

void TabBarControl::setSelectedIndex(int index)
{
    if (index < 0 || index >= m_items.size())
        index = -1;
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i))
            m_tabs.at(i)->setSelected(i == index);
    }
    emit selectedIndexChanged();
}

void TabBarControl::setItems(const QVariantList &items, const QList<AppButton *> &tabs)
{
    for (const auto &tab : std::as_const(m_tabs)) {
        if (tab)
            tab->deleteLater();
    }
    m_tabs.clear();
    m_items = items;
    for (int i = 0; i < tabs.size(); ++i) {
        AppButton *tab = tabs.at(i);
        tab->setParent(this);
        tab->setParentItem(this);
        tab->setSelected(false);
        connect(tab, &AppButton::triggered, this, [this, i] { setSelectedIndex(i); });
        m_tabs.append(tab);
    }
    emit itemsChanged();
    // A selection that still fits the new list is kept; otherwise the first tab.
    const int previous = m_selectedIndex;
    const int target = previous < m_items.size() ? previous : (m_items.isEmpty() ? -1 : 0);
    if (target == previous) {
        for (int i = 0; i < m_tabs.size(); ++i)
            m_tabs.at(i)->setSelected(i == previous);
    } else {
        setSelectedIndex(target);
    }
    layoutTabs();
}

void TabBarControl::setPaddings(double left, double right, double top, double bottom)
{
    m_padding = QMarginsF(left, top, right, bottom);
    layoutTabs();
}

void TabBarControl::layoutTabs()
{
    const int n = int(m_tabs.size());
    if (n == 0)
        return;
    const double inner = width() - m_padding.left() - m_padding.right() - m_gap * (n - 1);
    const double tabWidth = qMax(0.0, inner / n);
    const double tabHeight = qMax(0.0, height() - m_padding.top() - m_padding.bottom());
    for (int i = 0; i < n; ++i) {
        if (!m_tabs.at(i))
            continue;
        m_tabs.at(i)->setPosition({m_padding.left() + i * (tabWidth + m_gap), m_padding.top()});
        m_tabs.at(i)->setSize({tabWidth, tabHeight});
        // A long name wraps inside its tab instead of running into the next one.
        m_tabs.at(i)->setLabelMaxWidth(tabWidth);
    }
}
