/*
 * Wraps a TabBarControl, gives it a maker for styled tabs and turns its selection changes into
 * TabChanged events. The style fields must be set before buildTabs, since the maker reads them for
 * each tab. The control holds the selection; the bar adds the loading-screen check, the
 * suppression flag and the data of the last event.
 */
#include "gadgets/BroltTabBar.h"

#include "common/AppButton.h"
#include "common/AssetImage.h"
#include "common/CommonFunctions.h"
#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/TabBarControl.h"

namespace {

// The QPointer turns null when the screen is destroyed, and a missing property reads as false, so
// both count as no loading screen.
bool loadingScreenUp()
{
    return BroltTabBar::loadingScreen && BroltTabBar::loadingScreen->property("isLoadingScreenActive").toBool();
}

} // namespace

BroltTabBar::BroltTabBar(QQuickItem *parent)
    : QQuickItem(parent)
{
    m_layoutGroup = new QQuickItem(this);
    m_layoutGroup->setObjectName(QStringLiteral("layoutGroup"));
    m_tabBar = new TabBarControl(m_layoutGroup);
    m_tabBar->setObjectName(QStringLiteral("_tabBar"));
}

// The bar is returned without a parent, so the caller has to own and place it. A selection made in
// here emits TabChanged before anyone can connect to the new bar; its data can still be read from
// eventData afterwards.
BroltTabBar *BroltTabBar::create(const QVariantList &listData, int selectedIndex, double bgWidth, double bgHeight,
                                 quint32 bgColor, double gapBetweenTabs, double paddingLeft, double paddingRight,
                                 double paddingTop, double paddingBottom, const QString &bnIconPosition,
                                 const QString &btnLabelFontName, double btnLabelFontSize, quint32 btnLabelFontColor,
                                 const QString &btnLabelAlignment, double btnScaleWhenDown, quint32 selectStateColor,
                                 const QString &selectedStateFont, bool isBgImage, bool isBg, const QString &bgImage)
{
    auto *bar = new BroltTabBar;
    // Exactly 56 is the default in design units; any other size is taken as given.
    bar->m_fontSize = btnLabelFontSize == 56 ? units(56) : btnLabelFontSize;
    bar->m_iconPosition = bnIconPosition;
    bar->m_font = btnLabelFontName;
    bar->m_fontColor = btnLabelFontColor;
    bar->m_alignment = btnLabelAlignment;
    bar->m_scaleWhenDown = btnScaleWhenDown;
    bar->m_selectColor = selectStateColor;
    bar->m_selectedFont = selectedStateFont;
    bar->m_gap = gapBetweenTabs;

    Constants::tabBar_ref = bar->m_tabBar;
    bar->m_tabBar->setEnabled(true);
    bar->m_tabBar->setGap(gapBetweenTabs);
    bar->m_tabBar->setPaddings(paddingLeft, paddingRight, paddingTop, paddingBottom);
    bar->buildTabs(listData);

    const double width = Constants::STAGE_WIDTH;
    bar->setSize({width, bgHeight});
    bar->m_layoutGroup->setSize({width, bgHeight});
    bar->m_tabBar->setSize({width, bgHeight});

    // Connected after buildTabs, so selection changes made while the control is first filled are
    // not reported, only those from here on.
    connect(bar->m_tabBar, &TabBarControl::selectedIndexChanged, bar, &BroltTabBar::onSelectionChanged);
    if (!listData.isEmpty())
        bar->m_tabBar->setSelectedIndex(selectedIndex);

    if (isBg) {
        QQuickItem *background = nullptr;
        if (isBgImage) {
            auto *picture = ViewFactory::create<AssetImage>(QStringLiteral("common/AssetImageView.qml"), nullptr);
            picture->setTextureName(bgImage);
            picture->setStretch(true);
            picture->setSize({bgWidth, bgHeight});
            background = picture;
        } else {
            // The plain fill spans the stage; bgWidth counts for the picture alone.
            background = BroltBackground::plain(width, bgHeight, QColor::fromRgb(bgColor & 0xFFFFFF));
        }
        background->setParent(bar->m_layoutGroup);
        background->setParentItem(bar->m_layoutGroup);
        // The background is added after the tab control, so without a lower z it would cover the
        // tabs.
        background->setZ(-1);
        bar->m_background = background;
    }
    return bar;
}

void BroltTabBar::buildTabs(const QVariantList &items)
{
    // The control may keep this maker and call it after buildTabs has returned, for the tabs it
    // builds later. It must therefore capture no local by reference.
    m_tabBar->setItems(items, [this](const QVariantMap &item) {
        const CommonFunctions helpers;
        AppButton *tab =
            helpers.GenericTabBarToggleBtn({}, 1, nullptr, m_gap, {}, m_iconPosition, m_font, m_fontSize, m_fontColor,
                                           m_alignment, m_scaleWhenDown, m_selectColor, m_selectedFont);
        tab->setLabel(item.value(QStringLiteral("label")).toString());
        const QString icon = item.value(QStringLiteral("defaultIcon")).toString();
        if (!icon.isEmpty()) {
            tab->setIconTexture(icon);
            const QString selected = item.value(QStringLiteral("selectedIcon")).toString();
            // Without a picture of its own for the selected state, the tab reuses the default one
            // with the school colour.
            if (selected.isEmpty())
                tab->setSelectedIconTexture(icon, helpers.schoolColor());
            else
                tab->setSelectedIconTexture(selected, QColor());
        }
        return tab;
    });
}

QQuickItem *BroltTabBar::activeTabBar() const
{
    return m_tabBar;
}

int BroltTabBar::selectedIndex() const
{
    return m_tabBar->selectedIndex();
}

void BroltTabBar::onSelectionChanged()
{
    // Sent even while the loading screen is up, so bindings to selectedIndex stay right. A
    // TabChanged held back by that screen is not sent later, whereas a suppressed change still
    // updates m_eventData.
    emit selectionChanged();
    if (loadingScreenUp())
        return;
    m_eventData = {{QStringLiteral("tabId"), m_tabBar->selectedIndex()},
                   {QStringLiteral("tabItem"), m_tabBar->selectedItem()}};
    if (!m_supressEvents)
        emit TabChanged(m_eventData);
}

void BroltTabBar::updatedata(const QVariantList &data)
{
    // The style from create is reused. A kept index raises no event even if its item differs; with
    // index 3 selected and two new items, the selection falls to 0 and is reported.
    buildTabs(data);
    m_tabBar->layoutTabs();
}

void BroltTabBar::selectDefaultIndex(int index, bool supressEvents)
{
    if (m_tabBar->count() == 0)
        return;
    // The flag need only last for this call, because the control's signal reaches
    // onSelectionChanged before setSelectedIndex returns.
    m_supressEvents = supressEvents;
    m_tabBar->setSelectedIndex(index);
    m_supressEvents = false;
}

void BroltTabBar::dispose()
{
    // Works on a copy, as detaching a child changes the bar's own list. Deletion waits for the
    // event loop, so a handler of this bar's signals may call dispose.
    const auto children = childItems();
    for (QQuickItem *child : children) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    deleteLater();
}
