#pragma once

#include "images/AssetManager.h"
#include "utils/TextureCache.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QString>

#include <memory>

class LoaderCustom;

// The toolkit's picture control: shows a picture in its box (stretched, fitted
// or cropped), fetches one from a web address itself, shows a packaged
// loading texture meanwhile, and reports a tap as "triggered" when someone
// listens for it (otherwise a press goes on to the items below).
class ImageLoader : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The picture shown; writing a null image clears it.
    Q_PROPERTY(QImage source READ picture WRITE setSource NOTIFY pictureChanged)
    Q_PROPERTY(QString loadingTexture READ loadingTexture WRITE setLoadingTexture NOTIFY settingsChanged)
    Q_PROPERTY(FillMode fillMode READ fillMode WRITE setFillMode NOTIFY settingsChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY pictureChanged)
    Q_PROPERTY(QSize pictureSize READ pictureSize NOTIFY pictureChanged)
public:
    enum FillMode { Stretch, PreserveAspectFit, PreserveAspectCrop };
    Q_ENUM(FillMode)

    explicit ImageLoader(QQuickItem *parent = nullptr);
    explicit ImageLoader(AssetManager *assets, QQuickItem *parent = nullptr);
    ~ImageLoader() override;

    // Fetches the picture at a web address (through the texture cache when
    // there is one), then shows it and sends "complete"; a failure sends "ioError".
    Q_INVOKABLE void loadUrl(const QString &address);
    virtual void setSource(const QImage &picture);
    Q_INVOKABLE void clearSource() { setSource({}); }

    // Pictures fetched by address are kept in and taken from this cache.
    void setTextureCache(TextureCache *cache) { m_textureCache = cache; }
    TextureCache *textureCache() const { return m_textureCache; }

    QString loadingTexture() const { return m_loadingTexture; }
    void setLoadingTexture(const QString &name);
    FillMode fillMode() const { return m_fillMode; }
    void setFillMode(FillMode mode);

    bool hasPicture() const { return !m_picture.isNull(); }
    bool isLoading() const;
    QSize pictureSize() const { return m_picture.size(); }
    QImage picture() const { return m_picture; }

signals:
    void complete();
    void ioError(const QString &message);
    void triggered();
    void pictureChanged();
    void settingsChanged();

protected:
    // The size a download is decoded at, given its own size.
    virtual QSize decodeSize(const QSize &size) const { return size; }
    // A download has been decoded: shows it and sends "complete".
    virtual void pictureArrived(const QImage &picture, const QSize &originalSize);
    void show(const QImage &picture);
    // Stops a download under way; its answer is never delivered.
    void cancelLoad();
    AssetManager *assets() const { return m_assets; }

    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<AssetManager> m_assets;
    QPointer<TextureCache> m_textureCache;
    QString m_loadingTexture;
    FillMode m_fillMode = Stretch;
    QImage m_picture;
    quint64 m_cacheFetch = 0; // answers of older fetches through the cache are dropped
    bool m_cacheFetching = false;
    std::unique_ptr<LoaderCustom> m_loader;
    bool m_pressed = false;
    qint64 m_uploadedKey = 0;
};
