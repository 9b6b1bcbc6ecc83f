#pragma once

// A user's mouse and finger on a real window. It finds items by objectName in
// the window's visual tree and presses at their centre in window coordinates,
// the way a person would, through the window's own event delivery. Before
// pressing it checks that a person could press there at all: the item is
// shown, has a size, lies inside the window, and no other item on top would
// take the press.
//
//   PointerHarness finger(window, PointerHarness::Touch);
//   QVERIFY2(finger.tap("signInButton"), finger.why());
//   QVERIFY2(finger.type("emailField", "coach@example"), finger.why());
//   QVERIFY2(finger.drag("scroller", {0, 300}), finger.why());

#include <QElapsedTimer>
#include <QPointer>
#include <QPointingDevice>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>

class PointerHarness
{
public:
    enum Input { Mouse, Touch };

    explicit PointerHarness(QQuickWindow *window, Input input = Mouse)
        : m_window(window)
        , m_input(input)
    {}

    QQuickWindow *window() const { return m_window; }
    Input input() const { return m_input; }
    void setInput(Input input) { m_input = input; }
    // Why the last step failed.
    const char *why() const { return m_error.constData(); }

    // What to look for: an objectName (a plain text converts to this), or any
    // other test of an item, with the words a failure message uses for it.
    struct Target
    {
        QString what;
        std::function<bool(const QQuickItem *)> matches;
        Target(const QString &objectName)
            : what(QStringLiteral("\"%1\"").arg(objectName))
            , matches([objectName](const QQuickItem *item) { return item->objectName() == objectName; })
        {}
        Target(const char *objectName)
            : Target(QString::fromUtf8(objectName))
        {}
        Target(QString description, std::function<bool(const QQuickItem *)> test)
            : what(std::move(description))
            , matches(std::move(test))
        {}
    };

    // A button by the command it sends ("menuBtn") or the label it shows ("SIGN IN").
    static Target button(const QString &nameOrLabel)
    {
        return {QStringLiteral("button \"%1\"").arg(nameOrLabel), [nameOrLabel](const QQuickItem *item) {
                    return item->metaObject()->indexOfSignal("triggered()") >= 0
                           && (item->property("name").toString() == nameOrLabel
                               || item->property("label").toString() == nameOrLabel);
                }};
    }
    // A text on screen (a row is tapped through its label).
    static Target text(const QString &shown)
    {
        return {QStringLiteral("text \"%1\"").arg(shown), [shown](const QQuickItem *item) {
                    return item->metaObject()->indexOfProperty("text") >= 0
                           && item->property("text").toString() == shown;
                }};
    }

    // A text on screen that holds `fragment` (a message drawn with markup).
    static Target textWith(const QString &fragment)
    {
        return {QStringLiteral("text with \"%1\"").arg(fragment), [fragment](const QQuickItem *item) {
                    return item->metaObject()->indexOfProperty("text") >= 0
                           && item->property("text").toString().contains(fragment);
                }};
    }

