/*
 * Shows one picture in a Qt Quick scene and loads it by address, through a shared TextureCache or
 * a LoaderCustom of its own. Downloads from both end in the virtual pictureArrived(), which here
 * calls show() and emits complete(); a failure clears the picture and emits ioError().
 * cancelLoad() runs before each new source so that earlier answers no longer count. show() just
 * stores the picture and requests a repaint, and updatePaintNode() later turns it into a texture.
 */
#include "images/ImageLoader.h"

#include "core/UncaughtErrors.h"

#include "images/AssetManager.h"
#include "utils/LoaderCustom.h"
#include "utils/TextureCache.h"

#include <QMetaMethod>
#include <QQuickWindow>
#include <QSGImageNode>

#include <utility>

ImageLoader::ImageLoader(QQuickItem *parent)
    : ImageLoader(&AssetManager::instance(), parent)
{}

ImageLoader::ImageLoader(AssetManager *assets, QQuickItem *parent)
    : QQuickItem(parent)
    , m_assets(assets)
{
    // Without this flag Qt Quick would not call updatePaintNode().
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

ImageLoader::~ImageLoader() = default;

void ImageLoader::setLoadingTexture(const QString &name)
{
    if (m_loadingTexture == name)
        return;
    m_loadingTexture = name;
    emit settingsChanged();
    update();
}

void ImageLoader::setFillMode(FillMode mode)
{
    if (m_fillMode == mode)
        return;
    m_fillMode = mode;
    emit settingsChanged();
    update();
}

bool ImageLoader::isLoading() const
{
    return m_cacheFetching || (m_loader && m_loader->isLoading());
}

void ImageLoader::setSource(const QImage &picture)
{
    cancelLoad();
    show(picture);
}

void ImageLoader::loadUrl(const QString &address)
{
    UncaughtErrors::guard(QStringLiteral("ImageLoader::loadUrl"), [&] {
        cancelLoad();
        if (m_textureCache && m_textureCache->hasTexture(address)) {
            // A cached picture replaces the old one directly, with no empty state in between.
            show(m_textureCache->texture(address));
            emit complete();
            return;
        }
        show({});
        if (m_textureCache) {
            const quint64 fetch = m_cacheFetch;
            // Set before fetch(), so that an answer given during the call can still reset it.
            m_cacheFetching = true;
            m_textureCache->fetch(address, this, [this, fetch](const QImage &picture, const QString &error) {
                // If the fetch began at number 5 and cancelLoad() has since made it 6, this answer
                // belongs to an earlier request.
                if (fetch != m_cacheFetch)
                    return;
                m_cacheFetching = false;
                if (picture.isNull()) {
                    show({});
                    emit ioError(error);
                } else {
                    pictureArrived(picture, picture.size());
                }
            });
            // show({}) signalled before loading had begun; this second signal lets listeners see
            // isLoading() as true.
            emit pictureChanged();
            return;
        }
        if (!m_loader) {
            m_loader = std::make_unique<LoaderCustom>();
            m_loader->setDecodeSize([this](const QSize &size) { return decodeSize(size); });
            connect(m_loader.get(), &LoaderCustom::complete, this,
                    [this] { pictureArrived(m_loader->image(), m_loader->originalSize()); });
            connect(m_loader.get(), &LoaderCustom::ioError, this, [this](const QString &message) {
                show({});
                emit ioError(message);
            });
        }
        m_loader->load(QUrl(address));
        emit pictureChanged();
    });
}

void ImageLoader::cancelLoad()
{
    // A shared download goes on for the others; its answer no longer comes here.
    ++m_cacheFetch;
    m_cacheFetching = false;
    if (m_loader)
        m_loader->unload();
}

void ImageLoader::pictureArrived(const QImage &picture, const QSize &)
{
    show(picture);
    emit complete();
}

void ImageLoader::show(const QImage &picture)
{
    m_picture = picture;
    // An empty picture leaves the implicit size alone, so a layout does not collapse while the
    // next one loads.
    if (!picture.isNull()) {
        setImplicitWidth(picture.width());
        setImplicitHeight(picture.height());
    }
    emit pictureChanged();
    update();
}

void ImageLoader::mousePressEvent(QMouseEvent *event)
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&ImageLoader::triggered);
    m_pressed = isSignalConnected(signal);
    // With nobody connected to triggered() the press is refused and can go to an item underneath.
    event->setAccepted(m_pressed);
}

void ImageLoader::mouseReleaseEvent(QMouseEvent *event)
{
    UncaughtErrors::guard(QStringLiteral("ImageLoader::mouseReleaseEvent"), [&] {
        // A tap may navigate: pages free what they drop later, once Qt has
        // delivered the release.
        const bool tapped = std::exchange(m_pressed, false) && contains(event->position());
        if (tapped)
            emit triggered();
    });
}

QSGNode *ImageLoader::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    QImage image = m_picture;
    if (image.isNull() && isLoading() && m_assets && !m_loadingTexture.isEmpty() && window()) {
        // Packaged textures are drawn for the box, so that vector art stays crisp.
        const QSize pixels = (boundingRect().size() * window()->effectiveDevicePixelRatio()).toSize();
        // Height 0 keeps the aspect ratio: a box 200 wide at pixel ratio 2 asks for 400 pixels
        // across.
        image = m_assets->texture(m_loadingTexture, QSize(pixels.width(), 0));
    }
    if (image.isNull() || width() <= 0 || height() <= 0 || !window()) {
        // Returning null gives up the node, so it is deleted here; the key is reset because the
        // next node starts without a texture.
        delete oldNode;
        m_uploadedKey = 0;
        return nullptr;
    }
    auto *node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its texture when it gets a new one or is destroyed itself.
        node->setOwnsTexture(true);
        m_uploadedKey = 0;
    }
    // Repaints for a new size or fill mode keep the texture; a new upload is needed only when the
    // image differs.
    if (m_uploadedKey != image.cacheKey()) {
        node->setTexture(window()->createTextureFromImage(image));
        m_uploadedKey = image.cacheKey();
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);

    const QRectF box = boundingRect();
    const QSizeF size = image.size();
    QRectF target = box;
    QRectF source(QPointF(0, 0), size);
    if (m_fillMode == PreserveAspectFit) {
        // A 400 by 200 picture in a 100 by 100 box is drawn 100 by 50, starting 25 down.
        const QSizeF fitted = size.scaled(box.size(), Qt::KeepAspectRatio);
        target = QRectF(QPointF((box.width() - fitted.width()) / 2, (box.height() - fitted.height()) / 2), fitted);
    } else if (m_fillMode == PreserveAspectCrop) {
        // Here the box is fitted into the picture instead: with the same numbers the middle 200 by
        // 200 pixels, from x 100, fill the box.
        const QSizeF shown = box.size().scaled(size, Qt::KeepAspectRatio);
        source = QRectF(QPointF((size.width() - shown.width()) / 2, (size.height() - shown.height()) / 2), shown);
    }
    node->setRect(target);
    node->setSourceRect(source);
    return node;
}
