#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>

class AssetManager;
class LoaderCustom;

// The logo cache ("downloadedTexture") and the photo cache of the photo
// viewer ("downloadedPhotos_" + sport + "_" + id). Pictures are kept in the
// asset manager under their plain name (last segment less its extension).
class CacheableTexture : public QObject
{
    Q_OBJECT
public:
    explicit CacheableTexture(AssetManager *assets, QObject *parent = nullptr);
    ~CacheableTexture() override;

    // Pixels a logo is kept at, at most: no logo is drawn wider than the
    // stage, which is 1242 pixels wide at the textures' scale.
    static inline const QSize LOGO_BOX = QSize(1242, 1242);

    // The logo's texture when the asset manager holds it. Otherwise a null
    // image, and the logo starts downloading into the logo cache so that a
    // later call finds it. `fetchUrl` (when valid) is where the picture is
    // fetched from; `address` alone names the cache entry.
    QImage isDownloaded(const QString &address, const QUrl &fetchUrl = {});

    // reply(value, found, position, holder): the texture name and true when
    // the photo is (or has just been loaded) in the asset manager, else the
    // address and false. Called once per request.
    using PhotoReply =
        std::function<void(const QString &value, bool found, const QString &position, const QVariant &holder)>;
    void isPhotoDownloaded(const QString &address, const QString &textureName, const PhotoReply &reply,
                           const QString &position, const QVariant &holder);

    // Writes a photo into the current sport's photo cache as JPEG and puts
    // it into the asset manager under its plain name.
    void savePhotoToAppDir(const QImage &bitmap, const QString &address);

signals:
    // A logo download has been written and added to the asset manager.
    void logoCached(const QString &address);

private:
    void logoArrived(LoaderCustom *loader);

    QPointer<AssetManager> m_assets;
    QHash<QString, LoaderCustom *> m_downloads; // by address
};
