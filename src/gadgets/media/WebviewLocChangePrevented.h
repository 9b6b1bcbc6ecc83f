#pragma once

#include "gadgets/media/WebSurface.h"

#include <QString>

// A web view whose loaded page may never navigate by itself: each navigation
// the page starts is cancelled, its target kept in `location` and reported
// as "locationChange". Loads the app starts go through.
class WebviewLocChangePrevented : public WebSurface
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString location READ location NOTIFY locationChange)
public:
    explicit WebviewLocChangePrevented(QQuickItem *parent = nullptr);

    static WebviewLocChangePrevented *create();

    // The target of the last navigation attempt, not the page on display.
    QString location() const { return _location; }

signals:
    void locationChange();

private:
    QString _location;
};
