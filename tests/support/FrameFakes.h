/*
 * Replaces the analytics plug-ins, the media viewers and a gallery with objects that log or hold
 * plain values. One recorder implements both analytics interfaces and keeps a list for each way a
 * screen is reported. The viewer factory logs to its caller's list and returns a real, empty item,
 * so the calling code has something to place.
 */
#pragma once

#include "common/MediaHolder.h"
#include "platform/AnalyticsPlugins.h"
#include "views/frame/MediaViewerFactory.h"

#include <QQuickItem>
#include <QStringList>

// Screen names the two analytics services were asked to report.
class ScreenViewRecorder : public AmplitudePlugin, public GoogleAnalyticsPlugin
{
public:
    QStringList amplitudeScreens;
    QStringList paths;

    bool isSupported() const override { return true; }
    void initialize(const QString &) override {}
    void setUserId(const QString &) override {}
    void setUserProperties(const QVariantMap &) override {}
    // This one override serves both base classes, so an event sent through either interface lands
    // here. Names other than screen_view are dropped.
    void logEvent(const QString &name, const QVariantMap &params) override
    {
        if (name == QStringLiteral("screen_view"))
            amplitudeScreens << params.value(QStringLiteral("screen")).toString();
    }
    void setCurrentScreen(const QString &path) override { paths << path; }
};

// Records which viewer the frame asked for, and with what.
class RecordingViewers : public MediaViewerFactory
{
public:
    struct Opened
    {
        QString kind;
        QVariantList photos;
        QVariant first;
        QString url;
        QString videoType;
    };
    // Not owned: the list must outlive this factory.
    QList<Opened> *opened;

    explicit RecordingViewers(QList<Opened> *log)
        : opened(log)
    {}
    QQuickItem *makePhotoView(QObject *owner, const QVariantList &photos, const QVariant &first) override
    {
        // The values follow the field order of Opened; the video fields stay empty for a photo.
        opened->append({QStringLiteral("photo"), photos, first, {}, {}});
        return viewer(owner);
    }
    QQuickItem *makeVideoView(QObject *owner, const QString &url, const QString &videoType) override
    {
        opened->append({QStringLiteral("video"), {}, {}, url, videoType});
        return viewer(owner);
    }
    static QQuickItem *viewer(QObject *owner)
    {
        auto *item = new QQuickItem;
        // Sets the QObject parent, so the item is deleted with `owner`. The visual parent is
        // separate and is left to the caller.
        item->setParent(owner);
        return item;
    }
};

// A gallery: its pictures are child items named by index.
class FakeMediaHolder : public QQuickItem, public MediaHolder
{
    Q_OBJECT
    Q_INTERFACES(MediaHolder)
public:
    QVariantList records;
    QString type = QStringLiteral("photo");
    QVariant first;

    QVariantList holderData() const override { return records; }
    QString holderDataType() const override { return type; }
    QVariant showFirstItemId() const override { return first; }
    void setShowFirstItemId(const QVariant &id) override { first = id; }
};
