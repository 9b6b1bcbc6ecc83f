/*
 * Offers one set of items either as a scrolling strip or, below STRIP_MIN_ITEMS, as a tab bar, and
 * announces picks with their id. Both controls are made when the gadget enters a window, and the
 * visible one answers for the selected index. Updates for a hidden tab bar may be put off:
 * m_tabBarStale marks them, and flushTabBar catches up before the bar is shown or handed out.
 * While m_eventsAreSupressed is set, SPINNER_GADGET_PICK is withheld but selectionChanged still
 * goes out.
 */
#include "gadgets/selectors/SpinnerGadget.h"

#include "common/Units.h"
#include "common/ViewFactory.h"
#include "constants/Constants.h"
#include "gadgets/BroltBackground.h"
#include "gadgets/BroltListBgWithLineSupported.h"
#include "gadgets/BroltTabBar.h"
#include "gadgets/selectors/CustomSpinnerList.h"
#include "gadgets/selectors/SpinnerGadgetItemRenderer.h"
#include "core/Logger.h"

#include <cmath>

namespace {
const Logger logger("SpinnerGadget");
}

SpinnerGadget::SpinnerGadget(QQuickItem *parent)
    : QQuickItem(parent)
{
    connect(this, &QQuickItem::heightChanged, this, &SpinnerGadget::layoutLine);
    connect(this, &QQuickItem::widthChanged, this, &SpinnerGadget::layoutLine);
}

SpinnerGadget::~SpinnerGadget()
{
    // A highlight still waiting would otherwise run on a destroyed gadget.
    FrameClock::instance().cancel(m_highlightCall);
}

SpinnerGadget *SpinnerGadget::create(quint32 backgroundColor, const QVariantList &items, double itemHeight,
                                     double itemWidth, double gap, const TextRenderer &inactiveFormat,
                                     const TextRenderer &activeFormat, const QVariant &selectedId)
{
    // Only stores the settings; the controls follow in initialize. The gadget is returned without
    // a parent, so the caller has to give it one.
    auto *gadget = new SpinnerGadget;
    gadget->m_backgroundColor = backgroundColor;
    gadget->m_items = items;
    // Height and width lose their fraction, 120.7 becoming 120, while the gap is kept as given, so
    // a page may still be fractional.
    gadget->m_itemHeight = std::trunc(itemHeight);
    gadget->m_itemWidth = std::trunc(itemWidth);
    gadget->m_gap = gap;
    gadget->m_inactiveFormat = inactiveFormat;
    gadget->m_activeFormat = activeFormat;
    gadget->m_selectedId = selectedId;
    return gadget;
}

void SpinnerGadget::setSpinnerType(const QString &type)
{
    // The type decides which list class makeList creates, so it counts only until then.
    if (!m_built)
        m_spinnerType = type;
}

void SpinnerGadget::itemChange(ItemChange change, const ItemChangeData &value)
{
    // Leaving a scene reports the same change with a null window, which must not build anything.
    if (change == ItemSceneChange && value.window)
        initialize();
    QQuickItem::itemChange(change, value);
}

