// The yardstick: a bare Qt Quick window of the app's size that shows a Rectangle.
#include "Probe.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(
        import QtQuick
        Window {
            width: 414; height: 896; visible: true
            Rectangle { anchors.fill: parent; anchors.margins: 40; color: "#101418" }
        })");
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    bench::measure(window, [] { return true; });
    return QGuiApplication::exec();
}
