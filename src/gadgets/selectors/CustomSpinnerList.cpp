/*
 * Keeps a row of equal items on one scroll position, from which the place of each renderer
 * follows. Touches become drags or taps, and both lead to a throw that either jumps or runs a
 * frame-clock tween, whose end goes through endScroll. The base list selects the item that rests
 * in the centre, while the justified list overrides the same virtual steps to leave the selection
 * alone and to slide a padding of one page in at one side. configure belongs before setItems,
 * because the renderers take their size and formats when they are made.
 */
#include "gadgets/selectors/CustomSpinnerList.h"

#include "core/UncaughtErrors.h"
#include "gadgets/selectors/SpinnerGadgetItemRenderer.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

bool SpinnerItems::sameId(const QVariant &a, const QVariant &b)
{
    // Two missing ids do not match each other either, so an entry without an id is not found by
    // looking for an unset one.
    if (!a.isValid() || !b.isValid() || a.isNull() || b.isNull())
        return false;
    // The text "7" and the number 7 both convert to 7.0 and match. If either side is not a number,
    // the texts decide.
    bool aNumber = false;
    bool bNumber = false;
    const double x = a.toDouble(&aNumber);
    const double y = b.toDouble(&bNumber);
    if (aNumber && bNumber)
        return x == y;
    return a.toString() == b.toString();
}

// ------------------------------------------------------------------ SpinnerList

SpinnerList::SpinnerList(QQuickItem *parent)
    : QQuickItem(parent)
{
    // itemCentre works from the width and the vertical placing from the height, so a resize has to
    // place the renderers again.
    connect(this, &QQuickItem::widthChanged, this, &SpinnerList::layoutRenderers);
    connect(this, &QQuickItem::heightChanged, this, &SpinnerList::layoutRenderers);
}

SpinnerList::~SpinnerList()
{
    // A tween left running would move a list that is being destroyed. The renderers are still
    // alive in this body, since QObject deletes its children only afterwards.
    stopAnimation();
    for (SpinnerGadgetItemRenderer *renderer : std::as_const(m_renderers))
        renderer->detach();
}

void SpinnerList::configure(double itemWidth, double itemHeight, double gap, const TextRenderer &inactiveFormat,
                            const TextRenderer &activeFormat)
{
    m_itemWidth = itemWidth;
    m_itemHeight = itemHeight;
    m_gap = gap;
    m_inactiveFormat = inactiveFormat;
    m_activeFormat = activeFormat;
    // Existing renderers are only moved to the new page grid below; they keep the size and formats
    // they were made with.
    setImplicitHeight(itemHeight);
    layoutRenderers();
}

double SpinnerList::maxPosition(int itemCount, double page)
{
    // Five items with a page of 100 end at 400, where the last one is centred; one item or none
    // leaves nothing to scroll.
    return itemCount > 1 ? (itemCount - 1) * page : 0;
}

void SpinnerList::setItems(const QVariantList &items)
{
    // The old tween aims at a place worked out for the old items, so it must not go on moving the
    // new ones.
    stopAnimation();
    for (SpinnerGadgetItemRenderer *renderer : std::as_const(m_renderers)) {
        renderer->detach();
        // deleteLater keeps the renderer alive until the event loop runs again, so it is taken out
        // of the scene here to stop it being drawn meanwhile.
        renderer->setParentItem(nullptr);
        renderer->deleteLater();
    }
    m_renderers.clear();
    m_items = items;
    for (const QVariant &entry : items) {
        auto *renderer = new SpinnerGadgetItemRenderer;
        renderer->setParent(this);
        renderer->setParentItem(this);
        renderer->setInactiveLabelFormat(m_inactiveFormat);
        renderer->setActiveLabelFormat(m_activeFormat);
        renderer->setSize({pageWidth(), m_itemHeight});
        renderer->setItem(entry.toMap());
        renderer->attach(this);
        m_renderers.append(renderer);
    }
    // Both members are written directly rather than through their setters, so listeners hear
    // nothing until the new renderers are in place.
    m_selected = -1;
    m_position = 0;
    if (!items.isEmpty())
        selectQuietly(0);
    layoutRenderers();
    emit positionChanged();
    // Sent even when the index is 0 as before, since another item may now stand behind it.
    emit selectionChanged();
}

