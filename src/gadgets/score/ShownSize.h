#pragma once

#include <QQuickItem>

// The size an item takes on the box: its own when set, else its measured one.
inline QSizeF shownSize(const QQuickItem *item)
{
    return {item->width() > 0 ? item->width() : item->implicitWidth(),
            item->height() > 0 ? item->height() : item->implicitHeight()};
}