void SpinnerGadget::initialize()
{
    if (m_built)
        return;
    // Set before the work starts, so a call that comes back here during the build does not build
    // twice.
    m_built = true;
    setSize({Constants::STAGE_WIDTH, m_itemHeight});

    m_lineBottom = BroltListBgWithLineSupported::create(this, 0, 0, 0x262D32, Constants::STAGE_WIDTH, 0.5, LINE_COLOR);
    m_lineBottom->setObjectName(QStringLiteral("lineBottom"));

    makeList();

    const int initial = getIndexFromID(m_selectedId);
    const bool strip = m_items.size() >= STRIP_MIN_ITEMS;
    // For a strip the bar starts without tabs, and the items are noted as pending below, which
    // saves building tabs that may not be shown.
    m_tabBar = BroltTabBar::create(strip ? QVariantList() : m_items, initial, m_itemWidth, m_itemHeight,
                                   m_backgroundColor, m_gap, 0, 0, 0, 0, QStringLiteral("top"), m_inactiveFormat.font,
                                   56, Constants::CONFIG_TAB_COLOR, QStringLiteral("center"), 1, 0x095F9C,
                                   m_activeFormat.font, false, true);
    m_tabBar->setParent(this);
    m_tabBar->setParentItem(this);
    connect(m_tabBar, &BroltTabBar::TabChanged, this, &SpinnerGadget::onTabUpdate);

    if (strip) {
        m_tabBarStale = true;
        m_tabPendingCount = int(m_items.size());
        m_tabPendingIndex = initial;
    }
    // Touches the list, the bar and the bottom line, so all three must exist by now.
    showPresentation(strip);

    if (!m_items.isEmpty()) {
        m_list->setSelectedIndex(initial);
        // Reaches the bar itself when tabs are shown, and only the pending index when the strip
        // is.
        deferTabSelect(initial);
    }
    scheduleHighlight(BUILD_HIGHLIGHT_DELAY);
    // Only now does the gadget hear the strip's selection changes.
    connect(m_list, &SpinnerList::selectionChanged, this, &SpinnerGadget::onUpdate);
    layoutLine();
}

void SpinnerGadget::makeList()
{
    SpinnerList *list = nullptr;
    if (m_spinnerType == SPINNER_TYPE_JUSTIFIED_EDGES)
        list =
            ViewFactory::create<CustomSpinnerList>(QStringLiteral("gadgets/selectors/CustomSpinnerListView.qml"), this);
    else
        list = ViewFactory::create<SpinnerList>(QStringLiteral("gadgets/selectors/SpinnerListView.qml"), this);
    list->setObjectName(QStringLiteral("listNormal"));
    list->setSize({Constants::STAGE_WIDTH, m_itemHeight});
    list->setPosition({0, 0});
    list->configure(m_itemWidth, m_itemHeight, m_gap, m_inactiveFormat, m_activeFormat);

    // A child of the list, so it disappears with the strip when the tabs are shown; the negative z
    // keeps it behind the renderers.
    m_background = BroltBackground::plain(Constants::STAGE_WIDTH, m_itemHeight, QColor::fromRgb(m_backgroundColor));
    m_background->setParent(list);
    m_background->setParentItem(list);
    m_background->setZ(-1);

    list->setItems(m_items);
    m_list = list;
}

BroltTabBar *SpinnerGadget::tabBar() const
{
    // Reading the bar can thus rebuild its tabs: callers get it with the current items, even after
    // silent updates that were put off.
    const_cast<SpinnerGadget *>(this)->flushTabBar();
    return m_tabBar;
}

void SpinnerGadget::deferTabUpdate(const QVariantList &items)
{
    // The first update put off starts from the bar's own selection. Later ones go on from the
    // pending index, because the bar is out of date by then.
    if (!m_tabBarStale) {
        m_tabBarStale = true;
        m_tabPendingIndex = m_tabBar->selectedIndex();
    }
    // The bar keeps a selection that still fits, else takes the first tab.
    m_tabPendingCount = int(items.size());
    // If tab 5 was pending and only four items remain, tab 0 is taken; with no items it is -1.
    if (m_tabPendingIndex >= m_tabPendingCount)
        m_tabPendingIndex = items.isEmpty() ? -1 : 0;
}

void SpinnerGadget::deferTabSelect(int index)
{
    if (!m_tabBarStale) {
        m_tabBar->selectDefaultIndex(index, true);
        return;
    }
    if (m_tabPendingCount == 0)
        return;
    // With seven pending tabs, index 6 is kept and 7 becomes -1, which the flush passes on to the
    // bar.
    m_tabPendingIndex = index >= 0 && index < m_tabPendingCount ? index : -1;
}

