#pragma once

#include <QQuickItem>
#include <QString>

class QQmlEngine;

// Widgets are C++ items; their look is a QML file "<Class>View.qml" whose root
// is the C++ type. With an engine registered, factories build the view (which
// is the widget itself); without one (unit tests) they build the bare class.
namespace ViewFactory {

void setEngine(QQmlEngine *engine);
QQmlEngine *engine();

// Builds the view at qrc:/Athletics/<path> and returns its root, or nullptr
// when it is not there or fails to build (the errors are logged). The root
// belongs to `parent`, as object and as item; with no parent, to the caller.
QObject *createView(const QString &path, QQuickItem *parent);

// Hands `item` to `parent`, as object and as item; a null parent leaves it alone.
void adopt(QQuickItem *item, QQuickItem *parent);

// A view that cannot be built or whose root is not the wanted class is a
// programming error: `made` (if any) is deleted, the error logged as critical,
// and debug builds stop here.
void refuse(const QString &path, QObject *made, const QMetaObject &wanted);

// The widget T built from its view at `path`, owned by `parent` (as object and
// as item; with no parent the caller owns it). Without an engine: the bare
// class. With one, a view that fails is refused (above) and the bare class
// stands in, so release builds go on.
template <class T>
T *create(const QString &path, QQuickItem *parent)
{
    if (engine()) {
        QObject *made = createView(path, nullptr);
        if (auto *widget = qobject_cast<T *>(made)) {
            ViewFactory::adopt(widget, parent);
            return widget;
        }
        refuse(path, made, T::staticMetaObject);
    }
    auto *widget = new T;
    ViewFactory::adopt(widget, parent);
    return widget;
}

} // namespace ViewFactory
