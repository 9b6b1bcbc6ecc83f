#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QQmlEngine;
class QSvgRenderer;

// The app's store of pictures by name: packaged textures (SVG or raster files
// under assets/textures/), pictures the image caches add, and whatever else is
// put in by name. QML reaches it through the image provider "image://assets/NAME".
//
// A file's texture is named after its file name without the extension (decoded
// with PathNames::fromSegment). SVG files are only read when queued; they are
// parsed the first time they are drawn, and drawn afresh at every size asked for.
class AssetManager : public QObject
{
    Q_OBJECT
public:
    static AssetManager &instance();

    explicit AssetManager(QObject *parent = nullptr);
    ~AssetManager() override;

    bool hasTexture(const QString &name) const;
    // The picture at its own size (for SVG the size the file declares), with the
    // device pixel ratio set to the texture scale it was loaded at. Null when missing.
    QImage texture(const QString &name) const;
    // The picture drawn at `size` (an SVG is rendered there, a raster scaled). A size
    // with one dimension 0 keeps the aspect ratio; an invalid size gives the own size.
    // Null when missing.
    QImage texture(const QString &name, const QSize &size) const;
    // The picture's own size in stage units (pixels over the texture scale), without
    // drawing it. 0 by 0 when missing.
    QSizeF textureSize(const QString &name) const;
    void addTexture(const QString &name, const QImage &image);
    void removeTexture(const QString &name);
    // Grows whenever the picture of a name is added, replaced or removed. Views
    // put it into their image address, so that Qt Quick's picture cache, which
    // keys on the address, never shows the pixels a name had before.
    quint64 version(const QString &name) const;
    // The image provider's address of a name at its present version.
    QUrl providerUrl(const QString &name) const;
    // The texture name of an image provider id (the version dropped).
    static QString nameFromProviderId(const QString &id);
    // Sorted names; with a prefix only those that begin with it (an animation's frames).
    QStringList textureNames(const QString &prefix = {}) const;

    // Queues every picture file of `dir` and its subfolders, or a single file. The
    // queue is worked through a few files per event-loop turn; progress(ratio) follows
    // each file and reaches 1 once every queued file has been tried (a missing folder,
    // a missing or broken file included), then loaded() follows. Both always come
    // later than the call. Queueing more while loading extends the same run.
    // Pictures other than SVG are decoded on workers, side by side, fitted into
    // `box` when one is given (pixels; an empty box keeps their own size).
    void loadFolder(const QString &dir, double textureScale = 3, const QSize &box = {});
    void loadFile(const QString &path, double textureScale = 3);
    bool isLoading() const;

    static void registerImageProvider(QQmlEngine &engine);
    // Registers the app's font families; see Fonts::registerFonts.
    static bool registerFonts(const QString &dir = {});

signals:
    // The picture of `name` was added, replaced or removed.
    void textureChanged(const QString &name);
    void progress(double ratio);
    void loaded();

private:
    struct Entry
    {
        QImage image;
        QByteArray svg;
        std::shared_ptr<QSvgRenderer> renderer;
        double scale = 1;
        // Drawings already rendered, by pixel size: a list of cards asks for
        // the same few again and again.
        QHash<quint64, QImage> rendered;
    };
    struct Pending
    {
        QString path;
        double scale;
        QSize box;
    };

    // A queued file on its way: an SVG read at once, a raster picture while a
    // worker decodes it. They are stored in queue order, so that a name found
    // twice always ends the same.
    struct Slot
    {
        QString name;
        QString path;
        Entry entry;
        bool done = false;
        QString error; // when done without a picture
    };

    void enqueue(const QList<Pending> &files);
    void scheduleStep();
    void step();
    void startOne(const Pending &file);
    // Stores the finished slots at the head of the line.
    void storeFinished();
    void fileDone();
    void store(const QString &name, Entry entry);
    QSvgRenderer *rendererFor(Entry &entry) const;
    QImage render(Entry &entry, const QSize &size) const;

    mutable QMutex m_mutex;                   // the image provider may be called from a loader thread
    mutable QHash<QString, Entry> m_textures; // mutable: SVGs are parsed on first use
    QHash<QString, quint64> m_versions;
    quint64 m_nextVersion = 1;
    QList<Pending> m_queue;
    QList<std::shared_ptr<Slot>> m_slots;
    int m_decoding = 0;
    int m_queued = 0;
    int m_done = 0;
    bool m_stepScheduled = false;
};
