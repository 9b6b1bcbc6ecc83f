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
    if (LoaderCustom *loader = m_downloads.take(address))
        loader->deleteLater();
    const QList<Waiter> waiters = m_waiters.take(address);
    for (const Waiter &waiter : waiters) {
        if (waiter.context)
            waiter.done(picture, error);
    }
}

void TextureCache::dispose()
{
    m_waiters.clear();
    qDeleteAll(std::exchange(m_downloads, {}));
    m_textures.clear();
}