void SpinnerGadget::flushTabBar()
{
    if (!m_tabBarStale || !m_tabBar)
        return;
    // Cleared first, so a handler that asks for tabBar() during the update does not start a second
    // flush.
    m_tabBarStale = false;
    // Kept and put back rather than simply cleared, since a flush can run inside a silent
    // updateListNormal that still needs the flag.
    const bool supressed = m_eventsAreSupressed;
    // The updates held back were silent ones.
    m_eventsAreSupressed = true;
    // Takes the tabs from m_items, so these must match the pending count and index whenever a
    // flush runs.
    m_tabBar->updatedata(m_items);
    if (!m_items.isEmpty())
        m_tabBar->selectDefaultIndex(m_tabPendingIndex, true);
    m_eventsAreSupressed = supressed;
}

void SpinnerGadget::showPresentation(bool strip)
{
    // The bar has to be current before it is seen. The strip needs no such step, since the list
    // receives its updates at once.
    if (!strip)
        flushTabBar();
    m_isScrollable = strip;
    m_list->setVisible(strip);
    m_tabBar->setVisible(!strip);
    // The bottom line stays on top of whichever is shown.
    m_lineBottom->setZ(1);
    emit presentationChanged();
}

void SpinnerGadget::layoutLine()
{
    // The line does not exist yet when initialize sets the size, which already triggers this
    // through the size signals. A height of 60 puts it at 59.5.
    if (m_lineBottom)
        m_lineBottom->setY(height() - 0.5);
}

void SpinnerGadget::updatePolish()
{
    layoutLine();
}

int SpinnerGadget::selectedIndex() const
{
    if (!m_built)
        return 0;
    const int index = m_isScrollable ? m_list->selectedIndex() : m_tabBar->selectedIndex();
    // A control with nothing selected gives -1, which callers see as 0, the same as before the
    // build.
    return qMax(0, index);
}

void SpinnerGadget::setSelectedIndex(int index)
{
    if (!m_built || !m_list || !m_tabBar || m_items.isEmpty()) {
        logger.warn(QStringLiteral("Tried to select an item on the spinner, but there was no list, tabBar, or "
                                   "dataProvider instance. Ignoring request.... listNormal instance: {0}, tabBar "
                                   "instance{1}, dataProviderInstance: {2}"),
                    m_list ? QStringLiteral("[object CustomSpinnerList]") : QStringLiteral("null"),
                    m_tabBar ? QStringLiteral("[object BroltTabBar]") : QStringLiteral("null"),
                    m_built ? QStringLiteral("[object ListCollection]") : QStringLiteral("null"));
        return;
    }
    // A position outside the list selects nothing.
    if (index < 0 || index >= m_items.size())
        return;
    m_eventsAreSupressed = true;
    m_list->setSelectedIndex(index);
    deferTabSelect(index);
    // The list already stands at index pages, so a throw there goes straight to endScroll, which
    // in a justified strip springs the last item back from the end. Index 0 of such a strip is
    // thrown to one page, its first resting place.
    const double page = m_list->pageWidth();
    if (m_spinnerType == SPINNER_TYPE_JUSTIFIED_EDGES && index == 0)
        m_list->throwTo(page, SELECT_SCROLL_DURATION);
    else
        m_list->throwTo(index * page, SELECT_SCROLL_DURATION);
    m_eventsAreSupressed = false;
    // onUpdate may have sent this earlier, before the bar was told; this one comes after both
    // controls were given the index.
    emit selectionChanged();
}

int SpinnerGadget::getIndexFromID(const QVariant &id) const
{
    // The first match wins if an id occurs twice. An unknown id gives 0, like a match on the first
    // item, so callers cannot tell the two apart.
    for (int i = 0; i < m_items.size(); ++i) {
        if (SpinnerItems::sameId(m_items.at(i).toMap().value(QStringLiteral("id")), id))
            return i;
    }
    return 0;
}

