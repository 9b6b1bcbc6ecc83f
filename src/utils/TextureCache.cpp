/*
 * Downloads pictures through LoaderCustom, keeps them by address and answers everyone waiting for
 * the same address from one download. fetch does not look among the stored pictures, so callers
 * ask hasTexture first. Success, failure and disposal each take the waiters out of the table
 * before calling them.
 */
#include "utils/TextureCache.h"

#include "utils/LoaderCustom.h"

#include <QUrl>

TextureCache::~TextureCache()
{
    dispose();
}

void TextureCache::fetch(const QString &address, const QObject *context, Done done)
{
    m_waiters[address].append({context, std::move(done)});
    if (m_downloads.contains(address))
        return;
    auto *loader = new LoaderCustom;
    if (!m_decodeBox.isEmpty())
        loader->setDecodeSize([box = m_decodeBox](const QSize &own) { return fitInBox(own, box); });
    m_downloads.insert(address, loader);
    connect(loader, &LoaderCustom::complete, this, [this, address, loader] {
        m_textures.insert(address, loader->image());
        finished(address, loader->image(), {});
    });
    connect(loader, &LoaderCustom::ioError, this,
            [this, address](const QString &error) { finished(address, {}, error); });
    loader->load(QUrl(address));
}

void TextureCache::finished(const QString &address, const QImage &picture, const QString &error)
{
    // Deleted later, because this runs inside the loader's own signal.
    if (LoaderCustom *loader = m_downloads.take(address))
        loader->deleteLater();
    // Taken out first, so a callback may fetch the same address again and start a new download.
    const QList<Waiter> waiters = m_waiters.take(address);
    for (const Waiter &waiter : waiters) {
        if (waiter.context)
            waiter.done(picture, error);
    }
}

QSize TextureCache::fitInBox(const QSize &own, const QSize &box)
{
    if (box.isEmpty() || !own.isValid() || (own.width() <= box.width() && own.height() <= box.height()))
        return own;
    // 4000x1000 in a 1000x1000 box gives 1000x250; 5000x1 would give height 0, hence the minimum
    // of 1.
    return own.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void TextureCache::dispose()
{
    qDeleteAll(std::exchange(m_downloads, {}));
    m_textures.clear();
    // Nobody would answer them any more.
    const auto waiting = std::exchange(m_waiters, {});
    for (const QList<Waiter> &waiters : waiting) {
        for (const Waiter &waiter : waiters) {
            if (waiter.context)
                waiter.done({}, QStringLiteral("The picture cache was disposed"));
        }
    }
}