QVariantMap SpinnerList::selectedItem() const
{
    // Covers the -1 of an empty list, for which the caller gets an empty map.
    if (m_selected < 0 || m_selected >= m_items.size())
        return {};
    return m_items.at(m_selected).toMap();
}

void SpinnerList::selectQuietly(int index)
{
    // Sending the signal is left to the caller: setItems delays it until the layout is done.
    m_selected = index;
}

void SpinnerList::setSelectedIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    // Choosing the current index again still centres the item, but sends no second signal.
    const bool changed = index != m_selected;
    m_selected = index;
    stopAnimation();
    setScrollPosition(index * pageWidth());
    if (changed)
        emit selectionChanged();
}

void SpinnerList::setClipContent(bool clip)
{
    if (clip == m_clip)
        return;
    m_clip = clip;
    emit clipContentChanged();
}

double SpinnerList::itemCentre(int index) const
{
    const double view = width() - m_paddingLeft - m_paddingRight;
    // With a width of 1000, a page of 200 and a position of 400, item 2 lies at 500 + 400 - 400 =
    // 500, the middle. A left padding of 200 moves it by half of that, to 600.
    return m_paddingLeft + view / 2 + index * pageWidth() - m_position;
}

int SpinnerList::indexAt(double x) const
{
    for (int i = 0; i < count(); ++i) {
        // Each item answers for a whole page around its centre, gap included, so a tap in a gap
        // still hits an item. On a shared border the lower index wins.
        if (std::abs(x - itemCentre(i)) <= pageWidth() / 2)
            return i;
    }
    return -1;
}

void SpinnerList::layoutRenderers()
{
    const double page = pageWidth();
    for (int i = 0; i < m_renderers.size(); ++i) {
        SpinnerGadgetItemRenderer *renderer = m_renderers.at(i);
        // The renderers are a page wide, so the left edge is half a page from the centre. With a
        // width of 1000 and a page of 200, those whose left edge lies between -400 and 1200 are
        // realised.
        const double left = itemCentre(i) - page / 2;
        renderer->setPosition({left, (height() - m_itemHeight) / 2});
        // Items within a page of the view get their labels; the rest wait.
        if (left + 2 * page > 0 && left - page < width())
            renderer->realise();
    }
}

void SpinnerList::setScrollPosition(double position)
{
    if (position == m_position)
        return;
    m_position = position;
    // Placed before the signal, so that listeners find the renderers where the new position puts
    // them.
    layoutRenderers();
    emit positionChanged();
}

void SpinnerList::setPaddings(double left, double right)
{
    if (left == m_paddingLeft && right == m_paddingRight)
        return;
    m_paddingLeft = left;
    m_paddingRight = right;
    // The paddings move the centre that itemCentre starts from, so the items shift although the
    // scroll position stays.
    layoutRenderers();
    emit paddingChanged();
}

void SpinnerList::stopAnimation()
{
    if (m_animation)
        FrameClock::instance().cancel(m_animation);
    // Zero stands for no animation; isScrolling and touchBegin test for it.
    m_animation = 0;
}

void SpinnerList::animateTo(double target, double duration)
{
    stopAnimation();
    // The start is fixed for the whole tween, so a frame depends on p alone: from 400 to 600, p =
    // 0.5 gives 500.
    const double from = m_position;
    m_animation = FrameClock::instance().tween(
        duration, this, [this, from, target](double p) { setScrollPosition(from + (target - from) * p); },
        [this] {
            // Cleared before endScroll, which may start another tween; clearing it afterwards
            // would lose the new id.
            m_animation = 0;
            endScroll();
        },
        THROW_EASING);
}

double SpinnerList::snapped(double target) const
{
    // Snapping to pages: a target strictly inside the bounds goes to the nearest whole page.
    if (target > 0 && target < maxPosition() && pageWidth() > 0)
        return std::round(target / pageWidth()) * pageWidth();
    // Targets on or beyond the bounds pass unchanged. With five items and a page of 200, 330
    // becomes 400 but 850 stays 850, and endScroll brings the strip back after the tween.
    return target;
}

