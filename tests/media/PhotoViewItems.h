#pragma once

// The photo viewer's parts as they stand in its item tree: the slots by
// position ("center", "right", "left"), the loading sprite in a slot, a
// slot's photo and the zoom container.

#include "support/PointerHarness.h"
#include "images/ImageLoader.h"
#include "views/media/PhotoView.h"
#include "views/media/TouchArea.h"
#include "views/media/Zooming.h"

namespace PhotoViewItems {

inline TouchArea *slot(PhotoView &view, const QString &position)
{
    return PointerHarness::itemIn<TouchArea>(&view, position + QStringLiteral("Slot"));
}

inline bool loading(PhotoView &view, const QString &position)
{
    TouchArea *container = slot(view, position);
    return container && PointerHarness::itemIn(container, "loading");
}

// The photo a slot shows (the centre's is in the zoom container), or a null image.
inline QImage picture(PhotoView &view, const QString &position)
{
    const auto *image = PointerHarness::itemIn<ImageLoader>(&view, position + QStringLiteral("Photo"));
    return image ? image->picture() : QImage();
}

inline Zooming *zooming(PhotoView &view)
{
    return PointerHarness::itemIn<Zooming>(&view, "zoom");
}

inline QQuickItem *centre(PhotoView &view)
{
    return view.property("centreItem").value<QQuickItem *>();
}

} // namespace PhotoViewItems
