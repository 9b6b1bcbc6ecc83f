/*
 * Takes a picture request through memory, disk and network, and keeps track of which answer is
 * still wanted. loadSource() raises m_request and stops a running load; a disk read carries the
 * number it started with, so diskAnswered() can drop a late answer. A disk miss goes on to
 * loadUrl(), whose download comes back through pictureArrived(), is added to the asset manager and
 * stays marked as this loader's own until dropNetworkTexture(). leaveStage() is final: m_left is
 * never reset, so later requests return at once.
 */
#include "images/CacheableImageLoader.h"

#include "common/CommonFunctions.h"
#include "constants/Constants.h"
#include "images/AssetManager.h"
#include "utils/ImageCacheFiles.h"
#include "utils/WorkerResult.h"

#include <QPainter>

CacheableImageLoader::CacheableImageLoader(QQuickItem *parent)
    : CacheableImageLoader(&AssetManager::instance(), true, false, parent)
{}

CacheableImageLoader::CacheableImageLoader(AssetManager *assets, bool textureRepositoryFlag,
                                           bool keepTextureCurrentSession, QQuickItem *parent)
    : ImageLoader(assets, parent)
    , m_repositoryFlag(textureRepositoryFlag)
    , m_keep(keepTextureCurrentSession)
{}

CacheableImageLoader::~CacheableImageLoader()
{
    // Runs while this class's members still exist, and does nothing if the item has already left.
    leaveStage();
}

void CacheableImageLoader::setSharedCache(TextureCache *cache)
{
    // Kept here to choose the route in loadSource() and pictureArrived(), and handed to
    // ImageLoader, which does the fetching.
    m_shared = cache;
    setTextureCache(cache);
}

void CacheableImageLoader::setTextureRepositoryFlag(bool on)
{
    if (m_repositoryFlag == on)
        return;
    m_repositoryFlag = on;
    emit settingsChanged();
}

void CacheableImageLoader::setKeepTextureCurrentSession(bool on)
{
    if (m_keep == on)
        return;
    m_keep = on;
    emit settingsChanged();
}

QSize CacheableImageLoader::cappedSize(const QSize &size)
{
    // Width is tested first and the height follows in proportion: 4096 by 1024 becomes 2048 by
    // 512, and 3000 by 6000 becomes 2048 by 4096. The product is taken in 64 bits so that it
    // cannot overflow an int.
    if (size.width() > MAX_SIDE)
        return QSize(MAX_SIDE, int(qint64(size.height()) * MAX_SIDE / size.width()));
    if (size.height() > MAX_SIDE)
        return QSize(int(qint64(size.width()) * MAX_SIDE / size.height()), MAX_SIDE);
    return size;
}

void CacheableImageLoader::loadSource(const QVariant &value)
{
    if (m_left)
        return;
    ++m_request;
    cancelLoad();
    // The picture this loader added goes when it shows something else.
    if (value.toString() != m_networkAddress)
        dropNetworkTexture();
    m_address.clear();
    m_textureName.clear();

    if (!value.isValid() || value.isNull()) {
        show({});
        return;
    }
    // Texts are ruled out first, so that a name or address is treated as text whatever conversions
    // QVariant offers.
    if (value.metaType() != QMetaType::fromType<QString>() && value.canConvert<QImage>()) {
        show(value.value<QImage>());
        return;
    }
    const QString text = value.toString();
    if (!text.contains(QLatin1Char('/'))) {
        show(assets() ? assets()->texture(text) : QImage());
        return;
    }

    m_address = text;
    m_textureName = ImageCacheFiles::folderQualifiedName(text);
    if (m_shared) {
        loadUrl(m_address);
        return;
    }
    if (assets() && assets()->hasTexture(m_textureName)) {
        const QImage texture = assets()->texture(m_textureName);
        record(texture);
        show(texture);
        return;
    }
    // The file is read on a worker; the answer comes on a later turn, as a
    // queued asset load would.
    const quint64 request = m_request;
    const QString path =
        ImageCacheFiles::filePath(ImageCacheFiles::sportImageFolder(), ImageCacheFiles::sportImageFileName(m_address));
    onWorkerResult(this, ImageCacheFiles::readImageLater(path),
                   [this, request](const QImage &cached) { diskAnswered(request, cached); });
}

void CacheableImageLoader::setSource(const QImage &picture)
{
    // Going through loadSource() also makes a pending disk answer stale and drops the loader's own
    // network texture. A null picture becomes an invalid variant, which clears.
    loadSource(picture.isNull() ? QVariant() : QVariant(picture));
}

void CacheableImageLoader::diskAnswered(quint64 request, const QImage &cached)
{
    // The number differs as soon as loadSource() or leaveStage() has run since the read began.
    if (request != m_request || m_left)
        return;
    if (!cached.isNull()) {
        if (assets())
            assets()->addTexture(m_textureName, cached);
        record(cached);
        show(cached);
        return;
    }
    emit complete();
    // A listener may have asked for another picture meanwhile.
    if (request == m_request && !m_left)
        loadUrl(m_address);
}

void CacheableImageLoader::pictureArrived(const QImage &decoded, const QSize &originalSize)
{
    if (m_shared) {
        // The shared cache holds it; nothing is copied or stored per loader.
        ImageLoader::pictureArrived(decoded, originalSize);
        return;
    }
    QImage picture = decoded;
    if (originalSize != decoded.size()) {
        // A capped picture is laid on opaque white.
        picture = QImage(decoded.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.drawImage(0, 0, decoded);
    }
    // Must come before the two members are overwritten: it needs the old picture and the old
    // address to find the entry to remove.
    dropNetworkTexture();
    m_networkTexture = picture;
    m_networkAddress = m_address;
    record(picture);
    if (assets())
        assets()->addTexture(m_address, picture);
    const QString path =
        ImageCacheFiles::filePath(ImageCacheFiles::sportImageFolder(), ImageCacheFiles::sportImageFileName(m_address));
    // Encoding is left to a worker; a failed write only means a later miss.
    ImageCacheFiles::writeImageLater(picture, path, "PNG");
    // Comes last because complete() may lead a listener to ask for another picture, which changes
    // m_address and m_textureName.
    ImageLoader::pictureArrived(picture, originalSize);
}

void CacheableImageLoader::record(const QImage &texture)
{
    if (m_repositoryFlag)
        CommonFunctions().pushTextureRepository(texture, m_textureName, this, Constants::currentScreenName, m_keep);
}

void CacheableImageLoader::dropNetworkTexture()
{
    if (m_networkTexture.isNull())
        return;
    // Other views keep their own reference to the pixels; only the entry
    // under the address it was added under goes, when it is still this loader's.
    const QString key = std::exchange(m_networkAddress, {});
    if (assets() && !key.isEmpty() && assets()->texture(key).cacheKey() == m_networkTexture.cacheKey())
        assets()->removeTexture(key);
    m_networkTexture = QImage();
}

void CacheableImageLoader::leaveStage()
{
    if (m_left)
        return;
    ++m_request;
    cancelLoad();
    dropNetworkTexture();
    m_address.clear();
    m_textureName.clear();
    // Set before show() signals, so that a listener calling loadSource() in answer is turned away.
    m_left = true;
    show({});
}

void CacheableImageLoader::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemSceneChange && !value.window && window())
        leaveStage();
    ImageLoader::itemChange(change, value);
}
