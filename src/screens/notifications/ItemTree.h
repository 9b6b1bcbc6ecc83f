#pragma once

#include "common/AppLabel.h"

#include <QQuickItem>

// Small helpers of the notification and favourites pages, which build their
// item trees in C++.
namespace ItemTree {

// child becomes parent's, as item and as object.
inline void adopt(QQuickItem *parent, QQuickItem *child)
{
    child->setParent(parent);
    child->setParentItem(parent);
}

// A label's measured size, or an item's laid-out size (its natural one before the first layout).
inline double heightOf(const QQuickItem *item)
{
    if (auto *label = qobject_cast<const AppLabel *>(item))
        return label->measure().height();
    return item->height() > 0 ? item->height() : item->implicitHeight();
}
inline double widthOf(const QQuickItem *item)
{
    if (auto *label = qobject_cast<const AppLabel *>(item))
        return label->measure().width();
    return item->width() > 0 ? item->width() : item->implicitWidth();
}

} // namespace ItemTree
