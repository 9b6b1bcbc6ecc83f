#pragma once

#include <QQuickItem>

// Small placement steps shared by the kit's composite widgets.

// Makes `child` a child of `parent`, as object and as item (the parent owns it).
inline void adopt(QQuickItem *child, QQuickItem *parent)
{
    child->setParent(parent);
    child->setParentItem(parent);
}

// Keeps `item` vertically centred in `within`, also once its text has been
// measured again (labels change their implicit height when fonts arrive).
inline void centreVertically(QQuickItem *item, QQuickItem *within)
{
    const auto centre = [item, within] { item->setY((within->height() - item->implicitHeight()) / 2); };
    QObject::connect(item, &QQuickItem::implicitHeightChanged, item, centre);
    centre();
}