void SpinnerList::throwToPage(int pageIndex, double duration)
{
    // The inner qMax keeps the upper bound from falling to -1, below the lower one, when the list
    // is empty.
    const int page = qBound(0, pageIndex, qMax(0, count() - 1));
    m_currentPage = page;
    throwTo(page * pageWidth(), duration);
}

void SpinnerList::throwTo(double target, double duration)
{
    target = snapped(target);
    stopAnimation();
    // Without a distance there is no tween whose end could finish the scroll, so it is finished
    // here.
    if (target == m_position) {
        endScroll();
    } else if (duration <= 0) {
        setScrollPosition(target);
        completeScroll();
    } else {
        animateTo(target, duration);
    }
}

void SpinnerList::endScroll()
{
    m_dragging = false;
    const double max = maxPosition();
    const double page = pageWidth();
    double target = m_position;
    if (m_position < 0)
        target = 0;
    else if (m_position > max)
        target = max;
    else if (page > 0)
        target = std::round(m_position / page) * page;
    // A larger distance gets a tween that comes back here when it ends, by then on the target.
    // Less than one unit is set at once, which ends the chain.
    if (std::abs(target - m_position) >= 1) {
        throwTo(target, ELASTIC_SNAP_DURATION);
        return;
    }
    setScrollPosition(target);
    completeScroll();
}

void SpinnerList::completeScroll()
{
    // The item resting in the centre becomes the selection.
    if (count() > 0 && pageWidth() > 0) {
        // With five items and a page of 200, 390 picks item 2, and 1100 is held to item 4 by the
        // bound.
        const int centred = qBound(0, int(std::lround(m_position / pageWidth())), count() - 1);
        if (centred != m_selected) {
            m_selected = centred;
            emit selectionChanged();
        }
    }
    emit scrollCompleted();
}

void SpinnerList::tapItem(int index)
{
    // indexAt gives -1 for a tap beside the items, which ends here.
    if (index < 0 || index >= count())
        return;
    m_renderers.at(index)->highlight();
    // Selected at the tap, not at the end of the throw; completeScroll then finds the same index
    // in the centre and stays silent.
    if (index != m_selected) {
        m_selected = index;
        emit selectionChanged();
    }
    throwTo(index * pageWidth(), PAGE_THROW_DURATION);
}

bool SpinnerList::touchAreaContains(double x) const
{
    return x >= 0 && x <= width();
}

bool SpinnerList::touchBegin(double x)
{
    // Kept outside the lambda, whose returns leave only the lambda itself. It turns true as the
    // last step, once the touch is fully set up.
    bool accepted = false;
    UncaughtErrors::guard(QStringLiteral("SpinnerList.touchBegin"), [&] {
        if (!isEnabled()) {
            // Forgets a touch begun before the list was disabled, so its later moves and its end
            // do nothing.
            m_tracking = false;
            return;
        }
        if (m_tracking || !touchAreaContains(x))
            return;
        // A scroll under way goes on as a drag.
        m_dragging = m_animation != 0;
        // Must come after the test above, because it resets the id being tested. Catching a moving
        // strip thus counts as a drag, and lifting the finger does not tap an item.
        stopAnimation();
        m_tracking = true;
        m_startX = m_lastX = x;
        m_startPosition = m_position;
        m_velocity = 0;
        m_sinceMove.start();
        accepted = true;
    });
    return accepted;
}

void SpinnerList::touchMove(double x)
{
    UncaughtErrors::guard(QStringLiteral("SpinnerList.touchMove"), [&] {
        if (!m_tracking)
            return;
        const double threshold = QGuiApplication::styleHints()->startDragDistance();
        if (!m_dragging && std::abs(x - m_startX) > threshold) {
            m_dragging = true;
            // The drag starts from the point where the threshold was passed, so the strip does not
            // jump by the distance already covered.
            m_startX = x;
            m_startPosition = m_position;
        }
        // At least 1 ms, so two moves within the same millisecond do not divide by zero. Moving 12
        // units in 16 ms gives 750 units per second.
        const qint64 ms = qMax<qint64>(1, m_sinceMove.restart());
        m_velocity = (x - m_lastX) * 1000.0 / ms;
        m_lastX = x;
        if (!m_dragging)
            return;
        // Past either end the list follows the finger at half speed.
        double next = m_startPosition - (x - m_startX);
        // The position is worked out from the start of the drag, not from the last step, so the
        // halving does not pile up. With a maximum of 800, 860 shows as 830 and -60 as -30.
        const double max = maxPosition();
        if (next < 0)
            next /= 2;
        else if (next > max)
            next = max + (next - max) / 2;
        setScrollPosition(next);
    });
}

