#pragma once

#include <QQuickItem>

// Takes an item off the screen now and frees it once control is back in the
// event loop. A page that drops a view from a handler uses it: the touch or
// the answer that led there may still be on its way through that view.
inline void releaseLater(QQuickItem *item)
{
    if (!item)
        return;
    item->setVisible(false);
    item->setEnabled(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}