    // A match of `inner` that lies within an item named `outerName` ("round1").
    static Target inside(const QString &outerName, const Target &inner)
    {
        return {QStringLiteral("%1 in \"%2\"").arg(inner.what, outerName), [outerName, inner](const QQuickItem *item) {
                    if (!inner.matches(item))
                        return false;
                    for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
                        if (up->objectName() == outerName)
                            return true;
                    }
                    return false;
                }};
    }

    // Every item of the window that matches, in paint order (lowest first).
    QList<QQuickItem *> findAll(const Target &target, QQuickItem *within = nullptr) const
    {
        return itemsIn(within ? within : root(), target);
    }

    // Every item of the visual tree from `root` down that matches, shown or
    // not, in paint order; for items that are in no window.
    static QList<QQuickItem *> itemsIn(QQuickItem *root, const Target &target)
    {
        QList<QQuickItem *> found;
        if (root)
            collect(root, target, found);
        return found;
    }
    // The first match of that type.
    template <typename T = QQuickItem>
    static T *itemIn(QQuickItem *root, const Target &target)
    {
        for (QQuickItem *item : itemsIn(root, target)) {
            if (auto *typed = qobject_cast<T *>(item))
                return typed;
        }
        return nullptr;
    }

    // The match that a person could press now (the topmost), else the last
    // one shown, else any; null when there is none.
    QQuickItem *find(const Target &target, QQuickItem *within = nullptr) const
    {
        const QList<QQuickItem *> all = findAll(target, within);
        QQuickItem *shown = nullptr;
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (pressable(*it).isEmpty())
                return *it;
            if (!shown && (*it)->isVisible())
                shown = *it;
        }
        return shown ? shown : (all.isEmpty() ? nullptr : all.constLast());
    }

    // Whether a match shows in the window now.
    bool showing(const Target &target) const
    {
        QQuickItem *item = findShown(target);
        return item && shown(item).isEmpty();
    }

    // Waits until a match can be pressed and stands still (a page sliding in
    // or a drawer opening is aimed at once it has stopped, as a person does).
    bool waitFor(const Target &target, int timeoutMs = 15000) { return waitUntil(target, true, timeoutMs); }
    // Waits until a match shows, still, in the window: for what a page displays.
    bool waitShown(const Target &target, int timeoutMs = 15000) { return waitUntil(target, false, timeoutMs); }

    // Empty when a press at the item's centre would reach the item (or one
    // of its children); otherwise what stands in the way.
    QString pressable(QQuickItem *item) const { return pressable(item, centreOf(item)); }

    // Empty when the item shows in the window (whatever lies on top of it).
    QString shown(QQuickItem *item) const { return shown(item, centreOf(item)); }

    QString shown(QQuickItem *item, QPointF point) const
    {
        if (!item)
            return QStringLiteral("no item");
        if (item->window() != m_window)
            return QStringLiteral("%1 is not in this window").arg(describe(item));
        if (!item->isVisible())
            return QStringLiteral("%1 is hidden").arg(describe(item));
        if (item->width() <= 0 || item->height() <= 0)
            return QStringLiteral("%1 has no size (%2 x %3)")
                .arg(describe(item))
                .arg(item->width())
                .arg(item->height());
        if (!QRectF(QPointF(0, 0), m_window->size()).contains(point))
            return QStringLiteral("%1 lies outside the window, its centre at (%2, %3)")
                .arg(describe(item))
                .arg(point.x())
                .arg(point.y());
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->clip() && !up->contains(up->mapFromScene(point)))
                return QStringLiteral("%1 is scrolled or clipped out of %2").arg(describe(item), describe(up));
        }
        return {};
    }

    QString pressable(QQuickItem *item, QPointF point) const
    {
        const QString hidden = shown(item, point);
        if (!hidden.isEmpty())
            return hidden;
        if (!item->isEnabled())
            return QStringLiteral("%1 is disabled").arg(describe(item));
        bool reached = false;
        QQuickItem *taker = takerAt(root(), point, item, reached);
        if (!taker)
            return QStringLiteral("nothing at (%1, %2) takes a press").arg(point.x()).arg(point.y());
        // A label on a button, or in a tappable row, lets the press through to
        // what lies beneath it; anything that takes the press above it covers it.
        if (!reached && !ownTouchArea(taker, item))
            return QStringLiteral("%1 is covered by %2").arg(describe(item), describe(taker));
        return {};
    }

    // The item that would take a press at a window point.
    QQuickItem *takerAt(QPointF point) const
    {
        bool reached = false;
        return takerAt(root(), point, nullptr, reached);
    }

    // A press and release at the item's centre.
    bool tap(QQuickItem *item) { return press(item) && release(); }
    bool tap(const Target &target) { return waitFor(target) && tap(find(target)); }

    bool press(QQuickItem *item)
    {
        const QString blocked = pressable(item);
        if (!blocked.isEmpty())
            return fail(blocked);
        m_point = centreOf(item).toPoint();
        if (m_input == Mouse)
            QTest::mousePress(m_window, Qt::LeftButton, {}, m_point);
        else
            QTest::touchEvent(m_window, touchDevice()).press(0, m_point, m_window);
        m_down = true;
        return true;
    }
    bool press(const Target &target) { return waitFor(target) && press(find(target)); }

    bool release()
    {
        if (!m_down)
            return fail(QStringLiteral("release without a press"));
        m_down = false;
        if (m_input == Mouse)
            QTest::mouseRelease(m_window, Qt::LeftButton, {}, m_point);
        else
            QTest::touchEvent(m_window, touchDevice()).release(0, m_point, m_window);
        return true;
    }

    // Press at the item's centre, move by `by` in `steps` frames, release.
    bool drag(QQuickItem *item, QPointF by, int steps = 15)
    {
        if (!press(item))
            return false;
        const QPoint start = m_point;
        for (int i = 1; i <= steps; ++i) {
            m_point = start + (by * i / steps).toPoint();
            if (m_input == Mouse)
                QTest::mouseMove(m_window, m_point, 16);
            else {
                QTest::touchEvent(m_window, touchDevice()).move(0, m_point, m_window);
                QTest::qWait(16);
            }
        }
        return release();
    }
    bool drag(const Target &target, QPointF by, int steps = 15)
    {
        return waitFor(target) && drag(find(target), by, steps);
    }

    // Taps the field, then types `text` as key events into whatever has the focus.
    bool type(const Target &field, const QString &keys)
    {
        if (!waitFor(field))
            return false;
        QQuickItem *item = find(field);
        if (!tap(item))
            return false;
        if (!QTest::qWaitFor([&] { return hasFocusIn(item); }, 2000))
            return fail(QStringLiteral("a tap on %1 gave it no keyboard focus (focus: %2)")
                            .arg(describe(item), describe(m_window->activeFocusItem())));
        return typeKeys(keys);
    }

    // Taps the field, selects what it holds and types `keys` over it.
    bool retype(const Target &field, const QString &keys)
    {
        if (!type(field, {}))
            return false;
        QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(m_window, Qt::Key_Backspace);
        return typeKeys(keys);
    }

    // Keys into the focused item, as a keyboard sends them.
    bool typeKeys(const QString &text)
    {
        if (!m_window->activeFocusItem())
            return fail(QStringLiteral("no item has the keyboard focus"));
        for (const QChar c : text) {
            if (c.unicode() > 0x7e)
                return fail(QStringLiteral("only ASCII keys can be typed, not '%1'").arg(c));
            QTest::keyClick(m_window, char(c.unicode()));
        }
        return true;
    }

    bool key(Qt::Key key)
    {
        QTest::keyClick(m_window, key);
        return true;
    }

    // The shown items, one a line, indented by depth, with their names,
    // labels, texts and boxes in the window: for a failure's message, and to
    // find what to press.
    QString shownTree(QQuickItem *from = nullptr) const
    {
        QString out;
        dumpShown(from ? from : root(), 0, out);
        return out;
    }

    static QString describe(const QQuickItem *item)
    {
        if (!item)
            return QStringLiteral("(none)");
        QString text = QString::fromLatin1(item->metaObject()->className());
        if (!item->objectName().isEmpty())
            text += QStringLiteral(" \"%1\"").arg(item->objectName());
        for (const QQuickItem *up = item->parentItem(); up && text.size() < 160; up = up->parentItem()) {
            if (!up->objectName().isEmpty()) {
                text += QStringLiteral(" in \"%1\"").arg(up->objectName());
                break;
            }
        }
        return text;
    }

    QPointF centreOf(const QQuickItem *item) const
    {
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)) : QPointF();
    }