void SpinnerList::touchEnd(double x)
{
    UncaughtErrors::guard(QStringLiteral("SpinnerList.touchEnd"), [&] {
        if (!m_tracking)
            return;
        m_tracking = false;
        if (m_dragging) {
            // m_velocity still holds the speed of the last move, so a finger that rested for more
            // than 100 ms before lifting counts as standing still.
            release(m_sinceMove.elapsed() > 100 ? 0 : m_velocity);
            return;
        }
        tapItem(indexAt(x));
    });
}

void SpinnerList::touchCancel()
{
    UncaughtErrors::guard(QStringLiteral("SpinnerList.touchCancel"), [&] {
        if (!m_tracking)
            return;
        // The speed of the last move is ignored after this: release gets 0 and settles on the page
        // nearest to the strip.
        m_tracking = false;
        if (m_dragging)
            release(0);
    });
}

void SpinnerList::release(double velocity)
{
    m_tracking = false;
    m_dragging = false;
    const double page = pageWidth();
    // Guards the division by the page and the upper bound count() - 1 below.
    if (page <= 0 || count() == 0)
        return;
    // A quick flick carries the list on by about a quarter of a second of its speed.
    const double projected = m_position - velocity * 0.25;
    // From 400 with a page of 200, a velocity of -900 projects to 625 and so to page 3; at rest it
    // would be page 2. The call is virtual, so a justified strip applies its own resting places.
    throwToPage(qBound(0, int(std::lround(projected / page)), count() - 1), PAGE_THROW_DURATION);
}

// ------------------------------------------------------------------ CustomSpinnerList

CustomSpinnerList::CustomSpinnerList(QQuickItem *parent)
    : SpinnerList(parent)
{}

CustomSpinnerList::~CustomSpinnerList()
{
    // These two tweens have their own ids, which the base destructor's stopAnimation does not
    // cover.
    FrameClock::instance().cancel(m_paddingLeftTween);
    FrameClock::instance().cancel(m_paddingRightTween);
}

CustomSpinnerList::Paddings CustomSpinnerList::paddingRule(double target, double page, double listWidth)
{
    if (std::isnan(target))
        return {};
    // With a list width of 1000 and a page of 250, targets up to 250 pad the right, those from 750
    // pad the left and 500 pads neither. If both tests hold in a narrow list, the right padding
    // wins.
    if (target <= page)
        return {0, page};
    // The list width, not the largest position: with more than five quarter-wide
    // items every target from here on gets the left padding.
    if (target >= listWidth - page)
        return {page, 0};
    return {};
}

double CustomSpinnerList::pageThrowPosition(int pageIndex, int itemCount, double page)
{
    // With seven items and a page of 100, pages 0 and 1 rest at 100, page 3 at 300, and pages 5
    // and 6 at 500.
    const int last = qMax(0, itemCount - 1);
    const double max = maxPosition(itemCount, page);
    double position;
    if (pageIndex <= 1)
        position = page;
    else if (pageIndex >= last - 1)
        position = (last - 1) * page;
    else
        position = pageIndex * page;
    if (position < 0)
        position = page;
    else if (position > max)
        position = max - page;
    return position;
}

std::optional<double> CustomSpinnerList::springBackTarget(double position, int itemCount, double page)
{
    // With seven items and a page of 100, 40 springs to 100 and 600 to 500, while anything from
    // 100 to just under 600 stays. Both targets lie inside that range, so the next endScroll finds
    // nothing more to do.
    const double max = maxPosition(itemCount, page);
    // With fewer than three items there is no resting place between the two bounds.
    if (max < 2 * page)
        return std::nullopt;
    if (position < page)
        return page;
    if (position >= max)
        return max - page;
    return std::nullopt;
}

