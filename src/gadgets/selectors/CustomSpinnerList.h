#pragma once

#include "common/TextRenderer.h"
#include "core/FrameClock.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class SpinnerGadgetItemRenderer;

namespace SpinnerItems {
// Item ids compare by value: a text id equals the same number.
bool sameId(const QVariant &a, const QVariant &b);
} // namespace SpinnerItems

// The toolkit's snapping horizontal spinner list: equal items side by side,
// item k centred in the view at the scroll position of k pages (a page being
// the item width plus the gap); a tap selects an item and throws the list to
// it, and the item that comes to rest in the centre becomes the selection.
// The position, the paddings and every animation are C++ (on the frame clock);
// the view only draws the renderers where they are and hands touches in.
class SpinnerList : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scrollPosition READ scrollPosition NOTIFY positionChanged)
    Q_PROPERTY(double paddingLeft READ paddingLeft NOTIFY paddingChanged)
    Q_PROPERTY(double paddingRight READ paddingRight NOTIFY paddingChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool clipContent READ clipContent WRITE setClipContent NOTIFY clipContentChanged)
    // The page the strip last settled on.
    Q_PROPERTY(int currentPage READ currentPage)

public:
    static constexpr double PAGE_THROW_DURATION = 0.5;
    static constexpr double ELASTIC_SNAP_DURATION = 0.5;
    static constexpr Easing THROW_EASING = Easing::EaseOut;

    explicit SpinnerList(QQuickItem *parent = nullptr);
    ~SpinnerList() override;

    // Sizes in stage units; the renderers draw their labels in these formats.
    void configure(double itemWidth, double itemHeight, double gap, const TextRenderer &inactiveFormat,
                   const TextRenderer &activeFormat);
    // New items: the first is selected (none when empty).
    void setItems(const QVariantList &items);
    QVariantList items() const { return m_items; }
    int count() const { return int(m_items.size()); }

    double itemWidth() const { return m_itemWidth; }
    double pageWidth() const { return m_itemWidth + m_gap; }
    double maxPosition() const { return maxPosition(count(), pageWidth()); }
    static double maxPosition(int itemCount, double page);
    double scrollPosition() const { return m_position; }
    double paddingLeft() const { return m_paddingLeft; }
    double paddingRight() const { return m_paddingRight; }
    bool isScrolling() const { return m_animation != 0; }
    bool isDragging() const { return m_dragging; }

    int selectedIndex() const { return m_selected; }
    QVariantMap selectedItem() const;
    // A selection by code: moves the list at once (no animation, no padding
    // change) to the position that centres the item.
    void setSelectedIndex(int index);

    bool clipContent() const { return m_clip; }
    void setClipContent(bool clip);

    const QList<SpinnerGadgetItemRenderer *> &renderers() const { return m_renderers; }
    // Centre of item k in the list's coordinates, and the item under x (-1 for none).
    double itemCentre(int index) const;
    int indexAt(double x) const;

    // The behaviours the justified list replaces.
    virtual void throwToPage(int pageIndex, double duration = PAGE_THROW_DURATION);
    virtual void throwTo(double target, double duration);
    virtual void tapItem(int index);

    // Touches, from the view (tests call them directly). A touch that does not
    // move past the drag threshold is a tap on the item under it.
    Q_INVOKABLE bool touchBegin(double x);
    Q_INVOKABLE void touchMove(double x);
    Q_INVOKABLE void touchEnd(double x);
    // The touch was taken away: a drag settles, a tap is dropped.
    Q_INVOKABLE void touchCancel();
    // A drag let go with this velocity (stage units per second, positive to the right).
    void release(double velocity);

signals:
    void positionChanged();
    void paddingChanged();
    void selectionChanged();
    // A scroll came to rest (reported also when it selected nothing).
    void scrollCompleted();
    void clipContentChanged();

protected:
    virtual void endScroll();
    virtual void completeScroll();
    virtual bool touchAreaContains(double x) const;

    void setScrollPosition(double position);
    void setPaddings(double left, double right);
    void animateTo(double target, double duration);
    void stopAnimation();
    void selectQuietly(int index);
    double snapped(double target) const;

    double m_paddingLeft = 0;
    double m_paddingRight = 0;
    int m_currentPage = 0;

private:
    int currentPage() const { return m_currentPage; }
    void layoutRenderers();

    QVariantList m_items;
    QList<SpinnerGadgetItemRenderer *> m_renderers; // children of the list
    double m_itemWidth = 0;
    double m_itemHeight = 0;
    double m_gap = 0;
    TextRenderer m_inactiveFormat;
    TextRenderer m_activeFormat;
    double m_position = 0;
    int m_selected = -1;
    bool m_clip = true;
    FrameClock::Id m_animation = 0;
    // touch tracking
    bool m_tracking = false;
    bool m_dragging = false;
    double m_startX = 0;
    double m_startPosition = 0;
    double m_lastX = 0;
    double m_velocity = 0;
    QElapsedTimer m_sinceMove;
};

// The level selector's strip with justified edges: scrolling alone never
// changes the selection, and the strip rests between one page and the
// maximum less one page, a padding of one page at the side it rests against,
// so the first and last items lie toward the strip's edges, not its centre.
class CustomSpinnerList : public SpinnerList
{
    Q_OBJECT
    QML_ELEMENT

public:
    struct Paddings
    {
        double left = 0;
        double right = 0;
        bool operator==(const Paddings &) const = default;
    };

    explicit CustomSpinnerList(QQuickItem *parent = nullptr);
    ~CustomSpinnerList() override;

    // The padding rule: no target (NaN) none; at most one page, the right;
    // at least the list width less a page, the left; otherwise none.
    static Paddings paddingRule(double target, double page, double listWidth);
    // Where a throw to a page comes to rest.
    static double pageThrowPosition(int pageIndex, int itemCount, double page);
    // Where a scroll that ended at `position` springs back to, if anywhere.
    static std::optional<double> springBackTarget(double position, int itemCount, double page);

    void tweenPaddingLeft(bool add, double duration);
    void tweenPaddingRight(bool add, double duration);
    void _setPaddingStates(double target, double duration);

    void throwToPage(int pageIndex, double duration = PAGE_THROW_DURATION) override;
    void throwTo(double target, double duration) override;
    void tapItem(int index) override;

protected:
    void endScroll() override;
    void completeScroll() override;
    bool touchAreaContains(double x) const override;

private:
    void tweenPadding(bool left, bool add, double duration);

    FrameClock::Id m_paddingLeftTween = 0;
    FrameClock::Id m_paddingRightTween = 0;
};