private:
    QQuickItem *root() const { return m_window->contentItem(); }

    bool waitUntil(const Target &target, bool toPress, int timeoutMs)
    {
        const auto blocked = [&](QQuickItem *item) { return toPress ? pressable(item) : shown(item); };
        QQuickItem *item = nullptr;
        QRectF last;
        int still = 0;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            item = toPress ? find(target) : findShown(target);
            if (item && blocked(item).isEmpty()) {
                const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
                still = box == last ? still + 1 : 0;
                last = box;
                if (still >= 3)
                    return true;
            } else {
                still = 0;
            }
            QTest::qWait(20);
        }
        return fail(item ? QStringLiteral("%1 %2: %3")
                               .arg(target.what,
                                    toPress ? QStringLiteral("cannot be pressed") : QStringLiteral("is not shown"),
                                    blocked(item))
                         : QStringLiteral("no %1 in the window").arg(target.what));
    }

    QQuickItem *findShown(const Target &target) const
    {
        const QList<QQuickItem *> all = findAll(target);
        for (auto it = all.crbegin(); it != all.crend(); ++it) {
            if (shown(*it).isEmpty())
                return *it;
        }
        return all.isEmpty() ? nullptr : all.constLast();
    }

    bool fail(const QString &why)
    {
        m_error = why.toUtf8();
        return false;
    }

    bool hasFocusIn(const QQuickItem *field) const
    {
        const QQuickItem *focus = m_window->activeFocusItem();
        return focus && field && (focus == field || field->isAncestorOf(focus));
    }

    static void dumpShown(QQuickItem *item, int depth, QString &out)
    {
        if (!item->isVisible())
            return;
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QString line = QString(depth, QLatin1Char(' ')) + QString::fromLatin1(item->metaObject()->className());
        for (const char *property : {"name", "label", "text"}) {
            const QVariant value = item->property(property);
            if (value.typeId() == QMetaType::QString && !value.toString().isEmpty())
                line += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(property), value.toString().left(40));
        }
        if (!item->objectName().isEmpty())
            line += QStringLiteral(" #") + item->objectName();
        out += line + QStringLiteral(" [%1,%2 %3x%4]\n").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
        for (QQuickItem *child : paintOrder(item))
            dumpShown(child, depth + 1, out);
    }

    static void collect(QQuickItem *item, const Target &target, QList<QQuickItem *> &found)
    {
        if (target.matches(item))
            found << item;
        for (QQuickItem *child : paintOrder(item))
            collect(child, target, found);
    }

    // Children as drawn: by z, then in order.
    static QList<QQuickItem *> paintOrder(QQuickItem *item)
    {
        QList<QQuickItem *> children = item->childItems();
        std::stable_sort(children.begin(), children.end(),
                         [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
        return children;
    }

    // Whether the item itself would take a press at the scene point.
    bool takes(QQuickItem *item, QPointF point) const
    {
        if (!item->isEnabled() || !item->contains(item->mapFromScene(point)))
            return false;
        // A Text takes a press only on a link: a label lets it through.
        if (item->inherits("QQuickText"))
            return false;
        if ((item->acceptedMouseButtons() & Qt::LeftButton) || (m_input == Touch && item->acceptTouchEvents()))
            return true;
        // Pointer handlers (TapHandler, DragHandler ...) sit among the item's data.
        const QObjectList children = item->children();
        return std::any_of(children.begin(), children.end(), [](const QObject *child) {
            return child->inherits("QQuickPointerHandler") && child->property("enabled").toBool()
                   && !child->inherits("QQuickHoverHandler");
        });
    }

    // The touch area that a button lays over its own label and icon.
    static bool ownTouchArea(const QQuickItem *taker, const QQuickItem *item)
    {
        const QQuickItem *button = taker->parentItem();
        return button && button->isAncestorOf(item) && button->metaObject()->indexOfSignal("triggered()") >= 0;
    }

    // The topmost item that would take a press at the scene point, as the
    // window delivers: children before their parent, top of the paint order first,
    // nothing outside a clipping item. `reached` tells whether the walk came to
    // `target` before it found the taker, i.e. the taker is not above it.
    QQuickItem *takerAt(QQuickItem *item, QPointF point, const QQuickItem *target, bool &reached) const
    {
        if (item == target)
            reached = true;
        if (!item->isVisible() || !item->isEnabled())
            return nullptr;
        if (item->clip() && !item->contains(item->mapFromScene(point)))
            return nullptr;
        const QList<QQuickItem *> children = paintOrder(item);
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            if (QQuickItem *taker = takerAt(*it, point, target, reached))
                return taker;
        }
        if (item->isAncestorOf(target))
            reached = true; // a row under its own label takes the press
        return takes(item, point) ? item : nullptr;
    }

    QPointingDevice *touchDevice()
    {
        static QPointingDevice *device = QTest::createTouchDevice();
        return device;
    }

    QPointer<QQuickWindow> m_window;
    Input m_input;
    QPoint m_point;
    bool m_down = false;
    QByteArray m_error;
};
