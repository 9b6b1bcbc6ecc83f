/*
 * Shows items on one layer and controls their lifetime there. attachToWindow() or setLayer() has
 * to come first; until then addPopUp() does nothing and createOnLayer() returns null. Items become
 * children of the layer both visually and as objects, and leave through removePopUp() or
 * dispose().
 */
#include "core/PopUpManager.h"

#include "core/Logger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {
const Logger logger("PopUpManager");
}

PopUpManager &PopUpManager::instance()
{
    static PopUpManager manager;
    return manager;
}

void PopUpManager::attachToWindow(QQuickWindow *window, QQmlEngine *engine)
{
    auto *layer = new QQuickItem(window->contentItem());
    layer->setZ(1e6);
    auto fit = [layer, window] { layer->setSize(window->contentItem()->size()); };
    // The layer is the context object, so these connections end with it and the lambda never
    // touches a deleted layer.
    connect(window->contentItem(), &QQuickItem::widthChanged, layer, fit);
    connect(window->contentItem(), &QQuickItem::heightChanged, layer, fit);
    // The signals report only later changes, so the first size is set by hand.
    fit();
    setLayer(layer, engine);
}

void PopUpManager::setLayer(QQuickItem *layer, QQmlEngine *engine)
{
    m_layer = layer;
    m_engine = engine;
}

void PopUpManager::centre(QQuickItem *item, const QQuickItem *layer)
{
    // A 200 by 100 item on a 400 by 800 layer lands at (100, 350).
    item->setPosition({(layer->width() - item->width()) / 2, (layer->height() - item->height()) / 2});
}

void PopUpManager::addPopUp(QQuickItem *item, bool centered)
{
    if (!m_layer || !item)
        return;
    item->setParentItem(m_layer);
    item->setParent(m_layer); // owned by the layer
    if (!centered)
        return;
    QQuickItem *layer = m_layer;
    auto keep = [item, layer] { centre(item, layer); };
    // Both sizes matter: the item may grow after loading and the window may be resized. The item
    // is the context, so its destruction also ends the connections from the layer.
    for (QQuickItem *sized : {item, layer}) {
        connect(sized, &QQuickItem::widthChanged, item, keep);
        connect(sized, &QQuickItem::heightChanged, item, keep);
    }
    keep();
}

void PopUpManager::removePopUp(QQuickItem *item)
{
    if (isPopUp(item))
        dispose(item);
}

void PopUpManager::dispose(QQuickItem *item)
{
    if (!item)
        return;
    // Hidden and detached at once, so isPopUp() is false from here on; the deferred deletion lets
    // a handler of the item that is still running finish.
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

bool PopUpManager::isPopUp(const QQuickItem *item) const
{
    return m_layer && item && item->parentItem() == m_layer;
}

QQuickItem *PopUpManager::createOnLayer(const QUrl &url, const QVariantMap &properties)
{
    if (!m_layer || !m_engine) {
        logger.error(QStringLiteral("No pop-up layer for {0}"), url.toString());
        return nullptr;
    }
    QQmlComponent component(m_engine, url);
    QObject *object = component.createWithInitialProperties(properties);
    // Null both when creation failed and when the root is not a visual item; deleting a null
    // object below is harmless.
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        logger.error(QStringLiteral("Could not create {0}: {1}"), url.toString(), component.errorString());
        delete object;
        return nullptr;
    }
    // Keeps the QML garbage collector away from the item, whose life is managed by its parent and
    // dispose().
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    addPopUp(item);
    return item;
}
