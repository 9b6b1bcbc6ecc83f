#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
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

    // Fetches the picture (or joins its download under way); `done` runs
    // once, unless `context` has gone by then. A null picture comes with the error.
    void fetch(const QString &address, const QObject *context, Done done);
    void dispose();

private:
    struct Waiter
    {
        QPointer<const QObject> context;
        Done done;
    };
    void finished(const QString &address, const QImage &picture, const QString &error);

    QHash<QString, QImage> m_textures;
    QHash<QString, LoaderCustom *> m_downloads;
    QHash<QString, QList<Waiter>> m_waiters;
};