void SpinnerGadget::updateListNormal(const QVariantList &items, bool supressEvent)
{
    if (!m_built)
        return;
    // A silent update of a tab bar that stays hidden waits till it is needed,
    // and one that replaces tabs never built does not build them first.
    const bool defer = supressEvent && (items.size() >= STRIP_MIN_ITEMS || m_tabBarStale);
    // Catches up while m_items still holds the items that the pending index belongs to.
    if (!defer)
        flushTabBar();
    // Set before the list changes, because setItems sends selectionChanged, and onUpdate would
    // turn that into a pick.
    m_eventsAreSupressed = supressEvent;
    m_items = items;
    m_list->setItems(items);
    if (defer)
        deferTabUpdate(items);
    else
        m_tabBar->updatedata(items);
    // Changes the presentation only when the count crosses the limit, and only after the new items
    // are stored, since showing the tabs may flush them from m_items.
    if (m_isScrollable && items.size() < STRIP_MIN_ITEMS)
        showPresentation(false);
    else if (!m_isScrollable && items.size() >= STRIP_MIN_ITEMS)
        showPresentation(true);
    m_lineBottom->setZ(1);
    m_eventsAreSupressed = false;
    emit selectionChanged();
}

void SpinnerGadget::updateSelectedIndex(const QVariant &id, bool supressEvent)
{
    if (!m_built)
        return;
    const int index = getIndexFromID(id);
    m_eventsAreSupressed = supressEvent;
    m_list->setSelectedIndex(index);
    if (supressEvent) {
        deferTabSelect(index);
    } else {
        // A selection that is not silent goes to the real bar, so tabs put off earlier have to be
        // in place first.
        flushTabBar();
        m_tabBar->selectDefaultIndex(index);
    }
    m_eventsAreSupressed = false;
    scheduleHighlight(SELECT_HIGHLIGHT_DELAY);
    emit selectionChanged();
}

void SpinnerGadget::onUpdate()
{
    // Sent before the test, so anything bound to the selected index stays right during silent
    // updates; only the pick is held back.
    emit selectionChanged();
    if (m_eventsAreSupressed)
        return;
    const QVariantMap item = m_list->selectedItem();
    // Emptying the strip signals a change too, but leaves no item to announce.
    if (item.isEmpty())
        return;
    emit SPINNER_GADGET_PICK(
        {{QStringLiteral("id"), item.value(QStringLiteral("id"))}, {QStringLiteral("item"), item}});
}

void SpinnerGadget::onTabUpdate(const QVariantMap &data)
{
    emit selectionChanged();
    if (m_eventsAreSupressed)
        return;
    // The item comes with the signal, so the pick does not depend on what the hidden strip has
    // selected.
    const QVariantMap item = data.value(QStringLiteral("tabItem")).toMap();
    // A tab bar left without tabs selects nothing to announce.
    if (item.isEmpty())
        return;
    emit SPINNER_GADGET_PICK(
        {{QStringLiteral("id"), item.value(QStringLiteral("id"))}, {QStringLiteral("item"), item}});
}

void SpinnerGadget::scheduleHighlight(double seconds)
{
    // A new request replaces the waiting one, so the highlight comes a full delay after the
    // latest.
    FrameClock::instance().cancel(m_highlightCall);
    m_highlightCall = FrameClock::instance().delayedCall(seconds, this, [this] {
        // The call is spent, so its id is dropped before anything can cancel it again.
        m_highlightCall = 0;
        _highlightCurrent();
    });
}

void SpinnerGadget::_highlightCurrent()
{
    // The tabs may have replaced the strip during the delay.
    if (!m_isScrollable || !m_list)
        return;
    // Read when the call fires, so a selection made during the delay is the one highlighted; an
    // empty list gives -1 and is passed over.
    const int index = m_list->selectedIndex();
    if (index >= 0 && index < m_list->renderers().size())
        m_list->renderers().at(index)->highlight();
}
