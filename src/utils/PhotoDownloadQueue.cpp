/*
 * Works through a list of photos with a single LoaderCustom. downloadData() fills m_pending, and
 * startNext() moves the first entry to m_current and loads it; the loader's complete and ioError
 * handlers record the outcome and call startNext() again until nothing waits.
 */
#include "utils/PhotoDownloadQueue.h"

#include "utils/LoaderCustom.h"

#include <QUrl>

namespace {
QString nameOf(const QVariant &id)
{
    if (!id.isValid() || id.isNull())
        return {};
    return id.toString();
}
} // namespace

PhotoDownloadQueue::PhotoDownloadQueue(QObject *parent)
    : QObject(parent)
{}

PhotoDownloadQueue::~PhotoDownloadQueue() = default;

void PhotoDownloadQueue::downloadData(const QVariantList &photos)
{
    m_content.clear();
    m_contentUrls.clear();
    m_failedUrls.clear();
    m_hasLists = true;
    m_pending.clear();
    // Replacing the loader destroys the old one, which abandons its transfer, so nothing of the
    // previous album reaches the emptied lists.
    m_loader = std::make_unique<LoaderCustom>();
    m_loader->setDecodeSize([](const QSize &size) {
        if (size.width() <= MAX_SIDE && size.height() <= MAX_SIDE)
            return size;
        // 4096 x 3072 becomes 2048 x 1536.
        return size.scaled(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio);
    });
    connect(m_loader.get(), &LoaderCustom::complete, this, [this] {
        // m_current still names this photo; startNext() overwrites it.
        m_content.append({m_loader->image(), m_current.url, m_current.name});
        m_contentUrls.append(m_current.url);
        startNext();
    });
    connect(m_loader.get(), &LoaderCustom::ioError, this, [this] {
        m_failedUrls.append(m_current.url);
        startNext();
    });
    for (const QVariant &photo : photos) {
        const QVariantMap record = photo.toMap();
        // A record without an address is queued too; load() refuses it and it ends in
        // m_failedUrls.
        m_pending.append(
            {nameOf(record.value(QStringLiteral("photo_id"))), record.value(QStringLiteral("photo_large")).toString()});
    }
    startNext();
}

void PhotoDownloadQueue::startNext()
{
    if (m_pending.isEmpty()) {
        m_current = {};
        return;
    }
    m_current = m_pending.takeFirst();
    m_loader->load(QUrl(m_current.url));
}

void PhotoDownloadQueue::prioritize(const QVariant &id)
{
    const QString name = nameOf(id);
    if (name.isNull())
        return;
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        if (m_pending.at(i).name == name) {
            // The others keep their order: a, b, c with c wanted becomes c, a, b.
            m_pending.move(i, 0);
            return;
        }
    }
}

void PhotoDownloadQueue::dispose()
{
    m_loader.reset();
    m_pending.clear();
    m_current = {};
    m_content.clear();
    m_contentUrls.clear();
    m_failedUrls.clear();
    m_hasLists = false;
}

QStringList PhotoDownloadQueue::pendingNames() const
{
    QStringList names;
    for (const Pending &p : m_pending)
        names.append(p.name);
    return names;
}
