#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class QQuickItem;

// Makes the full-screen viewers the frame opens. The frame decides which
// viewer opens with which arguments; the factory only builds it. The viewer
// closes (deletes) itself.
class MediaViewerFactory
{
public:
    virtual ~MediaViewerFactory() = default;
    // The photo viewer on `photos`, opening at `showFirstItemId` (an index; anything else: the first photo).
    virtual QQuickItem *makePhotoView(const QVariantList &photos, const QVariant &showFirstItemId) = 0;
    virtual QQuickItem *makeVideoView(const QString &url, const QString &videoType) = 0;
};
