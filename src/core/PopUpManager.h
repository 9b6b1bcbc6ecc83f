#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QPointer>
#include <QQuickItem>

class QQuickWindow;

// The window's top layer, above every screen, where pop-ups (the alert box,
// dialogs) are shown.
class PopUpManager : public QObject
{
    Q_OBJECT
public:
    static PopUpManager &instance();

    // Makes a layer over the window's whole content, above everything else.
    void attachToWindow(QQuickWindow *window, QQmlEngine *engine);
    // Or uses a given item as the layer (tests).
    void setLayer(QQuickItem *layer, QQmlEngine *engine);
    QQuickItem *layer() const { return m_layer; }
    QQmlEngine *engine() const { return m_engine; }

    // Puts the item on the layer; a centred item stays centred as sizes change.
    void addPopUp(QQuickItem *item, bool centered = true);
    // Takes the item off the layer and deletes it later.
    void removePopUp(QQuickItem *item);
    bool isPopUp(const QQuickItem *item) const;
    // Hides the item, takes it off its parent and deletes it later.
    static void dispose(QQuickItem *item);

    // Creates the QML view at `url` (a C++ widget type at its root) on the layer.
    // Null, with the errors logged, when there is no layer or the view fails.
    QQuickItem *createOnLayer(const QUrl &url, const QVariantMap &properties = {});

private:
    static void centre(QQuickItem *item, const QQuickItem *layer);

    QPointer<QQuickItem> m_layer;
    QPointer<QQmlEngine> m_engine;
};
