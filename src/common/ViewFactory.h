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
// when it is not there or fails to build (the errors are logged).
QObject *createView(const QString &path);

template <class T>
T *create(const QString &path)
{
    if (engine()) {
        if (auto *made = qobject_cast<T *>(createView(path)))
            return made;
    }
    return new T;
}

} // namespace ViewFactory
