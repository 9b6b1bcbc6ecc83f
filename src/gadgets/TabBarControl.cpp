/*
 * Lays out equally wide tabs and keeps one index selected, with -1 for none. setItems builds up to
 * BUILT_AT_ONCE tabs itself and leaves the others to m_rest, so m_tabs can be shorter than m_items
 * for a while. Widths are worked out from m_items, so the early tabs already stand in their final
 * places.
 */
#include "gadgets/TabBarControl.h"

#include "common/AppButton.h"
#include "common/SlicedBuild.h"

TabBarControl::TabBarControl(QQuickItem *parent)
    : QQuickItem(parent)
    , m_rest(new SlicedBuild(this))
{
    connect(m_rest, &SlicedBuild::finished, this, &TabBarControl::tabsBuilt);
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
    // The index may belong to a tab that is not built yet; addTab marks it selected when it
    // arrives.
    m_selectedIndex = index;
    for (int i = 0; i < m_tabs.size(); ++i) {
        if (m_tabs.at(i))
            m_tabs.at(i)->setSelected(i == index);
    }
    emit selectedIndexChanged();
}

bool TabBarControl::isBuilding() const
{
    return m_rest->isRunning();
}

void TabBarControl::addTab(AppButton *tab)
{
    // The tab's place in m_tabs is also its item index, so tabs must be added in item order.
    const int i = int(m_tabs.size());
    tab->setParent(this);
    tab->setParentItem(this);
    tab->setSelected(i == m_selectedIndex);
    connect(tab, &AppButton::triggered, this, [this, i] { setSelectedIndex(i); });
    m_tabs.append(tab);
}

void TabBarControl::setItems(const QVariantList &items, const TabMaker &make)
{
    // Stopped first, or a running build would append tabs to the new list.
    m_rest->cancel();
    for (const auto &tab : std::as_const(m_tabs)) {
        if (tab)
            tab->deleteLater();
    }
    m_tabs.clear();
    m_items = items;
    // A selection that still fits the new list is kept; otherwise the first tab.
    const int previous = m_selectedIndex;
    // With index 3 selected, a list of two gives 0 and an empty one -1. A previous -1 passes the
    // test and stays -1.
    const int target = previous < m_items.size() ? previous : (m_items.isEmpty() ? -1 : 0);
    m_selectedIndex = target;
    const int now = qMin(int(items.size()), BUILT_AT_ONCE);
    for (int i = 0; i < now; ++i)
        addTab(make(items.at(i).toMap()));
    emit itemsChanged();
    if (target != previous)
        emit selectedIndexChanged();
    layoutTabs();
    if (now < items.size()) {
        // Tabs that many are slivers of the bar; the rest follow a frame's worth at a time.
        m_rest->start(now, int(items.size()), [this, make](int i) {
            addTab(make(m_items.at(i).toMap()));
            // Without a width there is nothing to divide yet; the later width change runs
            // layoutTabs over the tabs built so far.
            if (width() > 0)
                placeTab(i, tabWidth(), tabHeight());
        });
    } else {
        emit tabsBuilt();
    }
}

void TabBarControl::setPaddings(double left, double right, double top, double bottom)
{
    m_padding = QMarginsF(left, top, right, bottom);
    layoutTabs();
}

double TabBarControl::tabWidth() const
{
    const int n = int(m_items.size());
    if (n == 0)
        return 0;
    // A bar 1000 wide with side paddings of 35, a gap of 10 and four tabs gives (1000 - 70 - 30) /
    // 4 = 225 each, so the second tab starts at 35 + 235 = 270.
    const double inner = width() - m_padding.left() - m_padding.right() - m_gap * (n - 1);
    return qMax(0.0, inner / n);
}

double TabBarControl::tabHeight() const
{
    return qMax(0.0, height() - m_padding.top() - m_padding.bottom());
}

void TabBarControl::placeTab(int i, double width, double height)
{
    AppButton *tab = m_tabs.at(i);
    if (!tab)
        return;
    tab->setPosition({m_padding.left() + i * (width + m_gap), m_padding.top()});
    tab->setSize({width, height});
    // A long name wraps inside its tab instead of running into the next one.
    tab->setLabelMaxWidth(width);
}

void TabBarControl::layoutTabs()
{
    const double width = tabWidth();
    const double height = tabHeight();
    for (int i = 0; i < m_tabs.size(); ++i)
        placeTab(i, width, height);
}
