/*
 * Answers picture lookups from the asset manager and fills it from downloads, saved files and
 * bitmaps handed in. For logos, isDownloaded() starts a LoaderCustom, and logoArrived() has the
 * file written before it adds the texture and emits logoCached(). Photos are not fetched here:
 * isPhotoDownloaded() reads what is already in the photo folder, where savePhotoToAppDir() writes.
 * Workers do the reading and writing, and their callbacks test m_assets again because the manager
 * may be gone by then.
 */
#include "images/CacheableTexture.h"

#include "images/AssetManager.h"
#include "utils/ImageCacheFiles.h"
#include "utils/LoaderCustom.h"
#include "utils/WorkerResult.h"

#include <QFileInfo>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>

CacheableTexture::CacheableTexture(AssetManager *assets, QObject *parent)
    : QObject(parent)
    , m_assets(assets)
{}

CacheableTexture::~CacheableTexture()
{
    // The loaders are made without a parent, so the map owns those still running. Finished ones
    // were taken out before deleteLater().
    qDeleteAll(m_downloads);
}

QImage CacheableTexture::isDownloaded(const QString &address, const QUrl &fetchUrl)
{
    const QString name = ImageCacheFiles::plainName(address);
    if (m_assets && m_assets->hasTexture(name))
        return m_assets->texture(name);
    // A download for this address is already running; its callers get a null image until it ends.
    if (m_downloads.contains(address))
        return {};
    // The address travels with the loader as its data, so the handlers find the map key even when
    // the picture is fetched from a different fetchUrl.
    auto *loader = new LoaderCustom(QVariantMap{{QStringLiteral("url"), address}});
    // Decoded fitted to the logo box and laid on a clear bitmap on the worker.
    loader->setDecodeSize([](const QSize &own) {
        // For example, 2484 by 1000 becomes 1242 by 500; a picture that fits the box is not
        // enlarged.
        return own.width() > LOGO_BOX.width() || own.height() > LOGO_BOX.height()
                   ? own.scaled(LOGO_BOX, Qt::KeepAspectRatio)
                   : own;
    });
    loader->setFinish([](const QImage &picture) {
        QImage logo(picture.size(), QImage::Format_ARGB32_Premultiplied);
        logo.fill(Qt::transparent);
        QPainter painter(&logo);
        painter.drawImage(0, 0, picture);
        return logo;
    });
    m_downloads.insert(address, loader);
    connect(loader, &LoaderCustom::complete, this, [this, loader] { logoArrived(loader); });
    connect(loader, &LoaderCustom::ioError, this, [this, loader] {
        // Silent: the next call for the address tries again.
        m_downloads.remove(loader->data().toMap().value(QStringLiteral("url")).toString());
        loader->deleteLater();
    });
    // Started only after the map entry and both handlers are in place, so that no answer can miss
    // them.
    loader->load(fetchUrl.isValid() ? fetchUrl : QUrl(address));
    return {};
}

void CacheableTexture::logoArrived(LoaderCustom *loader)
{
    const QString address = loader->data().toMap().value(QStringLiteral("url")).toString();
    m_downloads.remove(address);
    // Deletion is deferred because this runs inside the loader's own signal, and its image is
    // still read below.
    loader->deleteLater();

    const QImage logo = loader->image();
    const qsizetype dot = address.lastIndexOf(QLatin1Char('.'));
    // The address's ending picks the format, in any letter case: "a.PNG" is written as PNG, while
    // another ending or none gives JPEG.
    const bool png = dot >= 0 && address.mid(dot + 1).compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
    const QString path = ImageCacheFiles::filePath(ImageCacheFiles::LOGO_FOLDER, ImageCacheFiles::lastSegment(address));
    onWorkerResult(this, ImageCacheFiles::writeImageLater(logo, path, png ? "PNG" : "JPEG"),
                   [this, address, logo](bool) {
                       if (m_assets)
                           m_assets->addTexture(ImageCacheFiles::plainName(address), logo);
                       emit logoCached(address);
                   });
}

void CacheableTexture::isPhotoDownloaded(const QString &address, const QString &textureName, const PhotoReply &reply,
                                         const QString &position, const QVariant &holder)
{
    // The reply comes before this method returns when the texture is held or no file exists, and
    // on a later turn when the file has to be read. Callers must cope with both.
    if (m_assets && m_assets->hasTexture(textureName)) {
        reply(textureName, true, position, holder);
        return;
    }
    const QString path =
        ImageCacheFiles::filePath(ImageCacheFiles::photoFolder(), ImageCacheFiles::lastSegment(address));
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        reply(address, false, position, holder);
        return;
    }
    onWorkerResult(this, ImageCacheFiles::readImageLater(path),
                   [this, address, textureName, reply, position, holder](const QImage &photo) {
                       // An unreadable file gets the same answer as a missing one.
                       if (photo.isNull() || !m_assets) {
                           reply(address, false, position, holder);
                           return;
                       }
                       m_assets->addTexture(textureName, photo);
                       reply(textureName, true, position, holder);
                   });
}

void CacheableTexture::savePhotoToAppDir(const QImage &bitmap, const QString &address)
{
    const QString path =
        ImageCacheFiles::filePath(ImageCacheFiles::photoFolder(), ImageCacheFiles::lastSegment(address));
    const QString name = ImageCacheFiles::plainName(address);
    // Written and read back on a worker, so the texture is the cached JPEG.
    auto job = [bitmap, path] {
        // A failed write gives a null image, and then nothing is added to the asset manager.
        return ImageCacheFiles::writeImage(bitmap, path, "JPEG") ? ImageCacheFiles::readImage(path) : QImage();
    };
    onWorkerResult(this, QtConcurrent::run(job), [this, name](const QImage &saved) {
        if (!saved.isNull() && m_assets)
            m_assets->addTexture(name, saved);
    });
}
