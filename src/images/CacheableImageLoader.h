#pragma once

#include "images/ImageLoader.h"

#include <QVariant>

// The image control for remote pictures. An address is looked up in the
// asset manager by its texture name, then in the sport image cache on disk,
// then fetched from the network; a download is capped at 2048 pixels, saved
// as PNG in the sport image cache and recorded in the texture repository
// under the page current when it arrives.
//
// "complete" asks listeners to lay the picture out again: a disk miss sends
// one before the download starts, and a download one more when it is shown.
// A memory or disk hit sends none.
class CacheableImageLoader : public ImageLoader
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        bool textureRepositoryFlag READ textureRepositoryFlag WRITE setTextureRepositoryFlag NOTIFY settingsChanged)
    Q_PROPERTY(bool keepTextureCurrentSession READ keepTextureCurrentSession WRITE setKeepTextureCurrentSession NOTIFY
                   settingsChanged)
public:
    static constexpr int MAX_SIDE = 2048;

    explicit CacheableImageLoader(QQuickItem *parent = nullptr);
    CacheableImageLoader(AssetManager *assets, bool textureRepositoryFlag = true,
                         bool keepTextureCurrentSession = false, QQuickItem *parent = nullptr);
    ~CacheableImageLoader() override;

    // null clears; an image is shown as it is; a text without "/" names a
    // texture of the asset manager; any other text is a picture address.
    Q_INVOKABLE void loadSource(const QVariant &value);
    void setSource(const QImage &picture) override;

    // Web pictures come from `cache` instead (joined downloads, one decoded
    // picture per address at the cache's decode box), bypassing the disk
    // cache, the asset manager and the texture repository. For long lists
    // whose cards show the same few pictures again and again.
    void setSharedCache(TextureCache *cache);
    TextureCache *sharedCache() const { return m_shared; }

    bool textureRepositoryFlag() const { return m_repositoryFlag; }
    void setTextureRepositoryFlag(bool on);
    bool keepTextureCurrentSession() const { return m_keep; }
    void setKeepTextureCurrentSession(bool on);

    // The last requested address and its texture name.
    QString address() const { return m_address; }
    QString textureName() const { return m_textureName; }
    // The picture this loader fetched from the network, if any.
    QImage networkTexture() const { return m_networkTexture; }

    // The cap of a downloaded picture: only one side is tested against it.
    static QSize cappedSize(const QSize &size);

protected:
    QSize decodeSize(const QSize &size) const override { return cappedSize(size); }
    void pictureArrived(const QImage &picture, const QSize &originalSize) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void diskAnswered(quint64 request, const QImage &cached);
    void record(const QImage &texture);
    void dropNetworkTexture();
    void leaveStage();

    QPointer<TextureCache> m_shared;
    bool m_repositoryFlag = true;
    bool m_keep = false;
    QString m_address;
    QString m_textureName;
    quint64 m_request = 0;
    QImage m_networkTexture;
    QString m_networkAddress; // where m_networkTexture sits in the asset manager
    bool m_left = false;
};
