/*
 * Makes viewers that describe in one line of text what they were asked to open. Both factory
 * methods go through make(), which constructs the viewer, sets its id and builds its face before
 * returning it. The viewer comes back without a parent, so placing it is left to the caller.
 */
#pragma once

#include "screens/placeholders/PlaceholderScreen.h"
#include "views/frame/MediaViewerFactory.h"

// Stand-in for a full-screen viewer: shows what it was opened on and closes itself.
class PlaceholderViewer : public PlaceholderScreen
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by PlaceholderMediaViewers")
    Q_PROPERTY(QString opened MEMBER m_opened CONSTANT)

public:
    PlaceholderViewer(const QString &title, const QString &opened)
        : PlaceholderScreen(title)
        , m_opened(opened)
    {
        showProperties({QStringLiteral("opened")});
        // The tap runs inside the viewer's own trigger(), so deletion waits for the event loop
        // instead of destroying the object under the running call.
        addAction(QStringLiteral("Close"), [this] { deleteLater(); });
    }

private:
    QString m_opened;
};

// The viewers until the real photo viewer and video player are wired in.
class PlaceholderMediaViewers : public MediaViewerFactory
{
public:
    QQuickItem *makePhotoView(const QVariantList &photos, const QVariant &showFirstItemId) override
    {
        // Three photos with first id 7 give "3 photos, first 7".
        return make(QStringLiteral("PhotoView"), QString::number(photos.size()) + QStringLiteral(" photos, first ")
                                                     + showFirstItemId.toString());
    }
    QQuickItem *makeVideoView(const QString &url, const QString &videoType) override
    {
        return make(QStringLiteral("VideoView"), videoType + QStringLiteral(" ") + url);
    }

private:
    static QQuickItem *make(const QString &title, const QString &opened)
    {
        auto *viewer = new PlaceholderViewer(title, opened);
        viewer->setScreenID(title);
        viewer->initialize();
        return viewer;
    }
};
