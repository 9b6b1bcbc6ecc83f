#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class QObject;
class QQuickItem;

// Makes the full-screen viewers the frame opens. The frame decides which
// viewer opens with which arguments; the factory only builds it. The viewer
// closes (deletes) itself. `owner` owns it as an object from the start; the
// frame puts it on the scene once it is open.
class MediaViewerFactory
{
public:
    virtual ~MediaViewerFactory() = default;
    // The photo viewer on `photos`, opening at `showFirstItemId` (an index; anything else: the first photo).
    virtual QQuickItem *makePhotoView(QObject *owner, const QVariantList &photos, const QVariant &showFirstItemId) = 0;
    virtual QQuickItem *makeVideoView(QObject *owner, const QString &url, const QString &videoType) = 0;
};
