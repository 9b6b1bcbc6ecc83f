#pragma once

#include "common/ViewFactory.h"
#include "core/FrameClock.h"
#include "views/frame/NavigatorScreen.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <map>

// One registration of a navigator: how to make the screen, the properties
// every new instance receives (they stay until a router overwrites them), and
// what the navigator does on the screen's own events.
class ScreenNavigatorItem
{
public:
    using Factory = std::function<NavigatorScreen *()>;
    using EventHandler = std::function<void(const QVariantMap &data)>;

    ScreenNavigatorItem() = default;
    explicit ScreenNavigatorItem(Factory factory)
        : m_factory(std::move(factory))
    {}

    // The screen class T, built from its view when one is given and an engine is set.
    template <class T>
    static ScreenNavigatorItem of(const QString &viewPath = {})
    {
        return ScreenNavigatorItem([viewPath]() -> NavigatorScreen * {
            return viewPath.isEmpty() ? new T : ViewFactory::create<T>(viewPath, nullptr);
        });
    }

    NavigatorScreen *make() const { return m_factory ? m_factory() : nullptr; }

    QVariantMap properties() const { return m_properties; }
    QVariant property(const QString &name) const { return m_properties.value(name); }
    void setProperty(const QString &name, const QVariant &value) { m_properties.insert(name, value); }

    // A mapping of the screen's event `type`; a second one for the type replaces the first.
    ScreenNavigatorItem &on(const QString &type, EventHandler handler);
    bool handles(const QString &type) const { return m_events.contains(type); }
    void handle(const QString &type, const QVariantMap &data) const;

private:
    Factory m_factory;
    QVariantMap m_properties;
    QHash<QString, EventHandler> m_events;
};

// The stack screen navigator: a registry of screen ids and a stack of ids.
// Only the active screen exists; a covered screen is disposed and destroyed,
// and a pop makes the one below anew from its registration. Pushes slide to
// the left and pops to the right in 0.3 s of frame-clock time; the stack and
// the active screen change at once, and the new screen takes input at once.
class ScreenNavigator : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString activeScreenID READ activeScreenID NOTIFY activeScreenChanged)
    Q_PROPERTY(NavigatorScreen *activeScreen READ activeScreen NOTIFY activeScreenChanged)
    Q_PROPERTY(QStringList screenIDs READ screenIDs)
    // The screen sliding out, until its slide ends.
    Q_PROPERTY(NavigatorScreen *leavingScreen READ leavingScreen)

public:
    enum class Transition { None, SlideLeft, SlideRight };

    explicit ScreenNavigator(QQuickItem *parent = nullptr);
    ~ScreenNavigator() override;

    // Registers (or replaces) an id; ids keep the order of their first registration.
    ScreenNavigatorItem &addScreen(const QString &id, ScreenNavigatorItem item);
    ScreenNavigatorItem *getScreen(const QString &id);
    bool hasScreen(const QString &id) const { return m_items.count(id) > 0; }

    // Each returns the screen now shown, or nullptr when the id is not registered
    // (nothing changes then).
    NavigatorScreen *pushScreen(const QString &id, Transition transition = Transition::SlideLeft);
    // Shows the screen below anew; nothing happens with one screen or none.
    NavigatorScreen *popScreen(Transition transition = Transition::SlideRight);
    NavigatorScreen *replaceScreen(const QString &id, Transition transition = Transition::SlideLeft);
    // Drops every screen and shows the id as the only one.
    NavigatorScreen *showRootScreen(const QString &id);
    // Drops every screen.
    void clearScreen();

    QString activeScreenID() const { return m_stack.isEmpty() ? QString() : m_stack.constLast(); }
    NavigatorScreen *activeScreen() const { return m_active; }
    QStringList stackIDs() const { return m_stack; }

signals:
    void activeScreenChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    QStringList screenIDs() const { return m_order; }
    NavigatorScreen *leavingScreen() const { return m_leaving; }
    NavigatorScreen *make(const QString &id);
    // Disposes the active screen and shows `next` (which may be null).
    void show(NavigatorScreen *next, Transition transition);
    void finishSlide();
    void onScreenEvent(const QString &id, const QString &type, const QVariantMap &data);

    std::map<QString, ScreenNavigatorItem> m_items;
    QStringList m_order;
    QStringList m_stack;
    // Both screens are the navigator's children (QObject parent and parent item).
    QPointer<NavigatorScreen> m_active;
    QPointer<NavigatorScreen> m_leaving;
    FrameClock::Id m_slide = 0;
};
