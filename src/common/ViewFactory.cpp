/*
 * Builds QML views by path with one shared engine and keeps each path's component for the next
 * view. setEngine() has to come before createView(), which returns null without an engine. What is
 * built belongs to C++, and an item also to the parent it is given.
 */
#include "common/ViewFactory.h"

#include <QHash>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

namespace {
QPointer<QQmlEngine> g_engine;
// The components are the engine's children: they go with it.
QHash<QString, QPointer<QQmlComponent>> g_components;
} // namespace

void ViewFactory::setEngine(QQmlEngine *engine)
{
    // Components are tied to the engine that made them, so none may outlast the change. Those that
    // went with their engine read as null here, and deleting null does nothing.
    for (const QPointer<QQmlComponent> &component : std::as_const(g_components))
        delete component.data();
    g_components.clear();
    g_engine = engine;
    if (engine)
        engine->addImportPath(QStringLiteral("qrc:/"));
}

QQmlEngine *ViewFactory::engine()
{
    return g_engine.data();
}

void ViewFactory::adopt(QQuickItem *item, QQuickItem *parent)
{
    if (!item || !parent)
        return;
    // The first parent settles when the item is deleted, the second where it is drawn.
    item->setParent(parent);
    item->setParentItem(parent);
}

QObject *ViewFactory::createView(const QString &path, QQuickItem *parent)
{
    if (!g_engine)
        return nullptr;
    QQmlComponent *component = g_components.value(path);
    // Null for a new path, and also for a component that has since been deleted.
    if (!component) {
        component = new QQmlComponent(g_engine, QUrl(QStringLiteral("qrc:/Athletics/") + path),
                                      QQmlComponent::PreferSynchronous, g_engine);
        g_components.insert(path, component);
    }
    // A component with errors stays stored, so asking again reports them without loading the file
    // again.
    if (component->isError()) {
        qCritical().noquote() << "view" << path << component->errorString();
        return nullptr;
    }
    QObject *made = component->create();
    if (!made) {
        qCritical().noquote() << "view" << path << "was not built:" << component->errorString();
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    ViewFactory::adopt(qobject_cast<QQuickItem *>(made), parent);
    return made;
}

namespace {
// The C++ class under the types QML makes for a file.
QLatin1String cppClassName(const QMetaObject *meta)
{
    // QML names its generated types like View_QMLTYPE_4; climbing stops at the first class without
    // that mark.
    while (meta->superClass() && QByteArrayView(meta->className()).contains("_QML"))
        meta = meta->superClass();
    return QLatin1String(meta->className());
}
} // namespace

void ViewFactory::refuse(const QString &path, QObject *made, const QMetaObject &wanted)
{
    const QString what = made ? QStringLiteral("builds %1 where %2 was wanted")
                                    .arg(cppClassName(made->metaObject()), QLatin1String(wanted.className()))
                              : QStringLiteral("cannot build %1").arg(QLatin1String(wanted.className()));
    // Only after the message is put together, since that reads the object's class. The assertion
    // below stops debug builds; others just log.
    delete made;
    qCritical().noquote() << "view" << path << what;
    Q_ASSERT_X(false, "ViewFactory::create", qPrintable(path + QLatin1Char(' ') + what));
}
