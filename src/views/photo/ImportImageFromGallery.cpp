/*
 * Takes one photo choice from the request to a decoded picture. ImageSeletion() starts a pick and
 * either asks the view for a file dialog or goes through the gallery's permission and browse
 * steps. Gallery bytes go straight to decodeBytes(), while a chosen file is first read on a
 * worker; both routes end in deliver() or fail(). Each pick has a number in m_pick, and an answer
 * that arrives late carries the number it started with and is dropped when that is no longer
 * current.
 */
#include "views/photo/ImportImageFromGallery.h"

#include "constants/Constants.h"
#include "core/UncaughtErrors.h"
#include "core/Logger.h"
#include "utils/WorkerResult.h"
#include "views/photo/Base64.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QQmlComponent>
#include <QtConcurrent>

namespace {
const Logger logger("ImportImageFromGallery");

// What the file worker hands back. ok is separate from bytes because an empty file reads well and
// has no bytes; it then fails at decoding instead.
struct Read
{
    bool ok = false;
    QByteArray bytes;
};

} // namespace

// The default gallery answers canBrowse() with false, so a pick on any platform but "DESKTOP" ends
// with a warning until setGallery() brings another one.
ImportImageFromGallery::ImportImageFromGallery(QObject *parent)
    : QObject(parent)
    , m_gallery(new DeviceGallery(this))
{}

ImportImageFromGallery::~ImportImageFromGallery() = default;

void ImportImageFromGallery::setGallery(DeviceGallery *gallery)
{
    // This has to come before the pointer changes: it cuts the connections to the old gallery and
    // outdates its pick.
    disposeAll();
    m_gallery = gallery;
}

QStringList ImportImageFromGallery::nameFilters() const
{
    return {QStringLiteral("Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.webp *.JPG *.JPEG *.PNG)"),
            QStringLiteral("All files (*)")};
}

// Ends the current pick without calling the callback. A running worker is not stopped; raising
// m_pick makes its result stale. If pick 3 is still decoding when this runs, m_pick becomes 4 and
// the result of 3 fails its comparison.
void ImportImageFromGallery::disposeAll()
{
    ++m_pick;
    m_picking = false;
    m_bytes.clear();
    m_bitmap = QImage();
    for (const QMetaObject::Connection &c : std::as_const(m_galleryConnections))
        disconnect(c);
    m_galleryConnections.clear();
}

void ImportImageFromGallery::ImageSeletion(const QString &kind, Callback callback, const QString &platform)
{
    // Runs first so that the number copied further down belongs to the new pick and no connection
    // of the last one remains.
    disposeAll();
    m_kind = kind;
    m_callback = std::move(callback);
    if (platform == QLatin1String("DESKTOP")) {
        m_picking = true;
        emit browseRequested();
        return;
    }
    if (!m_gallery || !m_gallery->canBrowse()) {
        logger.warn(QStringLiteral("The device gallery is not supported"));
        return;
    }
    m_picking = true;
    if (m_gallery->permissionStatus() == QLatin1String("granted")) {
        openGallery();
        return;
    }
    const quint64 pick = m_pick;
    // The handler must disconnect itself, but its connection exists only after connect() returns.
    // The shared holder is captured empty and filled by the assignment, so the handler finds the
    // handle when it runs.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_gallery, &DeviceGallery::permissionAnswered, this, [this, pick, once](const QString &status) {
        // Done before the checks, so one request opens the gallery at most once, even if the
        // status is signalled again.
        disconnect(*once);
        if (pick != m_pick)
            return;
        if (status == QLatin1String("granted")) {
            openGallery();
        } else {
            logger.warn(QStringLiteral("The gallery permission was denied"));
            m_picking = false;
        }
    });
    m_galleryConnections.append(*once);
    // Comes last because a gallery may answer from inside this call, and the handler must already
    // be connected.
    m_gallery->requestPermission();
}

void ImportImageFromGallery::openGallery()
{
    // Both handlers are connected before browse() for the same reason: the answer may come at
    // once.
    const quint64 pick = m_pick;
    m_galleryConnections.append(connect(m_gallery, &DeviceGallery::chosen, this, [this, pick](const QByteArray &bytes) {
        if (pick != m_pick)
            return;
        if (Constants::showImageLoading)
            Constants::showImageLoading();
        // Gallery pictures are not put on white, so transparency in them survives; m_bytes stays
        // empty on this route.
        decodeBytes(bytes, false);
    }));
    m_galleryConnections.append(connect(m_gallery, &DeviceGallery::cancelled, this, [this, pick] {
        if (pick == m_pick)
            m_picking = false;
    }));
    m_gallery->browse();
}

