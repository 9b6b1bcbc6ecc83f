#pragma once

#include "views/frame/MediaViewerFactory.h"
#include "views/media/PhotoView.h"
#include "views/media/VideoView.h"

// The full-screen photo viewer and the video player the frame opens.
class MediaViewers : public MediaViewerFactory
{
public:
    QQuickItem *makePhotoView(QObject *owner, const QVariantList &photos, const QVariant &showFirstItemId) override
    {
        return PhotoView::create(owner, photos, showFirstItemId);
    }
    QQuickItem *makeVideoView(QObject *owner, const QString &url, const QString &videoType) override
    {
        return VideoView::create(owner, url, videoType);
    }
};
