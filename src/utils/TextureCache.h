#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

#include <functional>

class LoaderCustom;

// Pictures by address, shared by image loaders that show the same pictures
// again and again (the banners of every header), so that a new view shows
// them without fetching them again. A picture asked for while it is being
// fetched joins that download.
class TextureCache : public QObject
{
    Q_OBJECT
public:
    using Done = std::function<void(const QImage &picture, const QString &error)>;

    using QObject::QObject;
    ~TextureCache() override;

    bool hasTexture(const QString &address) const { return m_textures.contains(address); }
    QImage texture(const QString &address) const { return m_textures.value(address); }
    void addTexture(const QString &address, const QImage &image) { m_textures.insert(address, image); }

    // Pictures larger than this box (pixels) are decoded to fit in it; an
    // empty box keeps their own size.
    void setDecodeBox(const QSize &box) { m_decodeBox = box; }
    QSize decodeBox() const { return m_decodeBox; }
    // The size a picture of `own` size is decoded at in `box`.
    static QSize fitInBox(const QSize &own, const QSize &box);

    // Fetches the picture (or joins its download under way); `done` runs
    // once, unless `context` has gone by then. A null picture comes with the
    // error, also when the cache is disposed before the picture arrives.
    void fetch(const QString &address, const QObject *context, Done done);
    void dispose();

private:
    struct Waiter
    {
        QPointer<const QObject> context;
        Done done;
    };
    void finished(const QString &address, const QImage &picture, const QString &error);

    QSize m_decodeBox;
    QHash<QString, QImage> m_textures;
    QHash<QString, LoaderCustom *> m_downloads;
    QHash<QString, QList<Waiter>> m_waiters;
};