void ImportImageFromGallery::fileSelected(const QUrl &file)
{
    UncaughtErrors::guard(QStringLiteral("ImportImageFromGallery::fileSelected"), [&] {
        if (!m_picking)
            return;
        const quint64 pick = m_pick;
        // A URL that is not local goes on as its text. If that names no regular file, the worker
        // returns with ok false and the pick ends in fail().
        const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
        // The worker captures only the path, by value, and touches nothing of this object; members
        // change only in the second function, after the number is compared.
        onWorkerResult(this, QtConcurrent::run([path] {
                           Read read;
                           // A pipe or a device has no end to wait for; a file may grow while it is read.
                           if (!QFileInfo(path).isFile())
                               return read;
                           QFile f(path);
                           if (f.open(QIODevice::ReadOnly)) {
                               // Asking for one byte more than the limit shows an oversized file
                               // without loading it whole: 67108864 bytes pass, while 67108865 or
                               // more fill the request and fail the size test.
                               read.bytes = f.read(MAX_FILE_BYTES + 1);
                               read.ok = read.bytes.size() <= MAX_FILE_BYTES && f.error() == QFileDevice::NoError;
                           }
                           if (!read.ok)
                               read.bytes.clear();
                           return read;
                       }),
                       [this, pick](const Read &read) {
                           if (pick != m_pick)
                               return;
                           if (!read.ok)
                               return fail();
                           m_bytes = read.bytes;
                           if (Constants::showImageLoading)
                               Constants::showImageLoading();
                           decodeBytes(m_bytes, true);
                       });
    });
}

// The dialog builds its own window from these modules only when it is
// opened, and crashes there when one is missing: compile that part first,
// once per engine.
static bool fileDialogLoads(QQmlEngine *engine)
{
    static const char *const probed = "_fileDialogLoads";
    // An engine not yet probed gives an invalid variant, which is distinct from a stored false. A
    // failed probe is therefore remembered too, and logged once per engine.
    const QVariant known = engine->property(probed);
    if (known.isValid())
        return known.toBool();
    // The dialog's own window, in the variant of the engine's style.
    QQmlComponent probe(
        engine, QUrl(QStringLiteral("qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/FileDialog.qml")),
        QQmlComponent::PreferSynchronous);
    // The component is only compiled, never created, so no window appears. Any state but ready
    // counts as a dialog that cannot be built.
    const bool loads = probe.isReady();
    if (!loads)
        logger.error(QStringLiteral("The file dialog cannot be built: {0}"), probe.errorString());
    engine->setProperty(probed, loads);
    return loads;
}

bool ImportImageFromGallery::canOpenFileDialog(QObject *view)
{
    bool loads = false;
    UncaughtErrors::guard(QStringLiteral("ImportImageFromGallery::canOpenFileDialog"), [&] {
        QQmlEngine *engine = view ? qmlEngine(view) : nullptr;
        loads = engine && fileDialogLoads(engine);
        // Only a waiting pick is ended, and m_picking is cleared before the signal so that a
        // handler which starts a new pick does not have it cleared afterwards.
        if (!loads && m_picking) {
            m_picking = false;
            emit browseUnavailable();
        }
    });
    return loads;
}

void ImportImageFromGallery::browseCancelled()
{
    m_picking = false;
}

void ImportImageFromGallery::decodeBytes(const QByteArray &bytes, bool onWhite)
{
    const quint64 pick = m_pick;
    // The bytes are captured by value. QByteArray shares its data, so this is cheap, and the
    // worker's copy stays valid when disposeAll() clears m_bytes.
    onWorkerResult(this, QtConcurrent::run([bytes, onWhite] { return decode(bytes, onWhite); }),
                   [this, pick](const QImage &image) {
                       if (pick != m_pick)
                           return;
                       if (image.isNull())
                           return fail();
                       deliver(image);
                   });
}

QImage ImportImageFromGallery::decode(const QByteArray &bytes, bool onWhite)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Pixels stay as they are stored; an orientation noted in the file is not applied.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // Scaling during the read keeps a huge picture from being held at full size where the format
    // can scale as it decodes. 8000 x 6000 becomes 4096 x 3072. When the header gives no size, the
    // picture is read unscaled.
    if (size.isValid() && (size.width() > MAX_SIDE || size.height() > MAX_SIDE))
        reader.setScaledSize(size.scaled(MAX_SIDE, MAX_SIDE, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull() || !onWhite)
        return picture;
    // RGB32 has no alpha, so see-through parts of the picture take the white filled in below.
    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter painter(&opaque);
    painter.drawImage(0, 0, picture);
    return opaque;
}

void ImportImageFromGallery::deliver(const QImage &bitmap)
{
    // State is settled before the callback, so bitmap() already returns the new picture inside it.
    m_picking = false;
    m_bitmap = bitmap;
    if (m_callback)
        m_callback(bitmap);
}

void ImportImageFromGallery::fail()
{
    logger.warn(QStringLiteral("The chosen picture could not be read"));
    m_picking = false;
    m_bytes.clear();
    emit failed();
}

QString ImportImageFromGallery::getBase64DataFrombitmapData(const QImage &bitmap)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(80);
    writer.setOptimizedWrite(false);
    writer.setProgressiveScanWrite(false);
    // JPEG has no alpha channel, hence the conversion. A null picture or a failed write gives an
    // empty string.
    if (!writer.write(bitmap.convertToFormat(QImage::Format_RGB32)))
        return {};
    return Base64::encodeByteArray(jpeg);
}
