#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QString>

// Pictures by address, shared by image loaders that show the same pictures
// again and again (the banners of every header), so that a new view shows
// them without fetching them again.
class TextureCache : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool hasTexture(const QString &address) const { return m_textures.contains(address); }
    QImage texture(const QString &address) const { return m_textures.value(address); }
    void addTexture(const QString &address, const QImage &image) { m_textures.insert(address, image); }
    void dispose() { m_textures.clear(); }

private:
    QHash<QString, QImage> m_textures;
};