void CustomSpinnerList::tweenPadding(bool left, bool add, double duration)
{
    FrameClock::Id &running = left ? m_paddingLeftTween : m_paddingRightTween;
    // A side has one tween at a time, as two would write the same padding in turn.
    FrameClock::instance().cancel(running);
    running = 0;
    const double to = add ? pageWidth() : 0;
    // The other side is read afresh at each call, since it may be in the middle of its own tween.
    auto apply = [this, left](double value) {
        if (left)
            setPaddings(value, m_paddingRight);
        else
            setPaddings(m_paddingLeft, value);
    };
    if (duration <= 0) {
        apply(to);
        return;
    }
    // Starting from the present value lets a change of direction halfway run on without a jump.
    const double from = left ? m_paddingLeft : m_paddingRight;
    running = FrameClock::instance().tween(
        duration, this, [apply, from, to](double p) { apply(from + (to - from) * p); },
        [this, left] { (left ? m_paddingLeftTween : m_paddingRightTween) = 0; }, THROW_EASING);
}

void CustomSpinnerList::tweenPaddingLeft(bool add, double duration)
{
    tweenPadding(true, add, duration);
}

void CustomSpinnerList::tweenPaddingRight(bool add, double duration)
{
    tweenPadding(false, add, duration);
}

void CustomSpinnerList::_setPaddingStates(double target, double duration)
{
    // With a width of 1000 and a page of 250, the target 250 pads the right, so item 0 is centred
    // at 375 - 250 = 125 and touches the left edge. Both sides are set, so a padding no longer
    // wanted slides back to 0.
    const Paddings p = paddingRule(target, pageWidth(), width());
    tweenPaddingLeft(p.left > 0, duration);
    tweenPaddingRight(p.right > 0, duration);
}

void CustomSpinnerList::throwToPage(int pageIndex, double duration)
{
    if (pageIndex < 0)
        return;
    const double target = pageThrowPosition(pageIndex, count(), pageWidth());
    // Holds the page asked for, which can differ from the resting place: page 0 rests at one page.
    m_currentPage = pageIndex;
    if (duration > 0) {
        throwTo(target, duration);
    } else {
        // This jump goes through neither endScroll nor completeScroll, so it sends no
        // scrollCompleted.
        stopAnimation();
        setScrollPosition(target);
        _setPaddingStates(target, 0);
    }
}

void CustomSpinnerList::throwTo(double target, double duration)
{
    target = snapped(target);
    stopAnimation();
    if (target == scrollPosition()) {
        endScroll();
    } else if (duration <= 0) {
        setScrollPosition(target);
        _setPaddingStates(target, 0);
        completeScroll();
    } else {
        // Paddings and scroll share duration and easing, so they move together.
        _setPaddingStates(target, duration);
        animateTo(target, duration);
    }
}

void CustomSpinnerList::endScroll()
{
    const std::optional<double> target = springBackTarget(scrollPosition(), count(), pageWidth());
    if (target)
        _setPaddingStates(*target, ELASTIC_SNAP_DURATION);
    if (!target) {
        completeScroll();
    } else if (std::abs(*target - scrollPosition()) < 1) {
        setScrollPosition(*target);
        // Duration 0 also replaces the padding tweens started above.
        _setPaddingStates(*target, 0);
        completeScroll();
    } else {
        throwTo(*target, ELASTIC_SNAP_DURATION);
    }
}

void CustomSpinnerList::completeScroll()
{
    // Resting selects nothing here; the renderers still re-check their highlight.
    emit scrollCompleted();
}

void CustomSpinnerList::tapItem(int index)
{
    if (index < 0 || index >= count())
        return;
    renderers().at(index)->highlight();
    if (index != selectedIndex()) {
        // The tap has to select by itself, because completeScroll does not do it in this list.
        selectQuietly(index);
        emit selectionChanged();
    }
    throwToPage(index, PAGE_THROW_DURATION);
}

bool CustomSpinnerList::touchAreaContains(double x) const
{
    // The right padding belongs to the draggable area, the left one does not.
    return x >= paddingLeft() && x <= width();
}
