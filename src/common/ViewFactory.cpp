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

QObject *ViewFactory::createView(const QString &path)
{
    if (!g_engine)
        return nullptr;
    QQmlComponent *component = g_components.value(path);
    if (!component) {
        component = new QQmlComponent(g_engine, QUrl(QStringLiteral("qrc:/Athletics/") + path),
                                      QQmlComponent::PreferSynchronous, g_engine);
        g_components.insert(path, component);
    }
    if (component->isError()) {
        qWarning().noquote() << "view" << path << component->errorString();
        return nullptr;
    }
    QObject *made = component->create();
    if (made)
        QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    return made;
}
