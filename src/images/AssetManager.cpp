/*
 * Keeps named pictures, bitmaps and SVG alike, in memory, loads them from files without blocking
 * the event loop for long, and serves them to C++ and QML at the size asked for. Files go into a
 * queue, step() opens a slot for each in queue order, and storeFinished() moves finished slots
 * from the front into the texture map, so the order of storing is the order of queueing. m_mutex
 * guards the textures and versions, which the image provider may read from other threads; the
 * queue, slots and counters have no lock.
 */
#include "images/AssetManager.h"

#include "images/Fonts.h"
#include "utils/ImageCacheFiles.h"
#include "utils/PathNames.h"
#include "utils/WorkerResult.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

// At this level the "loaded" debug line of each file stays silent unless the category is turned
// up.
Q_LOGGING_CATEGORY(lcAssets, "AssetManager", QtInfoMsg)

namespace {

// Time a loading turn may take before the event loop gets control back.
constexpr qint64 kStepBudgetMs = 8;

bool isSvg(const QString &suffix)
{
    return suffix == QLatin1String("svg");
}

// Asking for the formats loads every decoder plugin, with its libraries: the
// formats every build reads are known without.
bool isPictureFile(const QFileInfo &info)
{
    const QString suffix = info.suffix().toLower();
    if (isSvg(suffix) || suffix == QLatin1String("png") || suffix == QLatin1String("jpg")
        || suffix == QLatin1String("jpeg"))
        return true;
    static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    return formats.contains(suffix.toLatin1());
}

// A worker's share of the decoding; the rest of the queue waits.
int maxDecodes()
{
    return qMax(2, QThreadPool::globalInstance()->maxThreadCount());
}

// Two given sides are used as they are, without keeping the ratio; one given side keeps it, so
// 200x100 asked for at width 50 becomes 50x25. The lower bound of 1 keeps a thin picture from
// vanishing: 1000x2 at width 100 would round to height 0.
QSize fitSize(const QSize &own, const QSize &requested)
{
    if (!own.isValid() || own.isEmpty())
        return requested;
    if (requested.width() > 0 && requested.height() > 0)
        return requested;
    if (requested.width() > 0)
        return {requested.width(), qMax(1, qRound(double(own.height()) * requested.width() / own.width()))};
    if (requested.height() > 0)
        return {qMax(1, qRound(double(own.width()) * requested.height() / own.height())), requested.height()};
    return own;
}

class AssetImageProvider : public QQuickImageProvider
{
public:
    AssetImageProvider()
        : QQuickImageProvider(QQuickImageProvider::Image)
    {}

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override
    {
        QImage image = AssetManager::instance().texture(AssetManager::nameFromProviderId(id), requestedSize);
        if (image.isNull()) {
            // A missing texture draws nothing; a null image would be reported as an error.
            const QSize blank = requestedSize.width() > 0 && requestedSize.height() > 0 ? requestedSize : QSize(1, 1);
            image = QImage(blank, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        // The size reported to Qt Quick is in pixels, so the density texture() may have set is
        // taken off again.
        image.setDevicePixelRatio(1);
        if (size)
            *size = image.size();
        return image;
    }
};

} // namespace

AssetManager &AssetManager::instance()
{
    // Made by the first call; its timers run in the event loop of the thread that made that call.
    static AssetManager manager;
    return manager;
}

AssetManager::AssetManager(QObject *parent)
    : QObject(parent)
{}

AssetManager::~AssetManager() = default;

bool AssetManager::hasTexture(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_textures.contains(name);
}

QImage AssetManager::texture(const QString &name) const
{
    return texture(name, QSize());
}

QImage AssetManager::texture(const QString &name, const QSize &size) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_textures.find(name);
    if (it == m_textures.end())
        return {};
    // Done under the lock although the method is const: it may fill the entry's renderer and its
    // cache of rendered sizes.
    QImage image = render(*it, size);
    // Set on the returned copy only. At scale 2 a picture of 100x50 pixels is drawn as 50x25.
    if (!size.isValid())
        image.setDevicePixelRatio(it->scale);
    return image;
}

QSizeF AssetManager::textureSize(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    const auto it = m_textures.find(name);
    if (it == m_textures.end())
        return QSizeF(0, 0);
    QSize own = it->image.size();
    if (!it->svg.isEmpty()) {
        // An SVG has no pixels of its own, so the default size of its document counts; nothing is
        // painted for this.
        QSvgRenderer *renderer = rendererFor(*it);
        own = renderer->isValid() ? renderer->defaultSize() : QSize();
    }
    if (own.isEmpty())
        return QSizeF(0, 0);
    return QSizeF(own) / it->scale;
}

void AssetManager::addTexture(const QString &name, const QImage &image)
{
    if (image.isNull())
        return;
    Entry entry;
    entry.image = image;
    store(name, std::move(entry));
}

void AssetManager::store(const QString &name, Entry entry)
{
    {
        QMutexLocker lock(&m_mutex);
        // Replaces the whole entry, so the renderer and the rendered sizes of a former picture go
        // with it.
        m_textures.insert(name, std::move(entry));
        m_versions.insert(name, m_nextVersion++);
    }
    // Emitted after the lock is released, so that a receiver may call texture() or version(),
    // which take the same mutex.
    emit textureChanged(name);
}

void AssetManager::removeTexture(const QString &name)
{
    {
        QMutexLocker lock(&m_mutex);
        if (!m_textures.remove(name))
            return;
        // A removal takes a new number instead of dropping the old one. The counter is shared by
        // all names and only grows, so removing and adding a name again does not bring back an
        // earlier URL.
        m_versions.insert(name, m_nextVersion++);
    }
    emit textureChanged(name);
}

quint64 AssetManager::version(const QString &name) const
{
    QMutexLocker lock(&m_mutex);
    return m_versions.value(name, 0);
}

QUrl AssetManager::providerUrl(const QString &name) const
{
    QUrl url(QStringLiteral("image://assets/"));
    url.setPath(QLatin1Char('/') + name);
    url.setQuery(QStringLiteral("v=%1").arg(version(name)));
    return url;
}

QString AssetManager::nameFromProviderId(const QString &id)
{
    // Only a version at the very end is cut: "logo?v=7" gives "logo".
    static const QRegularExpression suffix(QStringLiteral("\\?v=[0-9]+$"));
    QString name = id;
    return name.remove(suffix);
}

QStringList AssetManager::textureNames(const QString &prefix) const
{
    QMutexLocker lock(&m_mutex);
    QStringList names;
    for (auto it = m_textures.cbegin(); it != m_textures.cend(); ++it) {
        if (it.key().startsWith(prefix))
            names.append(it.key());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void AssetManager::loadFolder(const QString &dir, double textureScale, const QSize &box)
{
    QList<Pending> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (isPictureFile(it.fileInfo()))
            files.append({it.filePath(), textureScale, box});
    }
    // One order whatever the file system gives, so a name found twice always ends the same.
    std::sort(files.begin(), files.end(), [](const Pending &a, const Pending &b) { return a.path < b.path; });
    // Goes ahead with no files too, so that loaded() still follows for an empty folder.
    enqueue(files);
}

void AssetManager::loadFile(const QString &path, double textureScale)
{
    enqueue({{path, textureScale, {}}});
}

bool AssetManager::isLoading() const
{
    // The scheduled step counts as well: a run with no files has neither queue nor slots.
    return m_stepScheduled || !m_slots.isEmpty() || !m_queue.isEmpty();
}

void AssetManager::registerImageProvider(QQmlEngine &engine)
{
    engine.addImageProvider(QStringLiteral("assets"), new AssetImageProvider);
}

bool AssetManager::registerFonts(const QString &dir)
{
    return Fonts::registerFonts(dir);
}

void AssetManager::enqueue(const QList<Pending> &files)
{
    m_queue.append(files);
    // Files added during a run extend it, so progress can fall back: after 5 of 10, ten more make
    // the next value 6/20.
    m_queued += int(files.size());
    scheduleStep();
}

void AssetManager::scheduleStep()
{
    if (m_stepScheduled)
        return;
    m_stepScheduled = true;
    // The zero timer lets the caller return to the event loop before the first signal; the flag
    // keeps it to one pending step.
    QTimer::singleShot(0, this, &AssetManager::step);
}

void AssetManager::step()
{
    m_stepScheduled = false;
    if (m_queue.isEmpty() && m_slots.isEmpty()) {
        // Nothing (left) to load: the run ends all the same.
        m_done = m_queued - 1;
        // With queue and slots empty this resets the counters and emits progress(1.0) and
        // loaded().
        fileDone();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    while (!m_queue.isEmpty() && m_decoding < maxDecodes()) {
        startOne(m_queue.takeFirst());
        // Checked after a file is started, so each turn gets at least one file further. When the
        // loop stops because the workers are full, no step is scheduled here: a worker's result
        // does that.
        if (clock.elapsed() >= kStepBudgetMs && !m_queue.isEmpty()) {
            storeFinished();
            scheduleStep();
            return;
        }
    }
    storeFinished();
}

void AssetManager::startOne(const Pending &file)
{
    const QFileInfo info(file.path);
    auto slot = std::make_shared<Slot>();
    // The folder plays no part in the name, so files of the same base name share one, and the last
    // in the queue wins.
    slot->name = PathNames::fromSegment(info.completeBaseName());
    slot->path = file.path;
    // textureSize() divides by the scale, so zero or less becomes 1.
    slot->entry.scale = file.scale > 0 ? file.scale : 1;
    // The slot takes its place before the decoding starts, which fixes the order whatever the
    // workers' speed.
    m_slots.append(slot);
    if (isSvg(info.suffix().toLower())) {
        QFile f(file.path);
        // Only the bytes are read now; parsing waits for the first use, in rendererFor().
        if (f.open(QIODevice::ReadOnly))
            slot->entry.svg = f.readAll();
        else
            slot->error = QStringLiteral("cannot read");
        slot->done = true;
        return;
    }
    // A large picture takes longer than a frame to decode: workers do it.
    ++m_decoding;
    // Works on copies of path and box and touches no member, as it runs on a pool thread.
    auto decode = [path = file.path, box = file.box] {
        QImageReader reader(path);
        ImageCacheFiles::readAsContentSays(reader, path);
        reader.setAutoTransform(true);
        const QSize own = reader.size();
        // Only ever makes a picture smaller, while decoding: 4000x2000 in a box of 1000x1000 is
        // read as 1000x500, and 800x600 stays. An empty box sets no limit.
        if (own.isValid() && !box.isEmpty() && (own.width() > box.width() || own.height() > box.height()))
            reader.setScaledSize(own.scaled(box, Qt::KeepAspectRatio));
        QImage image = reader.read();
        return std::make_pair(image, image.isNull() ? reader.errorString() : QString());
    };
    onWorkerResult(this, QtConcurrent::run(decode), [this, slot](const std::pair<QImage, QString> &read) {
        --m_decoding;
        slot->entry.image = read.first;
        slot->error = read.first.isNull() ? read.second : QString();
        slot->done = true;
        storeFinished();
        if (!m_queue.isEmpty())
            scheduleStep();
    });
}

void AssetManager::storeFinished()
{
    // Stops at the first unfinished slot: if the second file is ready before the first, it waits.
    while (!m_slots.isEmpty() && m_slots.constFirst()->done) {
        const std::shared_ptr<Slot> slot = m_slots.takeFirst();
        if (!slot->error.isEmpty()) {
            qCWarning(lcAssets) << "cannot load" << slot->path << slot->error;
        } else {
            qCDebug(lcAssets) << "loaded" << slot->name << "from" << slot->path;
            store(slot->name, std::move(slot->entry));
        }
        // A failed file counts too, otherwise the run would never end.
        fileDone();
    }
}

void AssetManager::fileDone()
{
    ++m_done;
    if (!m_queue.isEmpty() || !m_slots.isEmpty()) {
        emit progress(double(m_done) / m_queued);
        return;
    }
    // Reset before the signals, so that a receiver of loaded() can start a new run with fresh
    // counts.
    m_queued = 0;
    m_done = 0;
    emit progress(1.0);
    emit loaded();
}

// Callers hold m_mutex, since the first call for an entry writes to it.
QSvgRenderer *AssetManager::rendererFor(Entry &entry) const
{
    if (!entry.renderer)
        entry.renderer = std::make_shared<QSvgRenderer>(entry.svg);
    return entry.renderer.get();
}

QImage AssetManager::render(Entry &entry, const QSize &size) const
{
    if (entry.svg.isEmpty()) {
        const QSize target = fitSize(entry.image.size(), size);
        // The unscaled image shares its pixels with the entry; scaled bitmaps are made anew on
        // each call and not cached.
        if (target == entry.image.size())
            return entry.image;
        return entry.image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QSvgRenderer *renderer = rendererFor(entry);
    if (!renderer->isValid())
        return {};
    const QSize target = fitSize(renderer->defaultSize(), size);
    if (target.isEmpty())
        return {};
    // Width in the upper 32 bits, height in the lower: 64x32 gives 64 * 2^32 + 32, so 32x64 has
    // another key.
    const quint64 key = (quint64(quint32(target.width())) << 32) | quint32(target.height());
    if (const auto found = entry.rendered.constFind(key); found != entry.rendered.cend())
        return *found;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer->render(&painter, QRectF(QPointF(0, 0), target));
    painter.end();
    constexpr qsizetype MAX_RENDERED = 8;
    // The ninth size empties the cache and is then kept alone. Images already handed out hold
    // their own share of the pixels.
    if (entry.rendered.size() >= MAX_RENDERED)
        entry.rendered.clear();
    entry.rendered.insert(key, image);
    return image;
}
